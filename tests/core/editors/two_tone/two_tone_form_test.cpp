#include "editors/two_tone/two_tone_form.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "editors/two_tone/two_tone_texts.h"
#include "two_tone_fixture.h"

namespace torven {

namespace {

using namespace two_tone;
using test::blocks_of;
using test::filled_area;
using test::TwoToneHarness;

std::array<std::string, 4> boxes(TwoToneForm& f) {
  return {f.decode.Text_A.Text, f.decode.Text_B.Text, f.decode.Text_C.Text, f.decode.Text_D.Text};
}

Line hex_line(std::initializer_list<int> bytes) {
  Line l{};
  int i = 0;
  for (int b : bytes) l[i++] = static_cast<uint8_t>(b);
  return l;
}

// Types `text` into the encode cell (row, col) and moves to another cell.
void type_encode(TwoToneForm& f, int row, int col, const std::string& text) {
  f.Edit_Encode_Cell(row, col);
  f.encode.Text_Encode.box.set(text);
  f.MSF_Encode_LeaveCell();
}

// Clicks a decode cell, picks item `item` (none: no pick) and leaves the cell.
void pick_decode(TwoToneForm& f, int row, int col, int item = -1) {
  f.Edit_Decode_Cell(row, col);
  if (item >= 0) f.decode.Combo_Decode.box.select(item);
  f.MSF_Decode_LeaveCell(row, col);
}

// Selects decode row `row`, types `text` into tone box `box` and leaves it.
void type_box(TwoToneForm& f, int row, int box, const std::string& text) {
  // The row is selected first because leaving a tone box stores into the selected row's set.
  f.Edit_Decode_Cell(row, 0);
  f.tone_box(box).set(text);
  f.Text_Tone_LostFocus(box);
}

// ---- defaults ----

TEST(TwoToneDefaults, ToneSetLinesByteForByte) {
  TwoToneHarness h;
  const Lines img = h.image();
  // A set line holds the tones A..D as four words, low byte first, and then their four periods. In
  // row 1, BD 07 is 1981 Hz and 8B 04 in bytes 8 and 9 is its period of 1163 ticks. Rows 3..13
  // have no default tones and must be zero.
  const std::map<int, Line> sets{
      {0, hex_line({0xBD, 0x07, 0x64, 0x04, 0xAD, 0x04, 0xFB, 0x04, 0x8B, 0x04, 0x02, 0x08, 0x85,
                    0x07, 0x0F, 0x07})},
      {1, hex_line({0x4E, 0x05, 0xA6, 0x05, 0x04, 0x06, 0x68, 0x06, 0xA1, 0x06, 0x39, 0x06, 0xD8,
                    0x05, 0x7D, 0x05})},
      {13, hex_line({0x98, 0x08, 0xCA, 0x03, 0x24, 0x04, 0x88, 0x04, 0x17, 0x04, 0x47, 0x09, 0x7E,
                     0x08, 0xC2, 0x07})},
      {14, hex_line({0x78, 0x05, 0xFA, 0x05, 0x86, 0x06, 0x26, 0x07, 0x6E, 0x06, 0xE2, 0x05, 0x64,
                     0x05, 0xEB, 0x04})},
  };
  for (int r = 0; r < kRows; ++r) {
    SCOPED_TRACE("decode row " + std::to_string(r + 1));
    const auto it = sets.find(r);
    EXPECT_EQ(img[kToneSetLine + r], it != sets.end() ? it->second : Line{});
  }
}

TEST(TwoToneDefaults, AreaLines) {
  TwoToneHarness h;
  const Lines img = h.image();
  // Encode rows: each default set's A-B pair, then its C-D pair (rows 1..4 and 12..15).
  const int enc[15][2] = {{1981, 1124}, {1197, 1275}, {1358, 1446}, {1540, 1640}, {0, 0},
                          {0, 0},       {0, 0},       {0, 0},       {0, 0},       {0, 0},
                          {0, 0},       {2200, 970},  {1060, 1160}, {1400, 1530}, {1670, 1830}};
  for (int n = 0; n < kRows; ++n) {
    SCOPED_TRACE("encode row " + std::to_string(n + 1));
    Line expect{};
    put_word(expect, 0, static_cast<uint16_t>(enc[n][0]));
    put_word(expect, 8, static_cast<uint16_t>(enc[n][1]));
    EXPECT_EQ(img[n], expect);
  }
  // These are list positions, not times. The encode lists go in steps of 10 from 0, so 60 stands
  // for "600" and 30 for "300".
  EXPECT_EQ(img[kTimingLine], hex_line({60, 60, 30}));
  // Each decoder takes three bytes, pair, response and alert: 0, 1, 1 is pair A-B, response 1 and
  // alert 1. Rows 1, 2 and 14 use this order, and row 15 lists the same four decoders from last to
  // first.
  const Line forward = hex_line({0, 1, 1, 4, 2, 2, 8, 3, 3, 9, 0, 4});
  const Line reverse = hex_line({9, 0, 4, 8, 3, 3, 4, 2, 2, 0, 1, 1});
  Line empty_row{};
  // Empty decode cells are written as 255, but only in the 12 bytes that have a cell; bytes 12..15
  // stay zero.
  for (int b = 0; b < 12; ++b) empty_row[b] = 255;
  for (int n = 1; n <= kRows; ++n) {
    SCOPED_TRACE("decode row " + std::to_string(n));
    const Line& got = img[kDecodeLine + n - 1];
    if (n == 1 || n == 2 || n == 14)
      EXPECT_EQ(got, forward);
    else if (n == 15)
      EXPECT_EQ(got, reverse);
    else
      EXPECT_EQ(got, empty_row);
  }
  EXPECT_EQ(img[31], Line{});
  // The reset list starts at 100 and goes in steps of 100, so position 59 is "6000".
  EXPECT_EQ(img[kResetLine], hex_line({59}));
}

// Encoding also copies the area into the shared image. The lines of the other two editors, 0..207,
// have to keep what they held.
TEST(TwoToneDefaults, TheLoadLeavesTheImageInSigLinesOnly) {
  ProgramState state = test::two_tone_state(0);
  for (auto& line : state.Sig_Image) line.fill(9);
  TwoToneForm form(state, {});
  form.Load_Defaults();
  const Lines& lines = form.Form_To_Image();
  ASSERT_EQ(lines.size(), 48u);
  for (int i = 0; i < kSigFirstLine; ++i)
    for (int b = 0; b < 16; ++b) ASSERT_EQ(state.Sig_Image[i][b], 9);
  for (int r = 0; r < kAreaLines; ++r)
    for (int b = 0; b < 16; ++b) ASSERT_EQ(state.Sig_Image[kSigFirstLine + r][b], lines[r][b]);
}

// Loading defaults treats the two halves of rows 3..13 differently: the decode cells stay while
// the stored tones are cleared. Row 5 therefore ends up with its pair and alert but without tones.
TEST(TwoToneDefaults, KeepDecodeRows3To13WhileZeroingTheirToneSets) {
  TwoToneHarness h;
  pick_decode(h.form, 5, 1, 5);  // B-D
  pick_decode(h.form, 5, 3, 15);
  type_box(h.form, 5, 0, "2000");
  // 2000 Hz is 0x07D0. Without this check the zero set expected below could also mean that the
  // tone was never stored.
  ASSERT_EQ(h.image()[kToneSetLine + 4][0], 0xD0);

  h.form.Load_Defaults();
  EXPECT_EQ(h.form.decode.MSF_Decode[5][1], "B-D");
  EXPECT_EQ(h.form.decode.MSF_Decode[5][3], "16");
  const Lines img = h.image();
  EXPECT_EQ(img[kDecodeLine + 4][0], 5);
  EXPECT_EQ(img[kDecodeLine + 4][2], 16);
  EXPECT_EQ(img[kToneSetLine + 4], Line{});
}

// The selected row survives a defaults load, so the boxes must be refilled from that row's set. If
// they still showed the last default set, leaving a box would store its tone into the wrong row.
TEST(TwoToneDefaults, BoxesShowTheSelectedRowsSetNotRow15s) {
  TwoToneHarness h;
  h.form.Edit_Decode_Cell(5, 0);
  h.form.Load_Defaults();
  // Two_Dec_Row counts from 0, while grid rows and the frame caption count from 1.
  EXPECT_EQ(h.form.Two_Dec_Row, 4);
  EXPECT_EQ(h.form.decode.Frame_Dec_xx, "5 Декод 2 Tон Частот.");
  EXPECT_EQ(boxes(h.form), (std::array<std::string, 4>{"", "", "", ""}));
  // Leaving a box stores nothing of row 15 into row 5.
  h.form.Text_Tone_LostFocus(0);
  EXPECT_EQ(h.image()[kToneSetLine + 4], Line{});
  EXPECT_TRUE(h.messages.empty());

  h.form.Edit_Decode_Cell(1, 0);
  h.form.Load_Defaults();
  EXPECT_EQ(boxes(h.form), (std::array<std::string, 4>{"1981.0", "1124.0", "1197.0", "1275.0"}));
}

TEST(TwoToneDefaults, ListsAndCaptionsInBothLanguages) {
  for (int16_t lang : {0, -1}) {
    SCOPED_TRACE(lang);
    TwoToneHarness h(lang);
    const auto& f = h.form;
    EXPECT_EQ(f.decode.Frame_Dec_xx, two_tone::texts::kFrameDecLoad.pick(lang));
    for (const PickList* l : {&f.encode.Combo_Enc_ys1, &f.encode.Combo_Enc_ys2}) {
      ASSERT_EQ(l->count(), 101);
      EXPECT_EQ(l->items.back(), "1000");
      EXPECT_EQ(l->Text, "600");
    }
    EXPECT_EQ(f.encode.Combo_Enc_ys3.Text, "300");
    ASSERT_EQ(f.decode.Combo_Dec_Res_Time.count(), 80);
    EXPECT_EQ(f.decode.Combo_Dec_Res_Time.items.front(), "100");
    EXPECT_EQ(f.decode.Combo_Dec_Res_Time.items.back(), "8000");
    EXPECT_EQ(f.decode.Combo_Dec_Res_Time.Text, "6000");
    // Row 15 has the reversed order: its first decoder has response 0 and its last, in columns
    // 10..12, has response 1.
    EXPECT_EQ(f.decode.MSF_Decode[15][2], h.state.Txt_Resp[0]);
    EXPECT_EQ(f.decode.MSF_Decode[15][11], h.state.Txt_Resp[1]);
    EXPECT_EQ(f.encode.MSF_Encode[12][2], "970.0");
  }
}

// ---- each field alone against its byte ----

TEST(TwoToneFields, EachFieldToggledAloneChangesOnlyItsBytes) {
  struct Byte {
    int line, byte, value;
  };
  struct Case {
    const char* name;
    std::function<void(TwoToneForm&)> edit;
    std::vector<Byte> changed;
  };
  const Case cases[] = {
      {"encode row 3, first tone",
       [](TwoToneForm& f) { type_encode(f, 3, 1, "2000"); },
       {{2, 0, 0xD0}, {2, 1, 0x07}}},
      {"encode row 7, second tone",
       [](TwoToneForm& f) { type_encode(f, 7, 2, "300"); },
       {{6, 8, 0x2C}, {6, 9, 0x01}}},
      {"encode row 1 emptied",
       [](TwoToneForm& f) { f.MSF_Encode_DblClick(1, 0); },
       {{0, 0, 0}, {0, 1, 0}, {0, 8, 0}, {0, 9, 0}}},
      {"first tone length", [](TwoToneForm& f) { f.encode.Combo_Enc_ys1.select(0); }, {{15, 0, 0}}},
      {"second tone length",
       [](TwoToneForm& f) { f.encode.Combo_Enc_ys2.select(100); },
       {{15, 1, 100}}},
      {"gap", [](TwoToneForm& f) { f.encode.Combo_Enc_ys3.select(31); }, {{15, 2, 31}}},
      {"decode row 3, decoder 3 pair",
       [](TwoToneForm& f) { pick_decode(f, 3, 7, 6); },
       {{18, 6, 6}}},
      {"decode row 1, decoder 1 response",
       [](TwoToneForm& f) { pick_decode(f, 1, 2, 3); },
       {{16, 1, 3}}},
      {"decode row 15, decoder 4 alert",
       [](TwoToneForm& f) { pick_decode(f, 15, 12, 15); },
       {{30, 11, 16}}},
      {"tone C of decode row 2",
       [](TwoToneForm& f) { type_box(f, 2, 2, "2000"); },
       {{33, 4, 0xD0}, {33, 5, 0x07}, {33, 12, 0x80}, {33, 13, 0x04}}},
      {"tone A of decode row 9",
       [](TwoToneForm& f) { type_box(f, 9, 0, "2500"); },
       {{40, 0, 0xC4}, {40, 1, 0x09}, {40, 8, 0x9A}, {40, 9, 0x03}}},
      {"reset time", [](TwoToneForm& f) { f.decode.Combo_Dec_Res_Time.select(0); }, {{47, 0, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TwoToneHarness h;
    Lines expect = h.image();
    c.edit(h.form);
    for (const Byte& b : c.changed) {
      // An expected value equal to the default would let a field that is never written pass.
      ASSERT_NE(expect[b.line][b.byte], b.value) << "not a change: " << b.line << "/" << b.byte;
      expect[b.line][b.byte] = static_cast<uint8_t>(b.value);
    }
    EXPECT_EQ(h.image(), expect);
    EXPECT_TRUE(h.messages.empty());
  }
}

// ---- encoder and decoder ----

TEST(TwoToneCodec, FormToImageThenShowReadBlocksRoundTrips) {
  TwoToneHarness a;
  type_encode(a.form, 6, 1, "2999.5");
  type_encode(a.form, 9, 2, "300");
  a.form.encode.Combo_Enc_ys1.select(100);
  pick_decode(a.form, 7, 4, 11);
  pick_decode(a.form, 7, 5, 1);
  pick_decode(a.form, 7, 6, 9);
  type_box(a.form, 7, 3, "2750");
  a.form.decode.Combo_Dec_Res_Time.select(79);
  const Lines sent = a.image();

  TwoToneHarness b(-1);  // another language reads it alike
  b.form.Show_Read_Blocks(blocks_of(sent));
  EXPECT_EQ(b.image(), sent);
  EXPECT_EQ(b.form.encode.MSF_Encode[6][1], "3000.0");
  EXPECT_EQ(b.form.decode.MSF_Decode[7][4], "D-C");
  EXPECT_EQ(b.form.decode.MSF_Decode[7][5], b.state.Txt_Resp[1]);
  EXPECT_EQ(b.form.decode.MSF_Decode[7][6], "10");
  EXPECT_EQ(b.form.decode.Frame_Dec_xx, "1 解码信息两音频率");
  EXPECT_EQ(boxes(b.form), (std::array<std::string, 4>{"1981.0", "1124.0", "1197.0", "1275.0"}));
  // A read leaves row 1 selected, so row 7 has to be chosen before its tone D can be seen.
  b.form.Edit_Decode_Cell(7, 0);
  EXPECT_EQ(b.form.decode.Text_D.Text, "2750.0");
}

// Zero is a real code in the decode lines, so an all-zero area fills those cells with pair A-B,
// response 0 and alert 0. Zero tone words on the encode side leave their cells blank. The
// selection and the reset list go to their first entries.
TEST(TwoToneCodec, DecodeRewritesEveryCellAndTheSelectedRow) {
  TwoToneHarness h;
  h.form.Edit_Decode_Cell(9, 0);
  pick_decode(h.form, 4, 1, 3);
  h.form.Show_Read_Blocks(blocks_of(filled_area(0)));
  for (int n = 1; n <= kRows; ++n) {
    EXPECT_EQ(h.form.encode.MSF_Encode[n][1], "");
    EXPECT_EQ(h.form.encode.MSF_Encode[n][2], "");
    for (int d = 0; d < kDecoders; ++d) {
      EXPECT_EQ(h.form.decode.MSF_Decode[n][3 * d + 1], "A-B");
      EXPECT_EQ(h.form.decode.MSF_Decode[n][3 * d + 2], h.state.Txt_Resp[0]);
      EXPECT_EQ(h.form.decode.MSF_Decode[n][3 * d + 3], "0");
    }
  }
  EXPECT_EQ(h.form.Two_Dec_Row, 0);
  EXPECT_EQ(h.form.decode.Frame_Dec_xx, "1 Декод 2 Tон Частот.");
  EXPECT_EQ(h.form.decode.Combo_Dec_Res_Time.Text, "100");
}

// An erased area does not come back unchanged. Blank encode cells are written as zero, and list
// positions of 255 come down to the last item, 100 or 79. The tone sets do stay 0xFF, because no
// tone box was left and they are kept as read.
TEST(TwoToneCodec, ErasedAreaReadThenWrittenBack) {
  TwoToneHarness h;
  h.form.Show_Read_Blocks(blocks_of(filled_area(0xFF)));
  EXPECT_EQ(h.form.encode.Combo_Enc_ys1.Text, "1000");
  EXPECT_EQ(h.form.decode.Combo_Dec_Res_Time.Text, "8000");
  EXPECT_EQ(boxes(h.form), (std::array<std::string, 4>{"", "", "", ""}));
  const Lines img = h.image();
  for (int n = 0; n < kRows; ++n) EXPECT_EQ(img[n], Line{}) << n;
  EXPECT_EQ(img[kTimingLine], hex_line({100, 100, 100}));
  Line dec{};
  for (int b = 0; b < 12; ++b) dec[b] = 255;
  for (int n = 0; n < kRows; ++n) EXPECT_EQ(img[kDecodeLine + n], dec) << n;
  EXPECT_EQ(img[31], Line{});
  Line erased;
  erased.fill(0xFF);
  for (int n = 0; n < kRows; ++n) EXPECT_EQ(img[kToneSetLine + n], erased) << n;
  EXPECT_EQ(img[kResetLine], hex_line({79}));
}

TEST(TwoToneCodec, BadDecodeBytesFromTheRadio) {
  Lines area = filled_area(0);
  for (auto& l : area) l.fill(0);
  Line& row1 = area[kDecodeLine];
  // Decoder 1 shows all the fallbacks at once: pair 12 has no text and becomes 255, response 7 is
  // shown and written as 0, and alert 5 is valid and stays although its pair is blank. In decoder
  // 2, alert 17 is past 16 and turns into 255.
  row1 = hex_line({12, 7, 5, 254, 4, 17, 3, 254, 0, 255, 2, 255});
  TwoToneHarness h;
  h.form.Show_Read_Blocks(blocks_of(area));
  // A reference, so the checks after the leave call below see the changed cells.
  const auto& cells = h.form.decode.MSF_Decode[1];
  const std::string resp0 = h.state.Txt_Resp[0];
  const std::array<std::string, 13> shown{
      "1", "", resp0, "5", "", resp0, "", "B-A", resp0, "0", "", h.state.Txt_Resp[2], ""};
  for (int c = 1; c <= 12; ++c) EXPECT_EQ(cells[c], shown[c]) << "column " << c;
  EXPECT_EQ(h.image()[kDecodeLine], hex_line({255, 0, 5, 255, 0, 255, 3, 0, 0, 255, 2, 255}));

  // The orphan alert of decoder 1 goes once it is left; its neighbours stay.
  h.form.MSF_Decode_LeaveCell(1, 3);
  EXPECT_EQ(cells[3], "");
  EXPECT_EQ(cells[2], resp0);
  EXPECT_EQ(cells[7], "B-A");
}

// Positions beyond a list are cut to its last item, and the next encode writes the cut position:
// 200 in the reset line comes back as 79. Position 100 is itself the last item of the timing lists
// and passes unchanged.
TEST(TwoToneCodec, ListPositionsPastTheirListsShowTheLastItem) {
  Lines area = filled_area(0);
  area[kTimingLine] = hex_line({101, 255, 100});
  area[kResetLine] = hex_line({200});
  TwoToneHarness h;
  h.form.Show_Read_Blocks(blocks_of(area));
  EXPECT_EQ(h.form.encode.Combo_Enc_ys1.ListIndex, 100);
  EXPECT_EQ(h.form.encode.Combo_Enc_ys2.ListIndex, 100);
  EXPECT_EQ(h.form.encode.Combo_Enc_ys3.ListIndex, 100);
  EXPECT_EQ(h.form.decode.Combo_Dec_Res_Time.Text, "8000");
  EXPECT_EQ(h.image()[kResetLine], hex_line({79}));
}

// The limits 300 and 3000 are included. An encode cell has nothing but its text to remember a word
// by, so a word that is not shown is lost and written as 0. Tone sets behave differently and keep
// such words.
TEST(TwoToneCodec, EncodeWordsOutsideTheRangeAreNotShownAndWrittenAsZero) {
  Lines area = filled_area(0);
  struct Case {
    int row;
    uint16_t first, second;
    const char* first_text;
    const char* second_text;
  };
  const Case cases[] = {{1, 299, 300, "", "300.0"},
                        {2, 3000, 3001, "3000.0", ""},
                        {3, 20, 0x8000, "", ""},
                        {4, 0, 1981, "", "1981.0"}};
  for (const auto& c : cases) {
    put_word(area[c.row - 1], 0, c.first);
    put_word(area[c.row - 1], 8, c.second);
  }
  TwoToneHarness h;
  h.form.Show_Read_Blocks(blocks_of(area));
  const Lines img = h.image();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(h.form.encode.MSF_Encode[c.row][1], c.first_text);
    EXPECT_EQ(h.form.encode.MSF_Encode[c.row][2], c.second_text);
    // The dereference asks whether the expected text is empty, as an empty string starts with its
    // terminator.
    EXPECT_EQ(word_at(img[c.row - 1], 0), *c.first_text ? c.first : 0);
    EXPECT_EQ(word_at(img[c.row - 1], 8), *c.second_text ? c.second : 0);
  }
}

// A tone set as a radio may hold it: A in the overflow region, B above the range, C erased,
// D a tone the page admits, each with a period word of its own.
Lines odd_tone_set_area() {
  Lines area = filled_area(0);
  Line& set = area[kToneSetLine];
  put_word(set, 0, 20);
  put_word(set, 2, 4660);
  put_word(set, 4, 0xFFFF);
  put_word(set, 6, 1500);
  // None of these periods belongs to its tone, so a recalculation can be told from a word kept as
  // read.
  put_word(set, 8, 0x1111);
  put_word(set, 10, 0x2222);
  put_word(set, 12, 0x3333);
  put_word(set, 14, 0x4444);
  return area;
}

TEST(TwoToneOverflow, ReadTonesShownAsReadAndSentBackUnlessAdmitted) {
  TwoToneHarness h;
  h.form.Show_Read_Blocks(blocks_of(odd_tone_set_area()));
  EXPECT_EQ(boxes(h.form), (std::array<std::string, 4>{"20.0", "4660.0", "", "1500.0"}));

  // Leaving D stores D alone: the other three words and periods stay as read.
  h.form.Text_Tone_LostFocus(3);
  Line expect = odd_tone_set_area()[kToneSetLine];
  put_word(expect, 14, 1536);
  EXPECT_EQ(h.image()[kToneSetLine], expect);
  EXPECT_TRUE(h.messages.empty());

  // Leaving A refuses the shown 20 Hz: message, box emptied and refocused, words kept.
  h.form.Text_Tone_LostFocus(0);
  ASSERT_EQ(h.messages.size(), 1u);
  EXPECT_EQ(h.messages[0], Message::ToneRange);
  EXPECT_EQ(h.focus.back(), "Text_A");
  EXPECT_EQ(h.form.decode.Text_A.Text, "");
  EXPECT_EQ(h.image()[kToneSetLine], expect);

  // A tone typed into B replaces B's words only.
  h.form.tone_box(1).set("1000");
  h.form.Text_Tone_LostFocus(1);
  put_word(expect, 2, 1000);
  put_word(expect, 10, 2304);
  EXPECT_EQ(h.image()[kToneSetLine], expect);
}

// Two properties are checked on random areas: an encoded image holds only permitted values
// wherever a control produces them, and reading that image and encoding it again changes nothing.
// The fixed seed makes a failing round repeatable.
TEST(TwoToneOverflow, AnyAreaDecodesAndReencodesStably) {
  std::mt19937 rng(20240517);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> pick(0, 3);
  const uint8_t special[] = {0, 1, 3, 4, 11, 12, 16, 17, 254, 255};
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE(round);
    Lines area(kAreaLines);
    // About a quarter of the bytes are drawn from codes at the edges of the lists and ranges,
    // which uniform bytes would seldom hit in the right field.
    for (auto& l : area)
      for (auto& b : l)
        b = pick(rng) == 0 ? special[byte(rng) % 10] : static_cast<uint8_t>(byte(rng));
    TwoToneHarness h(round % 2 ? -1 : 0);
    h.form.Show_Read_Blocks(blocks_of(area));
    // A read selects row 1, so these four calls can only affect the first tone set. Tones outside
    // the range are refused with a message and stay stored.
    for (int box = 0; box < 4; ++box) h.form.Text_Tone_LostFocus(box);
    const Lines once = h.image();
    for (int n = 0; n < kRows; ++n) {
      for (int at : {0, 8}) {
        const uint16_t w = word_at(once[n], at);
        EXPECT_TRUE(w == 0 || in_tone_range(w)) << n;
      }
      for (int b = 12; b < 16; ++b) EXPECT_EQ(once[kDecodeLine + n][b], 0) << n;
    }
    EXPECT_EQ(once[31], Line{});
    for (int n = 0; n < kRows; ++n) {
      for (int k = 0; k < 4; ++k) {
        // A tone word is either kept as read or the admitted tone with its period.
        const uint16_t was = word_at(area[kToneSetLine + n], 2 * k);
        const uint16_t now = word_at(once[kToneSetLine + n], 2 * k);
        // The first branch covers the sets of the other rows and tones in row 1 that were refused;
        // tone and period must both be as read. The other branch is an admitted tone in row 1,
        // whose period is calculated anew when its box is left. A changed tone word also takes the
        // first branch, where it fails.
        if (n != 0 || was != now || !in_tone_range(now) || !(was > 0 && was < 0x8000)) {
          EXPECT_EQ(now, was);
          EXPECT_EQ(word_at(once[kToneSetLine + n], 8 + 2 * k),
                    word_at(area[kToneSetLine + n], 8 + 2 * k));
        } else {
          EXPECT_EQ(word_at(once[kToneSetLine + n], 8 + 2 * k), *Period_Word(now, 0.000434028));
        }
      }
    }
    // No box is left in this second pass, so the recalculated periods must come back from the
    // stored set as they are.
    TwoToneHarness again;
    again.form.Show_Read_Blocks(blocks_of(once));
    EXPECT_EQ(again.image(), once);
  }
}

// ---- floating editors and grid events ----

TEST(TwoToneEditors, RefusedEncodeEditorKeepsItsCellAndTouchesNoOther) {
  TwoToneHarness h;
  const auto before = h.form.encode.MSF_Encode;
  type_encode(h.form, 2, 1, "5000");
  EXPECT_EQ(h.messages, std::vector<Message>{Message::ToneRange});
  EXPECT_EQ(h.form.encode.MSF_Encode, before);
  EXPECT_FALSE(h.form.encode.Text_Encode.Visible);
  EXPECT_EQ(h.form.encode.Text_Encode.box.Text, "");

  type_encode(h.form, 2, 1, "");  // emptied editor: no message, cell kept
  EXPECT_EQ(h.messages.size(), 1u);
  EXPECT_EQ(h.form.encode.MSF_Encode, before);

  h.form.MSF_Encode_LeaveCell();  // a move with no editor open
  EXPECT_EQ(h.form.encode.MSF_Encode, before);
  h.form.Edit_Encode_Cell(4, 0);  // no editor on column 0
  EXPECT_FALSE(h.form.encode.Text_Encode.Visible);
}

// Switching pages neither commits nor drops the open editor. It remembers its own cell, and the
// value arrives there at the next leave.
TEST(TwoToneEditors, TabClickKeepsTheEditorWhichThenCommitsIntoItsOwnCell) {
  TwoToneHarness h;
  h.form.Edit_Encode_Cell(5, 2);
  h.form.encode.Text_Encode.box.set("2500");
  h.form.TabStrip1_Click(2);
  EXPECT_TRUE(h.form.encode.Text_Encode.Visible);  // it goes and comes back with its page
  EXPECT_EQ(h.form.encode.MSF_Encode[5][2], "");
  h.form.TabStrip1_Click(1);
  h.form.MSF_Encode_LeaveCell();
  // Committed text has a leading blank in the sign position, unlike the "2500.0" a read would
  // show. Comparisons of cell texts have to allow for it.
  EXPECT_EQ(h.form.encode.MSF_Encode[5][2], " 2500.0");
}

// An editor left open across a reload would later write its old text over the new data. All three
// reload paths must therefore close and clear both editors, after which the leave calls have
// nothing to commit.
TEST(TwoToneEditors, ReadOpenAndDefaultsDropPendingEditors) {
  const Lines radio = TwoToneHarness().image();
  const std::vector<std::pair<const char*, std::function<void(TwoToneHarness&)>>> events{
      {"read", [&](TwoToneHarness& h) { h.form.Show_Read_Blocks(blocks_of(radio)); }},
      {"defaults", [](TwoToneHarness& h) { h.form.Load_Defaults(); }},
      {"file open",
       [&](TwoToneHarness& h) {
         // Open_Sig_Lines takes its data from the shared image, so the lines have to be placed
         // there first.
         lines_to_sig(radio, h.state.Sig_Image);
         RxTable rx{};
         ASSERT_TRUE(h.form.Open_Sig_Lines(rx));
       }},
  };
  for (const auto& [name, event] : events) {
    SCOPED_TRACE(name);
    TwoToneHarness h;
    h.form.Edit_Encode_Cell(1, 1);
    h.form.encode.Text_Encode.box.set("2500");
    h.form.Edit_Decode_Cell(3, 1);
    h.form.decode.Combo_Decode.box.select(11);
    event(h);
    EXPECT_FALSE(h.form.encode.Text_Encode.Visible);
    EXPECT_EQ(h.form.encode.Text_Encode.box.Text, "");
    EXPECT_FALSE(h.form.decode.Combo_Decode.Visible);
    EXPECT_EQ(h.form.decode.Combo_Decode.box.Text, "");
    h.form.MSF_Encode_LeaveCell();
    h.form.MSF_Decode_LeaveCell(3, 1);
    EXPECT_EQ(h.form.encode.MSF_Encode[1][1], "1981.0");
    EXPECT_EQ(h.form.decode.MSF_Decode[3][1], "");
  }
}

// Opening the list preselects a fixed item instead of the cell's present value, and leaving writes
// it. Clicking through a filled cell thus changes it: response 1 turns into 2, pair code 4 into
// A-B, and alert 2 into 1.
TEST(TwoToneEditors, DecodeClickWithoutPickWritesThePreselectedItem) {
  TwoToneHarness h;
  pick_decode(h.form, 1, 2, 1);
  ASSERT_EQ(h.form.decode.MSF_Decode[1][2], "1.Alert");
  pick_decode(h.form, 1, 2);
  EXPECT_EQ(h.form.decode.MSF_Decode[1][2], "2.Transpond");
  pick_decode(h.form, 1, 4);
  EXPECT_EQ(h.form.decode.MSF_Decode[1][4], "A-B");
  pick_decode(h.form, 1, 6);
  EXPECT_EQ(h.form.decode.MSF_Decode[1][6], "1");
}

// The pair decides whether a decoder's other cells may hold anything. Picks made before it are
// wiped on leaving and do not come back once a pair is set, so the response byte is still 255 in
// the final line.
TEST(TwoToneEditors, DecodeCellsOfADecoderWithoutPairAreEmptiedWhenLeft) {
  TwoToneHarness h;
  pick_decode(h.form, 4, 2, 3);  // response of decoder 1, no pair
  pick_decode(h.form, 4, 3, 5);
  EXPECT_EQ(h.form.decode.MSF_Decode[4][2], "");
  EXPECT_EQ(h.form.decode.MSF_Decode[4][3], "");
  pick_decode(h.form, 4, 1, 2);  // pair A-D: now the others take picks
  pick_decode(h.form, 4, 3, 5);
  EXPECT_EQ(h.form.decode.MSF_Decode[4][1], "A-D");
  EXPECT_EQ(h.form.decode.MSF_Decode[4][3], "6");
  EXPECT_EQ(h.image()[kDecodeLine + 3],
            hex_line({2, 255, 6, 255, 255, 255, 255, 255, 255, 255, 255, 255}));
}

TEST(TwoToneEditors, ComboTextThatIsNoItemOfItsColumnIsNotCommitted) {
  TwoToneHarness h;
  h.form.Edit_Decode_Cell(1, 1);
  // A "9" is valid in an alert column but is no pair, so the commit has to check the text against
  // the column's own list.
  h.form.decode.Combo_Decode.box.Text = "9";  // as if another column's item were left in it
  h.form.MSF_Decode_LeaveCell(1, 1);
  EXPECT_EQ(h.form.decode.MSF_Decode[1][1], "A-B");
}

// Only a double-click in column 0 of a data row clears that row. For the decode grid this includes
// the stored tone set and the boxes showing it. The heading row and the other columns must be
// ignored.
TEST(TwoToneEditors, DoubleClicksOnRowNumbersEmptyRows) {
  TwoToneHarness h;
  h.form.Edit_Decode_Cell(2, 0);
  h.form.MSF_Decode_DblClick(2, 0);
  for (int c = 1; c <= 12; ++c) EXPECT_EQ(h.form.decode.MSF_Decode[2][c], "") << c;
  EXPECT_EQ(boxes(h.form), (std::array<std::string, 4>{"", "", "", ""}));
  Lines img = h.image();
  EXPECT_EQ(img[kToneSetLine + 1], Line{});
  Line empty_dec{};
  for (int b = 0; b < 12; ++b) empty_dec[b] = 255;
  EXPECT_EQ(img[kDecodeLine + 1], empty_dec);

  const Lines before = h.image();
  h.form.MSF_Decode_DblClick(0, 0);
  h.form.MSF_Decode_DblClick(3, 1);
  h.form.MSF_Encode_DblClick(0, 0);
  h.form.MSF_Encode_DblClick(12, 1);
  EXPECT_EQ(h.image(), before);
  h.form.MSF_Encode_DblClick(12, 0);
  EXPECT_EQ(h.form.encode.MSF_Encode[12][1], "");
  EXPECT_EQ(h.form.encode.MSF_Encode[12][2], "");
}

// Leaving an empty box gives no message and keeps the stored tone, which is shown again when the
// row is next selected. To remove a set, the row has to be cleared as a whole.
TEST(TwoToneEditors, AnEmptiedBoxNeverErasesItsStoredTone) {
  TwoToneHarness h;
  type_box(h.form, 1, 1, "");
  EXPECT_TRUE(h.messages.empty());
  h.form.Edit_Decode_Cell(1, 0);
  EXPECT_EQ(h.form.decode.Text_B.Text, "1124.0");
  type_box(h.form, 1, 0, "1981.5");
  EXPECT_EQ(h.form.decode.Text_A.Text, " 1982.0");
  EXPECT_EQ(word_at(h.image()[kToneSetLine], 0), 1982);
}

// Opening the decode page selects row 1 again and refills the boxes from its set, so the 2100
// typed for row 14 must not remain visible.
TEST(TwoToneEditors, DecodeTabGoesBackToRowOne) {
  TwoToneHarness h;
  type_box(h.form, 14, 0, "2100");
  h.form.TabStrip1_Click(2);
  EXPECT_TRUE(h.form.Frame_decode_Visible);
  EXPECT_FALSE(h.form.Frame_encode_Visible);
  EXPECT_EQ(h.form.Two_Dec_Row, 0);
  EXPECT_EQ(h.form.decode.Frame_Dec_xx, "1 Декод 2 Tон Частот.");
  EXPECT_EQ(boxes(h.form), (std::array<std::string, 4>{"1981.0", "1124.0", "1197.0", "1275.0"}));
}

TEST(TwoToneEditors, PickOnlyListsGiveTypingBack) {
  TwoToneHarness h;
  PickList& ys1 = h.form.encode.Combo_Enc_ys1;
  // Taking focus comes before editing, as it does in the window. The edit then puts back the
  // picked item, position 60, and asks for the focus again; the decode lists restore the item
  // without that request.
  ys1.focus();
  ys1.edit("12");
  EXPECT_EQ(ys1.Text, "600");
  EXPECT_EQ(ys1.ListIndex, 60);
  EXPECT_EQ(h.focus.back(), "Combo_Enc_ys1");

  PickList& reset = h.form.decode.Combo_Dec_Res_Time;
  reset.select(9);
  const auto focus_count = h.focus.size();
  reset.edit("77");
  EXPECT_EQ(reset.Text, "1000");
  EXPECT_EQ(h.focus.size(), focus_count);  // no focus step for the decode lists

  // A remembered text that names no item of this list: the list's own last pick returns.
  h.form.pick.Pick_Text = "A-B";
  reset.edit("x");
  EXPECT_EQ(reset.ListIndex, 9);
  EXPECT_EQ(h.image()[kResetLine][0], 9);
}

// ---- the signalling file's lines ----

TEST(TwoToneFile, OpenTakesLines208To255AsReadAndDecodesThem) {
  TwoToneHarness h;
  Lines file = TwoToneHarness().image();
  file[kDecodeLine][13] = 0x5A;  // a byte no control holds stays as read until encoded
  file[kDecodeLine][1] = 3;
  for (auto& line : h.state.Sig_Image) line.fill(1);
  lines_to_sig(file, h.state.Sig_Image);
  RxTable rx{};
  for (auto& row : rx) row.fill(0x33);

  ASSERT_TRUE(h.form.Open_Sig_Lines(rx));
  EXPECT_EQ(h.form.Mem_Lines(), file);
  EXPECT_EQ(rx, [&] {
    RxTable expect{};
    for (auto& row : expect) row.fill(0x33);
    lines_to_blocks(file, expect);
    return expect;
  }());
  EXPECT_EQ(h.form.decode.MSF_Decode[1][2], "3.Alert+Transpond");
  for (int i = 0; i < kSigFirstLine; ++i) ASSERT_EQ(h.state.Sig_Image[i][0], 1) << i;

  file[kDecodeLine][13] = 0;  // the next encode writes what the pages hold
  EXPECT_EQ(h.image(), file);
}

TEST(TwoToneFile, OpenRefusesValuesThatAreNoBytes) {
  TwoToneHarness h;
  type_encode(h.form, 8, 1, "777");
  const Lines staged = h.form.Mem_Lines();
  const auto pages = h.form.encode.MSF_Encode;
  h.state.Sig_Image[230][4] = 300;
  RxTable rx{};
  EXPECT_FALSE(h.form.Open_Sig_Lines(rx));
  EXPECT_EQ(h.form.Mem_Lines(), staged);
  EXPECT_EQ(h.form.encode.MSF_Encode, pages);
  EXPECT_EQ(rx, RxTable{});
}

TEST(TwoToneFile, ReceivedValuesThatAreNoBytesReadAsErased) {
  RxTable rx = blocks_of(filled_area(0));
  rx[10][5] = 0x1234;  // tone-set line 32, tone A low byte
  rx[10][6] = -1;
  TwoToneHarness h;
  h.form.Show_Read_Blocks(rx);
  EXPECT_EQ(h.form.Two_Tone_Sets[0][0], 0xFF);
  EXPECT_EQ(h.form.Two_Tone_Sets[0][1], 0xFF);
  EXPECT_EQ(h.form.decode.Text_A.Text, "");
}

}  // namespace
}  // namespace torven
