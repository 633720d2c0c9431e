// The five-tone window driven by its controls' names, on the simulated radio in virtual time.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "editor_rig.h"
#include "editors/five_tone/five_tone_codec.h"
#include "editors/five_tone/frm_5tone.h"
#include "frame_decoder.h"
#include "kit/flex_grid.h"
#include "shell/editor_registry.h"

using namespace torven;
using test::EditorRig;
using test::SentFrame;

namespace {

constexpr uint16_t kArea = 0x2000;

// The rig on the five-tone window, with the controls the tests drive.
struct FiveRig : EditorRig {
  // With no argument the rig runs in Russian (0); the tests that need the Chinese texts pass -1.
  explicit FiveRig(int16_t lang = 0) : EditorRig("frm_5tone", lang) {}

  QLineEdit* text(const char* name) const { return control<QLineEdit>(name); }
  QComboBox* combo(const char* name) const { return control<QComboBox>(name); }

  // Counts pages from 1, while QTabBar counts from 0, hence the index - 1. It clicks the strip
  // with the mouse rather than setting the index, so the page changes the way a user changes it.
  void tab(int index) {
    QTabBar* bar = control<QTabBar>("TabStrip1");
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index - 1).center());
  }
  void key(const char* name, Qt::Key k) { QTest::keyClick(grid(name), k); }
  // Empties the editor with a real Delete key before typing, so that the window sees each change
  // as a key press. An editor can refuse or warn on a single key, which setText would bypass.
  void type_into(QLineEdit* e, const QString& typed) {
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, typed);
  }
  // The offset skips what was sent before it: take the size of to_radio() ahead of a click and
  // pass it here to count only that exchange.
  std::vector<SentFrame> sent(SentFrame::Kind kind, std::size_t from = 0) {
    return test::sent_of(std::span(sim.to_radio()).subspan(from), kind);
  }
  uint8_t radio(int line, int byte) { return sim.radio().image()[kArea + 16 * line + byte]; }
  // The cast is unchecked: it holds only while the rig's open window is the five-tone one.
  five_tone::FiveToneForm& form() const { return static_cast<frm_5tone*>(w.data())->form(); }
};

}  // namespace

// Qt Test runs the private slots as separate tests. Each builds its own rig, so no test depends on
// what another typed or wrote.
class TstFrm5tone : public QObject {
  Q_OBJECT

