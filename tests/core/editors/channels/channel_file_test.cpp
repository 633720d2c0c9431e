/*
 * Checks the text form of a channel list in both directions: grid rows become 22-value lines
 * through Row_To_Image, format() writes the count and the lines as decimal text, and parse() reads
 * them back or fills a FileFailure. Index 0 of the line vector is a placeholder, so channel r sits
 * at index r. The tests in memory come first; the fixture then repeats the round trip through
 * save() and open() in a temporary folder, where a failure also carries the system's reason.
 */
#include "editors/channels/channel_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "channel_test_support.h"
#include "editors/channels/channel_codec.h"
#include "editors/channels/channel_texts.h"

namespace torven::channels {
namespace {

namespace fs = std::filesystem;
using test::default_row;
using test::tones;

// Rows count from 0 but channels from 1, so rows[0] lands in lines[1]. The zeros at index 0 are
// filler that format() leaves out of the text.
std::vector<ChannLine> lines_of(const std::vector<ChannRow>& rows) {
  std::vector<ChannLine> lines(rows.size() + 1);
  lines[0].fill(0);
  for (std::size_t r = 0; r < rows.size(); ++r) lines[r + 1] = Row_To_Image(rows[r], tones());
  return lines;
}

// 145.12500 is stored as packed decimal pairs, lowest first: 14 51 25 00 becomes hex 00 25 51 14,
// printed as 0 37 81 20, once for RX and once for TX. The name A+ gives file codes 10 and 37, and
// its four unused places are 255. A number has a blank on both sides, so neighbours stand two
// blanks apart.
TEST(ChannelFile, OneChannelFileHasExactBytes) {
  ChannRow row = default_row("145.12500", "145.12500");
  row[16] = "A+";
  const std::string text = kChannFile.format({1, lines_of({row})});
  EXPECT_EQ(text,
            " 1 \r\n"
            " 0  37  81  20  0  37  81  20  255  255  255  255  0  0  1  4  10  37  255  255  255 "
            " 255 \r\n");
}

TEST(ChannelFile, SaveAndOpenGiveBackTheCountAndEveryValue) {
  std::vector<ChannRow> rows;
  for (int i = 0; i < 200; ++i) {
    // Blank rows (i = 3, 10, 17...) are mixed with channels that have no TX frequency (odd i) or
    // no name (multiples of five). A blank row still gets text in column 15, and often a name, to
    // show that such leftovers survive the round trip as the same line.
    ChannRow row = i % 7 == 3 ? ChannRow{} : default_row("145.12500", i % 2 ? "" : "150.00000");
    row[15] = std::to_string(i % 15 + 1);
    row[16] = i % 5 ? "CH" + std::to_string(i) : "";
    rows.push_back(row);
  }
  const auto lines = lines_of(rows);
  const std::string text = kChannFile.format({200, lines});
  // One line for the count and one for each channel. 200 is also the highest count that opens; 201
  // is refused further down.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 201);
  FileFailure failure;
  const auto file = kChannFile.parse(text, failure);
  ASSERT_TRUE(file) << failure.text(0);
  EXPECT_EQ(file->count, 200);
  for (int r = 1; r <= 200; ++r) EXPECT_EQ(file->lines[r], lines[r]) << r;
}

TEST(ChannelFile, RewrappedAndCommaSeparatedFilesOpenTheSame) {
  const auto lines = lines_of({default_row("145.12500", "145.12500"), ChannRow{}});
  const std::string text = kChannFile.format({2, lines});
  FileFailure failure;
  const auto straight = kChannFile.parse(text, failure);
  ASSERT_TRUE(straight);

  std::string one_line, commas;
  // The comma variant keeps its CR LF pairs and has two commas between neighbours such as 0 and
  // 37, so a run of separators must count as one and not as an empty value.
  for (const char ch : text) {
    one_line += (ch == '\r' || ch == '\n') ? ' ' : ch;
    commas += ch == ' ' ? ',' : ch;
  }
  std::string per_value;  // every value on its own line
  for (const char ch : one_line) per_value += ch == ' ' ? std::string("\r\n") : std::string(1, ch);
  for (const std::string& variant : {one_line, commas, per_value}) {
    const auto file = kChannFile.parse(variant, failure);
    ASSERT_TRUE(file) << failure.text(0);
    EXPECT_EQ(file->count, 2);
    EXPECT_EQ(file->lines[1], straight->lines[1]);
    EXPECT_EQ(file->lines[2], straight->lines[2]);
  }
}

// Values are judged as they are read: 99999 as the only value of a row is OutOfRange, not Missing.
// The limits are tried from just outside: 0 and 201 for a count of 1 to 200, 256 and -1 for a
// byte.
TEST(ChannelFile, MalformedFilesAreRefusedWithAReason) {
  using Kind = NumberError::Kind;
  const std::string row22 =
      " 0  37  81  20  0  37  81  20  255  255  255  255  0  0  1  4  1  2  255  255  255  255 "
      "\r\n";
  const struct {
    const char* what;
    std::string text;
    Kind kind;
  } cases[] = {
      {"empty file", "", Kind::Missing},
      {"count 0", " 0 \r\n" + row22, Kind::OutOfRange},
      {"count 201", " 201 \r\n" + row22, Kind::OutOfRange},
      {"negative count", "-1 \r\n" + row22, Kind::OutOfRange},
      {"missing values", " 2 \r\n" + row22, Kind::Missing},
      {"short row", " 1 \r\n 0  37  81 \r\n", Kind::Missing},
      {"not an integer",
       " 1 \r\n 0  37.5  81  20  0  37  81  20  255  255  255  255  0  0  1  4  1  2  255  255  "
       "255  255 \r\n",
       Kind::NotInteger},
      {"a word",
       " 1 \r\n 0  x  81  20  0  37  81  20  255  255  255  255  0  0  1  4  1  2  255  255  255  "
       "255 \r\n",
       Kind::NotInteger},
      {"value 256",
       " 1 \r\n 0  256  81  20  0  37  81  20  255  255  255  255  0  0  1  4  1  2  255  255  255 "
       " 255 \r\n",
       Kind::OutOfRange},
      {"negative value",
       " 1 \r\n 0  37  81  20  0  37  81  20  255  255  255  255  0  0  1  4 -1  2  255  255  255  "
       "255 \r\n",
       Kind::OutOfRange},
      {"beyond 16 bits", " 1 \r\n 99999 \r\n", Kind::OutOfRange},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FileFailure failure;
    EXPECT_FALSE(kChannFile.parse(c.text, failure));
    EXPECT_EQ(failure.error.kind, c.kind);
    EXPECT_EQ(failure.box.text.rus, channels::texts::kOpenFailed.text.rus);
    for (const int lang : {0, -1}) {
      // The box's text, then what was found.
      EXPECT_EQ(failure.text(lang),
                failure.box.text.pick(lang) + "\n" + describe(failure.error, lang));
    }
  }
  // The shared row opens with a count of 1, so the cases built on it fail through their count
  // alone.
  FileFailure failure;
  EXPECT_TRUE(kChannFile.parse(" 1 \r\n" + row22, failure));
}

// Reading stops after count times 22 values. The x and the -3 come later and are not judged,
// though inside a row they would be NotInteger and OutOfRange.
TEST(ChannelFile, ValuesAfterTheLastChannelAreIgnored) {
  const std::string row22 =
      " 0  37  81  20  0  37  81  20  255  255  255  255  0  0  1  4  1  2  255  255  255  255 ";
  FileFailure failure;
  const auto file = kChannFile.parse(" 1 \r\n" + row22 + "\r\n 7  x  -3 \r\n", failure);
  ASSERT_TRUE(file) << failure.text(0);
  EXPECT_EQ(file->count, 1);
  ASSERT_EQ(file->lines.size(), 2u);
  EXPECT_EQ(file->lines[1][1], 37);
  EXPECT_EQ(file->lines[1][21], 255);
}

// The count, not the vector's size, decides how many lines are written. Without the filler lines
// of 255, parse() would find 22 values where 66 are due and report Missing.
TEST(ChannelFile, AChannelMissingFromTheLinesIsWrittenEmpty) {
  const auto lines = lines_of({default_row("145.12500", "145.12500")});  // channel 1 only
  FileFailure failure;
  const auto file = kChannFile.parse(kChannFile.format({3, lines}), failure);
  ASSERT_TRUE(file) << failure.text(0);  // the count and the lines agree
  EXPECT_EQ(file->count, 3);
  EXPECT_EQ(file->lines[1], lines[1]);
  ChannLine empty;
  empty.fill(255);
  EXPECT_EQ(file->lines[2], empty);
  EXPECT_EQ(file->lines[3], empty);
}

// The random number and the test's name keep the folders of parallel runs apart.
class ChannelFileOnDisk : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("channel_file_" + std::to_string(std::random_device{}()) + "_" +
            testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(ChannelFileOnDisk, SaveAndOpenGiveBackEveryChannel) {
  const auto lines = lines_of({default_row("145.12500", "150.00000"), ChannRow{}});
  const std::string path = (dir_ / "a.chann").string();
  FileFailure failure;
  ASSERT_TRUE(kChannFile.save(path, {2, lines}, failure, 0)) << failure.text(0);
  const auto file = kChannFile.open(path, failure, 0);
  ASSERT_TRUE(file) << failure.text(0);
  EXPECT_EQ(file->count, 2);
  EXPECT_EQ(file->lines[1], lines[1]);
  EXPECT_EQ(file->lines[2], lines[2]);
}

// Language -1 takes the chn text and 0 the rus text, both for the box and for the reason after the
// line break.
TEST_F(ChannelFileOnDisk, FailuresCarryTheSystemsReason) {
  FileFailure failure;
  EXPECT_FALSE(kChannFile.open((dir_ / "missing.chann").string(), failure, -1));
  EXPECT_EQ(failure.box.text.chn, channels::texts::kOpenFailed.text.chn);
  EXPECT_EQ(failure.text(-1), channels::texts::kOpenFailed.text.chn + "\n文件不存在");

  const auto lines = lines_of({default_row("145.12500", "145.12500")});
  EXPECT_FALSE(kChannFile.save(dir_.string(), {1, lines}, failure, 0));  // a folder
  EXPECT_EQ(failure.box.text.rus, channels::texts::kSaveFailed.text.rus);
  EXPECT_EQ(failure.text(0), channels::texts::kSaveFailed.text.rus + "\nэто папка, а не файл");
}

}  // namespace
}  // namespace torven::channels
