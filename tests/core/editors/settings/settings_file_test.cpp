/*
 * Checks the text file that stores the settings: 208 byte values, written as thirteen lines of
 * sixteen but read back as a plain run of numbers. Formatting and parsing are tested in memory
 * first, then saving and opening on disk. A refusal is reported through a FileFailure, whose text
 * is asked for by language, 0 for Russian and -1 for Chinese.
 */
#include "editors/settings/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace torven {

using namespace torven::settings;
namespace {

namespace fs = std::filesystem;

// Each of the 208 places gets a different value, so a swapped or shifted number shows up in a
// comparison.
FileRows counting_rows() {
  FileRows rows{};
  for (int i = 0; i < kSettingsFileValues; ++i) rows[i / 16][i % 16] = static_cast<uint8_t>(i);
  return rows;
}

// Numbers wrap at 256, so a long run still holds valid byte values and can fail on its count
// alone. The separator also follows the last number.
std::string numbers_text(int count, const char* separator) {
  std::string s;
  for (int i = 0; i < count; ++i) s += std::to_string(i % 256) + separator;
  return s;
}

// Each test works in a temporary folder that carries its own name, so tests do not meet each
// other's files, and the folder is removed with its contents afterwards.
class SettingsFileTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("settings_file_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "_" + testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string path(const char* name) const { return (dir_ / name).string(); }
  fs::path dir_;
};

// A number is written with a blank on both sides, hence the double blanks between neighbours.
// getline takes the line feed and leaves the carriage return, which is how the CR LF ending is
// proved.
TEST_F(SettingsFileTest, WritesThirteenLinesOfSixteenNumbers) {
  const std::string text = kSettingsFile.format(counting_rows());
  std::istringstream in(text);
  std::string line;
  int lines = 0;
  while (std::getline(in, line)) {
    ASSERT_FALSE(line.empty());
    EXPECT_EQ(line.back(), '\r');
    ++lines;
  }
  EXPECT_EQ(lines, 13);
  EXPECT_TRUE(text.starts_with(" 0  1  2 "));
  EXPECT_TRUE(text.ends_with(" 207 \r\n"));
}

TEST_F(SettingsFileTest, ReadsTheSameValuesWhateverTheLineBreaks) {
  FileFailure failure;
  for (const char* sep : {" ", "\r\n", ",", " ,\n  "}) {
    SCOPED_TRACE(testing::PrintToString(sep));
    const auto rows = kSettingsFile.parse(numbers_text(208, sep), failure);
    ASSERT_TRUE(rows);
    EXPECT_EQ(*rows, counting_rows());
  }
}

TEST_F(SettingsFileTest, RefusesAnythingButExactly208Bytes) {
  struct Case {
    const char* what;
    std::string text;
    NumberError::Kind error;
    bool surplus;
  };
  // The cases with one bad value still hold 208 entries, for instance 100 + 1 + 107 for the
  // letters, so the value itself causes the refusal and not the count. A surplus is no number
  // error: the kind stays None and surplus_after gives the 208 values read before it.
  const Case cases[] = {
      {"empty", "", NumberError::Kind::Missing, false},
      {"207 values", numbers_text(207, " "), NumberError::Kind::Missing, false},
      {"209 values", numbers_text(209, " "), NumberError::Kind::None, true},
      {"a value of 256", "256 " + numbers_text(207, " "), NumberError::Kind::OutOfRange, false},
      {"a negative value", "-1 " + numbers_text(207, " "), NumberError::Kind::OutOfRange, false},
      {"a fraction", "1.5 " + numbers_text(207, " "), NumberError::Kind::NotInteger, false},
      {"letters", numbers_text(100, " ") + "abc " + numbers_text(107, " "),
       NumberError::Kind::NotInteger, false},
      {"a huge number", "99999999999999999999 " + numbers_text(207, " "),
       NumberError::Kind::OutOfRange, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FileFailure failure;
    EXPECT_FALSE(kSettingsFile.parse(c.text, failure));
    EXPECT_EQ(failure.error.kind, c.error);
    EXPECT_EQ(failure.surplus_after, c.surplus ? 208 : 0);
    EXPECT_TRUE(failure.text(0).starts_with("Неверный формат файла параметров"));
    EXPECT_TRUE(failure.text(-1).starts_with("可选参数文件格式错误"));
    if (c.surplus) {
      EXPECT_EQ(failure.text(0),
                "Неверный формат файла параметров, файл не загружен.\nВ файле больше 208 значений");
      EXPECT_EQ(failure.text(-1), "可选参数文件格式错误，文件未调入 ！\n文件数据多于 208 个");
    }
  }
}

// The old file has 1600 numbers against 208 new ones, so a save that did not truncate would leave
// a tail behind.
TEST_F(SettingsFileTest, SaveReplacesALongerFileAndOpensBack) {
  const std::string p = path("a.menu");
  {
    std::ofstream out(p);
    for (int i = 0; i < 100; ++i) out << numbers_text(16, " ") << "\r\n";
  }
  FileFailure failure;
  ASSERT_TRUE(kSettingsFile.save(p, counting_rows(), failure, 0));
  // Binary mode keeps the carriage returns, so the bytes on disk are compared as they are.
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  EXPECT_EQ(ss.str(), kSettingsFile.format(counting_rows()));
  const auto rows = kSettingsFile.open(p, failure, 0);
  ASSERT_TRUE(rows);
  EXPECT_EQ(*rows, counting_rows());
  // The open copies the VFO rows where the decoder looks for them.
  const Stage stage = stage_from_file(*rows);
  // File rows 9 to 12 hold the VFO lines, which a read delivers in stage rows 16 to 19. Stage row
  // 13 has no counterpart in the file and stays zero.
  EXPECT_EQ(stage[16], (*rows)[9]);
  EXPECT_EQ(stage[19], (*rows)[12]);
  EXPECT_EQ(stage[13], Line{});
}

TEST_F(SettingsFileTest, MissingFileAndUnwritableFolderFailWithTheSystemsReason) {
  FileFailure failure;
  EXPECT_FALSE(kSettingsFile.open(path("missing.menu"), failure, -1));
  EXPECT_EQ(failure.box.text.chn, "可选参数文件打开失败 ！");
  EXPECT_EQ(failure.text(-1), "可选参数文件打开失败 ！\n文件不存在");
  // A folder given as the path is told apart from a missing file and gets its own reason, for
  // opening and for saving. The same failure object serves all the calls, so each one must replace
  // the earlier texts.
  EXPECT_FALSE(kSettingsFile.open(dir_.string(), failure, 0));
  EXPECT_EQ(failure.text(0), "Ошибка открытия файла параметров.\nэто папка, а не файл");

  EXPECT_FALSE(
      kSettingsFile.save((dir_ / "no" / "such" / "x.menu").string(), counting_rows(), failure, -1));
  EXPECT_EQ(failure.box.text.chn, "可选参数保存失败 ！");
  // The reason for a missing parent folder is not fixed here, so the text is built from the
  // reported one and that is checked not to be empty.
  EXPECT_EQ(failure.text(-1), "可选参数保存失败 ！\n" + failure.reason);
  EXPECT_FALSE(failure.reason.empty());
  EXPECT_FALSE(kSettingsFile.save(dir_.string(), counting_rows(), failure, 0));
  EXPECT_EQ(failure.text(0), "Ошибка сохранения файла параметров.\nэто папка, а не файл");
  EXPECT_EQ(failure.box.title.rus, "Подтв.Операции");
}

}  // namespace
}  // namespace torven
