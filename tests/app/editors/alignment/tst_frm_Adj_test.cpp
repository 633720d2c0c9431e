// The alignment window driven by objectName on the editor rig: what its exchanges send, its
// refusals, the point columns after a read, and the busy guard.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>

#include "editor_rig.h"
#include "editors/alignment/alignment_profile.h"
#include "editors/alignment/alignment_texts.h"
#include "editors/alignment/frm_Adj_test.h"
#include "frame_decoder.h"

using namespace torven;
using test::EditorRig;
using test::SentFrame;

namespace {

FlexGrid* grid(EditorRig& r) {
  return r.find<FlexGrid>("MSF_Chann");
}

// Picks item `index` of the open list editor.
void pick(EditorRig& r, int index) {
  auto* combo = r.find<QComboBox>("Combo_edit");
  combo->setCurrentIndex(index);
  emit combo->activated(index);
}

void read(EditorRig& r) {
  r.button(EditorButton::Read)->click();
  QVERIFY(r.run_exchange());
}

bool file_exists(const QString& path) {
  return std::ifstream(path.toStdString()).good();
}

}  // namespace

class tst_frm_Adj_test : public QObject {
  Q_OBJECT

 private slots:
  void readRequestsTwelveBlocksAndWriteSendsTheBlockTo3E40() {
    EditorRig r("frm_Adj_test");
    read(r);
    const auto reads = test::sent_of(r.sim.to_radio(), SentFrame::Kind::Read);
    QCOMPARE(reads.size(), std::size_t(12));
    for (std::size_t k = 0; k < reads.size(); ++k)
      QCOMPARE(reads[k].address, uint16_t(0x3C00 + 0x40 * k));

    // An edit goes out: 42 at the second point of item 3.
    r.click_cell("MSF_Chann", 3, 2);
    pick(r, 42);
    r.click_cell("MSF_Chann", 4, 4);
    QCOMPARE(grid(r)->TextMatrix(3, 2), QString("42"));
    r.find<QComboBox>("Combo_A_tg")->setCurrentIndex(2);
    emit r.find<QComboBox>("Combo_A_tg")->activated(2);

    const std::size_t before = r.sim.to_radio().size();
    r.button(EditorButton::Write)->click();
    QVERIFY(r.run_exchange());
    QCOMPARE(r.boxes.boxes.back().text, alignment::texts::kWriteDone.text.rus);
    const auto writes =
        test::sent_of(std::span(r.sim.to_radio()).subspan(before), SentFrame::Kind::Write);
    QCOMPARE(writes.size(), std::size_t(33));
    for (std::size_t n = 0; n < 32; ++n) QCOMPARE(writes[n].address, uint16_t(0x3C00 + 16 * n));
    QCOMPARE(writes[32].address, uint16_t(0x3E40));
    for (const SentFrame& f : writes)
      QVERIFY(f.address < 0x3E00 || f.address > 0x3EFF || f.address == 0x3E40);
    QCOMPARE(writes[2].data[1], uint8_t(42));
    // The block: nine zeros, then the seven boxes.
    for (int i = 0; i < 9; ++i) QCOMPARE(writes[32].data[static_cast<std::size_t>(i)], uint8_t(0));
    QCOMPARE(writes[32].data[9], uint8_t(2));
    QCOMPARE(r.sim.radio().image()[0x3C00 + 0x21], uint8_t(42));
    QCOMPARE(r.sim.radio().image()[0x3E49], uint8_t(2));
  }

