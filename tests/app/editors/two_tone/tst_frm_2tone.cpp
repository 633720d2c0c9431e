// The two-tone window driven by its controls' names, on the simulated radio in virtual time.
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTemporaryDir>
#include <QtTest>

#include "editor_rig.h"
#include "editors/signalling/signalling_window.h"
#include "editors/two_tone/frm_2tone.h"
#include "editors/two_tone/two_tone_codec.h"
#include "frame_decoder.h"
#include "kit/cell_editors.h"
#include "kit/flex_grid.h"
#include "user_input.h"

using namespace torven;
using test::EditorRig;
using test::SentFrame;

namespace {

// The window's own refusal texts, compared character for character, so the mixed Cyrillic and
// Latin letters and the odd spacing must stay as they are.
const std::string kToneRangeRus = "Част.Диапаз. от 300Hz дo 3000Hz";
const std::string kToneRangeChn = "频率范围在 300.0 HZ - 3000.0 HZ 之间  ！";

// lang picks the captions: 0 gives Russian and -1 gives Chinese. The casts below hold because the
// constructor always asks for frm_2tone, and they need a window that was really made (w not null).
struct Rig : EditorRig {
  explicit Rig(int16_t lang = 0) : EditorRig("frm_2tone", lang) {}

  // A click (or a double-click) on the row number of row r.
  void click_number(const char* g, int r, bool twice = false) {
    // The row numbers live in the vertical header, whose sections count from 0 while grid rows
    // count from 1 below the heading row: row 5 is section 4. The point is the middle of that
    // section in viewport coordinates, so the row must be scrolled into view.
    QHeaderView* numbers = grid(g)->verticalHeader();
    const QPoint at(numbers->width() / 2,
                    numbers->sectionViewportPosition(r - 1) + numbers->sectionSize(r - 1) / 2);
    QTest::mouseClick(numbers->viewport(), Qt::LeftButton, {}, at);
    if (twice) {  // a press, a release, then the double-click and its release
      QTest::mouseDClick(numbers->viewport(), Qt::LeftButton, {}, at);
      QTest::mouseRelease(numbers->viewport(), Qt::LeftButton, {}, at);
    }
  }
  // The lines built from the form as it stands, taken without any exchange with the radio.
  Lines staged() { return static_cast<frm_2tone*>(w.data())->form().Form_To_Image(); }
  // Calls the window's tab handler directly, with pages counted from 1: 1 shows the encode page, 2
  // the decode page.
  void tab(int index) {
    static_cast<signalling::SignallingWindow*>(w.data())->TabStrip1_Click(index);
  }
  // Replaces the whole text, since typed keys would otherwise join what the box holds. The tone is
  // checked and stored when the box loses focus, so without the last step nothing would be refused
  // or taken.
  void type_box(const char* name, const char* text) {
    auto* box = control<QLineEdit>(name);
    box->clear();
    QTest::keyClicks(box, text);
    test::lose_focus(box);
  }
  // The texts are not trimmed: a tone just committed in a box carries a leading blank, as in "
  // 1982.0", and the tests compare it too.
  std::vector<QString> tone_boxes() {
    return {control<QLineEdit>("Text_A")->text(), control<QLineEdit>("Text_B")->text(),
            control<QLineEdit>("Text_C")->text(), control<QLineEdit>("Text_D")->text()};
  }
  std::size_t box_count() const { return boxes.boxes.size(); }
};

// Makes the expected side of a tone_boxes() comparison. The call's parentheses also keep the
// commas of the list from splitting the QCOMPARE macro's arguments.
std::vector<QString> texts(std::initializer_list<const char*> list) {
  std::vector<QString> out;
  for (const char* s : list) out.push_back(QString::fromUtf8(s));
  return out;
}

}  // namespace

// Each test builds its own Rig, so it starts from the default parameters and leaves nothing behind
// for the next one.
class TstFrm2Tone : public QObject {
  Q_OBJECT