 private slots:
  // Checks a fresh window in both languages: the captions differ, while the default codes, times
  // and options must be the same.
  void loadShowsCaptionsDefaultsAndTheStandardsPage() {
    struct Case {
      int16_t lang;
      const char* title;
      const char* tab2;
      const char* frame_std;
      const char* header_enc1;
      const char* reset_label;
    } cases[] = {
        {-1, "5音信令编解码参数编辑", "编码", "5 TONE 标准频率", "第 1 帧编码", "复位时间（MS）"},
        {0, "5 Toн Кодир./Декодир.", "Encode", "5 TOН Эталон.Частота", " Frame 1 ",
         "СбросВрем.(мс)"},
    };
    // A new rig per language, so that the defaults and the empty message list are those of a first
    // load each time.
    for (const Case& c : cases) {
      FiveRig r(c.lang);
      QVERIFY(r.w);
      QCOMPARE(r.w->objectName(), QString("frm_5tone"));
      QCOMPARE(r.w->windowTitle(), QString(c.title));
      QTabBar* bar = r.control<QTabBar>("TabStrip1");
      QCOMPARE(bar->count(), 3);
      QCOMPARE(bar->tabText(1), QString(c.tab2));
      // The strip is sized before its tabs come, yet shows them above the pages.
      QVERIFY(bar->height() >= bar->tabRect(0).height());
      // QRect::bottom() is the last pixel row inside the strip, so a strictly greater y means the
      // page starts below it without overlap.
      QVERIFY(r.control<QGroupBox>("Frame_std")->y() > bar->geometry().bottom());
      QCOMPARE(r.control<QGroupBox>("Frame_std")->title(), QString(c.frame_std));
      QCOMPARE(r.cell("MSF_Encode", 0, 1), QString(c.header_enc1));
      QCOMPARE(r.control<QLabel>("Label_Reset_Time")->text(), QString(c.reset_label));
      QCOMPARE(r.control<QPushButton>("Command_def")->text(),
               QString(c.lang ? "默 认" : "По умол"));
      // Tab 1 shown, the other pages hidden, no editor open.
      QVERIFY(r.control<QGroupBox>("Frame_std")->isVisible());
      QVERIFY(!r.control<QGroupBox>("Frame_encode")->isVisible());
      QVERIFY(!r.control<QGroupBox>("Frame_decode")->isVisible());
      // isHidden() is used for the cell editors because isVisible() is false for anything on a
      // page that isn't showing. isHidden() is true only if the control itself was hidden, so it
      // still proves something on a covered page.
      QVERIFY(r.combo("Combo_edit")->isHidden());
      // Defaults on every page.
      QCOMPARE(r.cell("MSF_Chann", 1, 0), QString("CCIR1"));
      QCOMPARE(r.cell("MSF_Chann", 10, 1), QString("40"));
      QCOMPARE(r.cell("MSF_Chann", 15, 3), QString("E"));
      QCOMPARE(r.combo("Combo_stxh")->currentText(), QString("CCIR1"));
      QCOMPARE(r.control<QLabel>("Label_freq(0)")->text(), QString("1981.0"));
      QCOMPARE(r.cell("MSF_Encode", 15, 5), QString("MODAT"));
      QCOMPARE(r.combo("Combo_Enc_ys1")->currentText(), QString("400"));
      QCOMPARE(r.cell("MSF_Decode", 1, 2), QString("12345"));
      QCOMPARE(r.combo("Combo_Dec_Res_Time")->currentText(), QString("6000"));
      QVERIFY(r.control<QCheckBox>("Check_Disp(0)")->isChecked());
      QVERIFY(r.control<QCheckBox>("Check_Led(0)")->isChecked());
      QVERIFY(!r.control<QCheckBox>("Check_Kz(0)")->isChecked());
      for (const char* hidden : {"Check_Dec_back", "Check_Dec_Bcl", "Combo_Dec_Back_Time"})
        QVERIFY2(r.control<QWidget>(hidden)->isHidden(), hidden);
      QVERIFY(r.control<QProgressBar>("ProgressBar1")->isHidden());
      QVERIFY(r.boxes.boxes.empty());
    }
  }

  void readAsksForTwentyBlocksAndShowsThem() {
    FiveRig r;
    auto& image = r.sim.radio().image();
    // Byte offsets of three lines inside the area: 64 for the first standard, 80 for encode code 1
    // and 143 for the decode timing.
    const int std0 = 64 * 16, enc1 = 80 * 16, dec_timing = 143 * 16;
    image[kArea + std0 + 0] = 25;    // 250 ms, past the list
    image[kArea + std0 + 1] = 0x0B;  // group B
    image[kArea + std0 + 2] = 0x30;  // no digit
    // Three frames of five digits, then the standard. 255 is an empty digit, shown as a blank, so
    // the first frame reads "123  "; 15 to 11 read "FEDCB". The last byte, 3, counts standards
    // from 0 and picks the fourth, ZVEI1.
    const uint8_t code[16] = {1, 2, 3, 255, 255, 0, 0, 0, 0, 0, 15, 14, 13, 12, 11, 3};
    for (int b = 0; b < 16; ++b) image[kArea + enc1 + b] = code[b];
    image[kArea + dec_timing + 0] = 200;  // past the reset list
    QTest::mouseClick(r.control<QPushButton>("Command_read"), Qt::LeftButton);
    QVERIFY(r.run_exchange());

    const auto reads = r.sent(SentFrame::Kind::Read);
    QCOMPARE(reads.size(), std::size_t(20));
    for (std::size_t k = 0; k < reads.size(); ++k)
      QCOMPARE(reads[k].address, uint16_t(0x2400 + 0x40 * k));
    // Reading must never alter the radio, so no write frame may appear in the exchange.
    QVERIFY(r.sent(SentFrame::Kind::Write).empty());
    QCOMPARE(r.last_box(), std::string("Чтение данных из устройства завершено."));
    QCOMPARE(r.control<QProgressBar>("ProgressBar1")->value(), 100);
    // A period outside the list is still shown as its own value, 25 * 10 ms, whereas the reset
    // time below, also past its list, is shown as 8000.
    QCOMPARE(r.cell("MSF_Chann", 1, 1), QString("250"));
    QCOMPARE(r.cell("MSF_Chann", 1, 2), QString("B"));
    QCOMPARE(r.cell("MSF_Chann", 1, 3), QString(" "));
    QCOMPARE(r.cell("MSF_Encode", 1, 1), QString("123  "));
    QCOMPARE(r.cell("MSF_Encode", 1, 2), QString("00000"));
    QCOMPARE(r.cell("MSF_Encode", 1, 3), QString("FEDCB"));
    QCOMPARE(r.cell("MSF_Encode", 1, 5), QString("ZVEI1"));
    QCOMPARE(r.cell("MSF_Encode", 15, 5), QString(""));  // 255: no standard
    QCOMPARE(r.combo("Combo_Dec_Res_Time")->currentText(), QString("8000"));
  }

