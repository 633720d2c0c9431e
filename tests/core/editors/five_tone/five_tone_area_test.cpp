#include "editors/five_tone/five_tone_area.h"

#include <gtest/gtest.h>

#include <vector>

namespace torven::five {
namespace {

TEST(FiveToneExchange, ReadAndWriteAddressSets) {
  std::vector<uint16_t> reads;
  for (int k = 0; k < kReadBlocks; ++k) reads.push_back(read_block_address(k));
  ASSERT_EQ(reads.size(), 20u);
  EXPECT_EQ(reads.front(), 0x2400);
  EXPECT_EQ(reads[1], 0x2440);
  EXPECT_EQ(reads.back(), 0x28C0);
  for (uint16_t a : reads) EXPECT_GE(a, 0x2400) << "nothing below 0x2400 is read";

  std::vector<uint16_t> writes;
  for (int n = 0; n < kWriteLines; ++n) writes.push_back(write_line_address(n));
  ASSERT_EQ(writes.size(), 144u);
  EXPECT_EQ(writes.front(), 0x2000);
  EXPECT_EQ(writes[1], 0x2010);
  EXPECT_EQ(writes.back(), 0x28F0);

  EXPECT_EQ(kReadBaseHigh, 0x24);
  EXPECT_EQ(kWriteBaseHigh, 0x20);
  EXPECT_EQ(kRetryPauseMs, 3000);
}

TEST(FiveToneExchange, EndTestsAndProgress) {
  // The read ends after the reply stored in row 21; the write at the 144th acknowledgement.
  EXPECT_FALSE(read_done(20));
  EXPECT_TRUE(read_done(21));
  EXPECT_FALSE(write_done(143));
  EXPECT_TRUE(write_done(144));

  std::vector<int> read;
  for (int n = 3; n <= 21; ++n) read.push_back(read_progress(n));
  EXPECT_EQ(read, (std::vector<int>{14, 19, 23, 28, 33, 38, 42, 47, 52, 57, 61, 66, 71, 76, 80, 85,
                                    90, 95, 100}));
  EXPECT_EQ(write_progress(1), 0);
  EXPECT_EQ(write_progress(2), 1);
  EXPECT_EQ(write_progress(3), 2);
  EXPECT_EQ(write_progress(4), 2);
  EXPECT_EQ(write_progress(5), 3);
  EXPECT_EQ(write_progress(143), 99);
}

ReadLines numbered_lines() {
  ReadLines lines{};
  for (int l = 0; l < kReadLines; ++l)
    for (int b = 0; b < 16; ++b) lines[l][b] = static_cast<uint8_t>(l * 3 + b);
  return lines;
}

TEST(FiveToneBlocks, LinesAndBlocksBothWays) {
  RxTable rx{};
  for (auto& row : rx) row.fill(-7);
  const ReadLines lines = numbered_lines();
  lay_out_blocks(lines, rx);
  // Block k in row k + 2, line 64 + 4k + i at bytes 5 + 16i.
  EXPECT_EQ(rx[2][5], lines[0][0]);
  EXPECT_EQ(rx[2][68], lines[3][15]);
  EXPECT_EQ(rx[21][5], lines[76][0]);
  EXPECT_EQ(rx[21][68], lines[79][15]);
  // The header bytes, the rest of the rows and the other rows are left as they were.
  for (int r = 2; r <= 21; ++r) {
    for (int b = 0; b < 5; ++b) EXPECT_EQ(rx[r][b], -7);
    for (int b = 69; b < 71; ++b) EXPECT_EQ(rx[r][b], -7);
  }
  EXPECT_EQ(rx[1][5], -7);
  EXPECT_EQ(rx[22][5], -7);
  EXPECT_EQ(lines_from_blocks(rx), lines);
}

TEST(FiveToneBlocks, ReceivedValuesAreTakenAsBytes) {
  RxTable rx{};
  rx[2][5] = 0x1FF;
  rx[21][68] = -1;
  const ReadLines lines = lines_from_blocks(rx);
  EXPECT_EQ(lines[0][0], 0xFF);
  EXPECT_EQ(lines[79][15], 0xFF);
}

TEST(FiveToneSigLines, TheFileLinesOfThisEditor) {
  SigImage sig{};
  for (int l = 0; l < 256; ++l)
    for (int b = 0; b < 16; ++b) sig[l][b] = static_cast<int16_t>((l + b) % 256);
  const Lines staged = staged_from_sig(sig);
  ASSERT_EQ(staged.size(), 144u);
  for (int l = 0; l < 144; ++l)
    for (int b = 0; b < 16; ++b) ASSERT_EQ(staged[l][b], sig[l][b]) << l << "," << b;
  const ReadLines read = read_lines_from_sig(sig);
  EXPECT_EQ(read[0], staged[64]);
  EXPECT_EQ(read[79], staged[143]);

  Area area{};
  for (auto& line : area) line.fill(0xAB);
  put_sig_lines(area, sig);
  EXPECT_EQ(sig[0][0], 0xAB);
  EXPECT_EQ(sig[143][15], 0xAB);
  EXPECT_EQ(sig[144][0], 144 % 256) << "the DTMF lines are not this editor's";
  EXPECT_EQ(sig[255][15], (255 + 15) % 256);
  EXPECT_EQ(kSigFirstLine, 0);
  EXPECT_EQ(kSigLineCount, 144);
}

}  // namespace
}  // namespace torven::five