 private slots:
  void loadShowsCaptionsInBothLanguages() {
    for (int16_t lang : {int16_t(-1), int16_t(0)}) {
      Rig r(lang);
      QVERIFY(r.w);
      QCOMPARE(r.w->objectName(), QString("frm_2tone"));
      QCOMPARE(r.w->windowTitle(), QString(lang ? "2 TONE 编解码参数编辑" : "2 Тон"));
      auto* tabs = r.control<QTabBar>("TabStrip1");
      QCOMPARE(tabs->count(), 2);
      QCOMPARE(tabs->tabText(1), QString(lang ? "解码" : "Decode"));
      QCOMPARE(r.control<QLabel>("Label_2nd")->text(),
               QString(lang ? "发送第 2 个频率时间长度（MS）" : "Длина 2-го тона (мс)"));
      QCOMPARE(r.control<QPushButton>("Command_def")->text(), QString(lang ? "默 认" : "По умол"));
      // The caption at load differs from the one a row change writes: it begins with a blank and
      // ends in "Частота", where the later one reads "1 Декод 2 Tон Частот.".
      QCOMPARE(r.control<QGroupBox>("Frame_Dec_xx")->title(),
               QString(lang ? " 1 解码信息两音频率" : " 1 Декод 2 Tон Частота"));
      QCOMPARE(r.cell("MSF_Decode", 0, 2).trimmed(), QString(lang ? "响 应 方 式" : "Response"));
      QVERIFY(r.control<QGroupBox>("Frame_encode")->isVisible());
      QVERIFY(!r.control<QGroupBox>("Frame_decode")->isVisible());
      // Defaults: timing lists, encode rows, and the boxes on the selected row's set.
      QCOMPARE(r.control<QComboBox>("Combo_Enc_ys1")->currentText(), QString("600"));
      QCOMPARE(r.control<QComboBox>("Combo_Enc_ys3")->currentText(), QString("300"));
      QCOMPARE(r.control<QComboBox>("Combo_Dec_Res_Time")->currentText(), QString("6000"));
      QCOMPARE(r.cell("MSF_Encode", 1, 1), QString("1981.0"));
      QCOMPARE(r.cell("MSF_Encode", 15, 2), QString("1830.0"));
      // The tone boxes are filled at load although their page is still hidden; row 1 is the
      // selected row.
      QCOMPARE(r.tone_boxes(), texts({"1981.0", "1124.0", "1197.0", "1275.0"}));
    }
  }

  void readAsksForTwelveBlocksAndWriteSendsFortyEightLines() {
    Rig r;
    r.button(EditorButton::Read)->click();
    QVERIFY(r.run_exchange());
    const auto reads = test::sent_of(r.sim.to_radio(), SentFrame::Kind::Read);
    QCOMPARE(reads.size(), 12u);
    // Twelve blocks of 64 bytes cover 768 bytes, the same area as 48 lines of 16. The last block
    // starts at 0x2D00 + 64 * 11 = 0x2FC0.
    for (std::size_t k = 0; k < reads.size(); ++k)
      QCOMPARE(int(reads[k].address), 0x2D00 + 64 * int(k));
    QCOMPARE(r.last_box(), std::string("Чтение данных из устройства завершено."));

    // An erased area: every tone box and encode cell is empty.
    QCOMPARE(r.cell("MSF_Encode", 1, 1), QString());
    QCOMPARE(r.tone_boxes(), texts({"", "", "", ""}));

    // The typed text reaches the grid only when the current cell changes, so the second click is
    // what commits it. 1500.4 is rounded to a whole number and shown as " 1500.0".
    r.click_cell("MSF_Encode", 3, 2);
    QTest::keyClicks(r.control<QLineEdit>("Text_Encode"), "1500.4");
    r.click_cell("MSF_Encode", 4, 1);
    QCOMPARE(r.cell("MSF_Encode", 3, 2), QString(" 1500.0"));

    // Marks the end of what has been sent so far, so that only the bytes of the write are decoded
    // below.
    const std::size_t before = r.sim.to_radio().size();
    r.button(EditorButton::Write)->click();
    QVERIFY(r.run_exchange());
    const auto writes =
        test::sent_of(std::span(r.sim.to_radio()).subspan(before), SentFrame::Kind::Write);
    QCOMPARE(writes.size(), 48u);
    for (std::size_t n = 0; n < writes.size(); ++n)
      QCOMPARE(int(writes[n].address), 0x2D00 + 16 * int(n));
    // Line n holds encode row n + 1, with its second tone in bytes 8 and 9, low byte first: 1500
    // is 0x05DC, sent as DC 05.
    QCOMPARE(int(writes[2].data[8] | writes[2].data[9] << 8), 1500);  // row 3, second tone
    QCOMPARE(int(writes[0].data[0]), 0);                              // erased tone: none
    QCOMPARE(int(writes[15].data[0]), 100);   // a timing beyond the list: its last item
    QCOMPARE(int(writes[47].data[0]), 79);    // so is the reset time
    // Unlike the encode row above, whose erased tone went out as 0, an untouched tone set keeps
    // its erased bytes.
    QCOMPARE(int(writes[32].data[0]), 0xFF);  // the tone sets go back as read
    QCOMPARE(r.last_box(), std::string("Параметры сигнала успешно записаны в устройство"));
  }

