#include "editors/alignment/alignment_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "alignment_fixture.h"

namespace torven {

using namespace torven::alignment;
namespace {

using test::adj::AdjHarness;
using test::adj::radio_byte;
using test::adj::read_table;

// A harness that has read a radio, so the lines the grid does not build hold values.
struct AdjReadHarness : AdjHarness {
  using AdjHarness::AdjHarness;
  AdjReadHarness() { read(); }
};

TEST(AlignmentForm, DefaultsFillEveryPointOfEveryRow) {
  AdjHarness h;  // 400-470: 15 points
  const AlignmentForm& f = h.form;
  EXPECT_EQ(f.Cols(), 17);
  EXPECT_EQ(f.TextMatrix(0, 1), "400MГц");
  EXPECT_EQ(f.TextMatrix(0, 16), "");
  EXPECT_EQ(f.TextMatrix(1, 0), "发射功率 01 ");
  EXPECT_EQ(f.TextMatrix(1, 1), " 100");
  EXPECT_EQ(f.TextMatrix(11, 15), " 6");
  EXPECT_EQ(f.TextMatrix(22, 15), " 128");
  EXPECT_EQ(f.TextMatrix(5, 16), "");  // no point, no value
  EXPECT_EQ(f.Row(), 1);
  EXPECT_EQ(f.Col(), 1);
  const int defaults[] = {5, 6, 128, 3, 80, 6, 255};
  const int counts[] = {8, 8, 256, 8, 256, 8, 256};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(h.form.settings()[i]->ListIndex, defaults[i]) << i;
    EXPECT_EQ(h.form.settings()[i]->count(), counts[i]) << i;
  }
}

TEST(AlignmentForm, WithoutABandTheEditorSaysSoAndRefusesEverything) {
  for (auto [low, high] : {std::pair{0.0, 0.0}, std::pair{400.0, 400.0}}) {
    SCOPED_TRACE(testing::Message() << low << "/" << high);
    AdjHarness h(low, high);
    EXPECT_EQ(h.form.Load_Defaults(), AdjMessage::NoPoints);
    EXPECT_EQ(h.form.Cols(), 17);
    for (int k = 1; k < 17; ++k) EXPECT_EQ(h.form.TextMatrix(1, k), "");
    h.form.set_current(1, 1);
    EXPECT_FALSE(h.form.MSF_Chann_Click());
    EXPECT_EQ(h.form.Row_To_Image(1), AdjRefusal{AdjMessage::NoPoints});
    h.form.MSF_Chann_LostFocus();  // nothing to encode, and said at the load already
    EXPECT_FALSE(h.form.image().filled[0]);
    // Even with the other lines read, nothing is sent or saved.
    EXPECT_EQ(h.form.Show_Read_Blocks(read_table()), AdjMessage::NoPoints);
    EXPECT_EQ(h.form.Write_Lines().refusal, AdjRefusal{AdjMessage::NoPoints});
    EXPECT_EQ(h.save("/nonexistent/never.adj").refusal, AdjRefusal{AdjMessage::NoPoints});
  }
}

TEST(AlignmentForm, ABlankPointRepeatsThePointBefore) {
  AdjReadHarness h;
  h.form.Clear();
  h.pick(1, 1, 100);
  h.pick(1, 3, 120);
  h.form.set_current(1, 5);  // commits 120
  for (int r = 2; r <= 22; ++r) h.pick(r, 1, r % 8);
  h.form.set_current(1, 1);
  const AdjWrite w = h.form.Write_Lines();
  ASSERT_FALSE(w.refusal);
  EXPECT_EQ(w.lines[0][0], 100);
  EXPECT_EQ(w.lines[0][1], 100);
  EXPECT_EQ(w.lines[0][2], 120);
  for (int j = 3; j < 16; ++j) EXPECT_EQ(w.lines[0][j], 120) << j;
  for (int n = 1; n < 22; ++n)
    for (int j = 0; j < 16; ++j) EXPECT_EQ(w.lines[n][j], (n + 1) % 8) << n << "," << j;
}

TEST(AlignmentForm, FifteenPointsLeaveByteFifteenEqualToByteFourteen) {
  AdjReadHarness h;  // the read shows the radio's bytes at points 1..15
  const AdjWrite w = h.form.Write_Lines();
  ASSERT_FALSE(w.refusal);
  for (int n = 0; n < 22; ++n) {
    SCOPED_TRACE(n);
    for (int j = 0; j < 15; ++j) EXPECT_EQ(w.lines[n][j], radio_byte(0x3C00 + 16 * n + j));
    EXPECT_EQ(w.lines[n][15], w.lines[n][14]);
  }
}

TEST(AlignmentForm, EighteenPointsAreShownButLinesCarrySixteen) {
  AdjHarness h(400, 417);
  EXPECT_EQ(h.form.Cols(), 19);
  EXPECT_EQ(h.form.TextMatrix(0, 18), "417MГц");
  EXPECT_EQ(h.form.TextMatrix(3, 18), " 120");
  h.read();
  h.pick(1, 17, 9);
  h.pick(1, 16, 7);
  h.form.set_current(2, 1);
  const AdjWrite w = h.form.Write_Lines();
  ASSERT_FALSE(w.refusal);
  EXPECT_EQ(w.lines[0][15], 7);
  EXPECT_EQ(h.form.TextMatrix(1, 17), "9");  // shown, never stored
  EXPECT_EQ(h.form.image().lines[0][16], 0);
  // Clear empties points 1..16 only.
  h.form.Clear();
  EXPECT_EQ(h.form.TextMatrix(1, 16), "");
  EXPECT_EQ(h.form.TextMatrix(1, 17), "9");
}

TEST(AlignmentForm, TheReadShowsEveryItemAndTheBoxesOfLine36) {
  AdjHarness h;
  RxTable rx = read_table();
  // Line 36 (0x3E40) is the first line of block 9; the settings are its bytes 9..15.
  const int settings[] = {255, 2, 200, 7, 0, 9, 254};
  for (int i = 0; i < 7; ++i) rx[2 + 9][5 + 9 + i] = static_cast<int16_t>(settings[i]);
  EXPECT_EQ(h.form.Show_Read_Blocks(rx), std::nullopt);
  EXPECT_EQ(h.form.TextMatrix(1, 1), " " + std::to_string(radio_byte(0x3C00)));
  EXPECT_EQ(h.form.TextMatrix(22, 15), " " + std::to_string(radio_byte(0x3D50 + 14)));
  const int shown[] = {7, 2, 200, 7, 0, 7, 254};  // beyond its list: the last item
  for (int i = 0; i < 7; ++i) EXPECT_EQ(h.form.settings()[i]->ListIndex, shown[i]) << i;
  EXPECT_EQ(h.form.Combo_A_tg.Text, "7");
}

TEST(AlignmentForm, TheParameterBlockGoesOutAsLine32ToThe3E40Frame) {
  AdjReadHarness h;
  // A read leaves other bytes in line 32 (0x3E00): the encoder writes 0 there.
  ASSERT_NE(h.form.image().lines[32][0], 0);
  const int picks[] = {1, 2, 3, 4, 5, 6, 7};
  for (int i = 0; i < 7; ++i) h.form.settings()[i]->select(picks[i]);
  const AdjWrite w = h.form.Write_Lines();
  ASSERT_FALSE(w.refusal);
  ASSERT_EQ(w.lines.size(), 33u);
  for (int j = 0; j < 9; ++j) EXPECT_EQ(w.lines[32][j], 0) << j;
  for (int i = 0; i < 7; ++i) EXPECT_EQ(w.lines[32][9 + i], picks[i]) << i;
  EXPECT_EQ(adj_write_address(32), 0x3E40);
  // Lines 22..31 go back as read.
  for (int n = 22; n < 32; ++n)
    for (int j = 0; j < 16; ++j) EXPECT_EQ(w.lines[n][j], radio_byte(0x3C00 + 16 * n + j));

  // And back: a radio whose 0x3E40 holds what was sent shows the same boxes.
  RxTable rx = read_table();
  for (int j = 0; j < 16; ++j) rx[2 + 9][5 + j] = w.lines[32][j];
  AdjHarness other;
  other.form.Show_Read_Blocks(rx);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(other.form.settings()[i]->ListIndex, picks[i]) << i;
}

TEST(AlignmentForm, ABlankFirstCellRefusesInBothLanguagesAndChangesNothing) {
  for (int16_t lang : {int16_t{-1}, int16_t{0}}) {
    SCOPED_TRACE(lang);
    AdjReadHarness h;
    h.state.Lang_Chn = lang;
    h.form.Clear();
    h.pick(5, 2, 9);
    h.form.set_current(5, 3);
    const AdjImage before = h.form.image();
    EXPECT_TRUE(h.form.first_cell_blank());
    const AdjRefusal blank{AdjMessage::FirstCellBlank, 1, 1};
    EXPECT_EQ(h.form.Write_Lines().refusal, blank);
    h.form.MSF_Chann_LostFocus();  // encodes nothing, and leaves the saying to a write or save
    EXPECT_EQ(h.form.Row_To_Image(5), blank);
    // The box is the one quoted line, with no item or point below it.
    EXPECT_EQ(refusal_text(blank, h.form.points(), lang), blank.box().text.pick(lang));
    EXPECT_EQ(h.form.image().lines, before.lines);
    Lines sent(33, Line{});
    sent[3][3] = 42;
    EXPECT_EQ(h.form.Encode_Attempt(sent), blank);
    EXPECT_EQ(sent[3][3], 42);  // the next attempt sends what the last one did
  }
}

TEST(AlignmentForm, RefusalsAreToldOnceEachButARetrySaysNothing) {
  ProgramState state;
  state.BandA_Low = 400;
  state.BandA_High = 471;
  std::vector<std::string> told;
  AlignmentForm form(state, {[&](const BoxText& b) { told.push_back(b.text.chn); }});
  form.Load_Defaults();
  form.Show_Read_Blocks(read_table());
  form.Clear();
  Lines sent(33, Line{});
  EXPECT_TRUE(form.Encode_Attempt(sent));
  EXPECT_TRUE(told.empty());  // an exchange's retry pops up no box
  EXPECT_TRUE(form.Refuse_Blank_First_Cell());
  EXPECT_TRUE(form.Write_Lines().refusal);
  EXPECT_TRUE(form.Encode_For_File());
  form.MSF_Chann_LostFocus();  // a focus change says nothing
  const std::string blank = refusal_text({AdjMessage::FirstCellBlank, 1, 1}, form.points(), -1);
  EXPECT_EQ(told, std::vector<std::string>(3, blank));

  // Without a band the load says nothing itself: the window has the notice told.
  state.BandA_Low = state.BandA_High = 0;
  told.clear();
  form.Load_Defaults();
  EXPECT_TRUE(told.empty());
  form.Points_Notice();
  EXPECT_EQ(told, std::vector<std::string>{alignment::texts::kNoPoints.text.chn});
}

TEST(AlignmentForm, ABlankFirstPointOfALaterRowRefusesTheWrite) {
  AdjReadHarness h;
  h.form.Clear();
  h.pick(1, 1, 50);
  h.form.set_current(2, 2);
  EXPECT_FALSE(h.form.first_cell_blank());
  const AdjImage before = h.form.image();
  const AdjRefusal refusal{AdjMessage::FirstColumnBlank, 2, 1};
  EXPECT_EQ(h.form.Write_Lines().refusal, refusal);
  EXPECT_EQ(h.form.image().lines, before.lines);  // never a -1 or a half-built image
  // Grid focus changes encode what they can and stay quiet about it.
  h.form.MSF_Chann_LostFocus();
  EXPECT_EQ(h.form.image().lines, before.lines);
  // The message names the item in both languages.
  EXPECT_EQ(refusal_text(refusal, h.form.points(), -1),
            "第一个频点的调整参数不可为空 ！\n发射功率 02  400MГц");
  EXPECT_TRUE(refusal_text(refusal, h.form.points(), 0)
                  .starts_with("Параметр регулир. первой частоты не может быть пустым.\n"));
}

TEST(AlignmentForm, AWriteWaitsForTheLinesTheGridDoesNotBuild) {
  AdjHarness h;
  const AdjRefusal not_filled{AdjMessage::NotFilled};
  EXPECT_EQ(h.form.Write_Lines().refusal, not_filled);
  EXPECT_FALSE(h.form.image().filled[0]);  // refused before anything was encoded
  // The grid's own rows still encode on a focus change.
  h.form.MSF_Chann_LostFocus();
  EXPECT_TRUE(h.form.image().filled[0]);
  // A read that misses a line of 22..31 is not enough either.
  RxTable rx = read_table();
  rx[2 + 5][3] = 0x48;  // block 5 (lines 20..23) echoes an address without a whole line
  h.form.Show_Read_Blocks(rx);
  EXPECT_EQ(h.form.Write_Lines().refusal, not_filled);
  h.form.Show_Read_Blocks(read_table());
  EXPECT_FALSE(h.form.Write_Lines().refusal);
}

TEST(AlignmentForm, EveryAttemptEncodesTheGridAsItIsThen) {
  AdjReadHarness h;
  Lines sent = h.form.Write_Lines().lines;
  h.pick(4, 2, 77);
  h.form.set_current(4, 3);
  EXPECT_EQ(h.form.Encode_Attempt(sent), std::nullopt);
  EXPECT_EQ(sent[3][1], 77);
}

TEST(AlignmentForm, TheListEditorOnlyPicks) {
  AdjHarness h;
  AlignmentForm& f = h.form;
  // Rows 11, 13, 17 and 19 hold 0..7.
  for (int row : {11, 13, 17, 19, 12, 1}) {
    f.set_current(row, 2);
    ASSERT_TRUE(f.MSF_Chann_Click());
    EXPECT_EQ(f.Combo_edit.box.count(), row == 12 || row == 1 ? 256 : 8) << row;
  }
  f.set_current(5, 11);
  ASSERT_TRUE(f.MSF_Chann_Click());
  EXPECT_EQ(f.Combo_edit.box.Text, " 140");
  f.Combo_edit.box.edit("999");  // typing is undone at once
  EXPECT_EQ(f.Combo_edit.box.Text, " 140");
  f.Combo_edit.box.select(5);
  f.Combo_edit.box.edit("5x");
  EXPECT_EQ(f.Combo_edit.box.Text, " 140");  // back to what it showed when it got the focus
  f.Combo_edit.box.select(5);
  f.set_current(6, 2);
  EXPECT_EQ(f.TextMatrix(5, 11), "5");
  EXPECT_FALSE(f.Combo_edit.holds_cell());
  // A move with no editor open changes no cell.
  f.set_current(6, 0);
  f.set_current(6, 1);
  EXPECT_EQ(f.TextMatrix(6, 1), " 150");
  // Neither the label column nor a column without a point opens an editor.
  f.set_current(6, 0);
  EXPECT_FALSE(f.MSF_Chann_Click());
  f.set_current(6, 16);
  EXPECT_FALSE(f.MSF_Chann_Click());
}

TEST(AlignmentForm, EnterWalksRightFromPointColumnThreeToFifteen) {
  AdjHarness h(400, 417);  // 18 points
  AlignmentForm& f = h.form;
  h.pick(2, 3, 33);
  EXPECT_TRUE(f.Combo_edit_Enter());
  EXPECT_EQ(f.TextMatrix(2, 3), "33");
  EXPECT_EQ(f.Col(), 4);
  EXPECT_TRUE(f.Combo_edit.holds_cell());
  EXPECT_EQ(f.Combo_edit.cell().col, 4);
  h.pick(2, 15, 1);
  EXPECT_TRUE(f.Combo_edit_Enter());
  EXPECT_EQ(f.Combo_edit.cell().col, 16);
  for (int col : {1, 2, 16, 17, 18}) {
    SCOPED_TRACE(col);
    h.pick(3, col, 2);
    EXPECT_FALSE(f.Combo_edit_Enter());
    EXPECT_EQ(f.Col(), col);
  }
  // With 15 points the walk from column 15 reaches a column without a point: no editor.
  AdjHarness h15;
  h15.pick(2, 15, 1);
  EXPECT_TRUE(h15.form.Combo_edit_Enter());
  EXPECT_EQ(h15.form.Col(), 16);
  EXPECT_FALSE(h15.form.Combo_edit.holds_cell());
}

TEST(AlignmentForm, DefaultsClearAndReadsCloseTheEditorWithoutCommitting) {
  AdjHarness h;
  h.pick(3, 3, 9);
  h.form.Load_Defaults();
  EXPECT_EQ(h.form.TextMatrix(3, 3), " 120");
  h.pick(3, 3, 9);
  h.form.Clear();
  EXPECT_EQ(h.form.TextMatrix(3, 3), "");
  h.form.set_current(4, 4);
  EXPECT_EQ(h.form.TextMatrix(3, 3), "");
  for (PickList* box : h.form.settings()) EXPECT_EQ(box->ListIndex, 0);
  h.pick(3, 3, 9);
  h.read();
  h.form.set_current(4, 5);
  EXPECT_EQ(h.form.TextMatrix(3, 3), " " + std::to_string(radio_byte(0x3C20 + 2)));
}

TEST(AlignmentForm, HeadersAndColumnsFollowTheBandOfEachRead) {
  AdjHarness h;  // 15 points
  h.state.BandA_Low = 400;
  h.state.BandA_High = 417;  // another radio: 18 points
  h.read();
  EXPECT_EQ(h.form.Cols(), 19);
  EXPECT_EQ(h.form.TextMatrix(0, 16), "415MГц");
  EXPECT_EQ(h.form.TextMatrix(1, 16), " " + std::to_string(radio_byte(0x3C00 + 15)));
  EXPECT_EQ(h.form.TextMatrix(1, 17), " 0");  // values 16, 17: only a file carries them
  h.state.BandA_High = 471;
  h.form.set_current(1, 18);
  h.read();
  EXPECT_EQ(h.form.Cols(), 17);
  EXPECT_LT(h.form.Col(), 17);
  EXPECT_EQ(h.form.TextMatrix(0, 15), "470MГц");
  EXPECT_EQ(h.form.TextMatrix(1, 16), "");  // no point: blank, whatever was there
}

TEST(AlignmentForm, TypingInASettingsBoxSelectsItsFirstItem) {
  AdjHarness h;
  PickList* box = h.form.list("Combo_w_rf");
  ASSERT_NE(box, nullptr);
  box->edit("77");
  EXPECT_EQ(box->ListIndex, 0);
  EXPECT_EQ(box->Text, "0");
  EXPECT_EQ(h.form.list("Combo_edit"), &h.form.Combo_edit.box);
  EXPECT_EQ(h.form.list("Combo_nothing"), nullptr);
}

}  // namespace
}  // namespace torven
