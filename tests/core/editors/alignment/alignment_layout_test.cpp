/*
 * Checks the frequency points spread across a band, the column headers made from them, and the
 * exact wording of the alignment window's texts. freq_points takes the low limit and the reported
 * high limit plus 1, and returns a step with the list of MHz values. point_columns and
 * column_headers then size the grid from that list, with 16 point columns as the minimum. The text
 * checks compare whole strings, so blanks and look-alike characters count.
 */
#include "editors/alignment/alignment_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "editors/alignment/alignment_exchange.h"
#include "editors/alignment/alignment_profile.h"
#include "editors/alignment/alignment_texts.h"

namespace torven {
namespace {

TEST(AdjPoints, SpreadAcrossBandAFromTheIdentifiedLimits) {
  struct Case {
    const char* name;
    double low, high;  // high: the reported upper limit plus 1
    int step, count, first, last;
  };
  // The count is the whole number of steps in the span, plus one. For 400-470 the span is 71 and
  // the step 5: 14 steps, 15 points, the last at 400 + 14 * 5 = 470. As the high value is the
  // limit plus 1, a step of 1 can end one above the reported limit, as 400-416 does at 417.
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

TEST(AdjPoints, NoBandGivesNoPoints) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // Equal limits are no band here, while 400 to 401 above is one with two points. NaN needs its
  // own case because every ordered comparison with it is false, so a lone check for high <= low
  // would let it through.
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
  for (int low = 0; low <= 999; low += 7) {
    // high runs to 1000 because it is the limit plus 1, and three digits end at 999.
    for (int high = low + 1; high <= 1000; ++high) {
      const FreqPoints p = freq_points(low, high);
      ASSERT_GE(p.count(), 1) << low << " " << high;
      ASSERT_LE(p.count(), kAdjMaxPoints) << low << " " << high;
      ASSERT_LE(p.mhz.back(), high);
      // The walk stops at the first point above the high limit, as the count formula says.
      ASSERT_EQ(p.count(), static_cast<int>((high - low) / p.step) + 1) << low << " " << high;
    }
  }
}

TEST(AdjPoints, HeadersFollowThePointsInForce) {
  // Language 0 selects the rus texts and -1 the chn ones.
  for (int lang : {0, -1}) {  // the same in both languages
    const auto h15 = column_headers(freq_points(400, 471), lang);
    ASSERT_EQ(h15.size(), 17u);
    EXPECT_EQ(h15[0], "   调    试   项    目   ");
    EXPECT_EQ(h15[1], "400MГц");
    EXPECT_EQ(h15[15], "470MГц");
    EXPECT_EQ(h15[16], "");  // a 16th column without a point
  }

  // More than 16 points widen the grid: 18 points and the item column make 19 headers.
  const auto h18 = column_headers(freq_points(400, 417), 0);
  ASSERT_EQ(h18.size(), 19u);
  EXPECT_EQ(h18[18], "417MГц");

  const auto none = column_headers(freq_points(0, 0), 0);
  ASSERT_EQ(none.size(), 17u);
  // Starts at 1 because element 0 is the heading of the item column, which stays even without
  // points.
  for (std::size_t k = 1; k < none.size(); ++k) EXPECT_EQ(none[k], "");
  // Latin M, then Cyrillic Ge and tse.
  EXPECT_EQ(point_header(66, 0), "66M\xD0\x93\xD1\x86");
}

TEST(AdjTexts, BlanksAndCharactersAsShown) {
  using namespace adj_texts;
  ProgramState state;
  AdjForm form(state, {});
  const RxTable rx{};
  // The explicit return type keeps the lambda returning a reference; without it the lambda would
  // return a copy of rx.
  const LinkTexts link = make_adj_profile(form, [&rx]() -> const RxTable& { return rx; }).texts;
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
  EXPECT_EQ(link.read_progress.with(0, 3), std::string(8, ' ') + "3" + std::string(11, ' '));
  EXPECT_EQ(link.write_progress.with(-1, 0), "正在写入  0  数据块");
  // The next two texts differ only in the blank before the last comma, and the titles further down
  // in the capital letter of the second word.
  EXPECT_EQ(kFrameTexts.busy_close.text.rus, "Read-write operating，don't close the window. ,");
  EXPECT_EQ(kFrameTexts.busy_close_frame->text.rus,
            "Read-write operating，don't close the window.,");
  EXPECT_EQ(link.read_done_box.title.rus, "Подтв.Операции");
  EXPECT_EQ(kWriteDone.title.rus, "Подтв.Операции");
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

}  // namespace
}  // namespace torven
