#include "editors/signalling/signalling_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "editors/signalling/signalling_texts.h"

namespace torven {

using namespace torven::signalling;
namespace {

namespace fs = std::filesystem;

// Every value different enough to show where it went: line i, byte b holds (7i + b) mod 256.
SigImage numbered_image() {
  SigImage image{};
  for (int i = 0; i < kSigLines; ++i)
    for (int b = 0; b < kSigLineValues; ++b) image[i][b] = static_cast<int16_t>((7 * i + b) % 256);
  return image;
}

SigImage filled_image(int16_t v) {
  SigImage image{};
  for (auto& line : image) line.fill(v);
  return image;
}

Lines filled_lines(int count, uint8_t v) {
  Lines lines(static_cast<std::size_t>(count));
  for (auto& l : lines) l.fill(v);
  return lines;
}

// The counter n runs on across image lines, so per_line need not divide 16. With 5 per line the
// breaks drift through the image, and since 4096 = 819 * 5 + 1 the text ends in a separator
// instead of a line break.
std::string values_text(const SigImage& image, int per_line, const char* sep) {
  std::string out;
  int n = 0;
  for (const auto& line : image)
    for (const int16_t v : line) {
      out += std::to_string(v);
      out += ++n % per_line == 0 ? "\r\n" : sep;
    }
  return out;
}

std::string repeated(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

std::string read_all(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void write_all(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary);
  out << text;
}

class SigFileTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep test processes that run at the same time out of each
    // other's folder. Clearing it first removes what an interrupted run with the same id may have
    // left.
    dir_ =
        fs::temp_directory_path() / ("sig_file_" + std::to_string(::getpid()) + "_" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string path(const char* name) const { return (dir_ / name).string(); }

  fs::path dir_;
  FileFailure failure;
};

TEST_F(SigFileTest, WritesEveryValueWithItsSignBlankAndEveryLineWithCrLf) {
  SigImage image{};
  image[0] = {1, 2, 3, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
  const std::string text = kSigFile.format(image);

  // A value is written as a sign position that is blank for non-negative numbers, then the digits,
  // then a blank. Two neighbours are therefore two blanks apart, and a line has a blank before its
  // CR LF.
  std::string line0 = " 1  2  3 ";
  for (int i = 0; i < 13; ++i) line0 += " 255 ";
  line0 += "\r\n";
  std::string zeros;
  for (int i = 0; i < 16; ++i) zeros += " 0 ";
  zeros += "\r\n";
  std::string expected = line0;
  for (int i = 1; i < kSigLines; ++i) expected += zeros;
  EXPECT_EQ(text, expected);
}

// Parsing counts values, not text lines: the first 4096 numbers fill the image in order, wherever
// the breaks fall. The last case adds a word, a negative number and 300 after a full image; each
// would be refused if it were read.
TEST_F(SigFileTest, ReadsTheSameImageWhateverSeparatesTheValues) {
  const SigImage image = numbered_image();
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {
      {"as saved", kSigFile.format(image)},
      {"all on one line", values_text(image, kSigValues, " ")},
      {"eight per line", values_text(image, 8, " ")},
      {"comma separated", values_text(image, 16, ",")},
      {"commas and blanks, LF only", values_text(image, 5, " , ") + "\n"},
      {"values after the 4096th are not read", kSigFile.format(image) + " 1 2 x -7 300\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto back = kSigFile.parse(c.text, failure);
    ASSERT_TRUE(back) << failure.text(0);
    EXPECT_EQ(*back, image);
  }
}

TEST_F(SigFileTest, MalformedFilesAreRefusedWithTheReason) {
  // The bad token goes in front of 4096 good values, so a count check alone could not refuse the
  // text and the reported kind has to come from that token. The accepted range is 0..255, which
  // makes 256 and -1 the nearest refused neighbours.
  const std::string good = values_text(numbered_image(), 16, " ");
  struct Case {
    const char* name;
    std::string text;
    NumberError::Kind kind;
  };
  const Case cases[] = {
      {"empty", "", NumberError::Kind::Missing},
      {"4095 values", repeated("7 ", kSigValues - 1), NumberError::Kind::Missing},
      {"a word", "abc " + good, NumberError::Kind::NotInteger},
      {"a fraction", "1.5 " + good, NumberError::Kind::NotInteger},
      {"a value of 256", "256 " + good, NumberError::Kind::OutOfRange},
      {"a negative value", "-1 " + good, NumberError::Kind::OutOfRange},
      {"a number past 16 bits", "70000 " + good, NumberError::Kind::OutOfRange},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(kSigFile.parse(c.text, failure));
    EXPECT_EQ(failure.error.kind, c.kind);
    EXPECT_EQ(failure.box.text.chn, signalling::texts::kBadFile.text.chn);
    // The box text is the fixed part of the message, while text(-1) and text(0) give the complete
    // Chinese and Russian messages. They must differ from the fixed part.
    EXPECT_NE(failure.text(-1), signalling::texts::kBadFile.text.chn);  // says what was found
    EXPECT_NE(failure.text(0), signalling::texts::kBadFile.text.rus);
  }
}

TEST_F(SigFileTest, OpenTakesTheWholeImageTheEditorsLinesAndItsReadArea) {
  const SigImage file_image = numbered_image();
  write_all(path("a.sig"), kSigFile.format(file_image));
  struct Case {
    const char* name;
    SigArea area;
    // Four lines of the read area fill one receive row, starting at row 2. Five-tone reads 80
    // lines, so rows 2..21 are filled and 22 is the first one left alone; DTMF reads 64 lines and
    // two-tone 48, which gives 18 and 14.
    int first_rx_row_untouched;
  };
  const Case cases[] = {
      {"five-tone", kFiveToneSig, 22}, {"DTMF", kDtmfSig, 18}, {"two-tone", kTwoToneSig, 14}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SigImage sig = filled_image(9);
    // Left empty on purpose: opening has to size it to the area's line count.
    Lines lines;
    RxTable rx{};
    // No byte value equals -5, so a cell that still holds it was not written.
    for (auto& row : rx) row.fill(-5);
    ASSERT_TRUE(open_sig_file(path("a.sig"), c.area, sig, lines, rx, failure, 0));
    EXPECT_EQ(sig, file_image);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(c.area.line_count));
    for (int r = 0; r < c.area.line_count; ++r)
      for (int b = 0; b < 16; ++b) ASSERT_EQ(lines[r][b], file_image[c.area.first_line + r][b]);
    // Block k of the read area in row k + 2, data bytes 5..68; the header bytes stay.
    for (int j = 0; j < c.area.read_lines(); ++j)
      for (int b = 0; b < 16; ++b)
        ASSERT_EQ(rx[2 + j / 4][5 + 16 * (j % 4) + b], file_image[c.area.read_first + j][b]);
    for (int k = 2; k < c.first_rx_row_untouched; ++k)
      for (int b = 0; b < 5; ++b) EXPECT_EQ(rx[k][b], -5);
    for (int b = 0; b < 71; ++b) {
      EXPECT_EQ(rx[1][b], -5);
      EXPECT_EQ(rx[c.first_rx_row_untouched][b], -5);
    }
  }
}

// Opening has to get the whole file read and parsed before it touches any of its outputs. The
// image, the lines and the receive table are preset here, so a partial update by any of the three
// failures would show.
TEST_F(SigFileTest, AFileThatCannotBeTakenChangesNothing) {
  write_all(path("short.sig"), "1 2 3\r\n");
  fs::create_directories(dir_ / "folder.sig");
  struct Case {
    const char* name;
    std::string path;
    const BoxText& box;
  };
  const Case cases[] = {{"missing", path("none.sig"), signalling::texts::kOpenFailed},
                        {"a folder", path("folder.sig"), signalling::texts::kOpenFailed},
                        {"too few values", path("short.sig"), signalling::texts::kBadFile}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SigImage sig = filled_image(9);
    Lines lines = filled_lines(64, 3);
    RxTable rx{};
    // Row 2, byte 5 is the first cell a successful open would write.
    rx[2][5] = 77;
    EXPECT_FALSE(open_sig_file(c.path, kDtmfSig, sig, lines, rx, failure, -1));
    EXPECT_EQ(failure.box.text.chn, c.box.text.chn);
    EXPECT_EQ(sig, filled_image(9));
    EXPECT_EQ(lines, filled_lines(64, 3));
    EXPECT_EQ(rx[2][5], 77);
  }
}

// With no file on disk yet, the lines outside the saving editor's area come from the shared image.
// Here that yields zeros in 0..143, the DTMF lines in 144..207 and the earlier two-tone lines in
// 208..255. The image is brought up to date by the save as well.
TEST_F(SigFileTest, ANewFileTakesTheOtherEditorsLinesFromTheImage) {
  // The two-tone editor encoded its lines earlier in the run and was closed; no five-tone
  // editor ran, so its lines are still zero.
  SigImage sig{};
  put_sig_lines(sig, kTwoToneSig, filled_lines(48, 0xA5));
  const Lines dtmf = filled_lines(64, 0x3C);
  ASSERT_TRUE(save_sig_file(path("new.sig"), kDtmfSig, dtmf, sig, failure, 0));

  const auto saved = kSigFile.parse(read_all(dir_ / "new.sig"), failure);
  ASSERT_TRUE(saved);
  for (int i = 0; i < kSigLines; ++i) {
    const int16_t expected = i < 144 ? 0 : i < 208 ? 0x3C : 0xA5;
    for (int b = 0; b < 16; ++b) ASSERT_EQ((*saved)[i][b], expected) << "line " << i;
  }
  EXPECT_EQ(sig, *saved);
}

TEST_F(SigFileTest, ASaveOverAFileKeepsItsOtherLines) {
  // Names reach the file as the dialog passes them: UTF-8, in any script.
  for (const std::u8string where : {u8"old.sig", u8"Сигналы/Радио 1/связь.sig"}) {
    const fs::path file = dir_ / where;
    const std::u8string utf8 = file.u8string();
    const std::string name(utf8.begin(), utf8.end());
    SCOPED_TRACE(name);
    // The folders have to exist beforehand, because a save into a missing folder fails and does
    // not create it.
    fs::create_directories(file.parent_path());
    const SigImage before = numbered_image();
    write_all(file, values_text(before, 8, ","));  // not in the saved layout
    SigImage sig = filled_image(1);                // what other editors hold
    const Lines two_tone = filled_lines(48, 0x11);
    ASSERT_TRUE(save_sig_file(name, kTwoToneSig, two_tone, sig, failure, 0));

    SigImage expected = before;
    put_sig_lines(expected, kTwoToneSig, two_tone);
    // The whole file is rewritten in the saved layout, although it was eight values per line with
    // commas before.
    EXPECT_EQ(read_all(file), kSigFile.format(expected));
    EXPECT_EQ(sig, expected);  // the other editors' lines now hold the file's values
  }
}

TEST_F(SigFileTest, AnOpenedFileReachesTheNextEditorsSave) {
  // DTMF opens a file, then the two-tone editor saves a new one: lines 0..207 as the
  // opened file had them, lines 208..255 the two-tone editor's.
  const SigImage opened = numbered_image();
  write_all(path("in.sig"), kSigFile.format(opened));
  SigImage sig{};
  Lines lines;
  RxTable rx{};
  ASSERT_TRUE(open_sig_file(path("in.sig"), kDtmfSig, sig, lines, rx, failure, 0));
  const Lines two_tone = filled_lines(48, 0xEE);
  ASSERT_TRUE(save_sig_file(path("out.sig"), kTwoToneSig, two_tone, sig, failure, 0));

  SigImage expected = opened;
  put_sig_lines(expected, kTwoToneSig, two_tone);
  EXPECT_EQ(read_all(dir_ / "out.sig"), kSigFile.format(expected));
}

// A save must read an existing target before it writes, so an unreadable or malformed one stops it
// with a message of its own. A missing parent folder only shows up as a failed write. In none of
// these cases may the shared image take the new lines.
TEST_F(SigFileTest, ASaveOverAFileThatCannotBeReadLeavesItAndTheImageAlone) {
  const std::string bad = "1 2 three\r\n";
  write_all(path("bad.sig"), bad);
  fs::create_directories(dir_ / "folder.sig");
  struct Case {
    const char* name;
    std::string path;
    const BoxText& box;
  };
  const Case cases[] = {{"not a signalling file", path("bad.sig"), signalling::texts::kExistingBad},
                        {"a folder", path("folder.sig"), signalling::texts::kExistingUnreadable},
                        {"a folder that does not exist", (dir_ / "none" / "x.sig").string(),
                         signalling::texts::kSaveFailed}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SigImage sig = filled_image(4);
    EXPECT_FALSE(save_sig_file(c.path, kDtmfSig, filled_lines(64, 8), sig, failure, 0));
    EXPECT_EQ(failure.box.text.rus, c.box.text.rus);
    EXPECT_EQ(sig, filled_image(4));
  }
  EXPECT_EQ(read_all(dir_ / "bad.sig"), bad);
  EXPECT_TRUE(fs::is_directory(dir_ / "folder.sig"));
  EXPECT_FALSE(fs::exists(dir_ / "none"));
  // Nothing else was left in the folder.
  int entries = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir_)) ++entries;
  // The two entries are bad.sig and folder.sig, so a stray working file would raise the count.
  EXPECT_EQ(entries, 2);
}

TEST(SigArea, TheThreeEditorsShareTheRegionWithoutOverlap) {
  EXPECT_EQ(kFiveToneSig.first_address(), 0x2000);
  EXPECT_EQ(kFiveToneSig.read_address(), 0x2400);
  EXPECT_EQ(kDtmfSig.first_address(), 0x2900);
  EXPECT_EQ(kTwoToneSig.first_address(), 0x2D00);
  EXPECT_EQ(kFiveToneSig.first_line + kFiveToneSig.line_count, kDtmfSig.first_line);
  EXPECT_EQ(kDtmfSig.first_line + kDtmfSig.line_count, kTwoToneSig.first_line);
  EXPECT_EQ(kTwoToneSig.first_line + kTwoToneSig.line_count, kSigLines);
  for (const SigArea& a : {kFiveToneSig, kDtmfSig, kTwoToneSig}) {
    EXPECT_GE(a.read_first, a.first_line);
    EXPECT_EQ(a.read_first + a.read_lines(), a.first_line + a.line_count);
  }
}

TEST(GetSigBlocks, CopiesFourBlocksIntoTheSixteenLines) {
  RxTable rx{};
  for (int row = 0; row < 71; ++row) {
    for (int b = 0; b < 71; ++b) rx[row][b] = static_cast<int16_t>((row * 71 + b) % 256);
  }
  Table<int16_t, 16, 16> sig{};
  int16_t n = 2;
  Get_Sig_Blocks(rx, sig, n);
  EXPECT_EQ(n, 5);
  for (int c = 0; c < 16; ++c) {
    EXPECT_EQ(sig[0][c], rx[2][5 + c]);
    EXPECT_EQ(sig[3][c], rx[2][53 + c]);
    EXPECT_EQ(sig[4][c], rx[3][5 + c]);
    EXPECT_EQ(sig[15][c], rx[5][53 + c]);
  }
  n = 67;  // last rows 67..70
  Get_Sig_Blocks(rx, sig, n);
  EXPECT_EQ(n, 70);
  EXPECT_EQ(sig[15][15], rx[70][68]);
}

TEST(GetSigBlocks, AFirstBlockOutsideTheTableChangesNothing) {
  RxTable rx{};
  rx[0][5] = 1;
  // Four rows are needed, so 67 is the highest start in a table of 71. The value 68 would reach
  // row 71, and 32767 + 3 no longer fits in 16 bits. A refused start leaves both the index and the
  // lines alone.
  for (int16_t bad : {int16_t{-1}, int16_t{68}, int16_t{32767}}) {
    Table<int16_t, 16, 16> sig{};
    sig[0][0] = 77;
    int16_t n = bad;
    Get_Sig_Blocks(rx, sig, n);
    EXPECT_EQ(n, bad);
    EXPECT_EQ(sig[0][0], 77);
  }
}

}  // namespace
}  // namespace torven
