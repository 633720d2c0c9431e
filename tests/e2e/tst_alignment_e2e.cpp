// The alignment window end to end: the Qt serial adapter on a pseudo-terminal against the
// radio-sim program; the alignment area read, one cell edited, written back, and the
// simulator's image file compared with the expected bytes.

#include <QComboBox>
#include <QtTest>

#include "e2e_rig.h"
#include "editors/alignment/alignment_texts.h"
#include "editors/alignment/frm_Adj_test.h"

using namespace torven;

class tst_alignment_e2e : public QObject {
  Q_OBJECT

 private slots:
  // Against a 9600-baud radio and one that answers at once.
  void readEditWriteReachesTheRadiosImage_data() { test::E2eRig::peer_speed_rows(); }
  void readEditWriteReachesTheRadiosImage() {
    test::E2eRig rig;
    auto* w = rig.open<frm_Adj_test>("frm_Adj_test");
    QVERIFY(w);
    QCOMPARE(rig.last_box(), alignment::texts::kNoPoints.text.rus);  // no band yet

    QVERIFY(rig.read(60000));
    QCOMPARE(rig.last_box(), w->engine().profile().texts.read_done_box.text.rus);
    const std::vector<uint8_t> before = rig.image();
    QCOMPARE(before.size(), size_t(0x4000));
    // Band 400-470: 15 points of 5 MHz; the cells show the radio's bytes.
    FlexGrid* grid = w->MSF_Chann;
    QCOMPARE(grid->TextMatrix(0, 15), QString("470MГц"));
    QCOMPARE(grid->TextMatrix(2, 15), QString(" %1").arg(before[0x3C10 + 14]));

    // 77 at the last point of item 2, picked from the list editor.
    grid->set_current(2, 15);
    emit grid->Click();
    auto* combo = w->findChild<QComboBox*>("Combo_edit");
    QVERIFY(combo->isVisible());
    combo->setCurrentIndex(77);
    emit combo->activated(77);
    grid->set_current(3, 1);
    QCOMPARE(grid->TextMatrix(2, 15), QString("77"));

    QVERIFY(rig.write(60000));
    QCOMPARE(rig.last_box(), alignment::texts::kWriteDone.text.rus);
    const std::vector<uint8_t> after = rig.close_and_save();

    std::vector<uint8_t> expected = before;
    // The 16th byte has no point and repeats the 15th.
    expected[0x3C10 + 14] = 77;
    expected[0x3C10 + 15] = 77;
    // The parameter block: nine zeros, then the boxes as the read selected them (a byte
    // beyond a box's list selects its last item).
    const uint8_t block[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 7, 7, 255, 7, 255, 7, 255};
    for (std::size_t i = 0; i < 16; ++i) expected[0x3E40 + i] = block[i];
    QCOMPARE(after.size(), size_t(0x4000));
    const std::string diff = test::E2eRig::image_diff(after, expected);
    QVERIFY2(diff.empty(), diff.c_str());
  }
};

QTEST_MAIN(tst_alignment_e2e)
#include "tst_alignment_e2e.moc"
