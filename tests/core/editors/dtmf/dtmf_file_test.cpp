// The DTMF editor's side of the signalling file: an open shows the file's lines as a read
// would and a write sends them back; a save puts the encoded area into lines 144..207.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "dtmf_test_support.h"
#include "editors/signalling/signalling_file.h"
#include "editors/signalling/signalling_texts.h"

namespace torven::dtmf_test {

using namespace torven::dtmf;
namespace {

namespace fs = std::filesystem;

// Gives a test its own directory, named by process id and test name, so that parallel runs do not
// share files. `open` and `save` both report through `failure`, which the tests print or inspect
// afterwards.
class DtmfFileTest : public DtmfFormTest {
 protected:
  DtmfFileTest() {
    dir_ =
        fs::temp_directory_path() / ("dtmf_file_" + std::to_string(::getpid()) + "_" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an earlier process with the same id may have left behind.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  ~DtmfFileTest() override { fs::remove_all(dir_); }

  std::string path(const char* name) const { return (dir_ / name).string(); }
  void write_file(const char* name, const std::string& text) {
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }
  signalling::SigImage read_file(const char* name) {
    std::ifstream in(dir_ / name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    FileFailure f;
    // A failed parse is recorded as a test failure, and a zero image is returned so that the
    // caller's comparison can still run without reading an empty optional.
    const auto image = signalling::kSigFile.parse(s.str(), f);
    EXPECT_TRUE(image);
    return image.value_or(signalling::SigImage{});
  }
  // Open_File of the editor, up to its message box.
  bool open(const char* name) {
    RxTable rx{};
    // The lines are parsed into `rx` first and reach the form only on success, which is what keeps
    // the pages intact when a file is refused.
    if (!signalling::open_sig_file(path(name), signalling::kDtmfSig, state.Sig_Image, form.staged(),
                                   rx, failure, state.Lang_Chn))
      return false;
    form.Show_Read_Blocks(rx);
    return true;
  }
  // Save_File of the editor, up to its message box.
  bool save(const char* name) {
    // The pages must be encoded before saving; otherwise a cell edited since the last encode would
    // be missing from the file.
    const Lines& lines = form.Form_To_Image();
    return signalling::save_sig_file(path(name), signalling::kDtmfSig, lines, state.Sig_Image,
                                     failure, state.Lang_Chn);
  }

  fs::path dir_;
  FileFailure failure;
};

signalling::SigImage file_with_dtmf(const DtmfImage& area) {
  signalling::SigImage image{};
  for (int l = 0; l < signalling::kSigLines; ++l)
    for (int b = 0; b < 16; ++b) image[l][b] = static_cast<int16_t>((l * 3 + b * 5) % 256);
  for (int l = 0; l < kDtmfLines; ++l)
    for (int b = 0; b < 16; ++b) image[144 + l][b] = area[l][b];
  return image;
}

TEST_F(DtmfFileTest, AnOpenThenAWriteSendsTheFilesBytes) {
  DtmfImage area = with_random_unmanaged(default_area(), 11);
  // Entry 6 gets the groups "*#A", "1" and "98", each padded to five bytes with 255.
  area[5] = hex("0B 0C 0D FF FF 01 FF FF FF FF 09 08 FF FF FF FF");
  area[39][0] = 0x01;  // decode entry 8: three one-digit groups
  area[39][5] = 0x02;
  area[39][10] = 0x03;
  // The reply line of entry 8: code "12", functions 8, 0 and 3, six option bytes, then 77 88 in
  // the two not-managed bytes. The groups set above are needed because a function beside an empty
  // group would not survive the round trip.
  area[55] = hex("01 02 FF FF FF 08 00 03 01 02 04 08 10 1F 77 88");
  const signalling::SigImage file = file_with_dtmf(area);
  write_file("a.sig", signalling::kSigFile.format(file));

  ASSERT_TRUE(open("a.sig")) << failure.text(0);
  EXPECT_EQ(state.Sig_Image, file);
  EXPECT_EQ(image_of(form.staged()), area);  // staged as opened, before any encode
  EXPECT_EQ(form.enc.MSF_Encode[6][1], "*#A");
  EXPECT_EQ(encoded(), area);
}

TEST_F(DtmfFileTest, ASaveInAFreshRunHoldsOnlyTheDtmfArea) {
  ASSERT_TRUE(save("new.sig")) << failure.text(0);
  const signalling::SigImage saved = read_file("new.sig");
  for (int l = 0; l < signalling::kSigLines; ++l)
    for (int b = 0; b < 16; ++b) {
      // Nothing was opened in this run, so the lines outside 144..207 must be zero in the file.
      const int16_t expected = l >= 144 && l < 208 ? default_area()[l - 144][b] : 0;
      ASSERT_EQ(saved[l][b], expected) << where(l, b);
    }
}

TEST_F(DtmfFileTest, ASaveOverAFileKeepsTheOtherEditorsLinesAndItsNotManagedBytes) {
  const DtmfImage area = with_random_unmanaged(default_area(), 12);
  const signalling::SigImage file = file_with_dtmf(area);
  write_file("a.sig", signalling::kSigFile.format(file));
  ASSERT_TRUE(open("a.sig"));
  form.enc.MSF_Encode[2][1] = "42";
  ASSERT_TRUE(save("a.sig")) << failure.text(0);

  signalling::SigImage expected = file;
  expected[145][0] = 4;
  expected[145][1] = 2;
  EXPECT_EQ(read_file("a.sig"), expected);
}

TEST_F(DtmfFileTest, ARefusedFileChangesNeitherThePagesNorTheImage) {
  signalling::SigImage file = file_with_dtmf(default_area());
  // The image cells are 16 bits wide and can hold 300, so the value gets into the text and the
  // refusal has to come from reading it.
  file[150][3] = 300;  // written as a number, refused as a byte
  std::string text;
  for (const auto& line : file)
    for (const int16_t v : line) text += std::to_string(v) + " ";
  write_file("big.sig", text);
  form.enc.MSF_Encode[1][1] = "9";
  // A copy taken after the edit is encoded, so the cell, the staged lines and the image each hold
  // something that a half-applied open would lose.
  const Lines staged = form.Form_To_Image();
  const signalling::SigImage sig = state.Sig_Image;

  EXPECT_FALSE(open("big.sig"));
  EXPECT_EQ(failure.error.kind, NumberError::Kind::OutOfRange);
  EXPECT_EQ(failure.box.text.chn, signalling::texts::kBadFile.text.chn);
  EXPECT_EQ(form.enc.MSF_Encode[1][1], "9");
  EXPECT_EQ(form.staged(), staged);
  EXPECT_EQ(state.Sig_Image, sig);
}

}  // namespace
}  // namespace torven::dtmf_test
