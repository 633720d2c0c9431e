// The five-tone window end to end: the Qt serial adapter on a pseudo-terminal against the
// radio-sim program; the area read, a code and a timing edited, written back, and the
// simulator's image file compared with the expected bytes.

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QtTest>

#include "editors/five_tone/five_tone_area.h"
#include "editors/five_tone/frm_5tone.h"
#include "link/qt/qt_platform.h"
#include "link/radio_sim.h"
#include "radio_sim_process.h"
#include "recording_message_boxes.h"
#include "recording_view.h"
#include "shared/tables.h"

using namespace torven;

class tst_five_tone_e2e : public QObject {
  Q_OBJECT

  test::RadioSimProcess sim_;

 private slots:
  void cleanup() { sim_.stop(); }

  void readEditWriteReachesTheRadiosImage() {
    QVERIFY(sim_.start());
    sim_.export_port_dir();

    ProgramState state;
    state.Com_Port = 3;
    Load_Texts(state);
    Init_Tone_Tables(state);
    QtPlatform platform;
    test::RecordingMessageBoxes boxes;
    test::RecordingView panels;
    AppContext ctx{state, platform, boxes, panels};
    auto* w = new frm_5tone(ctx);
    w->Form_Load();

    w->findChild<QPushButton*>("Command_read")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!w->engine().busy(), 20000);
    QCOMPARE(boxes.boxes.size(), size_t(1));
    QCOMPARE(boxes.boxes[0].text, std::string("Чтение данных из устройства завершено."));

    // Frame 1 of code 2, through its floating editor, and the delay before frame 1.
    QTabBar* tabs = w->findChild<QTabBar*>("TabStrip1");
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    FlexGrid* grid = w->MSF_Encode;
    const QRect cell = grid->visualRect(grid->model()->index(1, 0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    auto* text = w->findChild<QLineEdit*>("Text_Encode");
    QVERIFY(text->isVisible());
    text->selectAll();
    QTest::keyClicks(text, "13579");
    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(grid->TextMatrix(2, 1), QString("13579"));
    auto* delay = w->findChild<QComboBox*>("Combo_Enc_ys1");
    delay->setCurrentIndex(55);
    emit delay->activated(55);

    w->findChild<QPushButton*>("Command_Write")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!w->engine().busy(), 30000);
    QCOMPARE(boxes.boxes.back().text,
             std::string("Параметры сигнала успешно записаны в устройство"));
    delete w;
    sim_.stop();  // saves the changed image

    RadioSim::Image expected = RadioSim::sample_image();
    auto at = [&expected](int line, int byte) -> uint8_t& {
      return expected[0x2000 + 16 * line + byte];
    };
    five::Area planes{};
    five::put_tone_planes(state, planes);
    for (int line = 0; line < five::kStdLine; ++line)
      for (int b = 0; b < 16; ++b) at(line, b) = planes[line][b];
    const uint8_t code[5] = {1, 3, 5, 7, 9};
    for (int b = 0; b < 5; ++b) at(five::kEncLine + 2, b) = code[b];
    // The sample's erased timings show as the lists' last items, and go back so.
    const uint8_t enc_timing[4] = {55, 100, 100, 100};
    for (int b = 0; b < 4; ++b) at(five::kEncTimingLine, b) = enc_timing[b];
    const uint8_t dec_timing[4] = {79, 1, 2, 20};
    for (int b = 0; b < 4; ++b) at(five::kDecTimingLine, b) = dec_timing[b];

    const std::vector<uint8_t> after = sim_.image_bytes();
    QCOMPARE(after.size(), expected.size());
    for (std::size_t a = 0; a < after.size(); ++a) {
      if (after[a] != expected[a]) {
        QFAIL(qPrintable(QString("byte 0x%1 is %2, not %3")
                             .arg(a, 4, 16, QChar('0'))
                             .arg(after[a])
                             .arg(expected[a])));
      }
    }
  }
};

QTEST_MAIN(tst_five_tone_e2e)
#include "tst_five_tone_e2e.moc"
