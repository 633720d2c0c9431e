/*
 * Tests the small helpers between typed text, numbers and bytes. leading_number reads as much of a
 * text as forms a number and gives 0 when nothing does; the others round, trim, write a number
 * with its sign position, or narrow a wide value to a byte. Mostly they run from tables of input
 * and expected result.
 */
#include "shared/numbers.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <clocale>
#include <string>

namespace torven {
namespace {

struct LeadingCase {
  const char* text;
  double value;
};

// Blanks, tabs and LF are skipped even inside a number, so "\t1\n2" is 12, but a CR ends it, so
// "\r5" is 0. An exponent without digits is dropped: "1e+" is 1.
const LeadingCase kLeadingCases[] = {
    {"145", 145},       {" 1 4 5.5x", 145.5},
    {"+145", 145},      {"0145", 145},
    {"-5", -5},         {"", 0},
    {"abc", 0},         {"1.2.3", 1.2},
    {"- 5", -5},        {"\t1\n2", 12},
    {".5", 0.5},        {"5.", 5},
    {"-", 0},           {".", 0},
    {"+-1", 0},         {"12a34", 12},
    {"1e3", 1000},      {"1 E - 2", 0.01},
    {"1e", 1},          {"1e+", 1},
    {"2ex", 2},         {"e5", 0},
    {"1,5", 1},         {"136.00000", 136},
    {"\r5", 0},         {"1e-400", 0},
    {"0e999999999", 0}, {"-0.000", 0},
};

TEST(LeadingNumber, ReadsTheNumberAtTheStartOfTheText) {
  for (const auto& c : kLeadingCases) {
    EXPECT_DOUBLE_EQ(leading_number(c.text), c.value) << '"' << c.text << '"';
  }
}

// Too large a value stops at the largest finite double instead of becoming infinity, even when the
// exponent itself would overflow an integer; too small a value becomes 0.
TEST(LeadingNumber, HugeMagnitudesStayFinite) {
  EXPECT_EQ(leading_number("1e400"), DBL_MAX);
  EXPECT_EQ(leading_number("-1e99999999999999999999"), -DBL_MAX);
  EXPECT_EQ(leading_number(std::string(400, '9')), DBL_MAX);
  EXPECT_EQ(leading_number("0.0000001e-400"), 0.0);
}

TEST(LeadingNumber, IgnoresTheLocale) {
  const char* old = std::setlocale(LC_NUMERIC, nullptr);
  // Copied because a later setlocale call may overwrite the string behind the returned pointer.
  const std::string saved = old ? old : "C";
  // The first installed locale with a decimal comma is enough; with none installed the checks run
  // in the current one.
  for (const char* name : {"de_DE.UTF-8", "ru_RU.UTF-8", "fr_FR.UTF-8"}) {
    if (std::setlocale(LC_NUMERIC, name)) break;
  }
  EXPECT_DOUBLE_EQ(leading_number("145.5"), 145.5);
  EXPECT_DOUBLE_EQ(leading_number("145,5"), 145);
  std::setlocale(LC_NUMERIC, saved.c_str());
}

// Exact halves go to the even side, 400.5 to 400 but 401.5 to 402; other values go to the nearest
// integer.
TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  const std::pair<double, double> cases[] = {
      {400.5, 400}, {401.5, 402}, {0.5, 0},    {1.5, 2},        {-0.5, 0},  {-1.5, -2},
      {-2.5, -2},   {2.4999, 2},  {2.5001, 3}, {174.9875, 175}, {-3.7, -4}, {7, 7},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(round_half_even(in), out) << in;
}

TEST(TextHelpers, TrimBlankAndSignedText) {
  EXPECT_EQ(trim("  ZVEI1 "), "ZVEI1");
  EXPECT_EQ(trim("   "), "");
  EXPECT_EQ(trim("\tx\t"), "\tx\t");  // only the blank character is trimmed
  EXPECT_TRUE(is_blank(""));
  EXPECT_TRUE(is_blank("   "));
  EXPECT_FALSE(is_blank(" a "));
  EXPECT_EQ(signed_text(400), " 400");
  EXPECT_EQ(signed_text(0), " 0");
  EXPECT_EQ(signed_text(-1), "-1");
  EXPECT_EQ(signed_text(LLONG_MIN), "-9223372036854775808");
}

// For 300 the clamped byte is 255, while the masked one is 300 - 256 = 44.
TEST(WideValueAsByte, ClampedTakesTheNearestByteMaskedItsLowEightBits) {
  struct Case {
    int value;
    uint8_t clamped, masked;
  };
  const Case cases[] = {
      {0, 0, 0},    {255, 255, 255}, {256, 255, 0},     {300, 255, 44},
      {-1, 0, 255}, {-256, 0, 0},    {32767, 255, 255}, {-32768, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(clamped_byte(c.value), c.clamped) << c.value;
    EXPECT_EQ(masked_byte(c.value), c.masked) << c.value;
  }
  // Both helpers must also work at compile time and accept int16_t.
  static_assert(clamped_byte(int16_t{-5}) == 0 && masked_byte(int16_t{0x1FF}) == 0xFF);
}

}  // namespace
}  // namespace torven
