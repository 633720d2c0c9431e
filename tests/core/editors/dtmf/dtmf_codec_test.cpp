/*
 * Pins the conversions beneath the DTMF editor: tone codes to characters and back, five-code
 * groups to cell text and back, the count of leading bytes managed in a line, and the scale lists
 * with their position clamp. The expected values are literal tables, so the tests need no form or
 * program state and can run in any order. Encoding keeps a character's position while decoding
 * drops codes without a character, so the two directions are not exact inverses and are tested
 * separately.
 */
#include "editors/dtmf/dtmf_codec.h"

#include <gtest/gtest.h>

namespace torven {

using namespace torven::dtmf;
namespace {

TEST(DtmfCode, EveryCodeWithACharacterComesBackFromIt) {
  const std::string chars[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8",
                               "9", "",  "*", "#", "A", "B", "C", "D"};
  for (int code = 0; code <= 255; ++code) {
    SCOPED_TRACE(code);
    // Code 10 is the one hole below 17: its empty entry expects "" and skips the return trip, just
    // as 17 to 255 do.
    const std::string expected = code < 17 ? chars[code] : "";
    EXPECT_EQ(Code_To_Char(code), expected);
    if (!expected.empty()) {
      EXPECT_EQ(Char_To_Code(expected), code);
    }
  }
  EXPECT_EQ(Code_To_Char(-1), "");
  EXPECT_EQ(Code_To_Char(256), "");
}

TEST(DtmfCode, OnlyTheExactCharactersHaveACode) {
  // "10" is a code written as a number, not a character, and the last two are single letters of
  // several UTF-8 bytes. None may match on a part of the text.
  for (const char* text : {"a", "d", "E", " ", "", "10", "**", "\xD0\x91", "\xE5\x90\x8D"}) {
    SCOPED_TRACE(testing::PrintToString(text));
    EXPECT_EQ(Char_To_Code(text), kNoDigit);
  }
}

TEST(CodeGroup, CellTextsBecomeFiveCodes) {
  struct Case {
    const char* cell;
    CodeGroup codes;
  };
  // Outer blanks are trimmed before positions are counted; after that a character without a code
  // still takes its place as 255, so "1 2" gives 01 FF 02.
  const Case cases[] = {
      {"12#", {0x01, 0x02, 0x0C, 0xFF, 0xFF}},
      {"*0", {0x0B, 0x00, 0xFF, 0xFF, 0xFF}},
      {"1A ", {0x01, 0x0D, 0xFF, 0xFF, 0xFF}},
      {"  ABCD*  ", {0x0D, 0x0E, 0x0F, 0x10, 0x0B}},  // five once trimmed
      {"1 2", {0x01, 0xFF, 0x02, 0xFF, 0xFF}},        // an inner blank is no digit
      {"ab#", {0xFF, 0xFF, 0x0C, 0xFF, 0xFF}},        // lower case is no digit
      {"\xD0\x91"
       "9",
       {0xFF, 0x09, 0xFF, 0xFF, 0xFF}},  // one Cyrillic letter, one position
      {"", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
      {"1234567", {1, 2, 3, 4, 5}},  // never more than five codes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.cell));
    EXPECT_EQ(Text_To_Codes(c.cell), c.codes);
  }
}

TEST(CodeGroup, ReceivedGroupsShowTheirDigitsOnly) {
  struct Case {
    const char* name;
    CodeGroup codes;
    const char* text;  // Codes_To_Text
    const char* cell;  // group_cell
  };
  // The two text forms differ when the first byte is 255: Codes_To_Text skips it and still finds
  // "1234", while group_cell takes the whole group as empty.
  const Case cases[] = {
      {"full", {1, 2, 3, 4, 5}, "12345", "12345"},
      {"255 inside closes up", {0x01, 0xFF, 0x02, 0xFF, 0xFF}, "12", "12"},
      {"code 10 dropped", {0x0A, 0x05, 0xFF, 0xFF, 0xFF}, "5", "5"},
      {"codes 17..254 dropped", {0x11, 0x80, 0xFE, 0x0C, 0xFF}, "#", "#"},
      {"first byte 255: empty", {0xFF, 0x01, 0x02, 0x03, 0x04}, "1234", ""},
      {"no digit at all", {0x0A, 0x11, 0xFF, 0xFF, 0xFF}, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Codes_To_Text(c.codes), c.text);
    EXPECT_EQ(group_cell(c.codes), c.cell);
  }
  // Written back, the remaining digits stand first and the group is filled with 255.
  EXPECT_EQ(Text_To_Codes(group_cell({0x01, 0xFF, 0x02, 0xFF, 0xFF})),
            (CodeGroup{0x01, 0x02, 0xFF, 0xFF, 0xFF}));
}

TEST(DtmfArea, ManagedBytesFollowTheLayout) {
  struct Case {
    int first_line, last_line, managed_bytes;
  };
  const Case cases[] = {{0, 15, 16}, {16, 30, 5},  {31, 31, 7}, {32, 46, 15},
                        {47, 47, 0}, {48, 62, 14}, {63, 63, 4}};
  for (const Case& c : cases)
    for (int line = c.first_line; line <= c.last_line; ++line)
      for (int b = 0; b < 16; ++b) {
        SCOPED_TRACE("line " + std::to_string(line) + " byte " + std::to_string(b));
        EXPECT_EQ(is_managed(line, b), b < c.managed_bytes);
      }
}

TEST(DtmfLists, ScalesAndPositionsFromTheRadio) {
  struct Case {
    const char* name;
    signalling::ListScale scale;
    const char* first;
    const char* last;
  };
  const Case cases[] = {{"digit times", kDigitTimeScale, "50", "2000"},
                        {"separator pause", kSeparatorPauseScale, "500", "2500"},
                        {"reset time", signalling::kResetTimeScale, "100", "8000"},
                        {"reply delay", signalling::kReplyDelayScale, "500", "2500"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto items = signalling::scale_items(c.scale);
    ASSERT_EQ(static_cast<int>(items.size()), c.scale.count);
    EXPECT_EQ(items.front(), c.first);
    EXPECT_EQ(items.back(), c.last);
    // The last valid position is kept, while the count itself and 255 both fall back to the last
    // item.
    EXPECT_EQ(signalling::list_position(c.scale.count - 1, c.scale.count), c.scale.count - 1);
    EXPECT_EQ(signalling::list_position(c.scale.count, c.scale.count), c.scale.count - 1);
    EXPECT_EQ(signalling::list_position(255, c.scale.count), c.scale.count - 1);
  }
  // The digit times start at 50 and rise by 10, so position 3 is 80 and position 20 is 250.
  EXPECT_EQ(scale_items(kDigitTimeScale)[3], "80");
  EXPECT_EQ(scale_items(kDigitTimeScale)[20], "250");
  EXPECT_EQ(signalling::scale_items(signalling::kResetTimeScale)[59], "6000");
}

}  // namespace
}  // namespace torven
