/*
 * Checks how a 48-line alignment image is filled from received replies and how a write takes its
 * lines from it. Byte j of line n stands for radio address 0x3C00 + 16 * n + j, and one reply
 * covers up to four such lines. The tests put replies into an RxTable with put_reply, run
 * place_read_blocks on a fresh image, then compare the filled flags and the bytes with radio_byte
 * at the same address.
 */
#include "editors/alignment/alignment_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "alignment_fixture.h"

namespace torven {
namespace {

using test::adj::put_reply;
using test::adj::radio_byte;
using test::adj::read_table;

// A failed ASSERT returns from this helper only, so the caller's loop goes on to the next line;
// the trace tells which line failed.
void expect_line_from_radio(const AdjImage& image, int line) {
  SCOPED_TRACE(testing::Message() << "line " << line);
  ASSERT_TRUE(image.filled[line]);
  for (int j = 0; j < 16; ++j) EXPECT_EQ(image.lines[line][j], radio_byte(0x3C00 + 16 * line + j));
}

TEST(AdjImage, AReadFillsAllFortyEightLines) {
  AdjImage image;
  place_read_blocks(image, read_table());
  for (int n = 0; n < kAdjLines; ++n) expect_line_from_radio(image, n);
  // A read carries no file-only values.
  EXPECT_EQ(image.lines[5][16], 0);
}

TEST(AdjImage, RepliesArePlacedByTheirEchoedAddressInAnyOrder) {
  RxTable rx{};
  std::vector<int> blocks(kAdjReadBlocks);
  for (int k = 0; k < kAdjReadBlocks; ++k) blocks[k] = k;
  std::mt19937 rng(13);
  std::shuffle(blocks.begin(), blocks.end(), rng);
  for (int k = 0; k < kAdjReadBlocks; ++k) put_reply(rx, 2 + k, adj_read_address(blocks[k]));
  AdjImage image;
  place_read_blocks(image, rx);
  for (int n = 0; n < kAdjLines; ++n) expect_line_from_radio(image, n);
}

TEST(AdjImage, AReplyEchoing3D40FillsLines20To23) {
  RxTable rx{};
  put_reply(rx, 9, 0x3D40);
  AdjImage image;
  place_read_blocks(image, rx);
  for (int n = 0; n < kAdjLines; ++n) {
    if (n >= 20 && n <= 23)
      expect_line_from_radio(image, n);
    else
      EXPECT_FALSE(image.filled[n]) << n;
  }
}

TEST(AdjImage, RepliesWithNoWholeLineOrOutsideTheAreaContributeNothing) {
  struct Case {
    const char* name;
    int address;
    std::vector<int> lines;  // the lines the reply fills
  };
  const Case cases[] = {
      {"low byte 0x48", 0x3C48, {}},
      {"low byte 0x01", 0x3D01, {}},
      {"0x3F00, past line 47", 0x3F00, {}},
      {"0x3EE0: lines 46, 47 only", 0x3EE0, {46, 47}},
      {"0x3BE0: lines 0, 1 only", 0x3BE0, {0, 1}},
      {"0x0000", 0x0000, {}},
      {"0xFFF0", 0xFFF0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RxTable rx{};
    put_reply(rx, 2, c.address);
    AdjImage image;
    place_read_blocks(image, rx);
    for (int n = 0; n < kAdjLines; ++n) {
      const bool expected = std::find(c.lines.begin(), c.lines.end(), n) != c.lines.end();
      EXPECT_EQ(image.filled[n], expected) << n;
    }
  }
  // The placed lines take the reply's bytes in order.
  RxTable rx{};
  put_reply(rx, 2, 0x3EE0);
  AdjImage image;
  place_read_blocks(image, rx);
  EXPECT_EQ(image.lines[46][0], radio_byte(0x3EE0));
  EXPECT_EQ(image.lines[47][15], radio_byte(0x3EFF));
}

TEST(AdjImage, OnlyRowsTwoToThirteenAreTaken) {
  RxTable rx{};
  put_reply(rx, 1, 0x3C00);
  put_reply(rx, 14, 0x3C40);
  AdjImage image;
  place_read_blocks(image, rx);
  // Rows 2..13 hold zeros: each echoes 0x0000 and places nothing.
  for (int n = 0; n < kAdjLines; ++n) EXPECT_FALSE(image.filled[n]) << n;
}

TEST(AdjImage, AWriteSendsLinesZeroToThirtyTwo) {
  AdjImage image;
  for (int n = 0; n < kAdjLines; ++n) image.lines[n].fill(static_cast<uint8_t>(n));
  const Lines lines = write_lines(image);
  ASSERT_EQ(lines.size(), 33u);
  for (int n = 0; n < 33; ++n) EXPECT_EQ(lines[n][15], n);
}

}  // namespace
}  // namespace torven
