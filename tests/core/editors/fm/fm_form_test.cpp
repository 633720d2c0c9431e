#include "editors/fm/fm_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fm_test_support.h"

namespace torven::fm {
namespace {

using test::line_of;
using test::put_reply;
using test::replies_for;

class FmFormTest : public testing::Test {
 protected:
  void SetUp() override {
    // The upper limits are one above what the boxes show: 471 loads as "470.00000" and 175 as
    // "174.00000".
    state.BandA_Low = 400;
    state.BandA_High = 471;
    state.BandB_Low = 136;
    state.BandB_High = 175;
    ed.load(state);
  }
  // Replies of a radio whose presets are all 88.9 MHz named "R<n>" and whose band block is
  // `band` (16 bytes).
  RxTable radio(std::initializer_list<int> band) {
    Lines lines(17);
    for (int k = 0; k < 16; ++k) {
      // The name carries the grid row, k + 1, so a test can tell from "R5" that a record landed in
      // row 5.
      lines[k] = encode_record({"88.90000", "R" + std::to_string(k + 1)});
    }
    lines[16] = line_of(band);
    return replies_for(lines);
  }
  ProgramState state;
  FmForm ed{FormSink{}};
};

TEST_F(FmFormTest, LoadShowsTheDemoPresetsAndTheRadiosOwnBandLimits) {
  // The first entry is the header row, which stays empty. Other tests use these demo rows to see
  // that a read left a row alone, so changing them here affects those too.
  const std::array<FmRow, 17> expected{{{},
                                        {"88.90000", "DLNEW"},
                                        {"90.40000", "CCTV1"},
                                        {},
                                        {"92.30000", "JTZS2"},
                                        {},
                                        {"95.50000", "DLBBC"},
                                        {},
                                        {"96.90000", "CCTV4"},
                                        {},
                                        {"98.30000", "FJQX"},
                                        {},
                                        {"103.90000", "CCTV6"},
                                        {},
                                        {"100.70000", "DNZS3"},
                                        {},
                                        {"105.90000", "CCTV9"}}};
  EXPECT_EQ(ed.rows, expected);
  EXPECT_EQ(ed.band,
            (std::array<std::string, 4>{"400.00000", "470.00000", "136.00000", "174.00000"}));
}

// The cell editor commits once, into the cell it was opened on, even when a scroll hid it
// and the grid has moved since; a leave with no editor open changes no cell.
TEST_F(FmFormTest, TheCellEditorCommitsOnlyIntoTheCellItOpenedOn) {
  const BandLimits limits = band_limits(state);
  ed.MSF_Chann_Click({2, col::kName});
  ASSERT_TRUE(ed.Text_Edit.Visible);
  EXPECT_EQ(ed.Text_Edit.box.Text, "CCTV1");
  ed.Text_Edit.box.Text = "abc";
  // Hiding takes away only the box. The editor still holds its cell and text, and so the edit is
  // not lost by scrolling.
  ed.Text_Edit.hide();  // a scroll
  EXPECT_FALSE(ed.Text_Edit.Visible);
  ed.MSF_Chann_LeaveCell({5, col::kFreq}, limits);  // the grid moved on from row 5
  // The commit goes to row 2, where the editor was opened, not to row 5 that was passed in. The
  // name is put in upper case on the way.
  EXPECT_EQ(ed.rows[2], (FmRow{"90.40000", "ABC"}));
  // A commit also encodes the row again, so the line matches the grid without a separate
  // Row_To_Image call.
  EXPECT_EQ(ed.lines()[1], encode_record({"90.40000", "ABC"}));
  EXPECT_FALSE(ed.Text_Edit.holds_cell());
  const auto before = ed.rows;
  // The first leave released the cell. Text left in the box must not be committed a second time,
  // even when the grid is back on the same cell.
  ed.Text_Edit.box.Text = "zzz";
  ed.MSF_Chann_LeaveCell({2, col::kName}, limits);
  EXPECT_EQ(ed.rows, before);
  // Neither the number column nor the header row opens the editor.
  for (const CellPos at : {CellPos{3, 0}, CellPos{0, col::kFreq}}) {
    ed.MSF_Chann_Click(at);
    EXPECT_FALSE(ed.Text_Edit.Visible);
  }
}

TEST_F(FmFormTest, RowToImageEncodesTheRowTheBandBlockAndTheLabel) {
  ed.rows[3] = {"88.90000", "AB"};
  ed.band = {"400.00000", "469.00000", "136.00000", "173.00000"};
  ed.Row_To_Image(3);
  EXPECT_EQ(ed.lines()[2], line_of({0, 8, 8, 9, 0, 0, 0, 0, 255, 255, 255, 65, 66, 255, 255, 255}));
  EXPECT_EQ(ed.lines()[16], line_of({4, 0, 0, 4, 6, 9, 1, 3, 6, 1, 7, 3, 255, 255, 255,
                                     255}));  // 0xFF: no read yet
  // The label lists the sixteen bytes of the encoded row in decimal, with a blank in front of
  // each.
  EXPECT_EQ(ed.Label_chann, " 0 8 8 9 0 0 0 0 255 255 255 65 66 255 255 255");
  const Lines before = ed.lines();
  // Rows 0 and 17 lie just outside the presets. They must change nothing, not even the band block.
  ed.Row_To_Image(0);
  ed.Row_To_Image(17);
  EXPECT_EQ(ed.lines(), before);
}

TEST_F(FmFormTest, EachBandBoxFillsOnlyItsOwnThreeDigits) {
  const struct {
    const char* what;
    std::array<std::string, 4> boxes;
    Line band;
  } cases[] = {
      {"two-digit values",
       {"66.00000", "87", "10", "99.4"},
       line_of({0, 6, 6, 0, 8, 7, 0, 1, 0, 0, 9, 9, 255, 255, 255, 255})},
      {"one digit",
       {"5", "470", "136", "174"},
       line_of({0, 0, 5, 4, 7, 0, 1, 3, 6, 1, 7, 4, 255, 255, 255, 255})},
      // Values that do not fit three digits leave their bytes as last encoded (400 470 ...).
      {"too large",
       {"1000", "470", "136", "1234.5"},
       line_of({4, 0, 0, 4, 7, 0, 1, 3, 6, 1, 7, 4, 255, 255, 255, 255})},
      {"negative",
       {"400", "-5", "136", "174"},
       line_of({4, 0, 0, 4, 7, 0, 1, 3, 6, 1, 7, 4, 255, 255, 255, 255})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ed.band = {"400", "470", "136", "174"};
    // The first encoding puts the known digits 400 470 136 174 into the block. If a box is then
    // refused, its old bytes show: "1000" leaves 4 0 0 in place, while the other boxes are encoded
    // as usual.
    ed.Row_To_Image(1);
    ed.band = c.boxes;
    ed.Row_To_Image(1);
    EXPECT_EQ(ed.lines()[16], c.band);
  }
}

TEST_F(FmFormTest, ReadRecordsLandInTheRowsTheirEchoedAddressNames) {
  RxTable rx = radio({4, 0, 0, 4, 7, 0, 1, 3, 6, 1, 7, 4, 0, 0, 0, 0});
  const auto block2 = test::block_of(
      {encode_record({"100.10000", "MOVED1"}), encode_record({"100.20000", "MOVED2"}),
       encode_record({"100.30000", "MOVED3"}), encode_record({"100.40000", "MOVED4"})},
      0);
  // The row comes from the echoed address: 0x30C0 - 0x3000 = 192, and 192 / 16 + 1 = 13. The four
  // records of the block then fill rows 13 to 16.
  put_reply(rx, 2, 0x30C0, block2);  // answers 0x3000 with 0x30C0: rows 13..16
  // Here 0x100 / 16 + 1 = 17, one past the last row. This also replaces the reply that would have
  // filled rows 13 to 16, so their content can only come from reply 2.
  put_reply(rx, 5, 0x3100, block2);  // row 17 and beyond: ignored
  ed.Show_Read_Blocks(rx);
  EXPECT_EQ(ed.rows[1], (FmRow{"88.90000", "DLNEW"}));  // no record reached rows 1..4
  EXPECT_EQ(ed.rows[3], FmRow{});
  EXPECT_EQ(ed.rows[5], (FmRow{"88.90000", "R5"}));
  EXPECT_EQ(ed.rows[12], (FmRow{"88.90000", "R12"}));
  EXPECT_EQ(ed.rows[13], (FmRow{"100.10000", "MOVED1"}));
  EXPECT_EQ(ed.rows[16], (FmRow{"100.40000", "MOVED4"}));
}

TEST_F(FmFormTest, EchoedAddressesBelowTheBaseNeverReachTheHeaderRow) {
  RxTable rx = radio({4, 0, 0, 4, 7, 0, 1, 3, 6, 1, 7, 4, 0, 0, 0, 0});
  ed.rows[0] = {"header", "row"};
  // The address lies 16 below the base, which gives row -1 + 1 = 0. The first record is skipped
  // and the other three still land in rows 1 to 3.
  put_reply(rx, 2, 0x2FF0, test::block_of(Lines(4, encode_record({"101.00000", "LOW"})), 0));
  // The other preset replies get an address far below the base, so rows 4 to 16 keep what load put
  // there.
  for (int k = 3; k <= 5; ++k) put_reply(rx, k, 0x2000, test::block_of(Lines(4), 0));
  ed.Show_Read_Blocks(rx);
  EXPECT_EQ(ed.rows[0], (FmRow{"header", "row"}));  // row 0 of 0x2FF0 skipped
  EXPECT_EQ(ed.rows[1], (FmRow{"101.00000", "LOW"}));
  EXPECT_EQ(ed.rows[3], (FmRow{"101.00000", "LOW"}));
  EXPECT_EQ(ed.rows[4], (FmRow{"92.30000", "JTZS2"}));
  EXPECT_EQ(ed.rows[6], (FmRow{"95.50000", "DLBBC"}));
}

TEST_F(FmFormTest, TheRowOfAnEchoedAddressRoundsHalvesToEven) {
  RxTable rx = radio({4, 0, 0, 4, 7, 0, 1, 3, 6, 1, 7, 4, 0, 0, 0, 0});
  // Sent far below the base, these replies cannot overwrite row 5, which the shifted block has to
  // reach.
  for (int k = 3; k <= 5; ++k) put_reply(rx, k, 0x2000, test::block_of(Lines(4), 0));
  // The address is 24 above the base, and 24 / 16 = 1.5 records.
  put_reply(rx, 2, 0x3018, test::block_of(Lines(4, encode_record({"101.00000", "X"})), 0));
  ed.Show_Read_Blocks(rx);  // 1.5 + 1 = 2.5 gives row 2
  EXPECT_EQ(ed.rows[1], (FmRow{"88.90000", "DLNEW"}));
  EXPECT_EQ(ed.rows[2], (FmRow{"101.00000", "X"}));
  EXPECT_EQ(ed.rows[5], (FmRow{"101.00000", "X"}));
}

TEST_F(FmFormTest, TheBandBoxesShowTheReadBlockAndAnErasedBlockLeavesThem) {
  const struct {
    const char* what;
    // Three digits belong to each box, in the order of the boxes, and each group is judged by
    // itself. In the last case 255 255 255 and 1 7 10 leave the two band B boxes alone, while band
    // A takes 350 and 390. The last four bytes belong to no box.
    std::initializer_list<int> block;
    std::array<std::string, 4> boxes;
  } cases[] = {
      {"radio block",
       {0, 6, 6, 4, 7, 0, 1, 3, 6, 1, 7, 4, 1, 2, 3, 4},
       {"66.00000", "470.00000", "136.00000", "174.00000"}},
      {"erased",
       {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255},
       {"400.00000", "470.00000", "136.00000", "174.00000"}},
      {"band B erased",
       {3, 5, 0, 3, 9, 0, 255, 255, 255, 1, 7, 10, 0, 0, 0, 0},
       {"350.00000", "390.00000", "136.00000", "174.00000"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Loading again resets the boxes, so that a box left alone shows the default and not a value
    // from the case before.
    ed.load(state);
    ed.Show_Read_Blocks(radio(c.block));
    EXPECT_EQ(ed.band, c.boxes);
  }
}

TEST_F(FmFormTest, TheBandBlockTailIsTheRadiosOwnFromTheLastRead) {
  ed.encode_all();
  // Until a radio has been read the four bytes are 255, and encoding does not change them.
  EXPECT_EQ(ed.band_tail(), (std::array<uint8_t, 4>{255, 255, 255, 255}));
  ed.Show_Read_Blocks(radio({4, 0, 0, 4, 7, 0, 1, 3, 6, 1, 7, 4, 0x12, 0x34, 0x00, 0x7F}));
  // Clearing the grid must not clear the tail. The next encoding joins the twelve box digits with
  // the four bytes of the last read, so writing gives the radio its own values back.
  ed.clear_grid();
  ed.Row_To_Image(1);
  EXPECT_EQ(ed.lines()[16], line_of({4, 0, 0, 4, 7, 0, 1, 3, 6, 1, 7, 4, 0x12, 0x34, 0x00, 0x7F}));
}

TEST_F(FmFormTest, WhatIsWrittenReadsBackAsTheSameGridBoxesAndLines) {
  // The names have the longest and the shortest length that can be stored, and row 7 is empty, so
  // both ends of the name area and an empty record make the trip.
  ed.rows[3] = {"99.70000", "ABCDEF"};
  ed.rows[5] = {"87.50000", "A"};
  ed.rows[7] = {"", ""};
  ed.band = {"66.00000", "99.00000", "136.00000", "999.00000"};
  const Lines written = ed.encode_all();

  // This form was never loaded, so what it shows can only come from the replies. Encoding it again
  // must give the same bytes, the band block's tail included.
  FmForm other{FormSink{}};
  other.Show_Read_Blocks(replies_for(written));
  EXPECT_EQ(other.rows, ed.rows);
  EXPECT_EQ(other.band, ed.band);
  EXPECT_EQ(other.encode_all(), written);
}

TEST_F(FmFormTest, TheFileContentHoldsTheRecordsAndTheNameCodesButNoBandBlock) {
  ed.clear_grid();
  ed.rows[1] = {"88.90000", "AB"};
  // The name is set directly, so its small letter is not put in upper case. It stays in the record
  // bytes but has no name code and gives 255, while "?", "+" and "Z" give 36, 37 and 35.
  ed.rows[2] = {"100.70000", "a?+Z"};
  const NumberFile file = ed.file_content();
  ASSERT_EQ(file.count, 16);
  ASSERT_EQ(file.records.size(), 16u);
  EXPECT_EQ(file.records[0],
            (std::vector<uint8_t>{0,  8,  8,   9,   0,   0,  0,  0,   255, 255, 255,
                                  65, 66, 255, 255, 255, 10, 11, 255, 255, 255, 255}));
  EXPECT_EQ(file.records[1],
            (std::vector<uint8_t>{1,   0,   0,   7,   0,   0,   0,  0,  255, 255, 'a',
                                  '?', '+', 'Z', 255, 255, 255, 36, 37, 35,  255, 255}));
  for (std::size_t i = 2; i < 16; ++i) {
    EXPECT_EQ(file.records[i],
              (std::vector<uint8_t>{0,   0,   0,   0,   0,   0,   0,   0,   255, 255, 255,
                                    255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255}));
  }
}

TEST_F(FmFormTest, EachRuleTellsItsBoxAndATooLongBandBoxKeepsTheFocus) {
  const BandLimits limits = band_limits(state);
  // The callbacks write into these vectors, which are declared before the form and so outlive it.
  std::vector<std::string> told, focus;
  FmForm form{{[&](const BoxText& b) { told.push_back(b.text.chn); },
               [&](const std::string& c) { focus.push_back(c); }}};
  form.load(state);

  form.Commit_Cell(3, col::kFreq, "120", limits);
  // A frequency outside the range is replaced: 120 becomes "87.00000", even though row 3 was empty
  // before.
  EXPECT_EQ(form.rows[3].freq, "87.00000");
  form.band_box(BandBox::B_Low) = "1234567890";
  form.Band_Box_Change(BandBox::B_Low, limits);
  // The order check compares a box with the other box of its own band.
  form.band_box(BandBox::A_Low) = "420";
  form.band_box(BandBox::A_High) = "410";
  form.Band_Box_LostFocus(BandBox::A_High, limits);
  // With 420 as the lower limit, 410 is too low, and the box goes back to the upper limit from the
  // state, not to an earlier text.
  EXPECT_EQ(form.band_box(BandBox::A_High), "470.00000");
  // The expected texts come from message_box with the same limits, so this checks which rule spoke
  // and in what order, not the wording.
  EXPECT_EQ(told,
            (std::vector<std::string>{message_box(FmMessage::FreqRange, limits).text.chn,
                                      message_box(FmMessage::BandBLength, limits).text.chn,
                                      message_box(FmMessage::UpperBelowLower, limits).text.chn}));
  // Of the three messages only the one about the length asks for the focus, and it names the box's
  // control.
  EXPECT_EQ(focus, std::vector<std::string>{"Text_pvfo1_B"});
  // A text that fits says nothing.
  form.Commit_Cell(4, col::kFreq, "100", limits);
  form.Band_Box_Change(BandBox::A_Low, limits);
  // The count is still three, so neither the valid frequency nor the short box text told anything.
  EXPECT_EQ(told.size(), 3u);
}

}  // namespace
}  // namespace torven::fm
