// The settings window end to end: the Qt serial adapter on a pseudo-terminal against the
// radio-sim program; the simulator's image file shows what was written.

#include <QComboBox>
#include <QtTest>

#include "e2e_rig.h"
#include "editors/settings/frm_option.h"
#include "shared/tables.h"

using namespace torven;

class tst_settings_e2e : public QObject {
  Q_OBJECT

 private slots:
  // Against a 9600-baud radio and one that answers at once.
  void readChangeWriteReachesTheRadiosImage_data() { test::E2eRig::peer_speed_rows(); }
  void readChangeWriteReachesTheRadiosImage() {
    test::E2eRig rig;
    Init_Tone_Tables(rig.state);
    auto* w = rig.open<frm_option>("frm_option");
    QVERIFY(w);

    QVERIFY(rig.read(15000));
    QCOMPARE(rig.only_box(), std::string("Чтение данных из устройства завершено."));
    const std::vector<uint8_t> before = rig.image();
    QCOMPARE(before.size(), size_t(0x4000));

    auto* tot = w->findChild<QComboBox*>("Combo_tot");
    tot->setCurrentIndex(33);
    emit tot->activated(33);
    QVERIFY(rig.write(15000));
    QCOMPARE(rig.last_box(), std::string("Запись доп. параметров в транссивер завершена"));
    const std::vector<uint8_t> after = rig.close_and_save();

    QCOMPARE(after.size(), size_t(0x4000));
    QCOMPARE(int(after[0x3E00 + settings::Ofs_tot]), 33);
    for (int a = 0x3E40; a < 0x3E60; ++a) QCOMPARE(after[a], before[a]);  // alignment bytes
    for (int a = 0x3E90; a < 0x3ED0; ++a) QCOMPARE(after[a], before[a]);
    for (int a = 0x3ED0; a < 0x3EE0; ++a) QCOMPARE(int(after[a]), 0);
  }
};

QTEST_MAIN(tst_settings_e2e)
#include "tst_settings_e2e.moc"