  void refusalsSendNothingAndSayWhyInBothLanguages_data() { test::add_language_rows(); }
  void refusalsSendNothingAndSayWhyInBothLanguages() {
    QFETCH(int, lang);
    const auto text = [lang](const BoxText& b) { return b.text.pick(lang); };
    const auto starts = [](const std::string& s, const std::string& head) {
      return s.rfind(head, 0) == 0;
    };
    EditorRig r("frm_Adj_test", static_cast<int16_t>(lang));
    QTemporaryDir dir;
    // No band yet: the load says so, a save is refused, no file is written.
    QCOMPARE(r.boxes.boxes.size(), std::size_t(1));
    QCOMPARE(r.boxes.boxes[0].text, text(alignment::texts::kNoPoints));
    QCOMPARE(grid(r)->TextMatrix(0, 1), QString());
    r.request_save(dir.filePath("none.adj").toStdString());
    r.advance(600);
    QCOMPARE(r.boxes.boxes.back().text, text(alignment::texts::kNoPoints));
    QVERIFY(!file_exists(dir.filePath("none.adj")));
    // Cell (1, 1) blank: refused before anything is sent.
    r.button(EditorButton::Write)->click();
    QCOMPARE(r.boxes.boxes.back().text, text(alignment::texts::kFirstCellBlank));
    QCOMPARE(r.boxes.boxes.back().title, std::string(lang ? kTitleChn : kTitleRusLower));
    QVERIFY(r.sim.to_radio().empty());

    // A band, but lines 22..31 never read: a write and a save are refused.
    r.state.BandA_Low = 400;
    r.state.BandA_High = 471;
    r.find<QPushButton>("Command_def")->click();
    QCOMPARE(grid(r)->TextMatrix(0, 1), QString("400MГц"));
    QCOMPARE(grid(r)->TextMatrix(1, 1), QString(" 100"));
    r.button(EditorButton::Write)->click();
    QCOMPARE(r.boxes.boxes.back().text, text(alignment::texts::kNotFilled));
    r.request_save(dir.filePath("unread.adj").toStdString());
    r.advance(600);
    QCOMPARE(r.boxes.boxes.back().text, text(alignment::texts::kNotFilled));
    QVERIFY(!file_exists(dir.filePath("unread.adj")));
    QVERIFY(r.sim.to_radio().empty());

    // After a read: cleared, then only cell (1, 1) given a value: item 2 has no first point.
    read(r);
    const std::size_t sent = r.sim.to_radio().size();
    r.find<QPushButton>("Command_clear")->click();
    // The grid loses the focus each time the list editor opens over it: no box then.
    const std::size_t boxes = r.boxes.boxes.size();
    for (int row : {3, 4}) {
      r.click_cell("MSF_Chann", row, 2);
      emit grid(r)->LostFocus();
    }
    QCOMPARE(r.boxes.boxes.size(), boxes);
    // A write and a save say it, in its one quoted line.
    r.button(EditorButton::Write)->click();
    QCOMPARE(r.boxes.boxes.back().text, text(alignment::texts::kFirstCellBlank));
    r.request_save(dir.filePath("first.adj").toStdString());
    r.advance(600);
    QCOMPARE(r.boxes.boxes.size(), boxes + 2);
    QCOMPARE(r.boxes.boxes.back().text, text(alignment::texts::kFirstCellBlank));
    QVERIFY(!file_exists(dir.filePath("first.adj")));
    r.click_cell("MSF_Chann", 1, 1);
    pick(r, 7);
    r.click_cell("MSF_Chann", 1, 2);
    QCOMPARE(grid(r)->TextMatrix(1, 1), QString("7"));
    r.button(EditorButton::Write)->click();
    const std::string& why = r.boxes.boxes.back().text;
    QVERIFY(starts(why, text(alignment::texts::kFirstColumnBlank)));
    QVERIFY(why.find(alignment::texts::kItemLabels[1].pick(lang)) != std::string::npos ||
            why.find("发射功率 02") != std::string::npos);
    r.request_save(dir.filePath("blank.adj").toStdString());
    r.advance(600);
    QVERIFY(starts(r.boxes.boxes.back().text, text(alignment::texts::kFirstColumnBlank)));
    QVERIFY(!file_exists(dir.filePath("blank.adj")));
    QCOMPARE(r.sim.to_radio().size(), sent);
    QVERIFY(!r.w->engine().busy());
  }

  void headersFollowThePointsOfARead() {
    EditorRig r("frm_Adj_test");
    r.state.BandA_Low = 400;
    r.state.BandA_High = 471;
    r.find<QPushButton>("Command_def")->click();
    QCOMPARE(grid(r)->Cols(), 17);
    QCOMPARE(grid(r)->TextMatrix(0, 15), QString("470MГц"));
    QCOMPARE(grid(r)->TextMatrix(0, 16), QString());
    // A radio of 136-174 MHz: 14 points of 3 MHz, from 136 to 175.
    r.sim.radio().identity().band_digits = {1, 3, 6, 1, 7, 4, 4, 0, 0, 4, 7, 0};
    read(r);
    QCOMPARE(grid(r)->TextMatrix(0, 0), QString::fromStdString(alignment::texts::kLabelHeader.rus));
    QCOMPARE(grid(r)->TextMatrix(0, 1), QString("136MГц"));
    QCOMPARE(grid(r)->TextMatrix(0, 14), QString("175MГц"));
    QCOMPARE(grid(r)->TextMatrix(0, 15), QString());
    QCOMPARE(grid(r)->TextMatrix(3, 14), QString(" 255"));
    QCOMPARE(grid(r)->TextMatrix(3, 15), QString());
    // A column without a point opens no editor; row 11 offers 0..7.
    r.click_cell("MSF_Chann", 11, 15);
    QVERIFY(!r.find<QComboBox>("Combo_edit")->isVisible());
    r.click_cell("MSF_Chann", 11, 14);
    QVERIFY(r.find<QComboBox>("Combo_edit")->isVisible());
    QCOMPARE(r.find<QComboBox>("Combo_edit")->count(), 8);
  }

  void busyGuard() {
    EditorRig r("frm_Adj_test");
    r.state.BandA_Low = 400;
    r.state.BandA_High = 471;
    r.find<QPushButton>("Command_def")->click();
    r.button(EditorButton::Read)->click();
    r.advance(300);
    QVERIFY(r.w->engine().busy());
    const std::size_t boxes = r.boxes.boxes.size();
    for (const char* name : {"Command_def", "Command_clear"}) {
      r.find<QPushButton>(name)->click();
      QCOMPARE(r.boxes.boxes.back().text, alignment::texts::kFrameTexts.busy_third.text.rus);
    }
    QCOMPARE(grid(r)->TextMatrix(1, 1), QString(" 100"));  // the grid unchanged
    r.find<QPushButton>("Command_close")->click();
    QCOMPARE(r.boxes.boxes.back().text, alignment::texts::kFrameTexts.busy_close.text.rus);
    QVERIFY(r.is_open());
    QCOMPARE(r.boxes.boxes.size(), boxes + 3);
    QVERIFY(r.run_exchange());
    // Write during a read with cell (1, 1) blank: the refusal, not the busy box.
    r.find<QPushButton>("Command_clear")->click();
    r.button(EditorButton::Read)->click();
    r.advance(300);
    QVERIFY(r.w->engine().busy());
    r.button(EditorButton::Write)->click();
    QCOMPARE(r.boxes.boxes.back().text, alignment::texts::kFirstCellBlank.text.rus);
    QVERIFY(r.run_exchange());
  }
};

QTEST_MAIN(tst_frm_Adj_test)
#include "tst_frm_Adj_test.moc"
