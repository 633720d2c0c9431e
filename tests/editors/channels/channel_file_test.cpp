#include "editors/channels/channel_file.h"

#include <gtest/gtest.h>

#include "channel_test_support.h"
#include "editors/channels/channel_name.h"

namespace torven {
namespace {

using test::default_row;
using test::tones;

std::vector<ChannLine> lines_of(const std::vector<ChannRow>& rows) {
  std::vector<ChannLine> lines(rows.size() + 1);
  lines[0].fill(0);
  for (std::size_t r = 0; r < rows.size(); ++r) lines[r + 1] = Row_To_Image(rows[r], tones());
  return lines;
}

TEST(ChannelFile, OneChannelFileHasExactBytes) {
  ChannRow row = default_row("145.12500", "145.12500");
  row[16] = "A+";
  const std::string text = chann_file_text(lines_of({row}), 1);
  EXPECT_EQ(text,
            " 1 \r\n"
            " 0  37  81  20  0  37  81  20  255  255  255  255  0  0  1  4  10  37  255  255  255 "
            " 255 \r\n");
}

TEST(ChannelFile, SaveAndOpenGiveBackTheCountAndEveryValue) {
  std::vector<ChannRow> rows;
  for (int i = 0; i < 200; ++i) {
    ChannRow row = i % 7 == 3 ? ChannRow{} : default_row("145.12500", i % 2 ? "" : "150.00000");
    row[15] = std::to_string(i % 15 + 1);
    row[16] = i % 5 ? "CH" + std::to_string(i) : "";
    rows.push_back(row);
  }
  const auto lines = lines_of(rows);
  const std::string text = chann_file_text(lines, 200);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 201);
  std::string reason;
  const auto file = parse_chann_file(text, reason, 0);
  ASSERT_TRUE(file) << reason;
  EXPECT_EQ(file->count, 200);
  for (int r = 1; r <= 200; ++r) EXPECT_EQ(file->lines[r], lines[r]) << r;
}

TEST(ChannelFile, RewrappedAndCommaSeparatedFilesOpenTheSame) {
  const auto lines = lines_of({default_row("145.12500", "145.12500"), ChannRow{}});
  const std::string text = chann_file_text(lines, 2);
  std::string reason;
  const auto straight = parse_chann_file(text, reason, 0);
  ASSERT_TRUE(straight);

  std::string one_line, commas;
  for (const char ch : text) {
    one_line += (ch == '\r' || ch == '\n') ? ' ' : ch;
    commas += ch == ' ' ? ',' : ch;
  }
  std::string per_value;  // every value on its own line
  for (const char ch : one_line) per_value += ch == ' ' ? std::string("\r\n") : std::string(1, ch);
  for (const std::string& variant : {one_line, commas, per_value}) {
    const auto file = parse_chann_file(variant, reason, 0);
    ASSERT_TRUE(file) << reason;
    EXPECT_EQ(file->count, 2);
    EXPECT_EQ(file->lines[1], straight->lines[1]);
    EXPECT_EQ(file->lines[2], straight->lines[2]);
  }
}

TEST(ChannelFile, MalformedFilesAreRefusedWithAReason) {
  const std::string row22 =
      " 0  37  81  20  0  37  81  20  255  255  255  255  0  0  1  4  1  2  255  255  255  255 "
      "\r\n";
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"empty file", ""},
      {"count 0", " 0 \r\n" + row22},
      {"count 201", " 201 \r\n" + row22},
      {"negative count", "-1 \r\n" + row22},
      {"missing values", " 2 \r\n" + row22},
      {"short row", " 1 \r\n 0  37  81 \r\n"},
      {"not an integer",
       " 1 \r\n 0  37.5  81  20  0  37  81  20  255  255  255  255  0  0  1  4  1  2  255  255  "
       "255  255 \r\n"},
      {"a word",
       " 1 \r\n 0  x  81  20  0  37  81  20  255  255  255  255  0  0  1  4  1  2  255  255  255  "
       "255 \r\n"},
      {"value 256",
       " 1 \r\n 0  256  81  20  0  37  81  20  255  255  255  255  0  0  1  4  1  2  255  255  255 "
       " 255 \r\n"},
      {"negative value",
       " 1 \r\n 0  37  81  20  0  37  81  20  255  255  255  255  0  0  1  4 -1  2  255  255  255  "
       "255 \r\n"},
      {"beyond 16 bits", " 1 \r\n 99999 \r\n"},
  };
  for (const auto& c : cases) {
    for (const int lang : {0, -1}) {
      std::string reason;
      EXPECT_FALSE(parse_chann_file(c.text, reason, lang)) << c.what;
      EXPECT_FALSE(reason.empty()) << c.what;
    }
  }
  std::string reason;
  EXPECT_TRUE(parse_chann_file(" 1 \r\n" + row22, reason, 0));
}

}  // namespace
}  // namespace torven
