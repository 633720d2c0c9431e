// The DTMF window end to end: the Qt serial adapter on a pseudo-terminal against the
// radio-sim program; the simulator's image file shows what was written.

#include <QLineEdit>
#include <QtTest>

#include "e2e_rig.h"
#include "editors/dtmf/frm_dtmf.h"
#include "shared/tables.h"
#include "user_input.h"

using namespace torven;
using test::click_cell;

class tst_dtmf_e2e : public QObject {
  Q_OBJECT

 private slots:
  // Against a 9600-baud radio and one that answers at once.
  void readEditWriteReachesTheRadiosImage_data() { test::E2eRig::peer_speed_rows(); }
  void readEditWriteReachesTheRadiosImage() {
    test::E2eRig rig;
    Load_Texts(rig.state);
    auto* w = rig.open<frm_dtmf>("frm_dtmf");
    QVERIFY(w);

    QVERIFY(rig.read(15000));
    QCOMPARE(rig.only_box(), std::string("Чтение данных из устройства завершено."));
    const std::vector<uint8_t> before = rig.image();
    QCOMPARE(before.size(), size_t(0x4000));

    auto* grid = w->findChild<FlexGrid*>("MSF_Encode");
    click_cell(grid, 2, 1);
    auto* editor = w->findChild<QLineEdit*>("Text_Encode");
    QVERIFY(editor->isVisible());
    editor->selectAll();
    QTest::keyClicks(editor, "789");
    click_cell(grid, 3, 1);
    QCOMPARE(grid->TextMatrix(2, 1), QString("789"));

    QVERIFY(rig.write(15000));
    QCOMPARE(rig.last_box(), std::string("Параметры сигнала успешно записаны в устройство"));
    const Lines sent = w->form().staged();
    const std::vector<uint8_t> after = rig.close_and_save();

    QCOMPARE(after.size(), size_t(0x4000));
    const uint8_t entry2[] = {7, 8, 9, 0xFF, 0xFF};
    for (int i = 0; i < 5; ++i) QCOMPARE(int(after[0x2910 + i]), int(entry2[i]));
    // The area is what the window encoded at the click, the rest of the radio as it was.
    for (int l = 0; l < 64; ++l)
      for (int b = 0; b < 16; ++b) QCOMPARE(after[0x2900 + 16 * l + b], sent[l][b]);
    for (int a = 0; a < 0x2900; ++a) QCOMPARE(after[a], before[a]);
    for (int a = 0x2D00; a < 0x4000; ++a) QCOMPARE(after[a], before[a]);
    // Bytes the editor does not manage come back as read.
    for (int a = 0x2BF0; a < 0x2C00; ++a) QCOMPARE(after[a], before[a]);
  }
};

QTEST_MAIN(tst_dtmf_e2e)
#include "tst_dtmf_e2e.moc"