  // Follows an edited code from its cell through the window's encoding into the write frames and
  // on into the radio's memory. A write sends 144 lines, 0 to 143, one frame of 16 bytes each.
  void writeSendsAllLinesFromTheAreaStart() {
    FiveRig r;
    r.tab(2);
    r.click_cell("MSF_Encode", 1, 2);
    QLineEdit* ed = r.text("Text_Encode");
    QVERIFY(ed->isVisible());
    QCOMPARE(ed->text(), QString("34567"));
    r.type_into(ed, "ABCDE");
    r.key("MSF_Encode", Qt::Key_Down);  // leaves the cell: the code is taken
    QCOMPARE(r.cell("MSF_Encode", 1, 2), QString("ABCDE"));
    // Leaving by key closes the editor without opening one on the cell it reaches; a click on a
    // code cell does open one there.
    QVERIFY(ed->isHidden());

    const std::size_t before = r.sim.to_radio().size();
    QTest::mouseClick(r.control<QPushButton>("Command_Write"), Qt::LeftButton);
    QVERIFY(r.run_exchange());
    const auto writes = r.sent(SentFrame::Kind::Write, before);
    QCOMPARE(writes.size(), std::size_t(144));
    for (std::size_t n = 0; n < writes.size(); ++n)
      QCOMPARE(writes[n].address, uint16_t(0x2000 + 0x10 * n));
    QCOMPARE(r.last_box(), std::string("Параметры сигнала успешно записаны в устройство"));
    // CCIR1 digit 0, 1981.0 Hz, in the four planes.
    QCOMPARE(writes[0].data[0], uint8_t(0xBD));
    QCOMPARE(writes[16].data[0], uint8_t(0x07));
    QCOMPARE(writes[32].data[0], uint8_t(0x8B));
    QCOMPARE(writes[48].data[0], uint8_t(0x04));
    // The typed "ABCDE" is stored as 10 to 14 between the default frames 12345 and 56789. The
    // final 0 is the standard, CCIR1.
    const Line code1{1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 5, 6, 7, 8, 9, 0};
    QCOMPARE(writes[80].data, code1);
    QCOMPARE(r.radio(80, 5), uint8_t(10));
    // Byte 0 is the default 400 ms in steps of 10 ms, hence 40; bytes 1 and 2 are 20 and byte 3 is
    // 0.
    for (int b = 0; b < 4; ++b) QCOMPARE(r.radio(111, b), uint8_t(b == 0 ? 40 : b == 3 ? 0 : 20));
  }

  // The length is checked when the cell is left, not while typing. A refusal must touch neither
  // the edited cell nor the one the move was heading for, and must leave the text in place to be
  // finished.
  void aRefusedCodeStaysInItsEditorAndChangesNoCell() {
    FiveRig r(-1);
    r.tab(2);
    r.click_cell("MSF_Encode", 1, 1);
    QLineEdit* ed = r.text("Text_Encode");
    r.type_into(ed, "12");
    // The count is taken after typing, so that exactly one further message can be put down to the
    // move.
    const std::size_t boxes = r.boxes.boxes.size();
    r.key("MSF_Encode", Qt::Key_Down);
    QCOMPARE(r.boxes.boxes.size(), boxes + 1);
    QCOMPARE(r.last_box(), std::string("编码位数为 5 位 ！"));
    QCOMPARE(r.boxes.boxes.back().title, std::string("操作提示"));
    QCOMPARE(r.cell("MSF_Encode", 1, 1), QString("12345"));
    QCOMPARE(r.cell("MSF_Encode", 2, 1), QString(""));
    QVERIFY(ed->isVisible());
    QCOMPARE(ed->text(), QString("12"));
    // Typing on: a bad fifth character is only a warning; the next move takes the code.
    QTest::keyClicks(ed, "34G");
    QCOMPARE(r.last_box(), std::string("码组字符只能是 0 - 9 或 A - F  ！"));
    // The appended "34G" makes "1234G", five characters, so the length check passes. The code goes
    // into the cell the editor was opened on, row 1, and row 2 stays empty.
    r.key("MSF_Encode", Qt::Key_Up);
    QCOMPARE(r.cell("MSF_Encode", 1, 1), QString("1234G"));
    QCOMPARE(r.cell("MSF_Encode", 2, 1), QString(""));
  }

