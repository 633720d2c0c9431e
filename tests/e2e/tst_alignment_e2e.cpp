// The alignment window end to end: the Qt serial adapter on a pseudo-terminal against the
// radio-sim program; the alignment area read, one cell edited, written back, and the
// simulator's image file compared with the expected bytes.

#include <QComboBox>
#include <QPushButton>
#include <QtTest>

#include "editors/alignment/alignment_texts.h"
#include "editors/alignment/frm_Adj_test.h"
#include "link/qt/qt_platform.h"
#include "radio_sim_process.h"
#include "recording_message_boxes.h"
#include "recording_view.h"

using namespace torven;

class tst_alignment_e2e : public QObject {
  Q_OBJECT

  test::RadioSimProcess sim_;

 private slots:
  void cleanup() { sim_.stop(); }

  void readEditWriteReachesTheRadiosImage() {
    QVERIFY(sim_.start());
    sim_.export_port_dir();

    ProgramState state;
    state.Com_Port = 3;
    QtPlatform platform;
    test::RecordingMessageBoxes boxes;
    test::RecordingView panels;
    AppContext ctx{state, platform, boxes, panels};
    auto* w = new frm_Adj_test(ctx);
    w->Form_Load();
    QCOMPARE(boxes.boxes.back().text, adj_texts::kNoPoints.text.rus);  // no band yet

    w->findChild<QPushButton*>("Command_read")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!w->engine().busy(), 60000);
    QCOMPARE(boxes.boxes.back().text, adj_texts::kReadDone.text.rus);
    const std::vector<uint8_t> before = sim_.image_bytes();
    QCOMPARE(before.size(), size_t(0x4000));
    // Band 400-470: 15 points of 5 MHz; the cells show the radio's bytes.
    FlexGrid* grid = w->MSF_Chann;
    QCOMPARE(grid->TextMatrix(0, 15), QString("470MГц"));
    QCOMPARE(grid->TextMatrix(2, 15), QString(" %1").arg(before[0x3C10 + 14]));

    // 77 at the last point of item 2, picked from the list editor.
    grid->set_current(2, 15);
    w->MSF_Chann_Click();
    auto* combo = w->findChild<QComboBox*>("Combo_edit");
    QVERIFY(combo->isVisible());
    combo->setCurrentIndex(77);
    emit combo->activated(77);
    grid->set_current(3, 1);
    QCOMPARE(grid->TextMatrix(2, 15), QString("77"));

    w->findChild<QPushButton*>("Command_Write")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!w->engine().busy(), 60000);
    QCOMPARE(boxes.boxes.back().text, adj_texts::kWriteDone.text.rus);
    delete w;
    sim_.stop();  // saves the written image

    std::vector<uint8_t> expected = before;
    // The 16th byte has no point and repeats the 15th.
    expected[0x3C10 + 14] = 77;
    expected[0x3C10 + 15] = 77;
    // The parameter block: nine zeros, then the boxes as the read selected them (a byte
    // beyond a box's list selects its last item).
    const uint8_t block[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 7, 7, 255, 7, 255, 7, 255};
    for (std::size_t i = 0; i < 16; ++i) expected[0x3E40 + i] = block[i];
    const std::vector<uint8_t> after = sim_.image_bytes();
    QCOMPARE(after.size(), size_t(0x4000));
    for (std::size_t a = 0; a < after.size(); ++a) {
      if (after[a] != expected[a]) QFAIL(qPrintable(QString("byte 0x%1 differs").arg(a, 4, 16)));
    }
  }
};

QTEST_MAIN(tst_alignment_e2e)
#include "tst_alignment_e2e.moc"
