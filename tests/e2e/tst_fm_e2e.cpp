// The FM window end to end: the Qt serial adapter on a pseudo-terminal against the
// radio-sim program; the presets read, one name edited, written back, and the simulator's
// image file compared with the expected bytes.

#include <QLineEdit>
#include <QtTest>
#include <span>

#include "e2e_rig.h"
#include "editors/fm/fm_codec.h"
#include "editors/fm/frm_FM.h"

using namespace torven;

class tst_fm_e2e : public QObject {
  Q_OBJECT

 private slots:
  // Against a 9600-baud radio and one that answers at once.
  void readEditWriteReachesTheRadiosImage_data() { test::E2eRig::peer_speed_rows(); }
  void readEditWriteReachesTheRadiosImage() {
    test::E2eRig rig;
    auto* w = rig.open<frm_FM>("frm_FM");
    QVERIFY(w);

    QVERIFY(rig.read(30000));
    QCOMPARE(rig.only_box(), std::string("Чтение данных из устройства завершено."));
    const std::vector<uint8_t> before = rig.image();
    QCOMPARE(before.size(), size_t(0x4000));
    // The grid shows the radio's presets.
    for (int r = 1; r <= fm::kChannels; ++r) {
      std::array<int16_t, 16> rec{};
      for (std::size_t i = 0; i < 16; ++i) rec[i] = before[0x3000 + 16 * (r - 1) + i];
      const fm::FmRow expected = fm::decode_record(std::span<const int16_t, 16>(rec));
      QCOMPARE(w->MSF_Chann->TextMatrix(r, 1).toStdString(), expected.freq);
      QCOMPARE(w->MSF_Chann->TextMatrix(r, 2).toStdString(), expected.name);
    }

    // A name typed into preset 2, committed by leaving the cell.
    FlexGrid* grid = w->MSF_Chann;
    grid->set_current(2, 2);
    emit grid->Click();
    auto* text = w->findChild<QLineEdit*>("Text_Edit");
    QVERIFY(text->isVisible());
    text->setText("e2e");
    grid->set_current(3, 1);
    const bool has_freq = !grid->TextMatrix(2, 1).trimmed().isEmpty();
    if (has_freq) QCOMPARE(grid->TextMatrix(2, 2), QString("E2E"));

    QVERIFY(rig.write(30000));
    QCOMPARE(rig.last_box(), std::string("Параметры сигнала успешно записаны в устройство"));
    std::vector<uint8_t> expected = before;
    const fm::FM_Channel_Record edited =
        fm::encode_record({grid->TextMatrix(2, 1).toStdString(), "E2E"});
    for (std::size_t i = 0; i < 16; ++i) expected[0x3000 + 16 + i] = edited[i];
    const std::vector<uint8_t> after = rig.close_and_save();

    QCOMPARE(after.size(), size_t(0x4000));
    const std::string diff = test::E2eRig::image_diff(after, expected);
    QVERIFY2(diff.empty(), diff.c_str());
    if (has_freq) QCOMPARE(after[0x3000 + 16 + 10], uint8_t('E'));
  }
};

QTEST_MAIN(tst_fm_e2e)
#include "tst_fm_e2e.moc"
