/*
 * Tests writing numbers as a text line, reading them back and wording the errors.
 * format_number_line makes the line; NumberReader takes values back one at a time, each next()
 * call bringing its own range. read_all drains a reader and passes on its error, so the accepted
 * values and the reason for stopping come from one loop, and describe() turns such an error into a
 * sentence.
 */
#include "shared/num_text_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace torven {
namespace {

// A value that is not negative gets a blank where the minus would stand, and one blank follows
// each value, so 0 and 37 end up two blanks apart.
TEST(FormatNumberLine, SignPositionDigitsAndOneBlankThenCrLf) {
  EXPECT_EQ(format_number_line(std::vector<int>{0, 37, 255}), " 0  37  255 \r\n");
  EXPECT_EQ(format_number_line(std::vector<int>{200}), " 200 \r\n");
  EXPECT_EQ(format_number_line(std::vector<int>{-1, -32768, 32767}), "-1 -32768  32767 \r\n");
  EXPECT_EQ(format_number_line(std::vector<int>{}), "\r\n");
}

// next() gives nothing at the end of the text as well as at a bad value, so even a complete read
// leaves an error: "1 2" ends as Missing with index 2.
std::vector<int> read_all(std::string_view text, int lo, int hi, NumberError* err = nullptr) {
  NumberReader r(text);
  std::vector<int> out;
  while (auto v = r.next(lo, hi)) out.push_back(*v);
  if (err) *err = r.error();
  return out;
}

// Blanks, commas, CR and LF separate values in runs of whatever length and mix.
TEST(NumberReader, LineStructureCarriesNoMeaning) {
  const std::vector<int> expected{0, 37, 255, -1, 200};
  for (std::string_view text : {" 0  37  255 \r\n-1  200 \r\n", "0\n37\n255\n-1\n200",
                                "0,37,255,-1,200\r\n", ",, 0 ,37\r\r\n\n255,-1 200  "}) {
    EXPECT_EQ(read_all(text, -1, 255), expected) << text;
  }
}

TEST(NumberReader, CountsAndStopsAtTheEnd) {
  NumberReader r(" 1  2 \r\n");
  EXPECT_EQ(r.next(0, 255), 1);
  EXPECT_FALSE(r.at_end());
  EXPECT_EQ(r.next(0, 255), 2);
  // The blank and CR LF after the 2 do not count as more input.
  EXPECT_TRUE(r.at_end());
  EXPECT_EQ(r.count_read(), 2u);
}

struct BadCase {
  const char* text;
  int lo, hi;
  NumberError::Kind kind;
  std::size_t index;
  const char* token;
};

TEST(NumberReader, NamesTheFirstValueItCannotTake) {
  using K = NumberError::Kind;
  // index counts from 0 and equals the number of values taken before the bad one. A tab does not
  // separate, so "5\t6" is one bad token. 99999 is refused although the asked range would admit
  // it, and a very long token is cut short with dots.
  const BadCase cases[] = {
      {"1 2", 0, 255, K::Missing, 2, ""},
      {"", 0, 255, K::Missing, 0, ""},
      {"1 1.5 3", 0, 255, K::NotInteger, 1, "1.5"},
      {"12a", 0, 255, K::NotInteger, 0, "12a"},
      {"+5", 0, 255, K::NotInteger, 0, "+5"},
      {"- 5", -10, 10, K::NotInteger, 0, "-"},
      {"5\t6", 0, 255, K::NotInteger, 0, "5\t6"},
      {"1 2 256", 0, 255, K::OutOfRange, 2, "256"},
      {"-1", 0, 255, K::OutOfRange, 0, "-1"},
      {"99999", -100000, 100000, K::OutOfRange, 0, "99999"},
      {"-32769", INT16_MIN, INT16_MAX, K::OutOfRange, 0, "-32769"},
      {"999999999999999999999999", INT16_MIN, INT16_MAX, K::OutOfRange, 0,
       "99999999999999999999..."},
  };
  for (const auto& c : cases) {
    NumberError e;
    read_all(c.text, c.lo, c.hi, &e);
    EXPECT_EQ(e.kind, c.kind) << c.text;
    EXPECT_EQ(e.index, c.index) << c.text;
    EXPECT_EQ(e.token, c.token) << c.text;
    EXPECT_EQ(e.lo, c.lo);
    EXPECT_EQ(e.hi, c.hi);
  }
}

TEST(NumberReader, AfterAFailureEveryCallFails) {
  // The reader does not skip the bad "x", so the good 1 behind it is never reached.
  NumberReader r("x 1");
  EXPECT_FALSE(r.next(0, 255));
  EXPECT_FALSE(r.next(0, 255));
  EXPECT_EQ(r.error().kind, NumberError::Kind::NotInteger);
  EXPECT_EQ(r.count_read(), 0u);
}

TEST(NumberReader, Int16Extremes) {
  EXPECT_EQ(read_all("-32768 32767", INT16_MIN, INT16_MAX), (std::vector<int>{-32768, 32767}));
}

TEST(DescribeNumberError, ShortReasonInBothLanguages) {
  // index 22 is shown to the user as value 23.
  NumberError e{NumberError::Kind::OutOfRange, 22, "300", 0, 255};
  EXPECT_EQ(describe(e, 0), "значение 23: ожидалось целое число от 0 до 255 (\"300\")");
  EXPECT_EQ(describe(e, -1), "第 23 个数值：应为 0 到 255 之间的整数 (\"300\")");
  e = {NumberError::Kind::Missing, 4, "", 1, 200};
  EXPECT_EQ(describe(e, 0), "значение 5: ожидалось целое число от 1 до 200, но файл кончился");
  EXPECT_EQ(describe(e, -1), "第 5 个数值：应为 1 到 200 之间的整数，但文件已结束");
  // Bytes that cannot be shown, here 0x01 and 0xFF, each become a question mark.
  e = {NumberError::Kind::NotInteger, 0, "a\x01\xff", 0, 255};
  EXPECT_EQ(describe(e, 0), "значение 1: ожидалось целое число от 0 до 255 (\"a??\")");
  EXPECT_EQ(describe(NumberError{}, 0), "");
}

}  // namespace
}  // namespace torven
