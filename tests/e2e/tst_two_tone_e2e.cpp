// The two-tone window end to end: the Qt serial adapter on a pseudo-terminal against the
// radio-sim program; the simulator's image file shows what was written.

#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "editors/two_tone/frm_2tone.h"
#include "editors/two_tone/two_tone_area.h"
#include "link/qt/qt_platform.h"
#include "radio_sim_process.h"
#include "recording_message_boxes.h"
#include "recording_view.h"
#include "shared/tables.h"

using namespace torven;

class tst_two_tone_e2e : public QObject {
  Q_OBJECT

  test::RadioSimProcess sim_;

 private slots:
  void cleanup() { sim_.stop(); }

  void readEditWriteReachesTheRadiosImage() {
    QVERIFY(sim_.start());
    sim_.export_port_dir();
    const std::vector<uint8_t> before = sim_.image_bytes();

    ProgramState state;
    state.Com_Port = 3;
    Load_Texts(state);
    Init_Tone_Tables(state);
    QtPlatform platform;
    test::RecordingMessageBoxes boxes;
    test::RecordingView panels;
    AppContext ctx{state, platform, boxes, panels};
    auto* w = new frm_2tone(ctx);
    w->Form_Load();

    w->findChild<QPushButton*>("Command_read")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!w->engine().busy(), 15000);
    QCOMPARE(boxes.boxes.size(), size_t(1));
    QCOMPARE(boxes.boxes[0].text, std::string("Чтение данных из устройства завершено."));

    // A tone of decode row 1's set, through its box.
    w->TabStrip1_Click(2);
    auto* a = w->findChild<QLineEdit*>("Text_A");
    QTest::keyClicks(a, "1234");
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(a, &out);
    QCOMPARE(a->text(), QString(" 1234.0"));
    const Lines sent = w->form().Form_To_Image();

    w->findChild<QPushButton*>("Command_Write")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!w->engine().busy(), 15000);
    QCOMPARE(boxes.boxes.back().text,
             std::string("Параметры сигнала успешно записаны в устройство"));
    delete w;
    sim_.stop();  // saves the changed image

    const std::vector<uint8_t> after = sim_.image_bytes();
    QCOMPARE(after.size(), size_t(0x4000));
    const std::size_t base = two_tone::kAreaBase;
    for (std::size_t n = 0; n < sent.size(); ++n)
      for (std::size_t b = 0; b < 16; ++b) QCOMPARE(after[base + 16 * n + b], sent[n][b]);
    const std::size_t set = base + 16 * two_tone::kToneSetLine;
    QCOMPARE(after[set] | after[set + 1] << 8, 1234);
    if (before.size() == after.size()) {
      for (std::size_t i = 0; i < base; ++i)
        if (after[i] != before[i]) QFAIL(qPrintable(QString("byte %1 changed").arg(i, 0, 16)));
    }
  }
};

QTEST_MAIN(tst_two_tone_e2e)
#include "tst_two_tone_e2e.moc"