  void toneBoxRefusesToneOutsideItsRange() {
    for (int16_t lang : {int16_t(-1), int16_t(0)}) {
      Rig r(lang);
      r.tab(2);
      QVERIFY(r.control<QGroupBox>("Frame_decode")->isVisible());
      const std::size_t boxes = r.box_count();
      // 299.9 and, below, 3000.4 would round to 300 and 3000, the limits themselves. Both are
      // refused, so the range is checked on the typed value before any rounding.
      r.type_box("Text_B", "299.9");
      QCOMPARE(r.box_count(), boxes + 1);
      QCOMPARE(r.last_box(), lang ? kToneRangeChn : kToneRangeRus);
      // A refused text is wiped from its box, while the stored tone is left alone.
      QCOMPARE(r.control<QLineEdit>("Text_B")->text(), QString());
      r.type_box("Text_C", "3000.4");
      QCOMPARE(r.box_count(), boxes + 2);
      r.type_box("Text_D", "abc");
      QCOMPARE(r.box_count(), boxes + 3);
      // The stored tones stayed: the row shows them again.
      r.click_cell("MSF_Decode", 1, 1);
      QCOMPARE(r.tone_boxes(), texts({"1981.0", "1124.0", "1197.0", "1275.0"}));
      // A tone in range is taken, rounded half to even, and stored.
      r.type_box("Text_A", "1981.5");
      QCOMPARE(r.control<QLineEdit>("Text_A")->text(), QString(" 1982.0"));
      QCOMPARE(r.box_count(), boxes + 3);
      // The first word of the first tone-set line is tone A of row 1, the row current when the
      // page opens.
      const Lines lines = static_cast<frm_2tone*>(r.w.data())->form().Form_To_Image();
      QCOMPARE(int(two_tone::word_at(lines[two_tone::kToneSetLine], 0)), 1982);
    }
  }

  void toneBoxesFollowTheCurrentDecodeRow() {
    Rig r;
    r.tab(2);
    // Any column of a decode row brings up that row's tones; here the click also opens the list
    // over column 4.
    r.click_cell("MSF_Decode", 14, 4);
    QCOMPARE(r.control<QGroupBox>("Frame_Dec_xx")->title(), QString("14 Декод 2 Tон Частот."));
    QCOMPARE(r.tone_boxes(), texts({"2200.0", "970.0", "1060.0", "1160.0"}));
    QVERIFY(r.control<QComboBox>("Combo_Decode")->isVisible());
    r.click_cell("MSF_Decode", 5, 1);
    QCOMPARE(r.tone_boxes(), texts({"", "", "", ""}));
    // Row 5 has no tones by default, so 700 can only come from this box. Going to row 2 and back
    // proves it was stored in row 5's set; reloaded from there it shows as "700.0", without the
    // blank of a fresh commit.
    r.type_box("Text_A", "700");
    r.click_cell("MSF_Decode", 2, 2);
    QCOMPARE(r.tone_boxes(), texts({"1358.0", "1446.0", "1540.0", "1640.0"}));
    r.click_cell("MSF_Decode", 5, 3);
    QCOMPARE(r.tone_boxes(), texts({"700.0", "", "", ""}));
    // The decode tab goes back to row 1's set.
    r.tab(1);
    r.tab(2);
    QCOMPARE(r.control<QGroupBox>("Frame_Dec_xx")->title(), QString("1 Декод 2 Tон Частот."));
    QCOMPARE(r.tone_boxes(), texts({"1981.0", "1124.0", "1197.0", "1275.0"}));
    // The defaults end showing the selected row's set.
    r.click_cell("MSF_Decode", 15, 1);
    r.click_cell("MSF_Decode", 5, 1);
    r.button(EditorButton::Third)->click();
    QCOMPARE(r.tone_boxes(), texts({"", "", "", ""}));
    QVERIFY(!r.control<QComboBox>("Combo_Decode")->isVisible());
  }

