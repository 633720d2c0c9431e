/*
 * Pins the text file of FM presets: a count line, then one line of 22 numbers per preset, made of
 * the 16 record bytes and six name codes. Content goes from the form through format or save into
 * text, and back through parse or open into sixteen rows that are compared with the form's. Files
 * of the channel editor use the same line layout and must open here too. A refused file gives no
 * rows and fills a FileFailure with the box to show.
 */
#include "editors/fm/fm_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "../channels/channel_test_support.h"
#include "editors/channels/channel_file.h"
#include "editors/fm/fm_form.h"
#include "editors/fm/fm_texts.h"

namespace torven::fm {

using namespace channels;
namespace {

namespace fs = std::filesystem;

// Expected lines go through format_number_line, so most tests compare numbers, not hand-typed
// spacing. The save test spells out the count line " 16 \r\n" itself.
std::string line_text(std::initializer_list<int> values) {
  const std::vector<int> v(values);
  return format_number_line(v);
}

// An empty preset is eight zero digits, eight unused name bytes and six unused name codes.
const std::string kEmptyLine = line_text(
    {0, 0, 0, 0, 0, 0, 0, 0, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255});

// A file of `count` with the given lines first and empty lines after.
std::string file_text(int count, const std::vector<std::string>& lines) {
  // The count decides the number of lines: missing ones are filled with empty presets, and lines
  // beyond the count are left out.
  std::string text = line_text({count});
  for (int i = 0; i < count; ++i) {
    text += i < static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(i)] : kEmptyLine;
  }
  return text;
}

FileRows rows_of(const FmForm& ed) {
  FileRows rows;
  // Row 0 of the form is the grid's header, so form row 1 is file row 0.
  std::copy(ed.rows.begin() + 1, ed.rows.end(), rows.begin());
  return rows;
}

class FmFileTest : public testing::Test {
 protected:
  void SetUp() override {
    // The test's own name is part of the directory name, so tests do not find each other's files.
    dir_ = fs::temp_directory_path() /
           ("fm_file_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    ProgramState s;
    s.BandA_Low = 400;
    s.BandA_High = 471;
    s.BandB_Low = 136;
    s.BandB_High = 175;
    ed.load(s);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string path(const char* name) const { return (dir_ / name).string(); }
  fs::path dir_;
  // The form gets a sink without callbacks, since these tests look only at rows and file content.
  FmForm ed{FormSink{}};
  FileFailure failure;
};

TEST_F(FmFileTest, TheSaveIsTheCountSixteenThenOneLineOfTwentyTwoValuesPerPreset) {
  ed.clear_grid();
  ed.rows[1] = {"88.90000", "AB"};
  const std::string text = kFmFile.format(ed.file_content());
  // Codes 10 and 11 stand for A and B. The remaining fifteen lines come from a file of 15 empty
  // presets with its own count line cut off.
  EXPECT_EQ(text, " 16 \r\n" + line_text({0,  8,  8,   9,   0,   0,  0,  0,   255, 255, 255,
                                          65, 66, 255, 255, 255, 10, 11, 255, 255, 255, 255}) +
                      file_text(15, {}).substr(line_text({15}).size()));
  // One count line and sixteen presets make 17 line ends, so nothing follows the last preset.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 17);
}

TEST_F(FmFileTest, ASavedFileOpensAsTheSameRows) {
  ASSERT_TRUE(kFmFile.save(path("demo.chann"), ed.file_content(), failure, 0));
  const auto rows = kFmFile.open(path("demo.chann"), failure, 0);
  ASSERT_TRUE(rows) << failure.text(0);
  // The demo presets are compared after a trip through the disk, with names rebuilt from the name
  // codes.
  EXPECT_EQ(*rows, rows_of(ed));
}

TEST_F(FmFileTest, AChannelEditorFileOpensLikeAnFmFile) {
  const std::string fm_text = kFmFile.format(ed.file_content());
  // The channel editor's file of 200 channels whose first 16 lines are the same.
  std::vector<ChannLine> chann_lines(201);
  // Index 0 of the vector is unused: channel r is at index r. Channels 1 to 16 stay unset, because
  // their lines are cut out below.
  for (int r = 17; r <= 200; ++r) {
    ChannRow row = torven::test::default_row("145.12500", "145.12500");
    row[16] = "CH" + std::to_string(r);
    chann_lines[static_cast<std::size_t>(r)] = Row_To_Image(row, torven::test::tones());
  }
  const auto fm_rows = kFmFile.parse(fm_text, failure);
  ASSERT_TRUE(fm_rows) << failure.text(0);
  // Channel lines 17..200 as the channel editor writes them, after the FM lines.
  std::string combined = line_text({200}) + fm_text.substr(line_text({16}).size());
  const std::string channel_only = kChannFile.format({200, chann_lines});
  // The search first steps over the count line and then over sixteen channel lines, so pos ends at
  // the start of channel 17.
  std::size_t pos = channel_only.find('\n') + 1;
  for (int i = 0; i < 16; ++i) pos = channel_only.find('\n', pos) + 1;
  combined += channel_only.substr(pos);
  const auto chann_rows = kFmFile.parse(combined, failure);
  ASSERT_TRUE(chann_rows) << failure.text(0);
  // The count of 200 and the 184 channel lines behind the presets must not change the result.
  EXPECT_EQ(*chann_rows, *fm_rows);
}

TEST_F(FmFileTest, ChannelRecordsShowOnlyWhenTheirBytesAreDigitsAndNamesComeFromTheCodes) {
  std::vector<ChannLine> chann_lines(4);
  ChannRow row = torven::test::default_row("145.12500", "145.12500");  // BCD bytes above 9
  row[16] = "CH1";
  chann_lines[1] = Row_To_Image(row, torven::test::tones());
  chann_lines[2] = Row_To_Image(ChannRow{}, torven::test::tones());  // an empty channel
  // A line whose record bytes happen to be digits: bytes 8..15 spell "XX", codes "CCTV1".
  chann_lines[3] = {0,   8,   8,   9,   0,   0,  0,  0,  255, 255, 255,
                    'X', 'X', 255, 255, 255, 12, 12, 29, 31,  1,   255};
  const auto rows = kFmFile.parse(kChannFile.format({3, chann_lines}), failure);
  ASSERT_TRUE(rows) << failure.text(0);
  EXPECT_EQ((*rows)[0], FmRow{});
  EXPECT_EQ((*rows)[1], FmRow{});
  // The name bytes say "XX", but the codes win: letters count from 10, so 12, 12, 29, 31 spell
  // CCTV, and code 1 is the digit 1.
  EXPECT_EQ((*rows)[2], (FmRow{"88.90000", "CCTV1"}));
}

TEST_F(FmFileTest, RecordsWithoutAStationOpenAsEmptyRows) {
  const struct {
    const char* what;
    std::string line;
    FmRow row;
  } cases[] = {
      {"below 100 MHz",
       line_text({0,   8,   7,   5,   0,   0, 0, 0, 255, 255, 255,
                  255, 255, 255, 255, 255, 1, 2, 3, 255, 255, 255}),
       {"87.50000", "123"}},
      {"frequency all 0 with a name",
       line_text({0,  0,  0,   0,   0,   0,  0,  0,   255, 255, 255,
                  65, 66, 255, 255, 255, 10, 11, 255, 255, 255, 255}),
       {}},
      {"a digit above 9",
       line_text({0,  8,  8,   12,  0,   0,  0,  0,   255, 255, 255,
                  65, 66, 255, 255, 255, 10, 11, 255, 255, 255, 255}),
       {}},
      {"erased",
       line_text({255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
                  255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255}),
       {}},
  };
  // The first case has a station and takes its name from codes 1, 2, 3 although its name bytes are
  // unused. In the others the frequency is not valid, and a name alone must not fill the row.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto rows = kFmFile.parse(file_text(16, {c.line}), failure);
    ASSERT_TRUE(rows) << failure.text(0);
    EXPECT_EQ((*rows)[0], c.row);
  }
}

TEST_F(FmFileTest, OnlyTheFirstSixteenLinesCountAndAShortFileEmptiesTheRest) {
  const std::string station = line_text(
      {1, 0, 1, 0, 0, 0, 0, 0, 255, 255, 255, 255, 255, 255, 255, 255, 1, 255, 255, 255, 255, 255});
  const auto two = kFmFile.parse(file_text(2, {station, station}), failure);
  ASSERT_TRUE(two) << failure.text(0);
  EXPECT_EQ((*two)[1], (FmRow{"101.00000", "1"}));
  for (std::size_t i = 2; i < 16; ++i) EXPECT_EQ((*two)[i], FmRow{}) << i;

  std::vector<std::string> lines(17, station);
  // The seventeenth line is a valid station with another frequency and name, so it would be
  // noticed if it reached a row.
  lines[16] = line_text(
      {1, 0, 2, 0, 0, 0, 0, 0, 255, 255, 255, 255, 255, 255, 255, 255, 2, 255, 255, 255, 255, 255});
  const auto seventeen = kFmFile.parse(file_text(17, lines), failure);
  ASSERT_TRUE(seventeen) << failure.text(0);
  for (const FmRow& row : *seventeen) EXPECT_EQ(row, (FmRow{"101.00000", "1"}));
}

TEST_F(FmFileTest, MalformedFilesAreRefusedWithTheBadFileBoxInBothLanguages) {
  const std::string good = kFmFile.format(ed.file_content());
  // The text is cut at its last 255, which takes away the final value and its line end.
  std::string cut = good.substr(0, good.rfind(" 255 "));
  std::string high = good;
  // The first " 8 " is a frequency digit of preset 1, since the count line holds only 16.
  high.replace(high.find(" 8 "), 3, " 256 ");
  std::string fraction = good;
  fraction.replace(fraction.find(" 8 "), 3, " 8.5 ");
  std::string negative = good;
  // The minus sign takes the place of the leading blank, so the spacing of the other numbers stays
  // the same.
  negative.replace(negative.find(" 8 "), 3, "-8 ");
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"empty file", ""},
      {"count 0", file_text(0, {})},
      {"count 201", line_text({201}) + good.substr(line_text({16}).size())},
      {"count not a number", "x" + good},
      {"a value missing", cut},
      {"a value above 255", high},
      {"a fraction", fraction},
      {"a negative value", negative},
      {"surplus values", good + " 1 \r\n"},
      {"letters", good.substr(0, 40) + "abc" + good.substr(40)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new FileFailure per case keeps a box left by the case before from passing the checks.
    FileFailure f;
    EXPECT_FALSE(kFmFile.parse(c.text, f));
    EXPECT_EQ(f.box.text.chn, fm::texts::kFile.bad_file.text.chn);
    EXPECT_EQ(f.box.title.rus, "Подтв.операции");
    // Only the start is compared, which allows further text after the message.
    EXPECT_TRUE(f.text(-1).starts_with("信道参数文件错误，未调入 ！"));
    EXPECT_TRUE(f.text(0).starts_with("Ошибка файла параметров канала. Не загружено"));
  }
}

TEST_F(FmFileTest, MissingAndUnwritableFilesGiveTheirBoxes) {
  EXPECT_FALSE(kFmFile.open(path("none.chann"), failure, 0));
  EXPECT_EQ(failure.box.text.rus, fm::texts::kFile.open_failed.text.rus);
  // The directory "no" does not exist. Saving must fail with its box and, as the last check shows,
  // must not create the directory.
  EXPECT_FALSE(kFmFile.save((dir_ / "no" / "x.chann").string(), ed.file_content(), failure, -1));
  EXPECT_EQ(failure.box.text.chn, fm::texts::kFile.save_failed.text.chn);
  EXPECT_FALSE(fs::exists(dir_ / "no"));
}

}  // namespace
}  // namespace torven::fm
