/*
 * Checks the conversions between a channel's text cells and its bytes, in both directions.
 * Row_To_Image turns a row into a 22-byte line: 16 record bytes as the radio holds them, then six
 * file codes for the name. Show_Chann_Rec and Image_To_Row go the other way, and some codes leave
 * a cell as it was, so several tests start from a row that already holds text. The radio gets the
 * name in a separate 16-byte record with codes of its own. Frequencies, tones and names are also
 * tested alone, since the row functions depend on them.
 */
#include "editors/channels/channel_codec.h"

#include <gtest/gtest.h>

#include "channel_test_support.h"
#include "shared/file_name_code.h"
#include "shared/numbers.h"

namespace torven::channels {
namespace {

using test::default_row;
using test::tones;

// Keeps the 16 record bytes and drops the name codes in bytes 16..21.
Chann_Rec rec_of(const ChannLine& line) {
  Chann_Rec r;
  for (int i = 0; i < 16; ++i) r[i] = line[i];
  return r;
}

// The last byte holds the highest digits: 00 25 51 14 reads 14 51 25 00, so 145.12500. A zero in
// the hundreds place is dropped, but just that one: 00 00 50 00 gives 05.00000. Four zero bytes
// give eight zeros without a point.
TEST(CovFreq, FormatsBcdBytesHighByteFirst) {
  struct Case {
    std::array<uint8_t, 4> bytes;
    const char* text;
  } cases[] = {
      {{0x00, 0x25, 0x51, 0x14}, "145.12500"}, {{0x00, 0x00, 0x50, 0x14}, "145.00000"},
      {{0x00, 0x00, 0x55, 0x04}, "45.50000"},  {{0x99, 0x99, 0x99, 0x09}, "99.99999"},
      {{0x00, 0x00, 0x00, 0x00}, "00000000"},  {{0x45, 0x23, 0x01, 0x44}, "440.12345"},
      {{0x00, 0x10, 0x00, 0x00}, "00.01000"},  {{0x00, 0x00, 0x50, 0x00}, "05.00000"},
      {{0x01, 0x00, 0x00, 0x00}, "00.00001"},  {{0x00, 0x00, 0x00, 0x01}, "10.00000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Cov_Freq(c.bytes[0], c.bytes[1], c.bytes[2], c.bytes[3]), c.text) << c.text;
  }
}

// Whatever a record holds in packed decimal, its text is written back as the same bytes.
TEST(BcdFreq, EveryPackedDecimalFrequencyComesBackFromItsText) {
  // Packs a value of 0..99 as two decimal digits, so 45 becomes 0x45.
  auto bcd = [](int v) { return static_cast<uint8_t>(v / 10 * 16 + v % 10); };
  for (int whole : {0, 1, 5, 9, 10, 45, 99, 100, 145, 999}) {
    for (int frac : {0, 1, 10, 1000, 12345, 50000, 99999}) {
      // The eight digits as one number: 145 and 12500 give 14512500, which splits from the low end
      // into 00, 25, 51 and 14. The largest, 99999999, still leaves 99 for the top byte.
      const int64_t n = int64_t{whole} * 100000 + frac;
      const std::array<uint8_t, 4> bytes{bcd(n % 100), bcd(n / 100 % 100), bcd(n / 10000 % 100),
                                         bcd(static_cast<int>(n / 1000000))};
      const std::string text = Cov_Freq(bytes[0], bytes[1], bytes[2], bytes[3]);
      EXPECT_EQ(Bcd_Freq(text), bytes) << text;
    }
  }
}

TEST(BcdFreq, EncodesBothLayoutsAndRoundTrips) {
  struct Case {
    const char* text;
    std::array<uint8_t, 4> bytes;
  } cases[] = {
      {"145.12500", {0x00, 0x25, 0x51, 0x14}}, {"45.50000", {0x00, 0x00, 0x55, 0x04}},
      {"145.00000", {0x00, 0x00, 0x50, 0x14}}, {"00000000", {0x00, 0x00, 0x00, 0x00}},
      {"1x5.12500", {0x00, 0x25, 0x51, 0x10}},  // a non-digit counts as 0
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Bcd_Freq(c.text), c.bytes) << c.text;
    // The text with an x cannot come back: its bytes read as 105.12500.
    if (std::string(c.text).find('x') == std::string::npos) {
      EXPECT_EQ(Cov_Freq(c.bytes[0], c.bytes[1], c.bytes[2], c.bytes[3]), c.text);
    }
  }
}

TEST(RowToImage, DefaultChannelGivesItsRecordBytesAndLabelText) {
  const ChannLine line = Row_To_Image(default_row("145.12500", "145.12500"), tones());
  // Bytes 0..3 are RX and 4..7 TX, both 145.12500, and 8..11 are the two tones, off. Then come the
  // bit fields in 12..15 and six empty name codes. The label prints the first 16 bytes in decimal,
  // so 0x25 shows as 37.
  const ChannLine expected{0x00, 0x25, 0x51, 0x14, 0x00, 0x25, 0x51, 0x14, 255, 255, 255,
                           255,  0,    0,    1,    4,    255,  255,  255,  255, 255, 255};
  EXPECT_EQ(line, expected);
  EXPECT_EQ(label_values(line.data()), " 0 37 81 20 0 37 81 20 255 255 255 255 0 0 1 4");
}

TEST(RowToImage, EmptyRxEmptiesTheWholeLineAndEmptyTxItsBytes) {
  ChannRow row = default_row("", "145.00000");
  // The name is set to show that an empty RX cell wins over it: even the name codes become 255.
  row[16] = "AB";
  ChannLine all255;
  all255.fill(255);
  EXPECT_EQ(Row_To_Image(row, tones()), all255);

  row = default_row("145.00000", "  ");
  const ChannLine line = Row_To_Image(row, tones());
  for (int i = 4; i < 8; ++i) EXPECT_EQ(line[i], 255);
  // Decoding it empties columns 2 and 4 of this row only.
  ChannRow shown = default_row("1", "2");
  Show_Chann_Rec(shown, rec_of(line), tones());
  EXPECT_EQ(shown[2], "");
  EXPECT_EQ(shown[4], "");
  EXPECT_EQ(shown[1], "145.00000");
}

// Each field alone: the cell text, the byte and the mask it must set, nothing else.
TEST(ChannelRecord, EachBitFieldSitsInItsOwnColumn) {
  struct Case {
    int col;
    const char* text;
    int byte;
    uint8_t value;  // the byte's value with only this field changed from the base row
  } cases[] = {
      {5, "Низ", 14, 0x00},   {14, "Вк", 14, 0x11},      {6, "Узкий", 15, 0x44},
      {7, "BOT", 15, 0x05},   {7, "EOT", 15, 0x06},      {7, "Оба", 15, 0x07},
      {13, "Вык", 15, 0x00},  {10, "Вк", 15, 0x0C},      {12, "Вк", 15, 0x14},
      {11, "Вк", 15, 0x24},   {8, "DTMF", 13, 0x01},     {8, "2 Тон", 13, 0x02},
      {8, "5 Tон", 13, 0x03}, {8, "ZKR 1200", 13, 0x04}, {8, "ZKR 2400", 13, 0x05},
      {9, "И", 13, 0x10},     {9, "OR", 13, 0x20},       {15, "15", 12, 14},
      {15, "", 12, 255},      {15, "abc", 12, 255},      {15, "0", 12, 255},
      {15, "16", 12, 255},    {6, "", 15, 0x44},         {8, "2 Tон", 13, 0x00},
  };
  // The base row gives byte 12 = 0, 13 = 0, 14 = 0x01 and 15 = 0x04, and each case changes one
  // field from there. Turning on column 10 adds 0x08 to byte 15, hence 0x0C, while switching
  // column 13 off clears 0x04. Column 15 is stored less 1, so "15" gives 14, and text outside
  // 1..15 gives 255.
  const ChannRow base = default_row("145.12500", "145.12500");
  const ChannLine base_line = Row_To_Image(base, tones());
  for (const auto& c : cases) {
    ChannRow row = base;
    row[c.col] = c.text;
    const ChannLine line = Row_To_Image(row, tones());
    for (int b = 0; b < 22; ++b) {
      if (b == c.byte) {
        EXPECT_EQ(line[b], c.value) << "col " << c.col << " " << c.text;
      } else {
        EXPECT_EQ(line[b], base_line[b]) << "col " << c.col << " " << c.text << " byte " << b;
      }
    }
    // And back: the decoder puts the text into the same column.
    if (c.byte != 12 || c.value != 255) {
      ChannRow shown = base;
      Show_Chann_Rec(shown, rec_of(line), tones());
      // These texts do not come back as typed. An empty column 6 is encoded like "Узкий", and the
      // "2 Tон" skipped here differs from the accepted spelling in one look-alike letter, so it
      // encodes as 0.
      if (std::string(c.text).empty() || std::string(c.text) == "2 Tон") continue;
      EXPECT_EQ(shown[c.col], c.text) << "col " << c.col;
      // Cell 0 and the name in cell 16 are left out, as the record does not carry them.
      for (int k = 1; k <= 15; ++k) {
        if (k != c.col) {
          EXPECT_EQ(shown[k], base[k]) << "col " << c.col << " moved " << k;
        }
      }
    }
  }
}

TEST(ChannelRecord, UnknownCodesLeaveTheirCellsAndUnusedBitsAreDropped) {
  Chann_Rec rec = rec_of(Row_To_Image(default_row("145.12500", "145.12500"), tones()));
  rec[12] = 255;
  rec[13] = 0x3F;  // kind 7, squelch 3
  // 0xEE sets every bit of byte 14 except the two in use, 0x01 and 0x10.
  rec[14] |= 0xEE;
  rec[15] |= 0x80;
  ChannRow empty;
  // The decoder skips codes it does not know, so the cells of this blank row stay empty and encode
  // as "not set". The frequencies do get filled, and without an RX the whole line would become
  // 255.
  Show_Chann_Rec(empty, rec, tones());
  EXPECT_EQ(empty[8], "");
  EXPECT_EQ(empty[9], "");
  EXPECT_EQ(empty[15], "");
  ChannLine again = Row_To_Image(empty, tones());
  EXPECT_EQ(again[12], 255);
  EXPECT_EQ(again[13], 0);
  EXPECT_EQ(again[14] & 0xEE, 0);
  EXPECT_EQ(again[15] & 0x80, 0);

  // The same record over a row with text keeps the "3", which encodes as 2. What an unknown code
  // turns into therefore depends on what the cell showed before.
  ChannRow showing = default_row("1", "2");
  showing[15] = "3";
  Show_Chann_Rec(showing, rec, tones());
  EXPECT_EQ(Row_To_Image(showing, tones())[12], 2);
}

TEST(CtDcs, DecodesAndEncodesEveryKindOfCode) {
  struct Case {
    uint8_t a, b;
    int row;  // Tone_Name row shown; -1 "Вык"
    std::array<uint8_t, 2> back;
  } cases[] = {
      {255, 0, -1, {255, 255}}, {255, 17, -1, {255, 255}}, {0, 0, 0, {0, 0}},
      {1, 0, 1, {1, 0}},        {50, 0, 50, {50, 0}},      {0, 1, 51, {0, 1}},
      {0, 210, 260, {0, 210}},  {60, 0, 60, {0, 10}},      {7, 3, 0, {0, 0}},
  };
  // A first byte of 255 means off, whatever the second holds. Otherwise rows 0..50 use the first
  // byte and later rows the second, less 50: row 260 is {0, 210}. {60, 0} is still read as row 60
  // but written back as {0, 10}, and two nonzero bytes fall to row 0.
  for (const auto& c : cases) {
    std::string cell = "old";
    ASSERT_TRUE(CtDcs_Text(c.a, c.b, tones(), cell));
    EXPECT_EQ(cell, c.row < 0 ? std::string("Вык") : tones().label(c.row)) << int(c.a);
    EXPECT_EQ(CtDcs_Code(cell, tones()), c.back) << int(c.a) << "," << int(c.b);
  }
  EXPECT_EQ(CtDcs_Code("", tones()), (std::array<uint8_t, 2>{255, 255}));
}

TEST(CtDcs, ACodePastTheTableLeavesTheCellAsItWas) {
  // 210 gives row 260, the last one, so 211 is the first code past the table.
  for (const uint8_t m : {211, 230, 255}) {
    std::string cell = "  67.0 ";
    EXPECT_FALSE(CtDcs_Text(0, m, tones(), cell));
    EXPECT_EQ(cell, "  67.0 ");
  }
  Chann_Rec rec = rec_of(Row_To_Image(default_row("145.12500", "145.12500"), tones()));
  // Bytes 8 and 9 are the RX tone of column 3. Code 250 would be row 300, so the text already in
  // the cell must survive.
  rec[8] = 0;
  rec[9] = 250;
  ChannRow row = default_row("1", "2");
  row[3] = "D023N";
  Show_Chann_Rec(row, rec, tones());
  EXPECT_EQ(row[3], "D023N");
}

TEST(ToneLabels, TrimmedLabelsEncodeAndRowZeroDiffersFromOff) {
  EXPECT_EQ(CtDcs_Code("Вык", tones()), (std::array<uint8_t, 2>{255, 255}));
  // Only the letter case separates this label from "Вык", yet it encodes as row 0 and not as off,
  // so the comparison has to stay case-sensitive.
  EXPECT_EQ(CtDcs_Code("ВЫК", tones()), (std::array<uint8_t, 2>{0, 0}));
  EXPECT_EQ(CtDcs_Code(" 67.0 ", tones()), (std::array<uint8_t, 2>{1, 0}));
  EXPECT_EQ(CtDcs_Code("D023I", tones()), (std::array<uint8_t, 2>{0, 106}));
}

}  // namespace
}  // namespace torven::channels