  void decodeListCommitsIntoItsOwnCellOnly() {
    Rig r;
    r.tab(2);
    auto* combo = r.control<FloatingCombo>("Combo_Decode");
    r.click_cell("MSF_Decode", 1, 2);  // a response: Txt_Resp_2 preselected
    QCOMPARE(combo->text(), QString::fromStdString(r.state.Txt_Resp[2]));
    QTest::keyClicks(combo->lineEdit(), "x");  // typing puts the item back
    QCOMPARE(combo->text(), QString::fromStdString(r.state.Txt_Resp[2]));
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so the test emits it
    // by hand to stand for a pick from the list.
    combo->setCurrentIndex(3);
    emit combo->activated(3);
    r.click_cell("MSF_Decode", 3, 1);
    QCOMPARE(r.cell("MSF_Decode", 1, 2), QString::fromStdString(r.state.Txt_Resp[3]));
    // Leaving a response of a decoder with no pair empties it.
    r.click_cell("MSF_Decode", 4, 2);
    r.click_cell("MSF_Decode", 4, 5);
    QCOMPARE(r.cell("MSF_Decode", 4, 2), QString());
    // Row 3 was empty. The click above opened the list on its offer of A-B, and leaving the cell
    // committed that offer without any choice being made.
    QCOMPARE(r.cell("MSF_Decode", 3, 1), QString("A-B"));
  }

  void moveWithNoEditorOpenChangesNothing() {
    Rig r;
    const QString enc = r.cell("MSF_Encode", 2, 1);
    FlexGrid* g = r.grid("MSF_Encode");
    // set_current moves the current cell without a click, so no editor opens. These moves must not
    // commit the closed editor's text into the cells left behind.
    g->set_current(2, 1);
    g->set_current(3, 2);
    g->set_current(9, 1);
    QCOMPARE(r.cell("MSF_Encode", 2, 1), enc);
    QCOMPARE(r.cell("MSF_Encode", 3, 2), QString("1446.0"));
    QCOMPARE(r.box_count(), 0u);
    r.tab(2);
    FlexGrid* d = r.grid("MSF_Decode");
    d->set_current(1, 2);
    d->set_current(6, 6);
    // The cell keeps its default Txt_Resp[1]; opening the list here would have preselected
    // Txt_Resp[2], so a stray commit could be told apart.
    QCOMPARE(r.cell("MSF_Decode", 1, 2), QString::fromStdString(r.state.Txt_Resp[1]));
  }

  void refusedOrHiddenEncodeEditorCommitsOnlyIntoItsCell() {
    Rig r;
    r.click_cell("MSF_Encode", 2, 1);
    QCOMPARE(r.control<QLineEdit>("Text_Encode")->text(), QString("1197.0"));
    r.control<QLineEdit>("Text_Encode")->clear();
    QTest::keyClicks(r.control<QLineEdit>("Text_Encode"), "299");
    // Leaving (2, 1) with 299 brings the range message. The old tone stays there, and the refused
    // text does not follow the editor into (6, 2).
    r.click_cell("MSF_Encode", 6, 2);
    QCOMPARE(r.last_box(), kToneRangeRus);
    QCOMPARE(r.cell("MSF_Encode", 2, 1), QString("1197.0"));
    QCOMPARE(r.cell("MSF_Encode", 6, 2), QString());
    // The editor goes and comes back with its page, with the keys; the next leave commits
    // into its own cell.
    QTest::keyClicks(r.control<QLineEdit>("Text_Encode"), "800");
    r.tab(2);
    QVERIFY(!r.control<QLineEdit>("Text_Encode")->isVisible());
    r.tab(1);
    QVERIFY(r.control<QLineEdit>("Text_Encode")->isVisible());
    QVERIFY(r.control<QLineEdit>("Text_Encode")->hasFocus());
    // The 800 was typed over (6, 2) before the page switch, so it must land there and not in the
    // cell clicked now.
    r.click_cell("MSF_Encode", 9, 1);
    QCOMPARE(r.cell("MSF_Encode", 6, 2), QString(" 800.0"));
    QCOMPARE(r.cell("MSF_Encode", 9, 1), QString());
  }

