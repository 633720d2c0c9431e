/*
 * Checks the radio link's byte formats without opening a port. An identification reply is accepted
 * or refused, then split into texts and band limits, its text bytes going through Windows-1251. A
 * block or line index becomes a 16-bit address, which then goes into a read request or write
 * frame. The reply tests alter single bytes of one valid reply, so their expectations rest on its
 * layout.
 */
#include "link/protocol.h"

#include <gtest/gtest.h>

#include <vector>

#include "shared/radio_text.h"

namespace torven {
namespace {

// Bytes 1..12 hold four three-digit band limits as raw values, not ASCII digits. The maker code
// takes 13..16, the model 17..22, the version 23..28 and the serial 33..48; bytes 29..32 keep the
// 0x20 fill. Tests below repeat these offsets as literals, so a moved field must change there too.
std::vector<uint8_t> good_reply() {
  std::vector<uint8_t> r(kIdReplyLen, 0x20);
  const uint8_t digits[12] = {4, 0, 0, 4, 7, 0, 1, 3, 6, 1, 7, 4};
  std::copy(std::begin(digits), std::end(digits), r.begin() + 1);
  std::copy(kMakerCode.begin(), kMakerCode.end(), r.begin() + 13);
  const std::string model = "TD46U3", version = "123456", serial = "AAAAAABBBBBBCCCC";
  std::copy(model.begin(), model.end(), r.begin() + 17);
  std::copy(version.begin(), version.end(), r.begin() + 23);
  std::copy(serial.begin(), serial.end(), r.begin() + 33);
  r[49] = kIdEndByte;
  return r;
}

TEST(IdCheck, AcceptsOnlyTheMakerCodeAndTheEndByte) {
  struct Case {
    const char* what;
    int index;  // -1: unchanged
    uint8_t value;
    bool accepted;
  };
  const Case cases[] = {
      {"good", -1, 0, true},
      {"end byte", 49, 0x54, false},
      {"maker byte 0", 13, 0x00, false},
      {"maker byte 1", 14, 0x53, false},
      {"maker byte 2", 15, 0xFF, false},
      {"maker byte 3", 16, 0x4F, false},
      {"byte 0 is not tested", 0, 0xFF, true},
      {"bytes 29..32 are not tested", 30, 0x00, true},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> r = good_reply();
    if (c.index >= 0) r[static_cast<std::size_t>(c.index)] = c.value;
    EXPECT_EQ(id_accepted(r), c.accepted) << c.what;
  }
  std::vector<uint8_t> wrong_maker_and_end = good_reply();
  wrong_maker_and_end[14] = 0;
  wrong_maker_and_end[49] = 0x55;
  EXPECT_FALSE(id_accepted(wrong_maker_and_end));
  // Losing its last byte leaves no index 49, so the reply has to be refused on length.
  std::vector<uint8_t> short_reply = good_reply();
  short_reply.pop_back();
  EXPECT_FALSE(id_accepted(short_reply));
}

TEST(IdValues, TextsAndBandLimitsAsTheStatusBarShowsThem) {
  const IdValues v = id_values(good_reply());
  EXPECT_EQ(v.model, "TD46U3");
  EXPECT_EQ(v.firmware, "12.34.5.6");
  EXPECT_EQ(v.serial, "AAAAAA--BBBBBB--CCCC");
  EXPECT_EQ(v.band_a, " 400-- 470 MГц");
  EXPECT_EQ(v.band_b, " 136-- 174 MГц");
  EXPECT_EQ(v.band_a_low, 400);
  EXPECT_EQ(v.band_a_high, 470);
  EXPECT_EQ(v.band_b_low, 136);
  EXPECT_EQ(v.band_b_high, 174);
  // "M" Latin, "Гц" Cyrillic.
  EXPECT_EQ(v.band_a.substr(v.band_a.size() - 5), "M\xD0\x93\xD1\x86");
}

// The three digits are weighted unchecked: 12 * 100 + 255 * 10 + 9 = 3759. The text grows with the
// number, as its leading blank is fixed, not padding.
TEST(IdValues, DigitsAreNotRangeTestedAndOddBytesNeverCutATextShort) {
  std::vector<uint8_t> r = good_reply();
  r[1] = 12;  // 1200 + 0 + 0
  r[2] = 0xFF;
  r[3] = 9;
  r[18] = 0x00;  // inside the model
  r[19] = 0xC1;  // Cyrillic Б
  const IdValues v = id_values(r);
  EXPECT_EQ(v.band_a_low, 1200 + 2550 + 9);
  EXPECT_EQ(v.band_a, " 3759-- 470 MГц");
  EXPECT_EQ(v.model, "T?Б6U3");
}

TEST(RadioText, OneCharacterPerByteThroughWindows1251) {
  struct Case {
    std::vector<uint8_t> bytes;
    std::string text;
  };
  const Case cases[] = {
      {{'A', 'z', ' ', '~'}, "Az ~"},
      {{0xC0, 0xDF, 0xE0, 0xFF}, "АЯая"},
      {{0xA8, 0xB8, 0xB9}, "Ёё№"},
      {{'A', 0x00, 'B', 0x1F, 0x7F}, "A?B??"},
      {{0x98}, "?"},  // no character in the table
      {{}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(radio_text(c.bytes), c.text);
}

TEST(RadioText, EveryCharacterOfTheCodePageHasItsByteBackAndNoOtherHasOne) {
  for (int b = 0; b < 256; ++b) {
    const char32_t c = cp1251_char(static_cast<uint8_t>(b));
    if (b == 0x98) {
      EXPECT_EQ(c, U'\0');  // the table's one gap
      continue;
    }
    EXPECT_EQ(cp1251_byte(c), b) << b;
  }
  // U+0080 and U+00C0 would fit in a byte but are not in the code page, so passing small code
  // points straight through fails here.
  for (const char32_t c : {U'é', U'\u0080', U'\u00C0', U'中', U'\uFFFD', U'\U0001F600'})
    EXPECT_EQ(cp1251_byte(c), std::nullopt) << static_cast<uint32_t>(c);
}

TEST(Addresses, HighAndLowBytesFromTheBase) {
  struct Case {
    bool read;
    int k;
    uint8_t hi, lo;
    uint16_t address;
  };
  const Case cases[] = {
      {true, 0, 0x3E, 0, 0x3E00},       {true, 5, 0x3E, 0, 0x3F40},  {true, 4, 0x3E, 0, 0x3F00},
      {false, 17, 0x2D, 0, 0x2E10},     {false, 0, 0x2D, 0, 0x2D00}, {false, 13, 0x3E, 0, 0x3ED0},
      {true, 3, 0x10, 0xC0, 0x1080},     // the low byte wraps without carrying into the high one
      {false, 16 * 3, 0xFE, 0, 0x0100},  // the high byte wraps too
  };
  for (const Case& c : cases) {
    const uint16_t a =
        c.read ? read_block_address(c.k, c.hi, c.lo) : write_line_address(c.k, c.hi, c.lo);
    EXPECT_EQ(a, c.address) << (c.read ? "block " : "line ") << c.k;
  }
  // The bytes add separately: 0x10 + 0x01 = 0x11 and 0x40 + 0xC0 wraps to 0x00. A plain 16-bit sum
  // would give 0x1200.
  EXPECT_EQ(based_address(0x1040, 0x01, 0xC0), 0x1100);
}

TEST(Frames, RequestAndWriteFrameBytes) {
  EXPECT_EQ(read_request(read_block_address(5, 0x3E, 0)),
            (std::array<uint8_t, 4>{0x53, 0x3F, 0x40, 0x40}));
  EXPECT_EQ(first_read_request(read_block_address(0, 0x3E, 0)),
            (std::array<uint8_t, 5>{0x06, 0x53, 0x3E, 0x00, 0x40}));
  Line data{};
  // Sixteen different values, so a shifted or swapped data byte shows up.
  for (std::size_t i = 0; i < 16; ++i) data[i] = static_cast<uint8_t>(0xF0 + i);
  const auto frame = write_frame(write_line_address(17, 0x2D, 0), data);
  const std::array<uint8_t, 5> head{0x06, 0x58, 0x2E, 0x10, 0x10};
  EXPECT_TRUE(std::equal(head.begin(), head.end(), frame.begin()));
  EXPECT_TRUE(std::equal(data.begin(), data.end(), frame.begin() + 5));
}

}  // namespace
}  // namespace torven
