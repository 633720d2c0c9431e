/*
 * Pins the conversion between a preset row, a frequency text with a name, and its 16-byte record.
 * Bytes 0 to 7 hold one decimal digit each, from hundreds of MHz down to 0.00001 MHz, and bytes 8
 * to 15 hold the name padded with 255. Rows are encoded, widened and decoded again, while tables
 * fix the steps in between. The last tests cover the band boxes, which keep three whole digits per
 * limit.
 */
#include "editors/fm/fm_codec.h"

#include <gtest/gtest.h>

#include <charconv>

#include "shared/numbers.h"

namespace torven::fm {
namespace {

// decode_record takes 16-bit values, so that values outside a byte, such as -1, can be passed in
// too. Encoded bytes have to be widened before they can be decoded again.
std::array<int16_t, 16> wide(const FM_Channel_Record& r) {
  std::array<int16_t, 16> out{};
  std::copy(r.begin(), r.end(), out.begin());
  return out;
}

// A shorter list leaves zeros at the end. More than 16 values must not be given, since std::copy
// does not check the room in r.
FmRow decode(std::initializer_list<int16_t> bytes) {
  std::array<int16_t, 16> r{};
  std::copy(bytes.begin(), bytes.end(), r.begin());
  return decode_record(r);
}

TEST(FmRecord, ExampleFrequenciesEncodeAndDecodeBothWays) {
  const struct {
    const char* text;
    Digit_Freq digits;
  } cases[] = {
      {"87.50000", {0, 8, 7, 5, 0, 0, 0, 0}},  {"88.90000", {0, 8, 8, 9, 0, 0, 0, 0}},
      {"105.90000", {1, 0, 5, 9, 0, 0, 0, 0}}, {"99.70000", {0, 9, 9, 7, 0, 0, 0, 0}},
      {"108.00000", {1, 0, 8, 0, 0, 0, 0, 0}}, {"100.00001", {1, 0, 0, 0, 0, 0, 0, 1}},
      {"87.00000", {0, 8, 7, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(freq_digits(c.text), c.digits);
    EXPECT_EQ(Cov_Freq(c.digits), c.text);
    const FM_Channel_Record record = encode_record({c.text, ""});
    // Only the eight digits are compared, because the range ends with c.digits. The name bytes are
    // covered by the decode below, which must give an empty name.
    EXPECT_TRUE(std::equal(c.digits.begin(), c.digits.end(), record.begin()));
    EXPECT_EQ(decode_record(wide(record)), (FmRow{c.text, ""}));
  }
}

TEST(FmRecord, AStationNamedAbIsItsSixteenBytes) {
  const FM_Channel_Record record = encode_record({"88.90000", "AB"});
  EXPECT_EQ(record,
            (FM_Channel_Record{0, 8, 8, 9, 0, 0, 0, 0, 255, 255, 255, 65, 66, 255, 255, 255}));
  EXPECT_EQ(decode_record(wide(record)), (FmRow{"88.90000", "AB"}));
}

// The stated conversion: shortest decimal form, "." after two or three characters, zeros
// to nine characters from 100 MHz, else to eight.
std::string stated_cov_freq(const Digit_Freq& d) {
  // Each digit has its place value: {0, 8, 7, 5, 0, 0, 0, 0} gives 80 + 7 + 0.5 = 87.5.
  const double v = 100.0 * d[0] + 10.0 * d[1] + d[2] + 0.1 * d[3] + 0.01 * d[4] + 0.001 * d[5] +
                   0.0001 * d[6] + 0.00001 * d[7];
  char buf[64];
  // Fifteen significant digits hide the binary error of summing tenths and hundredths, and the
  // general format drops trailing zeros, so 87.5 comes out as "87.5".
  const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
  std::string t(buf, res.ptr);
  if (t.size() < 9) {
    // From 10 MHz up, a text of two or three characters is a whole number and lacks its point:
    // "87" becomes "87." and then "87.00000". Below 10 MHz "5.5" also has three characters and
    // would get a second point, which is why the test compares only from 10 MHz.
    if (t.size() == 2 || t.size() == 3) t += '.';
    const std::size_t want = leading_number(t) >= 100 ? 9 : 8;
    while (t.size() < want) t += '0';
  }
  return t;
}

TEST(FmRecord, CovFreqAgreesWithTheStatedConversionFromTenMegahertzAndRoundTripsBelow) {
  // Six decimal patterns with the 1000 whole parts give 6000 frequencies: no decimals, one, five
  // different ones, all nines, the last place alone, and zeros between digits.
  const std::array<std::array<uint8_t, 5>, 6> decimals{{{0, 0, 0, 0, 0},
                                                        {5, 0, 0, 0, 0},
                                                        {1, 2, 3, 4, 5},
                                                        {9, 9, 9, 9, 9},
                                                        {0, 0, 0, 0, 1},
                                                        {0, 5, 0, 5, 0}}};
  for (uint8_t d0 = 0; d0 <= 9; ++d0) {
    for (uint8_t d1 = 0; d1 <= 9; ++d1) {
      for (uint8_t d2 = 0; d2 <= 9; ++d2) {
        for (const auto& dec : decimals) {
          const Digit_Freq d{d0, d1, d2, dec[0], dec[1], dec[2], dec[3], dec[4]};
          const std::string text = Cov_Freq(d);
          SCOPED_TRACE(text);
          // One of the first two digits being nonzero means 10 MHz or more.
          if (d0 != 0 || d1 != 0) {
            ASSERT_EQ(text, stated_cov_freq(d));
          } else {
            ASSERT_EQ(text.size(), 8u);  // below 10 MHz: 0D.DDDDD, never "5.5.0000"
          }
          // The way back must hold in both branches, even where the text differs from the stated
          // conversion. ASSERT stops at the first mismatch instead of reporting thousands.
          ASSERT_EQ(freq_digits(text), d);
        }
      }
    }
  }
}

TEST(FmRecord, NamesLandAtTheBytesTheirLengthFixes) {
  const struct {
    const char* name;
    std::size_t first;  // first name byte of the record
    const char* stored;
  } cases[] = {
      {"A", 11, "A"},
      {"AB", 11, "AB"},
      {"ABC", 10, "ABC"},
      {"ABCD", 10, "ABCD"},
      {"ABCDE", 9, "ABCDE"},
      {"ABCDEF", 8, "ABCDEF"},
      {"abcdefgh", 8, "abcdef"},  // a received long or lower-case name: six, case unchanged
      {"  FM1  ", 10, "FM1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const FM_Channel_Record record = encode_record({"88.90000", c.name});
    const std::string stored = c.stored;
    // The whole name area is checked, not just the letters. For "ABC" bytes 10 to 12 hold the
    // name, and 8, 9 and 13 to 15 must be 255.
    for (std::size_t b = 8; b < 16; ++b) {
      const bool in_run = b >= c.first && b < c.first + stored.size();
      EXPECT_EQ(record[b], in_run ? static_cast<uint8_t>(stored[b - c.first]) : 0xFF) << b;
    }
  }
}

TEST(FmRecord, NameCharactersGoOutAsTheirWindows1251ByteOrAsQuestionMarks) {
  using Bytes = std::array<uint8_t, 8>;
  // The place depends on the number of characters, not of UTF-8 bytes: "ДОМ" takes six bytes in
  // UTF-8 but is placed as a three-letter name, at index 2 of these eight bytes, which is byte 10
  // of the record. A character without a byte becomes one question mark, so the length stays
  // right. A tab is replaced as well, but 0x7F goes out unchanged.
  const struct {
    const char* name;
    Bytes bytes;
  } cases[] = {
      {"A Й", {255, 255, 0x41, 0x20, 0xC9, 255, 255, 255}},  // an inner blank stays
      {"ДОМ", {255, 255, 0xC4, 0xCE, 0xCC, 255, 255, 255}},
      {"«Ёё»№", {255, 0xAB, 0xA8, 0xB8, 0xBB, 0xB9, 255, 255}},
      {"Дé中", {255, 255, 0xC4, '?', '?', 255, 255, 255}},  // no byte in the code page
      {"A\tB\x7F", {255, 255, 'A', '?', 'B', 0x7F, 255, 255}},
      {"\xEF\xBF\xBD\xC2\x80", {255, 255, 255, '?', '?', 255, 255, 255}},  // U+FFFD, U+0080
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(name_bytes(c.name), c.bytes);
  }
}

// Without a frequency the name is dropped too, so the record is the same as for a row never filled
// in.
TEST(FmRecord, AnEmptyFrequencyCellEncodesTheEmptyRecordWhateverTheName) {
  EXPECT_EQ(encode_record({"  ", "NEWS"}),
            (FM_Channel_Record{0, 0, 0, 0, 0, 0, 0, 0, 255, 255, 255, 255, 255, 255, 255, 255}));
}

TEST(FmRecord, ReceivedRecordsWithoutAStationShowAnEmptyRow) {
  // The digits must be checked one by one, not by their sum. With place values, 0 8 8 -1 1 would
  // give 88 - 0.1 + 0.01 = 87.91, and 0 8 8 10 would give 89, both believable frequencies.
  const struct {
    const char* what;
    FmRow row;
  } cases[] = {
      {"zero frequency with letters",
       decode({0, 0, 0, 0, 0, 0, 0, 0, 255, 255, 255, 65, 66, 255, 255, 255})},
      {"erased record",
       decode({255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255})},
      {"one byte above 9", decode({0, 8, 8, 10, 0, 0, 0, 0, 255, 255, 255, 65, 66, 255, 255, 255})},
      {"a value below 0", decode({0, 8, 8, -1, 1, 0, 0, 0, 255, 255, 255, 65, 66, 255, 255, 255})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.row, FmRow{});
  }
}

TEST(FmRecord, ReceivedNamesKeepOnlyCodes33To127InOrder) {
  // The values sit on both sides of the limits: 0x1F, 0x20, 0x80 and 0xFF are dropped, while 0x7F,
  // which is 127, stays. The remaining letters close up.
  EXPECT_EQ(decode({0, 8, 8, 9, 0, 0, 0, 0, 0x20, 'A', 0xFF, 'b', 0x80, 'C', 0x1F, 0x7F}).name,
            "AbC\x7F");
  // Decoding shows more than encoding can store: a name of eight letters is cut to six when its
  // row is encoded again.
  EXPECT_EQ(decode({0, 8, 8, 9, 0, 0, 0, 0, 'S', 'T', 'A', 'T', 'I', 'O', 'N', 'S'}).name,
            "STATIONS");  // eight characters show as received
}

TEST(FmRecord, BandBoxDigitsKeepThreeDigitsOrRefuse) {
  using Digits = std::optional<std::array<uint8_t, 3>>;
  // The text is rounded to a whole number first and must then fit three digits. So 999.4 gives
  // 999, but 999.5 rounds to 1000 and is refused, as are negative values.
  const struct {
    const char* text;
    Digits digits;
  } cases[] = {
      {"400.00000", std::array<uint8_t, 3>{4, 0, 0}},
      {"66", std::array<uint8_t, 3>{0, 6, 6}},
      {"10", std::array<uint8_t, 3>{0, 1, 0}},
      {"99.4", std::array<uint8_t, 3>{0, 9, 9}},
      {"98.5", std::array<uint8_t, 3>{0, 9, 8}},  // halves to even
      {"99.5", std::array<uint8_t, 3>{1, 0, 0}},  // halves to even
      {"5", std::array<uint8_t, 3>{0, 0, 5}},     // not "05" joined into the next box
      {"999.4", std::array<uint8_t, 3>{9, 9, 9}},
      {" 136.00000 ", std::array<uint8_t, 3>{1, 3, 6}},
      {"999.5", std::nullopt},
      {"1000", std::nullopt},
      {"-1", std::nullopt},
      {"1e9", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(band_digits(c.text), c.digits);
  }
}

TEST(FmRecord, ReceivedBandDigitsGiveTheBoxTextOrNothing) {
  const auto text = [](int16_t a, int16_t b, int16_t c) {
    const std::array<int16_t, 3> bytes{a, b, c};
    return band_box_text(bytes);
  };
  EXPECT_EQ(text(0, 8, 7), "87.00000");
  EXPECT_EQ(text(0, 6, 6), "66.00000");
  EXPECT_EQ(text(4, 0, 0), "400.00000");
  // Three zero digits are a valid value and give a text. Only bytes that are not digits give
  // nothing, as the two cases below show.
  EXPECT_EQ(text(0, 0, 0), "0.00000");
  EXPECT_EQ(text(255, 255, 255), std::nullopt);  // an erased block
  EXPECT_EQ(text(4, 10, 0), std::nullopt);
}

TEST(FmtFreq5, WholeNumberHalvesToEvenFiveZeros) {
  // Blanks inside the text are skipped, text without a number counts as 0, and -0.4 rounds to 0
  // without a minus sign. Values beyond the 16-bit range stop at its ends, 32767 and -32768.
  const std::pair<const char*, const char*> cases[] = {
      {"136", "136.00000"},   {"", "0.00000"},          {"-5", "-5.00000"},
      {"136.5", "136.00000"}, {"137.5", "138.00000"},   {"145.4", "145.00000"},
      {"145.6", "146.00000"}, {"087", "87.00000"},      {"400.4", "400.00000"},
      {"401.5", "402.00000"}, {" 4 7 0", "470.00000"},  {"abc", "0.00000"},
      {"-0.4", "0.00000"},    {"99999", "32767.00000"}, {"-1e300", "-32768.00000"},
  };
  for (const auto& [text, out] : cases) EXPECT_EQ(Fmt_Freq5(text, 0), out) << text;
}

}  // namespace
}  // namespace torven::fm