  void readFileAndDefaultsDropEveryPendingText() {
    Rig r;
    r.click_cell("MSF_Encode", 5, 1);
    QTest::keyClicks(r.control<QLineEdit>("Text_Encode"), "900");
    r.button(EditorButton::Read)->click();
    QVERIFY(r.run_exchange());
    QVERIFY(!r.control<QLineEdit>("Text_Encode")->isVisible());
    QCOMPARE(r.control<QLineEdit>("Text_Encode")->text(), QString());
    // A cell change is what commits an editor's text. Had the read left the 900 pending, this
    // click would put it into row 5.
    r.click_cell("MSF_Encode", 7, 1);
    QCOMPARE(r.cell("MSF_Encode", 5, 1), QString());  // the read's value stays

    r.tab(2);
    r.click_cell("MSF_Decode", 3, 1);  // an empty row: the list offers A-B
    r.button(EditorButton::Third)->click();
    QVERIFY(!r.control<QComboBox>("Combo_Decode")->isVisible());
    r.click_cell("MSF_Decode", 8, 1);
    QCOMPARE(r.cell("MSF_Decode", 3, 1), QString());

    QTemporaryDir dir;
    const std::string file = dir.filePath("two.sig").toStdString();
    // The request is served by polling, so virtual time must run before the file exists. It is
    // saved with (6, 2) empty, which lets the 1000 typed later show whether opening the file drops
    // it.
    r.request_save(file);
    r.advance(600);
    r.tab(1);
    r.click_cell("MSF_Encode", 6, 2);
    QTest::keyClicks(r.control<QLineEdit>("Text_Encode"), "1000");
    r.request_open(file);
    r.advance(600);
    QVERIFY(!r.control<QLineEdit>("Text_Encode")->isVisible());
    r.click_cell("MSF_Encode", 8, 1);
    QCOMPARE(r.cell("MSF_Encode", 6, 2), QString());
  }

  void doubleClickOnARowNumberEmptiesTheRow() {
    Rig r;
    r.click_number("MSF_Encode", 1, true);
    QCOMPARE(r.cell("MSF_Encode", 1, 1), QString());
    QCOMPARE(r.cell("MSF_Encode", 1, 2), QString());
    r.tab(2);
    r.click_number("MSF_Decode", 2, true);
    QCOMPARE(r.cell("MSF_Decode", 2, 1), QString());
    QCOMPARE(r.tone_boxes(), texts({"", "", "", ""}));
    // The number in the caption shows that the double-click also made row 2 the current row.
    QCOMPARE(r.control<QGroupBox>("Frame_Dec_xx")->title(), QString("2 Декод 2 Tон Частот."));
  }

  // The click on the row number closes the open editor as a cell leave does, before the
  // double-click empties the row: no stale text comes back at the next cell change.
  void anEditorOpenOverTheRowDoesNotRefillItsEmptiedRow() {
    Rig r;
    r.click_cell("MSF_Encode", 5, 1);
    QTest::keyClicks(r.control<QLineEdit>("Text_Encode"), "1000");
    r.click_number("MSF_Encode", 5, true);
    QVERIFY(!r.control<QLineEdit>("Text_Encode")->isVisible());
    // Two moves are needed: the first opens the editor over (7, 2), the second leaves it. A
    // leftover 1000 would then turn up in one of the cells checked below.
    r.click_cell("MSF_Encode", 7, 2);
    r.click_cell("MSF_Encode", 8, 2);
    QCOMPARE(r.cell("MSF_Encode", 5, 1), QString());
    QCOMPARE(r.cell("MSF_Encode", 7, 2), QString());
    // Row 5 is line kEncodeLine + 4, as rows count from 1. This checks the data behind the grid,
    // not just the blank cells.
    QCOMPARE(r.staged()[two_tone::kEncodeLine + 4], Line{});
    // A click alone commits as the leave would.
    r.click_cell("MSF_Encode", 6, 2);
    QTest::keyClicks(r.control<QLineEdit>("Text_Encode"), "900");
    r.click_number("MSF_Encode", 6);
    QCOMPARE(r.cell("MSF_Encode", 6, 2), QString(" 900.0"));

    // A decode row: the list open over its pair cell, the row emptied by its number.
    r.tab(2);
    // Taken before the list opens. Row 3 is empty by default, so after the double-click its line
    // must equal this one; a committed A-B would show up as a difference even if the cells looked
    // blank.
    const Lines fresh = r.staged();
    r.click_cell("MSF_Decode", 3, 1);  // the list offers A-B
    QVERIFY(r.control<QComboBox>("Combo_Decode")->isVisible());
    r.click_number("MSF_Decode", 3, true);
    r.click_cell("MSF_Decode", 9, 2);
    r.click_cell("MSF_Decode", 10, 2);
    for (int c = 1; c <= 12; ++c) QCOMPARE(r.cell("MSF_Decode", 3, c), QString());
    QCOMPARE(r.staged()[two_tone::kDecodeLine + 2], fresh[two_tone::kDecodeLine + 2]);
  }
};

// Creates the application object that the widgets need and runs the private slots as tests. The
// include after it brings in the moc code, required because the Q_OBJECT class is defined in a
// source file.
QTEST_MAIN(TstFrm2Tone)
#include "tst_frm_2tone.moc"
