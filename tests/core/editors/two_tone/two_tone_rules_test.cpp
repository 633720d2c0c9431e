/*
 * Checks how text entered for two-tone settings is accepted, corrected or refused, and what is
 * stored from it. Tables of cases run typed text through encode_cell_commit, tone_box_leave and
 * stored_tone, which share the 300 to 3000 range but differ in what a refusal leaves behind. The
 * decode tests take a program state from the fixture, ask for a column's items by its number, and
 * check that a commit accepts an item of that column and otherwise keeps the old text. The last
 * test compares the range message in two languages.
 */
#include "editors/two_tone/two_tone_rules.h"

#include <gtest/gtest.h>

#include "editors/two_tone/two_tone_codec.h"
#include "editors/two_tone/two_tone_texts.h"
#include "two_tone_fixture.h"

namespace torven::two_tone {
namespace {

constexpr double kClk = 0.000434028;
constexpr auto kRange = Message::ToneRange;

// The range is tested before rounding: 299.9 and 3000.4 would round to 300 and 3000, yet both are
// refused. Halves go up, so 1982.5 becomes 1983, unlike in tone_box_leave.
TEST(TwoToneEntryRules, EncodeCellCommit) {
  struct Case {
    const char* name;
    const char* typed;
    const char* cell;  // from the old text " 1000.0"
    // Empty for an accepted tone and also for blank input, which silently puts the old text back;
    // a refusal restores it too, but with the message.
    std::optional<Message> message;
  };
  const Case cases[] = {
      {"a tone", "1981", " 1981.0", std::nullopt},
      {"blanks and decimals", "  1981.0 ", " 1981.0", std::nullopt},
      {"blanks inside the number", "1 9 8 1", " 1981.0", std::nullopt},
      {"a half rounds up", "1981.5", " 1982.0", std::nullopt},
      {"another half rounds up", "1982.5", " 1983.0", std::nullopt},
      {"lowest", "300", " 300.0", std::nullopt},
      {"highest", "3000", " 3000.0", std::nullopt},
      {"half a hertz below the top", "2999.5", " 3000.0", std::nullopt},
      {"trailing letters", "1500Hz", " 1500.0", std::nullopt},
      {"just below the range", "299.9", " 1000.0", kRange},
      {"just above the range", "3000.4", " 1000.0", kRange},
      {"in the overflow region", "20", " 1000.0", kRange},
      {"negative", "-1500", " 1000.0", kRange},
      {"letters only", "abc", " 1000.0", kRange},
      {"far too large", "1e30", " 1000.0", kRange},
      {"empty", "", " 1000.0", std::nullopt},
      {"blanks only", "   ", " 1000.0", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CellCommit r = encode_cell_commit(" 1000.0", c.typed);
    EXPECT_EQ(r.cell, c.cell);
    EXPECT_EQ(r.message, c.message);
  }
}

// Halves go to the even number here, so 1981.5 and 1982.5 both end as 1982. A refusal clears the
// box and asks for the focus back, while blank text stays as it is and raises no message.
TEST(TwoToneEntryRules, ToneBoxLeave) {
  struct Case {
    const char* name;
    const char* text;
    const char* after;
    bool refused;
  };
  const Case cases[] = {
      {"a tone", "1981", " 1981.0", false},
      {"a half to even, up", "1981.5", " 1982.0", false},
      {"a half to even, down", "1982.5", " 1982.0", false},
      {"lowest", "300", " 300.0", false},
      {"highest", "3000.0", " 3000.0", false},
      {"a shown read tone above the range", "4660.0", "", true},
      {"a shown read tone in the overflow region", "20.0", "", true},
      {"letters", "tone", "", true},
      {"just above", "3000.4", "", true},
      {"empty", "", "", false},
      {"blanks", "  ", "  ", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const BoxLeave r = tone_box_leave(c.text);
    EXPECT_EQ(r.text, c.after);
    EXPECT_EQ(r.message.has_value(), c.refused);
    EXPECT_EQ(r.refocus, c.refused);
  }
}

TEST(TwoToneEntryRules, OnlyToneRangeBoxesStoreWords) {
  struct Case {
    const char* text;
    std::optional<uint16_t> hz;
    // The expected periods equal 1000 / (hz * kClk) to the nearest whole number: 1981 gives
    // 1163.05, so 1163. For 300 the quotient is about 7679.996, so cutting off the fraction would
    // give 7679 instead of 7680.
    std::optional<uint16_t> period;
  };
  const Case cases[] = {
      {" 1981.0", 1981, 1163}, {"300.0", 300, 7680}, {"3000.0", 3000, 768},
      {"20.0", {}, {}},        {"1.0", {}, {}},      {"4660.0", {}, {}},
      {"32767.0", {}, {}},     {"", {}, {}},         {"   ", {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto t = stored_tone(c.text, kClk);
    ASSERT_EQ(t.has_value(), c.hz.has_value());
    if (!t) continue;
    EXPECT_EQ(t->hz, *c.hz);
    EXPECT_EQ(t->period, *c.period);
  }
}

TEST(TwoToneEntryRules, DecodeListsAndPreselection) {
  const ProgramState s = test::two_tone_state(0);
  for (int d = 0; d < kDecoders; ++d) {
    SCOPED_TRACE(d);
    // Each decoder owns three columns after column 0: pair, response, alert. Decoder 1 has columns
    // 4, 5 and 6.
    const auto pairs = decode_items(s, 3 * d + 1);
    ASSERT_EQ(pairs.size(), 12u);
    EXPECT_EQ(pairs[decode_preselected(3 * d + 1)], "A-B");
    const auto resp = decode_items(s, 3 * d + 2);
    ASSERT_EQ(resp.size(), 4u);
    EXPECT_EQ(resp[decode_preselected(3 * d + 2)], "2.Transpond");
    const auto alerts = decode_items(s, 3 * d + 3);
    ASSERT_EQ(alerts.size(), 16u);
    EXPECT_EQ(alerts.front(), "1");
    EXPECT_EQ(alerts.back(), "16");
    EXPECT_EQ(alerts[decode_preselected(3 * d + 3)], "1");
  }
  EXPECT_TRUE(decode_items(s, 0).empty());
  EXPECT_TRUE(decode_items(s, 13).empty());
}

TEST(TwoToneEntryRules, DecodeCommitTakesOnlyItemsOfItsColumn) {
  const ProgramState s = test::two_tone_state(0);
  EXPECT_EQ(decode_cell_commit(s, 4, "A-B", "D-C"), "D-C");
  // "16" is an alert item, valid in column 6 but not in the pair column 4, so the old text stays.
  EXPECT_EQ(decode_cell_commit(s, 4, "A-B", "16"), "A-B");
  EXPECT_EQ(decode_cell_commit(s, 5, "", "3.Alert+Transpond"), "3.Alert+Transpond");
  EXPECT_EQ(decode_cell_commit(s, 6, "2", "17"), "2");
  EXPECT_EQ(decode_cell_commit(s, 6, "2", ""), "2");

  // Response and alert columns are orphaned when the pair text is blank, a single space included;
  // column 1 holds the pair itself, so it never depends on one here.
  EXPECT_TRUE(orphan_cell(2, ""));
  EXPECT_TRUE(orphan_cell(12, " "));
  EXPECT_FALSE(orphan_cell(1, ""));
  EXPECT_FALSE(orphan_cell(3, "A-B"));
}

TEST(TwoToneEntryRules, ToneMessageInBothLanguages) {
  const BoxText& box = message_box(Message::ToneRange);
  EXPECT_EQ(box.text.pick(-1), "频率范围在 300.0 HZ - 3000.0 HZ 之间  ！");
  EXPECT_EQ(box.title.pick(-1), "操作提示");
  // "дo" with a Latin o, and a double quote closing the title, as the radio's users know them.
  EXPECT_EQ(box.text.pick(0), "Част.Диапаз. от 300Hz д\x6f 3000Hz");
  EXPECT_EQ(box.title.pick(0), "Подтв.Операции\"");
}

}  // namespace
}  // namespace torven::two_tone
