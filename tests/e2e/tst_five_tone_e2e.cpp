// The five-tone window end to end: the Qt serial adapter on a pseudo-terminal against the
// radio-sim program; the area read, a code and a timing edited, written back, and the
// simulator's image file compared with the expected bytes.

#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QtTest>

#include "e2e_rig.h"
#include "editors/five_tone/five_tone_codec.h"
#include "editors/five_tone/frm_5tone.h"
#include "radio_sim.h"
#include "shared/tables.h"
#include "user_input.h"

using namespace torven;

class tst_five_tone_e2e : public QObject {
  Q_OBJECT

 private slots:
  // Against a 9600-baud radio and one that answers at once.
  void readEditWriteReachesTheRadiosImage_data() { test::E2eRig::peer_speed_rows(); }
  void readEditWriteReachesTheRadiosImage() {
    test::E2eRig rig;
    Load_Texts(rig.state);
    Init_Tone_Tables(rig.state);
    auto* w = rig.open<frm_5tone>("frm_5tone");
    QVERIFY(w);

    QVERIFY(rig.read(20000));
    QCOMPARE(rig.only_box(), std::string("Чтение данных из устройства завершено."));

    // Frame 1 of code 2, through its floating editor, and the delay before frame 1.
    QTabBar* tabs = w->findChild<QTabBar*>("TabStrip1");
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    FlexGrid* grid = w->MSF_Encode;
    test::click_cell(grid, 2, 1);
    auto* text = w->findChild<QLineEdit*>("Text_Encode");
    QVERIFY(text->isVisible());
    text->selectAll();
    QTest::keyClicks(text, "13579");
    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(grid->TextMatrix(2, 1), QString("13579"));
    auto* delay = w->findChild<QComboBox*>("Combo_Enc_ys1");
    delay->setCurrentIndex(55);
    emit delay->activated(55);

    QVERIFY(rig.write(30000));
    QCOMPARE(rig.last_box(), std::string("Параметры сигнала успешно записаны в устройство"));
    const std::vector<uint8_t> after = rig.close_and_save();

    RadioSim::Image expected = RadioSim::sample_image();
    auto at = [&expected](int line, int byte) -> uint8_t& {
      return expected[0x2000 + 16 * line + byte];
    };
    five_tone::Area planes{};
    five_tone::put_tone_planes(rig.state, planes);
    for (int line = 0; line < five_tone::kStdLine; ++line)
      for (int b = 0; b < 16; ++b) at(line, b) = planes[line][b];
    const uint8_t code[5] = {1, 3, 5, 7, 9};
    for (int b = 0; b < 5; ++b) at(five_tone::kEncLine + 2, b) = code[b];
    // The sample's erased timings show as the lists' last items, and go back so.
    const uint8_t enc_timing[4] = {55, 100, 100, 100};
    for (int b = 0; b < 4; ++b) at(five_tone::kEncTimingLine, b) = enc_timing[b];
    const uint8_t dec_timing[4] = {79, 1, 2, 20};
    for (int b = 0; b < 4; ++b) at(five_tone::kDecTimingLine, b) = dec_timing[b];

    QCOMPARE(after.size(), expected.size());
    const std::string diff = test::E2eRig::image_diff(after, expected);
    QVERIFY2(diff.empty(), diff.c_str());
  }
};

QTEST_MAIN(tst_five_tone_e2e)
#include "tst_five_tone_e2e.moc"