// ---- the name record and the file line ----

namespace torven::channels {
namespace {

using test::default_row;
using test::tones;

// Pads a short list with 255, the value of an unused name position. The list may hold at most six
// values, since the index is not checked.
std::array<uint8_t, 6> six(std::initializer_list<int> v) {
  std::array<uint8_t, 6> out;
  out.fill(255);
  std::size_t i = 0;
  for (const int x : v) out[i++] = static_cast<uint8_t>(x);
  return out;
}

// The radio gets character codes, while the file counts digits as 0..9 and letters from 10, so A
// is 65 in one and 10 in the other. A character without a code leaves 255 in its own place, and
// those after it do not move up. Outer blanks are trimmed first, then six characters are kept,
// which is why the 1 in the last case is lost.
TEST(ChannelName, RadioAndFileCodesOfANameCell) {
  struct Case {
    const char* cell;
    std::array<uint8_t, 6> radio;  // bytes 0..5 of the name record (6..15 are 255)
    std::array<uint8_t, 6> file;
  } cases[] = {
      {"AB12", six({65, 66, 49, 50}), six({10, 11, 1, 2})},
      {"A+B?", six({65, 255, 66, 255}), six({10, 37, 11, 36})},
      {"", six({}), six({})},
      {"  Z9  ", six({90, 57}), six({35, 9})},
      {"ab-", six({}), six({})},
      {"ABCDEFGH", six({65, 66, 67, 68, 69, 70}), six({10, 11, 12, 13, 14, 15})},
      {"ПРИВЕТ1", six({}), six({})},
  };
  for (const auto& c : cases) {
    const Chann_Name_Rec rec = Get_Chann_Name(c.cell);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(rec[i], c.radio[i]) << c.cell << " " << i;
    for (int i = 6; i < 16; ++i) EXPECT_EQ(rec[i], 255) << c.cell << " " << i;
    EXPECT_EQ(File_Name_Code(c.cell), c.file) << c.cell;
  }
  EXPECT_EQ(label_values(Get_Chann_Name("AB12").data()),
            " 65 66 49 50 255 255 255 255 255 255 255 255 255 255 255 255");
}

// Two codes lead to the same letter: 17 and 65 both show A. Codes with no character are skipped,
// so the text closes up over the gap, as 65, 255, 66 shows AB. That differs from 127 and 0x98,
// which show a question mark.
TEST(ChannelName, ReceivedNameRecordsShowByTheReadersTable) {
  struct Case {
    std::array<uint8_t, 6> bytes;
    const char* shown;
  } cases[] = {
      {six({17, 18, 1, 2}), "AB12"}, {six({65, 66, 49, 50}), "AB12"},
      {six({251, 253}), "+-"},       {six({38, 65}), "A"},
      {six({65, 255, 66}), "AB"},    {six({10, 16, 252, 254, 47, 37}), "U"},
      {six({97, 122, 126}), "az~"},  {six({0xC0, 0xFA, 0xA8, 0xFF}), "АъЁ"},
      {six({127, 0x98}), "??"},
  };
  for (const auto& c : cases) EXPECT_EQ(Show_Chann_Name(c.bytes.data()), c.shown);
}

TEST(ChannelName, FileCodesDecodeBackAndOthersGiveNothing) {
  EXPECT_EQ(File_Name_Text(six({10, 37, 11, 36}).data()), "A+B?");
  EXPECT_EQ(File_Name_Text(six({35, 34, 33}).data()), "ZYX");
  // Only 0 and 9 have a character here; the other three codes add nothing, not even a blank.
  EXPECT_EQ(File_Name_Text(six({38, 100, 0, 254, 9}).data()), "09");
}

TEST(ImageToRow, EmptyLinesIgnoreNamesAndChannelsShowThem) {
  ChannRow row = default_row("145.00000", "145.00000");
  row[16] = "OLD";
  ChannLine line;
  line.fill(255);
  // A valid name code behind an empty record: the row must still be cleared, including the old
  // name.
  line[16] = 10;
  Image_To_Row(row, line, tones());
  for (int c = 1; c <= 16; ++c) EXPECT_EQ(row[c], "") << c;

  line = Row_To_Image(default_row("145.12500", "145.12500"), tones());
  line[16] = 35;
  line[17] = 34;
  line[18] = 33;
  Image_To_Row(row, line, tones());
  EXPECT_EQ(row, [] {
    ChannRow r = default_row("145.12500", "145.12500");
    r[16] = "ZYX";
    return r;
  }());
}

TEST(ChannelName, AnEmptyRowWithANameSendsTheNameButFilesNoCodes) {
  ChannRow row;
  row[16] = "AB";
  const ChannLine line = Row_To_Image(row, tones());
  // The file line loses the name with the rest of the empty channel, while Get_Chann_Name sees
  // only the cell and still encodes it.
  for (int i = 16; i < 22; ++i) EXPECT_EQ(line[i], 255);
  EXPECT_EQ(Get_Chann_Name(row[16])[0], 65);
}

}  // namespace
}  // namespace torven::channels
