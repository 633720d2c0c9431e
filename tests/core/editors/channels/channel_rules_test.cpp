/*
 * Runs typed and picked cell values through the entry rules, first on a bare ChannelTable and then
 * through ChannelForm. A GridEditSession says which editor is open and on which cell; leave_cell
 * and text_enter take it with the typed text and the band, close it on a commit and return the new
 * row with an optional message. Enter also returns where editing goes next. The form tests check
 * the order around this: a refusal is told first, then the row is written, then the next editor
 * opens.
 */
#include "editors/channels/channel_rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "channel_test_support.h"
#include "editors/channels/channel_codec.h"
#include "editors/channels/channel_form.h"

namespace torven::channels {
namespace {

using test::default_row;
using test::tones;

// Both ends belong to the band: 136 and 175 are accepted below, 135.99999 and 175.00001 are not.
const Band kBand{136, 175};
using Msg = std::optional<EntryMessage>;

ChannRow with(ChannRow row, std::initializer_list<std::pair<int, const char*>> cells) {
  for (const auto& [c, t] : cells) row[c] = t;
  return row;
}

ChannRow kBlank{};
// A channel with non-default settings and a name.
const ChannRow kSet = with(default_row("150.00000", "155.00000"),
                           {{3, " 67.0"}, {5, "Низ"}, {7, "BOT"}, {13, "Вык"}, {16, "AB1"}});

// Columns 3 to 15 are edited by the list and the others by the text box, so the value goes into
// the matching argument and the other stays empty. The session must be closed after the call,
// whether the value was accepted or refused.
CommitResult leave(const ChannRow& row, int col, const char* text, const Band& band = kBand) {
  ChannelTable table(3);
  table.set_row(1, row);
  GridEditSession ed{col >= 3 && col <= 15 ? CellEditor::Combo : CellEditor::Text, 1, col};
  CommitResult out = leave_cell(ed, table, col >= 3 && col <= 15 ? "" : text,
                                col >= 3 && col <= 15 ? text : "", band);
  EXPECT_EQ(ed.open, CellEditor::None);
  return out;
}

// RX in column 1 carries the row: a first valid value fills in TX and the default settings, a
// later one changes only itself, and emptying it blanks the row. An RX out of range becomes the
// lower limit and resets the settings but keeps TX, so kSet with 500 ends as 136.00000 and
// 155.00000. Emptying TX also empties column 4. Names are trimmed, cut to six characters and put
// in upper case, and they are dropped when the row has no RX.
TEST(EntryRules, LeavingACellCommitsByTheRules) {
  struct Case {
    const char* what;
    ChannRow row;
    int col;
    const char* typed;
    ChannRow expected;
    Msg message;
  } cases[] = {
      {"new channel", kBlank, 1, "145", default_row("145.00000", "145.00000"), {}},
      {"low limit", kBlank, 1, "136", default_row("136.00000", "136.00000"), {}},
      {"high limit", kBlank, 1, "175", default_row("175.00000", "175.00000"), {}},
      {"leading blank", kBlank, 1, " 145", default_row("145.00000", "145.00000"), {}},
      {"leading zero", kBlank, 1, "0145", default_row("145.00000", "145.00000"), {}},
      {"plus sign", kBlank, 1, "+145", default_row("145.00000", "145.00000"), {}},
      {"cut not rounded", kBlank, 1, "145.123456", default_row("145.12345", "145.12345"), {}},
      {"blanks inside", kBlank, 1, "14 5.5", default_row("145.50000", "145.50000"), {}},
      {"below band", kBlank, 1, "135.99999", with(default_row("136.00000", ""), {}),
       EntryMessage::RxRange},
      {"above band", kBlank, 1, "175.00001", default_row("136.00000", ""), EntryMessage::RxRange},
      {"no number", kBlank, 1, "abc", default_row("136.00000", ""), EntryMessage::RxRange},
      {"rx changed", kSet, 1, "145.5", with(kSet, {{1, "145.50000"}}), {}},
      {"rx out of range resets the row", kSet, 1, "500",
       with(default_row("136.00000", "155.00000"), {}), EntryMessage::RxRange},
      {"rx emptied", kSet, 1, "  ", kBlank, {}},
      {"tx without rx", kBlank, 2, "145", kBlank, EntryMessage::TxWithoutRx},
      {"tx set", kSet, 2, "170", with(kSet, {{2, "170.00000"}}), {}},
      {"tx emptied", kSet, 2, "", with(kSet, {{2, ""}, {4, ""}}), {}},
      {"tx out of range", with(kSet, {{4, "D023N"}}), 2, "500",
       with(kSet, {{2, "136.00000"}, {4, "Вык"}}), EntryMessage::TxRange},
      {"pick", kSet, 6, "Узкий", with(kSet, {{6, "Узкий"}}), {}},
      {"long name", kSet, 16, " abcdefgh ", with(kSet, {{16, "ABCDEF"}}), EntryMessage::NameLength},
      {"cyrillic name", kSet, 16, "имя", with(kSet, {{16, "ИМЯ"}}), {}},
      {"name without rx", kBlank, 16, "ab", kBlank, {}},
      {"long name without rx", kBlank, 16, "abcdefgh", kBlank, EntryMessage::NameLength},
  };
  for (const auto& c : cases) {
    const CommitResult out = leave(c.row, c.col, c.typed);
    // A refused value still counts as committed, because the row is written back with its
    // replacement. Callers must look at the message to learn of the refusal.
    EXPECT_TRUE(out.committed) << c.what;
    EXPECT_EQ(out.row, 1) << c.what;
    EXPECT_EQ(out.message, c.message) << c.what;
    for (int k = 1; k <= 16; ++k) EXPECT_EQ(out.cells[k], c.expected[k]) << c.what << " col " << k;
  }
}

// The cell must be normalised before it is encoded, since the digits are packed by position:
// 145.00000 gives the pairs 14 50 00 00, stored lowest first as 00 00 50 14. A blank, zero or plus
// sign left in front would shift them.
TEST(EntryRules, TypedFrequenciesEncodeAsTheValueShown) {
  for (const char* typed : {" 145", "0145", "+145", "145", "145.0", " 1 4 5 "}) {
    const CommitResult out = leave(kBlank, 1, typed);
    const ChannLine line = Row_To_Image(out.cells, tones());
    EXPECT_EQ(out.cells[1], "145.00000") << typed;
    EXPECT_EQ((std::array<int, 4>{line[0], line[1], line[2], line[3]}),
              (std::array<int, 4>{0x00, 0x00, 0x50, 0x14}))
        << typed;
  }
}

// Below 100 MHz the text has two digits before the point, and the encoder has to supply the
// missing leading zero: 66.00000 packs as 06 60 00 00, so the highest TX byte, at index 7, is
// 0x06. The 120 typed here is above the band and still falls back to the lower limit, 66.
TEST(EntryRules, ALowBandCompletesToEightCharacters) {
  const Band low{66, 89};
  EXPECT_EQ(leave(kBlank, 1, "66", low).cells[1], "66.00000");
  EXPECT_EQ(leave(kBlank, 1, "88.5", low).cells[1], "88.50000");
  const CommitResult tx = leave(default_row("70.00000", "70.00000"), 2, "120", low);
  EXPECT_EQ(tx.cells[2], "66.00000");
  EXPECT_EQ(tx.message, EntryMessage::TxRange);
  EXPECT_EQ(Row_To_Image(tx.cells, tones())[7], 0x06);
}

// The empty texts passed here would blank the row or clear cells if they were committed, so the
// session's state, and not the text, has to decide whether anything is written.
TEST(EntryRules, AMoveWithNoEditorOpenChangesNothing) {
  ChannelTable table(4);
  table.set_row(1, kSet);
  table.set_row(2, default_row("145.00000", ""));
  for (int col = 1; col <= 16; ++col) {
    GridEditSession ed{CellEditor::None, 1, col};
    EXPECT_FALSE(leave_cell(ed, table, "", "", kBand).committed) << col;
  }
  // An editor opened on a row that has gone commits nowhere.
  GridEditSession gone{CellEditor::Text, 7, 1};
  EXPECT_FALSE(leave_cell(gone, table, "145", "", kBand).committed);
  // After a commit the editor is closed: the next move leaves the cell as it is.
  GridEditSession ed{CellEditor::Text, 2, 16};
  EXPECT_TRUE(leave_cell(ed, table, "x", "", kBand).committed);
  // If the session were still open, this empty text would wipe the name.
  EXPECT_FALSE(leave_cell(ed, table, "", "", kBand).committed);
}

TEST(EntryRules, TheGridFormTellsTheRefusalThenWritesTheRowBack) {
  static const std::array<std::string, ToneLabels::kRows> no_tones{};
  std::vector<std::string> told;
  // The callback needs the form's table, which does not exist until the form is built. The pointer
  // is therefore captured by reference and set right after construction, before an entry can
  // trigger a message.
  ChannelTable* rows = nullptr;
  ChannelForm form(no_tones, {[&](const BoxText& b) {
                     told.push_back(b.text.chn);
                     EXPECT_EQ(rows->row(1)[1], "");  // the box comes before the row changes
                   }});
  ChannelTable& table = form.rows();
  rows = &table;
  table.set_rows(3);
  form.Text_Edit.open({1, 1});
  form.Text_Edit.box.Text = "999";
  form.MSF_Chann_LeaveCell({1, 1}, kBand);
  EXPECT_EQ(told, std::vector<std::string>{entry_message_box(EntryMessage::RxRange).text.chn});
  EXPECT_EQ(table.row(1)[1], "136.00000");
  // Enter on a good frequency: nothing told, the row written.
  form.Text_Edit.open({2, 1});
  form.Text_Edit.box.Text = "145";
  const EnterResult out = form.Text_Edit_Enter({2, 1}, kBand, 2);
  EXPECT_EQ(told.size(), 1u);
  EXPECT_EQ(table.row(2)[1], "145.00000");
  EXPECT_TRUE(out.move);
}

// Enter walks the editing on as the rules say; a list takes only picks and commits into the
// cell it opened on when Enter takes it on to the next column.
TEST(EntryRules, EnterWalksTheGridFormOnAndTheListCommitsWhereItOpened) {
  static const std::array<std::string, ToneLabels::kRows> tone_names{" OFF ", " 67.0"};
  ChannelForm form(tone_names, {});
  ChannelTable& table = form.rows();
  table.set_rows(3);
  form.MSF_Chann_Click({1, 1});
  ASSERT_TRUE(form.Text_Edit.holds_cell());
  form.Text_Edit.box.Text = "145";
  form.Text_Edit_Enter(form.current(), kBand, 2);
  EXPECT_EQ(form.current(), (CellPos{1, 2}));
  EXPECT_EQ(form.Text_Edit.cell(), (CellPos{1, 2}));
  // The first Enter filled TX from RX, so the box opens on column 2 with that value and a second
  // Enter simply keeps it.
  EXPECT_EQ(form.Text_Edit.box.Text, "145.00000");
  form.Text_Edit_Enter(form.current(), kBand, 2);  // TX kept: on to the RX tone list
  EXPECT_EQ(form.current(), (CellPos{1, 3}));
  EXPECT_FALSE(form.Text_Edit.Visible);
  ASSERT_TRUE(form.Combo_edit.holds_cell());
  ASSERT_EQ(form.Combo_edit.box.items.size(), std::size_t{ToneLabels::kRows});
  // The list shows the tone names trimmed, and a pick writes the trimmed text into the row.
  EXPECT_EQ(form.Combo_edit.box.items[0], "OFF");
  EXPECT_EQ(form.Combo_edit.box.items[1], "67.0");
  const std::string shown = table.row(1)[3];
  // Typing into the list is ignored: the text stays what the cell held until select() picks an
  // item.
  form.Combo_edit.box.edit("x");
  EXPECT_EQ(form.Combo_edit.box.Text, shown);
  form.Combo_edit.box.select(1);
  form.Combo_edit_Enter(form.current(), kBand);
  EXPECT_EQ(table.row(1)[3], "67.0");
  EXPECT_EQ(form.current(), (CellPos{1, 4}));
}

// A list opens only where its setting can apply: columns 3 and 5 need an RX, and column 4 needs a
// TX as well. The text columns open even on a blank row, which is how a TX typed without RX can be
// refused with a message. Column 0, the channel number, has no editor.
TEST(EntryRules, WhichEditorACellOffers) {
  const ChannRow no_tx = default_row("145.00000", "");
  struct Case {
    ChannRow row;
    int col;
    CellEditor editor;
  } cases[] = {
      {kBlank, 1, CellEditor::Text}, {kBlank, 2, CellEditor::Text}, {kBlank, 16, CellEditor::Text},
      {kBlank, 5, CellEditor::None}, {kBlank, 3, CellEditor::None}, {no_tx, 4, CellEditor::None},
      {no_tx, 3, CellEditor::Combo}, {kSet, 4, CellEditor::Combo},  {kSet, 15, CellEditor::Combo},
      {kSet, 0, CellEditor::None},
  };
  for (const auto& c : cases) EXPECT_EQ(editor_for(c.row, c.col), c.editor) << c.col;
}

// text_edit is the text the box holds after Enter, and next_row and next_col are the cell that
// editing moves to.
struct EnterCase {
  const char* what;
  ChannRow row;
  int col;
  const char* typed;
  ChannRow expected;
  Msg message;
  std::string text_edit;
  int next_row, next_col;
};

// Enter differs from leaving on a blank row. With 500 typed as RX, leaving gives 136.00000 and an
// empty TX, while Enter copies 136.00000 into TX too and empties column 4. After RX editing goes
// to TX, and after TX to column 3; a TX refused for want of an RX moves to column 1 of the next
// row instead.
TEST(EntryRules, EnterCommitsAndMovesTheEditingOn) {
  const EnterCase cases[] = {
      {"new channel",
       kBlank,
       1,
       "145",
       with(default_row("145.00000", "145.00000"), {{4, ""}}),
       {},
       "145.00000",
       1,
       2},
      {"rx out of range", kBlank, 1, "500", with(default_row("136.00000", "136.00000"), {{4, ""}}),
       EntryMessage::RxRange, "136.00000", 1, 2},
      {"rx emptied", kSet, 1, "", kBlank, {}, "", 1, 2},
      {"tx emptied", kSet, 2, "", with(kSet, {{2, ""}, {4, ""}}), {}, "", 1, 3},
      {"tx without rx", kBlank, 2, "145", kBlank, EntryMessage::TxWithoutRx, "", 2, 1},
      {"tx out of range", kSet, 2, "500", with(kSet, {{2, "136.00000"}, {4, "Вык"}}),
       EntryMessage::TxRange, "136.00000", 1, 3},
  };
  for (const auto& c : cases) {
    ChannelTable table(4);
    table.set_row(1, c.row);
    GridEditSession ed{CellEditor::Text, 1, c.col};
    const EnterResult out = text_enter(ed, table, c.typed, kBand, 3);
    EXPECT_EQ(out.message, c.message) << c.what;
    EXPECT_EQ(out.cells, c.expected) << c.what;
    EXPECT_EQ(out.text_edit, c.text_edit) << c.what;
    EXPECT_TRUE(out.move) << c.what;
    EXPECT_EQ(out.next_row, c.next_row) << c.what;
    EXPECT_EQ(out.next_col, c.next_col) << c.what;
    EXPECT_EQ(ed.open, CellEditor::None) << c.what;
  }
}

// The last argument is the last channel row. From TX on a blank row 3 the next row would be 4, so
// the move stays on row 3 and only returns to column 1.
TEST(EntryRules, EnterOnTheLastRowStaysAndEnterOnTheNameWaitsForTheLeave) {
  ChannelTable table(4);
  GridEditSession ed{CellEditor::Text, 3, 2};
  const EnterResult last = text_enter(ed, table, "", kBand, 3);
  EXPECT_EQ(last.next_row, 3);
  EXPECT_EQ(last.next_col, 1);

  table.set_row(2, kSet);
  // On the name column Enter neither commits nor closes the session. It has to stay open, or the
  // leave that follows would find no editor and lose the typed xy.
  GridEditSession name{CellEditor::Text, 2, 16};
  const EnterResult enter = text_enter(name, table, "xy", kBand, 3);
  EXPECT_FALSE(enter.move);
  EXPECT_FALSE(enter.committed);
  EXPECT_EQ(name.open, CellEditor::Text);
  EXPECT_EQ(leave_cell(name, table, "xy", "", kBand).cells[16], "XY");
}

// The replacement for a refused frequency is the limit with five decimals, whether it has two or
// three digits. A limit of 5 is reported as not completed, so callers can tell it from a usable
// text.
TEST(EntryRules, ResetValues) {
  EXPECT_EQ(reset_value(136).text, "136.00000");
  EXPECT_EQ(reset_value(100).text, "100.00000");
  EXPECT_EQ(reset_value(66).text, "66.00000");
  EXPECT_TRUE(reset_value(66).completed);
  EXPECT_FALSE(reset_value(5).completed);
}

}  // namespace
}  // namespace torven::channels