  void aMoveWithNoEditorOpenChangesNothing() {
    FiveRig r;
    r.tab(2);
    r.click_cell("MSF_Encode", 1, 2);
    r.type_into(r.text("Text_Encode"), "99999");
    r.click_cell("MSF_Encode", 1, 0);  // the code number: the editor closes, the code is in
    QCOMPARE(r.cell("MSF_Encode", 1, 2), QString("99999"));
    QVERIFY(r.text("Text_Encode")->isHidden());
    // The text is emptied as well as hidden; a leftover "99999" could otherwise be taken by a
    // later move.
    QVERIFY(r.text("Text_Encode")->text().isEmpty());
    // A snapshot of 15 codes by 5 columns, 75 cells in row order. The comparison after the moves
    // walks the cells in the same order, so one running index is enough.
    std::vector<QString> cells;
    for (int row = 1; row < 16; ++row)
      for (int col = 1; col < 6; ++col) cells.push_back(r.cell("MSF_Encode", row, col));
    const std::size_t boxes = r.boxes.boxes.size();
    for (Qt::Key k : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up})
      r.key("MSF_Encode", k);
    std::size_t i = 0;
    for (int row = 1; row < 16; ++row)
      for (int col = 1; col < 6; ++col) QCOMPARE(r.cell("MSF_Encode", row, col), cells[i++]);
    QCOMPARE(r.boxes.boxes.size(), boxes);
  }

  // An open editor belongs to its page: switching away must neither commit nor drop its text, and
  // coming back must put it over the same cell. Only leaving the cell commits.
  void thePageSwitch() {
    FiveRig r;
    // An open encode editor hides with its page and comes back with it and its text.
    r.tab(2);
    QVERIFY(r.control<QGroupBox>("Frame_encode")->isVisible());
    QVERIFY(!r.control<QGroupBox>("Frame_std")->isVisible());
    r.click_cell("MSF_Encode", 1, 3);
    r.type_into(r.text("Text_Encode"), "77777");
    const QRect over = r.text("Text_Encode")->geometry();
    r.tab(1);
    QVERIFY(r.control<QGroupBox>("Frame_std")->isVisible());
    QVERIFY(!r.control<QGroupBox>("Frame_encode")->isVisible());
    QVERIFY(!r.text("Text_Encode")->isVisible());
    r.tab(2);
    QVERIFY(r.text("Text_Encode")->isVisible());
    QCOMPARE(r.text("Text_Encode")->text(), QString("77777"));
    QCOMPARE(r.text("Text_Encode")->geometry(), over);
    r.click_cell("MSF_Encode", 4, 1);  // the leave commits it into its own cell
    QCOMPARE(r.cell("MSF_Encode", 1, 3), QString("77777"));
    QCOMPARE(r.cell("MSF_Encode", 4, 1), QString());
    QCOMPARE(r.text("Text_Encode")->text(), QString());  // now over row 4's empty frame 1

    // The decode tab always shows code 1; an open decode editor comes back with its page.
    r.tab(3);
    QVERIFY(r.control<QGroupBox>("Frame_decode")->isVisible());
    r.click_cell("MSF_Decode", 5, 0);  // code 5 into the options pane
    QCOMPARE(r.control<QGroupBox>("Frame_Dec_xx")->title(),
             QString("Запуск после кодир.5 Декодир. успешно"));
    // Code 5 has no display option by default while code 1 has, so this box tells which of the two
    // codes the pane is showing.
    QVERIFY(!r.control<QCheckBox>("Check_Disp(0)")->isChecked());
    r.click_cell("MSF_Decode", 1, 2);
    QVERIFY(r.text("Text_Decode")->isVisible());
    r.tab(1);
    QVERIFY(!r.text("Text_Decode")->isVisible());
    r.tab(3);
    QCOMPARE(r.control<QGroupBox>("Frame_Dec_xx")->title(),
             QString("Запуск после кодир.1 Декодир. успешно"));
    QVERIFY(r.control<QCheckBox>("Check_Disp(0)")->isChecked());
    QVERIFY(r.text("Text_Decode")->isVisible());
    QCOMPARE(r.text("Text_Decode")->text(), QString("12345"));
  }

  // A read, an opened file and the defaults each replace the table under the open editors. Text
  // typed for the old table must not be committed into the new one, so every editor has to be
  // closed and emptied.
  void aReadAnOpenOrTheDefaultsEmptyEveryEditor() {
    QTemporaryDir dir;
    const std::string file = dir.filePath("five.sig").toStdString();
    const struct {
      const char* name;
      std::function<void(FiveRig&)> act;
    } cases[] = {
        {"read",
         [](FiveRig& r) {
           r.button(EditorButton::Read)->click();
           // By default a failed QVERIFY returns from this lambda only: the test is marked as
           // failed, but the checks after act() still run.
           QVERIFY(r.run_exchange());
         }},
        {"open",
         [&file](FiveRig& r) {
           r.request_open(file);
           r.advance(600);
         }},
        {"defaults", [](FiveRig& r) { r.button(EditorButton::Third)->click(); }},
    };
    {
      // Saves a file of untouched defaults for the "open" case. The inner scope ends this rig
      // before the cases build theirs.
      FiveRig r;
      r.request_save(file);
      r.advance(600);
    }
    for (const auto& c : cases) {
      FiveRig r;
      // Leaves an editor open on each of the three pages, so that the action is shown to close
      // those on covered pages too, not just the one in view.
      r.click_cell("MSF_Chann", 2, 1);  // the period list of CCIR2
      QVERIFY2(r.combo("Combo_edit")->isVisible(), c.name);
      r.tab(2);
      r.click_cell("MSF_Encode", 1, 1);
      r.type_into(r.text("Text_Encode"), "55555");
      r.tab(3);
      r.click_cell("MSF_Decode", 1, 8);
      r.type_into(r.text("Text_Decode"), "66666");
      c.act(r);
      for (const char* name : {"Text_Encode", "Text_Decode"}) {
        QVERIFY2(r.text(name)->isHidden(), name);
        QVERIFY2(r.text(name)->text().isEmpty(), name);
      }
      for (const char* name : {"Combo_edit", "Combo_Encode", "Combo_Decode"}) {
        QVERIFY2(r.combo(name)->isHidden(), name);
      }
      // A later move commits nothing.
      r.key("MSF_Decode", Qt::Key_Down);
      // Tested as "not the typed text" because the right content depends on the case: a read
      // brings the radio's codes, the other two bring defaults.
      QVERIFY2(r.cell("MSF_Decode", 1, 8) != QString("66666"), c.name);
      r.tab(2);
      r.key("MSF_Encode", Qt::Key_Down);
      QVERIFY2(r.cell("MSF_Encode", 1, 1) != QString("55555"), c.name);
    }
  }

  void pickOnlyListsUndoTyping() {
    FiveRig r;
    r.click_cell("MSF_Chann", 4, 1);  // ZVEI1's period
    QComboBox* list = r.combo("Combo_edit");
    QCOMPARE(list->currentText(), QString("70"));
    QCOMPARE(list->count(), 19);
    QTest::keyClicks(list, "5");
    QCOMPARE(list->currentText(), QString("70"));
    // Qt emits activated() only for a user's pick, not for setCurrentIndex(), so the test emits it
    // by hand to make the window take the choice.
    list->setCurrentIndex(13);
    emit list->activated(13);
    r.key("MSF_Chann", Qt::Key_Down);
    QCOMPARE(r.cell("MSF_Chann", 4, 1), QString("150"));
    QTest::mouseClick(r.control<QPushButton>("Command_Write"), Qt::LeftButton);
    QVERIFY(r.run_exchange());
    QCOMPARE(r.radio(67, 0), uint8_t(15));
  }

  // Clicking a standard's name shows its tones and opens no period list. EURO has no tone for
  // digit 15, which reads "0.0".
  void theStandardNameShowsItsTones() {
    FiveRig r;
    r.click_cell("MSF_Chann", 12, 0);  // EURO
    QCOMPARE(r.combo("Combo_stxh")->currentText(), QString("EURO"));
    QCOMPARE(r.control<QLabel>("Label_freq(0)")->text(), QString("979.8"));
    QCOMPARE(r.control<QLabel>("Label_freq(15)")->text(), QString("0.0"));
    QVERIFY(r.combo("Combo_edit")->isHidden());
  }

  // The click on a code number leaves the open cell as any cell leave does, before the
  // double-click empties the row: the editor's text never comes back into it.
  void aCodeNumberClosesTheOpenEditorBeforeItsRowEmpties() {
    // One early row on the encode page and the last row and column on the decode page, so that
    // both ends of the tables are covered by the same steps.
    const struct {
      int tab;
      const char *grid, *editor;
      int row, col, cols;
      int lines[2];  // the code's lines, compared with those of code 6, never filled
    } pages[] = {
        {2, "MSF_Encode", "Text_Encode", 1, 2, 5, {five_tone::kEncLine, five_tone::kAckLine}},
        {3,
         "MSF_Decode",
         "Text_Decode",
         15,
         8,
         8,
         {five_tone::kDecLine, five_tone::kDecActionLine}},
    };
    FiveRig r;
    // Encodes the form anew on each call, so the comparison sees the table as it is at that
    // moment, not the lines of an earlier encode.
    auto staged = [&r] {
      Lines lines;
      r.form().Form_To_Image(lines);
      return lines;
    };
    for (const auto& p : pages) {
      r.tab(p.tab);
      r.click_cell(p.grid, p.row, p.col);
      r.type_into(r.text(p.editor), "77777");
      r.click_cell(p.grid, p.row, 0, true);
      // Opens another cell and leaves it again after the row was emptied, to give a late commit of
      // the "77777" its chance to show up.
      r.click_cell(p.grid, 4, 1);
      r.key(p.grid, Qt::Key_Down);
      for (int c = 1; c <= p.cols; ++c) QCOMPARE(r.cell(p.grid, p.row, c), QString());
      // An emptied code must encode exactly like one that never held anything, in its code line
      // and in its second line, so nothing of the old code is left to be sent.
      for (int line : p.lines) QCOMPARE(staged()[line + p.row], staged()[line + 6]);
    }
  }

  // Ticked options are kept when the window closes, but a cleared row is not: reopening brings
  // code 1's defaults back while code 3 still has its box.
  void decodeRowClearAndOptionsOutliveTheWindow() {
    FiveRig r;
    r.tab(3);
    r.click_cell("MSF_Decode", 3, 0);
    r.control<QCheckBox>("Check_Zh2(1)")->click();  // code 3, frame 2, position 3
    r.click_cell("MSF_Decode", 1, 0, true);         // clears code 1 and its options
    QCOMPARE(r.cell("MSF_Decode", 1, 1), QString(""));
    QCOMPARE(r.cell("MSF_Decode", 1, 2), QString(""));
    QVERIFY(!r.control<QCheckBox>("Check_Disp(0)")->isChecked());

    r.close_frame();
    // Lets the events queued by the close run, so that the window is really gone before the check
    // and the reopening.
    QCoreApplication::processEvents();
    QVERIFY(!r.is_open());
    // The rig finds its controls through w, so it must point to the new window before the next
    // lookup.
    r.w = r.editors.open("frm_5tone");
    r.tab(3);
    // Code 1 has its default options again; code 3 kept its box.
    QVERIFY(r.control<QCheckBox>("Check_Disp(0)")->isChecked());
    r.click_cell("MSF_Decode", 3, 0);
    QVERIFY(r.control<QCheckBox>("Check_Zh2(1)")->isChecked());
    QTest::mouseClick(r.control<QPushButton>("Command_Write"), Qt::LeftButton);
    QVERIFY(r.run_exchange());
    QCOMPARE(r.radio(130, 8 + 3), uint8_t(0x04));  // code 3's group bits of frame 2
  }
};

QTEST_MAIN(TstFrm5tone)
#include "tst_frm_5tone.moc"
