/*
 * Checks the pure parts of the alignment editor: the frequency points derived from a band, the
 * fixed texts, and the move from received blocks to alignment lines and on to the lines a write
 * sends. The image tests build a receive table with the fixture's replies, place it into an empty
 * image and compare each line with the address pattern it should hold. A reply's echoed address
 * decides its place, so the tests vary address and table row separately.
 */
#include "editors/alignment/alignment_codec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "alignment_fixture.h"
#include "editors/alignment/alignment_profile.h"
#include "editors/alignment/alignment_texts.h"

namespace torven {

using namespace torven::alignment;
namespace {

// The steps in this table fit floor((high - low) / 16 + 0.9), held at 1. For 400 to 471 that is
// 4.44 + 0.9 = 5.34, so step 5, and 71 / 5 gives 14 steps and 15 points. For 400 to 417 it is
// 1.96, so step 1 and 18 points, more than the 16 values a radio line carries.
TEST(AdjPoints, SpreadAcrossBandAFromTheIdentifiedLimits) {
  struct Case {
    const char* name;
    double low, high;  // high: the reported upper limit plus 1
    int step, count, first, last;
  };
  const Case cases[] = {
      {"400-470", 400, 471, 5, 15, 400, 470},
      {"136-175", 136, 176, 3, 14, 136, 175},
      {"100-701", 100, 702, 38, 16, 100, 670},
      {"244-247", 244, 248, 1, 5, 244, 248},
      {"66-89", 66, 90, 2, 13, 66, 90},
      {"400-416", 400, 417, 1, 18, 400, 417},
      {"400-432", 400, 433, 2, 17, 400, 432},
      {"0-998", 0, 999, 63, 16, 0, 945},
      // A span under 1.6 MHz gives step 0: held at 1.
      {"400-400", 400, 401, 1, 2, 400, 401},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FreqPoints p = freq_points(c.low, c.high);
    EXPECT_EQ(p.step, c.step);
    ASSERT_EQ(p.count(), c.count);
    EXPECT_EQ(p.mhz.front(), c.first);
    EXPECT_EQ(p.mhz.back(), c.last);
    for (int k = 1; k < p.count(); ++k) EXPECT_EQ(p.mhz[k] - p.mhz[k - 1], c.step);
    EXPECT_LE(p.count(), kAdjMaxPoints);
  }
}

// Covers an empty or reversed band, values that are not finite, a negative limit, and a limit that
// is finite but far too large. With no points the grid still gets 16 columns, so its layout does
// not collapse.
TEST(AdjPoints, NoBandGivesNoPoints) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const std::pair<double, double> bands[] = {{0, 0},     {400, 400}, {470, 400}, {nan, 471},
                                             {400, inf}, {-5, 10},   {400, 1e9}};
  for (auto [low, high] : bands) {
    SCOPED_TRACE(testing::Message() << low << " " << high);
    const FreqPoints p = freq_points(low, high);
    EXPECT_TRUE(p.empty());
    EXPECT_EQ(p.step, 0);
    EXPECT_EQ(point_columns(p), 16);
  }
}

TEST(AdjPoints, EveryBandTheDigitsCanGiveEndsWithinEighteenPoints) {
  // Steps of 7 in the low limit keep the run short, while every high limit above it is tried. 1000
  // is the top because the high limit is the reported one plus 1.
  for (int low = 0; low <= 999; low += 7) {
    for (int high = low + 1; high <= 1000; ++high) {
      const FreqPoints p = freq_points(low, high);
      ASSERT_GE(p.count(), 1) << low << " " << high;
      ASSERT_LE(p.count(), kAdjMaxPoints) << low << " " << high;
      // A point may equal the high limit but not pass it.
      ASSERT_LE(p.mhz.back(), high);
      // The walk stops at the first point above the high limit, as the count formula says.
      ASSERT_EQ(p.count(), static_cast<int>((high - low) / p.step) + 1) << low << " " << high;
    }
  }
}

TEST(AdjPoints, HeadersFollowThePointsInForce) {
  for (int lang : {0, -1}) {  // the same in both languages
    // Entry 0 heads the item column, so point k has its header at index k. The size is 17 for up
    // to 16 points and grows beyond that, to 19 for 18 points.
    const auto h15 = column_headers(freq_points(400, 471), lang);
    ASSERT_EQ(h15.size(), 17u);
    EXPECT_EQ(h15[0], "   调    试   项    目   ");
    EXPECT_EQ(h15[1], "400MГц");
    EXPECT_EQ(h15[15], "470MГц");
    EXPECT_EQ(h15[16], "");  // a 16th column without a point
  }

  const auto h18 = column_headers(freq_points(400, 417), 0);
  ASSERT_EQ(h18.size(), 19u);
  EXPECT_EQ(h18[18], "417MГц");

  const auto none = column_headers(freq_points(0, 0), 0);
  ASSERT_EQ(none.size(), 17u);
  for (std::size_t k = 1; k < none.size(); ++k) EXPECT_EQ(none[k], "");
  // Latin M, then Cyrillic Ge and tse.
  EXPECT_EQ(point_header(66, 0), "66M\xD0\x93\xD1\x86");
}

// The blanks, stops and capitals are part of the expected texts, so tidying a string breaks this
// test.
TEST(AdjTexts, BlanksAndCharactersAsShown) {
  using namespace alignment::texts;
  ProgramState state;
  AlignmentForm form(state, {});
  const RxTable rx{};
  // The link texts come out of a whole profile, so the form and the zeroed table exist just to
  // build one. The explicit return type makes the lambda hand out rx itself, where a deduced one
  // would return a copy.
  const LinkTexts link =
      make_alignment_profile(form, [&rx]() -> const RxTable& { return rx; }).texts;
  for (int i = 0; i < 10; ++i) {
    const std::string label = kItemLabels[i].rus;
    EXPECT_TRUE(label.starts_with("发射功率 ")) << i;
    EXPECT_EQ(label.back(), ' ') << i;
  }
  EXPECT_EQ(kItemLabels[9].rus, "发射功率 10 ");
  EXPECT_EQ(kItemLabels[12].rus, " 窄带调制输出");
  EXPECT_EQ(kItemLabels[21].rus, "窄带接收电调");
  EXPECT_EQ(kFrameTexts.buttons[0].rus, "读  取");
  EXPECT_EQ(kFrameTexts.busy.text.rus, std::string(38, ' ') + ".");
  EXPECT_EQ(kSaving.rus, std::string(25, ' ') + "параметр....");
  // The first argument picks the language, -1 for Chinese and 0 for the other, and the second is
  // the number put into the text.
  EXPECT_EQ(link.read_progress.with(0, 3), std::string(8, ' ') + "3" + std::string(11, ' '));
  EXPECT_EQ(link.write_progress.with(-1, 0), "正在写入  0  数据块");
  EXPECT_EQ(kFrameTexts.busy_close.text.rus, "Read-write operating，don't close the window. ,");
  // Differs from the text above by the blank before the last comma.
  EXPECT_EQ(kFrameTexts.busy_close_frame->text.rus,
            "Read-write operating，don't close the window.,");
  EXPECT_EQ(link.read_done_box.title.rus, "Подтв.Операции");
  EXPECT_EQ(kWriteDone.title.rus, "Подтв.Операции");
  // This title has a small letter after the stop where the two above have a capital.
  EXPECT_EQ(kSaved.title.rus, "Подтв.операции");
  // Every refusal speaks both languages.
  for (AdjMessage m :
       {AdjMessage::NoPoints, AdjMessage::FirstCellBlank, AdjMessage::FirstColumnBlank,
        AdjMessage::CellValue, AdjMessage::NotFilled}) {
    EXPECT_FALSE(adj_message_box(m).text.chn.empty());
    EXPECT_FALSE(adj_message_box(m).text.rus.empty());
  }
  EXPECT_EQ(adj_message_box(AdjMessage::FirstCellBlank).text.chn, "待写调整参数不可为空 ！");
}

using test::adj::put_reply;
using test::adj::radio_byte;
using test::adj::read_table;

void expect_line_from_radio(const AdjImage& image, int line) {
  SCOPED_TRACE(testing::Message() << "line " << line);
  ASSERT_TRUE(image.filled[line]);
  for (int j = 0; j < 16; ++j) EXPECT_EQ(image.lines[line][j], radio_byte(0x3C00 + 16 * line + j));
}

// Twelve blocks of 64 bytes make 768 bytes, which is exactly 48 lines of 16.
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
  // A fixed seed makes a failing order come back on the next run.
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
  // Each line is filled with its own number, so a shifted or swapped line shows in the result.
  for (int n = 0; n < kAdjLines; ++n) image.lines[n].fill(static_cast<uint8_t>(n));
  const Lines lines = write_lines(image);
  ASSERT_EQ(lines.size(), 33u);
  for (int n = 0; n < 33; ++n) EXPECT_EQ(lines[n][15], n);
}

}  // namespace
}  // namespace torven
