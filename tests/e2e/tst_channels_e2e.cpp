// The channel window end to end: the Qt serial adapter on a pseudo-terminal against the
// radio-sim program; a few channels read, one cell edited, written back, and the simulator's
// image file compared with the expected bytes.

#include <QLineEdit>
#include <QtTest>

#include "e2e_rig.h"
#include "editors/channels/channel_codec.h"
#include "editors/channels/frm_chann.h"
#include "shared/tables.h"

using namespace torven;
using namespace torven::channels;

class tst_channels_e2e : public QObject {
  Q_OBJECT

 private slots:
  // Against a 9600-baud radio and one that answers at once.
  void readEditWriteReachesTheRadiosImage_data() { test::E2eRig::peer_speed_rows(); }
  void readEditWriteReachesTheRadiosImage() {
    // A small area: the full 200 channels add time, not coverage (the benchmark times them).
    constexpr int kChannels = 12;
    test::E2eRig rig;
    rig.state.Chann_Total = kChannels;
    Init_Tone_Tables(rig.state);
    const ToneLabels tones(rig.state.Tone_Name);
    auto* w = rig.open<frm_chann>("frm_chann");
    QVERIFY(w);

    QVERIFY(rig.read(60000));
    QCOMPARE(rig.only_box(), std::string("Чтение данных из транссивера завершено"));
    const std::vector<uint8_t> before = rig.image();
    QCOMPARE(before.size(), size_t(0x4000));
    // The grid shows what the radio holds (bands follow the identification).
    for (int r = 1; r <= kChannels; ++r) {
      ChannRow expected;
      Chann_Rec rec;
      for (int i = 0; i < 16; ++i) rec[i] = before[static_cast<std::size_t>(16 * (r - 1) + i)];
      Show_Chann_Rec(expected, rec, tones);
      expected[16] = Show_Chann_Name(&before[static_cast<std::size_t>(0x1000 + 16 * (r - 1))]);
      for (int c = 1; c <= 16; ++c) {
        QCOMPARE(w->MSF_Chann->TextMatrix(r, c).toStdString(), expected[c]);
      }
    }

    // Edit the name of channel 3 with the text editor, then leave the cell.
    FlexGrid* grid = w->MSF_Chann;
    grid->set_current(3, 16);
    emit grid->Click();
    auto* text = w->findChild<QLineEdit*>("Text_Edit");
    QVERIFY(text->isVisible());
    text->setText("e2e");
    grid->set_current(3, 15);
    if (!grid->TextMatrix(3, 1).trimmed().isEmpty()) {
      QCOMPARE(grid->TextMatrix(3, 16), QString("E2E"));
    }

    QVERIFY(rig.write(120000));
    QCOMPARE(rig.last_box(), std::string("Запись данных в устройство успешна."));
    std::vector<uint8_t> expected = before;
    for (int r = 1; r <= kChannels; ++r) {
      const ChannRow row = [&] {
        ChannRow cells;
        for (int c = 1; c <= 16; ++c) cells[c] = grid->TextMatrix(r, c).toStdString();
        return cells;
      }();
      const ChannLine line = Row_To_Image(row, tones);
      const Chann_Name_Rec name = Get_Chann_Name(row[16]);
      for (int i = 0; i < 16; ++i) {
        expected[static_cast<std::size_t>(16 * (r - 1) + i)] = line[static_cast<std::size_t>(i)];
        expected[static_cast<std::size_t>(0x1000 + 16 * (r - 1) + i)] =
            name[static_cast<std::size_t>(i)];
      }
    }
    const std::vector<uint8_t> after = rig.close_and_save();

    QCOMPARE(after.size(), size_t(0x4000));
    const std::string diff = test::E2eRig::image_diff(after, expected);
    QVERIFY2(diff.empty(), diff.c_str());
    QCOMPARE(after[0x1000 + 32], uint8_t('E'));
  }
};

QTEST_MAIN(tst_channels_e2e)
#include "tst_channels_e2e.moc"
