#include "editors/alignment/alignment_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "alignment_fixture.h"
#include "shared/text_file.h"

namespace torven {

using namespace torven::alignment;
namespace {

namespace fs = std::filesystem;
using test::adj::AdjFileOutcome;
using test::adj::AdjHarness;
using test::adj::radio_byte;
using test::adj::read_table;

// The values wrap at 256, so each is a valid byte, and the closing blank lets a test join pieces
// or put a bad value between them.
std::string numbers_text(int count, int first = 0) {
  std::string s;
  for (int i = 0; i < count; ++i) s += std::to_string((first + i) % 256) + " ";
  return s;
}

// getline removes the line feed but leaves the carriage return, so each line must still end in a
// blank and \r. Reading words then skips both as white space.
std::vector<std::vector<std::string>> file_lines(const std::string& text) {
  std::vector<std::vector<std::string>> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    EXPECT_TRUE(line.ends_with(" \r")) << line;
    std::istringstream words(line);
    std::vector<std::string> numbers;
    for (std::string w; words >> w;) numbers.push_back(w);
    lines.push_back(numbers);
  }
  return lines;
}

class AdjFileTest : public testing::Test {
 protected:
  void SetUp() override {
    // The test's name and the run's seed go into the folder name, which keeps tests of one run out
    // of each other's files.
    dir_ = fs::temp_directory_path() /
           ("adj_file_" + std::to_string(testing::UnitTest::GetInstance()->random_seed()) + "_" +
            testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    h_.read();
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string path(const char* name) const { return (dir_ / name).string(); }
  std::string write(const char* name, const std::string& text) const {
    // Binary mode puts the bytes on disk as given, without line-end translation.
    std::ofstream(path(name), std::ios::binary) << text;
    return path(name);
  }
  std::string slurp(const std::string& p) const {
    std::string error;
    // A file that cannot be read comes back as an empty string.
    return read_text_file(p, error).value_or("");
  }
  // Takes the header row and item column as well, so a comparison also catches changed headers or
  // labels.
  std::vector<std::string> grid() const {
    std::vector<std::string> cells;
    for (int r = 0; r < AlignmentForm::kRows; ++r)
      for (int c = 0; c < h_.form.Cols(); ++c) cells.push_back(h_.form.TextMatrix(r, c));
    return cells;
  }
  fs::path dir_;
  AdjHarness h_;
};

// The file holds 33 x 22 = 726 numbers: 16 radio values and 6 file-only ones per line. Index i in
// the parsed lines is alignment line i + 1, which is why index 21 is compared with 0x3C00 + 16 x
// 22 = 0x3D60.
TEST_F(AdjFileTest, HoldsLinesOneToThirtyThreeAsThirtyThreeLinesOfTwentyTwo) {
  const int picks[] = {1, 2, 3, 4, 5, 6, 7};
  for (int i = 0; i < 7; ++i) h_.form.settings()[i]->select(picks[i]);
  ASSERT_TRUE(h_.save(path("a.adj")).ok());
  const std::string text = slurp(path("a.adj"));
  const auto lines = file_lines(text);
  ASSERT_EQ(lines.size(), 33u);
  for (const auto& line : lines) EXPECT_EQ(line.size(), 22u);
  EXPECT_EQ(text, kAdjFile.format(h_.form.image()));
  // File line 1 is alignment line 1 (grid row 2): line 0 is not in the file.
  EXPECT_EQ(lines[0][0], std::to_string(radio_byte(0x3C10)));
  // The 400 to 471 band has 15 points, so value 15 has no point of its own and repeats value 14.
  EXPECT_EQ(lines[0][15], lines[0][14]);
  EXPECT_EQ(lines[0][16], "0");
  // Lines 22..31 as read.
  EXPECT_EQ(lines[21][0], std::to_string(radio_byte(0x3D60)));
  EXPECT_EQ(lines[30][15], std::to_string(radio_byte(0x3DFF)));
  // Line 32: nine 0s, then the seven settings.
  const std::vector<std::string> block = {"0", "0", "0", "0", "0", "0", "0", "0",
                                          "0", "1", "2", "3", "4", "5", "6", "7"};
  EXPECT_EQ(std::vector<std::string>(lines[31].begin(), lines[31].begin() + 16), block);
  // Line 33: radio line 0x3E10, carried.
  EXPECT_EQ(lines[32][0], std::to_string(radio_byte(0x3E10)));
  EXPECT_TRUE(text.starts_with(" " + std::to_string(radio_byte(0x3C10)) + "  "));
}

TEST_F(AdjFileTest, SaveThenOpenRestoresTheEditor) {
  // Values no radio line carries: only the file keeps them.
  NumberFile records = adj_file_records(h_.form.image());
  for (auto& record : records.records)
    for (int j = 16; j < 22; ++j) record[j] = static_cast<uint8_t>(200 + j);
  records.records[20][3] = 9;  // line 21, the last item
  records.records[31][9] = 4;  // line 32, Combo_A_tg
  FileFailure failure;
  ASSERT_TRUE(save_number_file(path("in.adj"), kAdjFile.layout, records, alignment::texts::kFile,
                               failure, 0));
  ASSERT_TRUE(h_.open(path("in.adj")).ok());
  EXPECT_EQ(h_.form.TextMatrix(22, 4), " 9");
  EXPECT_EQ(h_.form.Combo_A_tg.ListIndex, 4);
  ASSERT_TRUE(h_.save(path("out.adj")).ok());
  const auto image = h_.form.image();
  const auto cells = grid();

  // Another editor, its row 1 showing something else, opens the saved file.
  AdjHarness other;
  // 61 stays in the list editor until the current cell moves, so the next call is what puts it
  // into cell (1, 2) before the open.
  other.pick(1, 2, 61);
  other.form.set_current(2, 2);
  ASSERT_TRUE(other.open(path("out.adj")).ok());
  for (int r = 2; r <= 22; ++r)
    for (int k = 0; k < other.form.Cols(); ++k)
      EXPECT_EQ(other.form.TextMatrix(r, k), h_.form.TextMatrix(r, k)) << r << "," << k;
  EXPECT_EQ(other.form.TextMatrix(1, 1), " 100");  // row 1 keeps what it showed
  EXPECT_EQ(other.form.TextMatrix(1, 2), "61");
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(other.form.settings()[i]->ListIndex, h_.form.settings()[i]->ListIndex) << i;
  for (int n = 1; n <= 33; ++n) {
    EXPECT_EQ(other.form.image().lines[n], image.lines[n]) << n;
    EXPECT_TRUE(other.form.image().filled[n]) << n;
  }
  EXPECT_EQ(other.form.image().lines[0], AdjLine{});  // line 0 as that editor held it
  // The file's lines are enough for a write.
  const AdjWrite w = other.form.Write_Lines();
  ASSERT_FALSE(w.refusal);
  EXPECT_EQ(w.lines[25], write_lines(image)[25]);
  // And saving it again gives the same file.
  ASSERT_TRUE(other.save(path("again.adj")).ok());
  // The files match although the two editors differ in row 1, because that row is not saved.
  EXPECT_EQ(slurp(path("again.adj")), slurp(path("out.adj")));
  EXPECT_EQ(grid(), cells);
}

TEST_F(AdjFileTest, RefusesABadFileWholeAndChangesNothing) {
  struct Case {
    const char* name;
    std::string text;
    NumberError::Kind kind;
  };
  // Except for the first two and last two cases, the bad value is one of exactly 726, so the count
  // alone could not cause the refusal. 256 is the first value too large for a byte. With 727
  // numbers each one is valid, so the file is refused for its length and the error kind stays
  // None.
  const Case cases[] = {
      {"empty", "", NumberError::Kind::Missing},
      {"725 numbers", numbers_text(725), NumberError::Kind::Missing},
      {"726 numbers but one is 256", numbers_text(400) + "256 " + numbers_text(325),
       NumberError::Kind::OutOfRange},
      {"a negative number", "-1 " + numbers_text(725), NumberError::Kind::OutOfRange},
      {"a fraction", numbers_text(700) + "1.5 " + numbers_text(25), NumberError::Kind::NotInteger},
      {"text", "adj " + numbers_text(726), NumberError::Kind::NotInteger},
      {"727 numbers", numbers_text(727), NumberError::Kind::None},
  };
  const auto image = h_.form.image();
  const auto cells = grid();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AdjFileOutcome out = h_.open(write("bad.adj", c.text));
    ASSERT_TRUE(out.failure);
    EXPECT_EQ(out.failure->box.text.chn, alignment::texts::kBadFile.text.chn);
    EXPECT_EQ(out.failure->error.kind, c.kind);
    EXPECT_NE(out.failure->text(0), alignment::texts::kBadFile.text.rus);  // says what was found
    EXPECT_EQ(h_.form.image().lines, image.lines);
    EXPECT_EQ(grid(), cells);
  }
  // Missing, or a folder.
  for (const std::string& p : {path("missing.adj"), dir_.string()}) {
    SCOPED_TRACE(p);
    const AdjFileOutcome out = h_.open(p);
    ASSERT_TRUE(out.failure);
    EXPECT_EQ(out.failure->box.text.rus, alignment::texts::kOpenFailed.text.rus);
    EXPECT_FALSE(out.failure->reason.empty());
    EXPECT_EQ(grid(), cells);
  }
  // 726 numbers in any line shape are a file.
  EXPECT_TRUE(h_.open(write("flat.adj", numbers_text(726))).ok());
}

TEST_F(AdjFileTest, ASaveThatCannotBeWrittenSaysSoAndLeavesTheTarget) {
  // A save does not create missing folders.
  const AdjFileOutcome missing_folder = h_.save(path("no/such/folder/x.adj"));
  ASSERT_TRUE(missing_folder.failure);
  EXPECT_EQ(missing_folder.failure->box.text.chn, alignment::texts::kSaveFailed.text.chn);
  EXPECT_FALSE(missing_folder.failure->reason.empty());

  const std::string target = write("kept.adj", "old");
  h_.form.Clear();  // cell (1, 1) blank: refused before the file is touched
  const AdjFileOutcome refused = h_.save(target);
  EXPECT_EQ(refused.refusal, (AdjRefusal{AdjMessage::FirstCellBlank, 1, 1}));
  EXPECT_EQ(slurp(target), "old");
  // This covers both saves: the failed one must not leave a partly made folder here either.
  for (const auto& entry : fs::directory_iterator(dir_))
    EXPECT_EQ(entry.path().filename(), "kept.adj");  // no temporary left behind
}

TEST_F(AdjFileTest, NoSaveBeforeTheEditorHasLinesOfItsOwn) {
  AdjHarness fresh;
  const AdjFileOutcome out = fresh.save(path("fresh.adj"));
  EXPECT_EQ(out.refusal, AdjRefusal{AdjMessage::NotFilled});
  EXPECT_FALSE(fs::exists(path("fresh.adj")));
  // A read that missed 0x3E10 leaves line 33 without values: still no save, but a write.
  RxTable rx = read_table();
  // Block 8 starts at 0x3E00; the changed low byte makes it echo 0x3E08, which is off a line
  // boundary, so none of its four lines is placed.
  rx[2 + 8][3] = 0x08;  // block 8 (lines 32..35) echoes no whole line
  fresh.form.Show_Read_Blocks(rx);
  EXPECT_EQ(fresh.save(path("fresh.adj")).refusal, AdjRefusal{AdjMessage::NotFilled});
  EXPECT_FALSE(fresh.form.Write_Lines().refusal);
}

}  // namespace
}  // namespace torven
