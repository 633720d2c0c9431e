/*
 * Pins down three codings of a channel name: the 16-byte record for the radio, the table that
 * shows a received record, and the six codes in a channel line. They must not be mixed: 37 is U in
 * a received record but + in a file code. The last tests check when whole channel lines use or
 * drop the name codes.
 */
#include "editors/channels/channel_name.h"

#include <gtest/gtest.h>

#include "channel_test_support.h"
#include "shared/file_name_code.h"
#include "shared/numbers.h"

namespace torven {
namespace {

using test::default_row;
using test::tones;

std::array<uint8_t, 6> six(std::initializer_list<int> v) {
  std::array<uint8_t, 6> out;
  out.fill(255);
  std::size_t i = 0;
  for (const int x : v) out[i++] = static_cast<uint8_t>(x);
  return out;
}

// Radio bytes are ASCII; file codes run 0 to 9 for digits and 10 to 35 for A to Z, then 36 for ?
// and 37 for +. A character without a code becomes 255 but keeps its place, as + does in the radio
// bytes of A+B?.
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

// Here A is 17, so 37 is U. ASCII and Windows-1251 letters also show, but 251, 253 and 255 are
// taken as +, - and nothing before their Cyrillic meaning.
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

// Bytes that are no file code are skipped without a gap, so 0 and 9 join as 09.
TEST(ChannelName, FileCodesDecodeBackAndOthersGiveNothing) {
  EXPECT_EQ(File_Name_Text(six({10, 37, 11, 36}).data()), "A+B?");
  EXPECT_EQ(File_Name_Text(six({35, 34, 33}).data()), "ZYX");
  EXPECT_EQ(File_Name_Text(six({38, 100, 0, 254, 9}).data()), "09");
}

TEST(ImageToRow, EmptyLinesIgnoreNamesAndChannelsShowThem) {
  ChannRow row = default_row("145.00000", "145.00000");
  row[16] = "OLD";
  ChannLine line;
  line.fill(255);
  // A name code alone makes no channel: with the other bytes at 255, even OLD is cleared.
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

// Row_To_Image drops the name of a row without frequencies, while Get_Chann_Name looks at the cell
// text alone.
TEST(ChannelName, AnEmptyRowWithANameSendsTheNameButFilesNoCodes) {
  ChannRow row;
  row[16] = "AB";
  const ChannLine line = Row_To_Image(row, tones());
  for (int i = 16; i < 22; ++i) EXPECT_EQ(line[i], 255);
  EXPECT_EQ(Get_Chann_Name(row[16])[0], 65);
}

}  // namespace
}  // namespace torven
