/*
 * Holds the editing rules of the FM table and the band boxes to worked examples, with no window or
 * radio involved. Typed text goes into a rule, and the text to keep comes back with an optional
 * message code, which message_box turns into a text and title in two languages. The last test
 * leaves editing and checks how computed addresses are redirected before an exchange.
 */
#include "editors/fm/fm_rules.h"

#include <gtest/gtest.h>

#include "editors/fm/fm_profile.h"
#include "editors/fm/fm_texts.h"

namespace torven::fm {
namespace {

TEST(FmRules, TypedFrequenciesBecomeTheirCanonicalTextOrAreRefused) {
  const struct {
    const char* typed;
    std::optional<std::string> cell;
  } cases[] = {
      {"95", "95.00000"},           {"95.", "95.00000"},  // no "95.0" grown past eight characters
      {"108", "108.00000"},         {"87", "87.00000"},
      {"88.9", "88.90000"},         {"100.7", "100.70000"},
      {"8 8.9", "88.90000"},  // the value read, not the characters sliced
      {" 88.9 ", "88.90000"},       {"088.9", "88.90000"},
      {"105.123456", "105.12345"},  // cut, not rounded
      {"107.999999", "107.99999"},  {"88.123449999", "88.12344"},
      {"99.99999", "99.99999"},     {"99.999999", "99.99999"},
      {"1e2", "100.00000"},         {"95.5MHz", "95.50000"},
      {"86.9", std::nullopt},       {"108.5", std::nullopt},
      {"108.000001", std::nullopt}, {"abc", std::nullopt},
      {"", std::nullopt},           {"-95", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(canonical_freq(c.typed), c.cell);
  }
}

TEST(FmRules, AFrequencyCommitAcceptsResetsOrEmptiesTheRow) {
  const FmRow row{"90.40000", "CCTV1"};
  auto in_range = commit_cell(row, col::kFreq, "8 8.9");
  EXPECT_EQ(in_range.row, (FmRow{"88.90000", "CCTV1"}));
  EXPECT_FALSE(in_range.message);

  // Out-of-range and unreadable text end alike: the cell drops to the low limit 87.00000, not back
  // to 90.40000, and the name stays.
  for (const char* typed : {"86.9", "108.5", "x"}) {
    SCOPED_TRACE(typed);
    auto out = commit_cell(row, col::kFreq, typed);
    EXPECT_EQ(out.message, FmMessage::FreqRange);
    EXPECT_EQ(out.row, (FmRow{"87.00000", "CCTV1"}));
  }

  auto blank = commit_cell(row, col::kFreq, "   ");
  EXPECT_EQ(blank.row, FmRow{});  // no name without a frequency
  EXPECT_FALSE(blank.message);
}

// A name holds six characters, counted as characters and not bytes: the five Cyrillic letters take
// ten bytes in UTF-8 and pass uncut. The length message does not depend on a frequency, so a
// seven-letter name in an empty row brings it and still leaves the name empty.
TEST(FmRules, ANameCommitTrimsCutsAndUpperCases) {
  const struct {
    const char* what;
    FmRow row;
    const char* typed;
    const char* name;
    bool message;
  } cases[] = {
      {"short", {"88.90000", ""}, "  fm1 ", "FM1", false},
      {"six", {"88.90000", ""}, "abcdef", "ABCDEF", false},
      {"seven", {"88.90000", ""}, "abcdefg", "ABCDEF", true},
      {"cyrillic", {"88.90000", ""}, "радио", "РАДИО", false},
      {"no frequency", {"", ""}, "news", "", false},
      {"long without frequency", {"", ""}, "abcdefg", "", true},
      {"emptied", {"88.90000", "OLD"}, "", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto out = commit_cell(c.row, col::kName, c.typed);
    EXPECT_EQ(out.row.name, c.name);
    EXPECT_EQ(out.row.freq, c.row.freq);
    EXPECT_EQ(out.message, c.message ? std::optional(FmMessage::NameLength) : std::nullopt);
  }
  // Column 0 takes no edits: the row comes back unchanged although 99 would be a valid frequency.
  EXPECT_EQ(commit_cell({"88.90000", "A"}, 0, "99").row, (FmRow{"88.90000", "A"}));
}

// The limit is nine characters after trimming, the length of 400.00000. Nine two-byte letters
// pass, so the check neither counts bytes nor asks for a number.
TEST(FmRules, BandBoxLengthCheckCountsCharactersOfTheTrimmedText) {
  EXPECT_FALSE(band_length_check(BandBox::A_Low, "400.00000"));
  EXPECT_FALSE(band_length_check(BandBox::A_Low, "  400.00000  "));
  EXPECT_EQ(band_length_check(BandBox::A_High, "400.000001"), FmMessage::BandALength);
  EXPECT_EQ(band_length_check(BandBox::B_Low, "136.000000"), FmMessage::BandBLength);
  EXPECT_EQ(band_length_check(BandBox::B_High, "ччччччччч1"), FmMessage::BandBLength);
  EXPECT_FALSE(band_length_check(BandBox::B_High, "ччччччччч"));
}

// The range is tested on the typed value before it is rounded to whole MHz: 470.4 would round to
// 470 yet is refused. The range also comes before the comparison with the other box, so 471
// against 470 reports LowARange and not LowerAboveUpper. A refused box returns to its own band
// limit, not to the other box's value.
TEST(FmRules, BandBoxesLeaveWithinTheirBandAndInOrder) {
  const BandLimits limits{400, 470, 136, 174};
  const struct {
    const char* what;
    BandBox box;
    const char* text;
    const char* other;
    const char* result;
    std::optional<FmMessage> message;
  } cases[] = {
      {"below A", BandBox::A_Low, "399", "470", "400.00000", FmMessage::LowARange},
      {"rounds down", BandBox::A_Low, "400.4", "470", "400.00000", std::nullopt},
      {"halves to even", BandBox::A_Low, "401.5", "470", "402.00000", std::nullopt},
      {"above A (low box)", BandBox::A_Low, "471", "470", "400.00000", FmMessage::LowARange},
      {"low above high", BandBox::A_Low, "430", "420", "400.00000", FmMessage::LowerAboveUpper},
      {"equal passes", BandBox::A_Low, "420", "420", "420.00000", std::nullopt},
      {"above A", BandBox::A_High, "470.4", "400", "470.00000", FmMessage::HighARange},
      {"high below low", BandBox::A_High, "410", "420", "470.00000", FmMessage::UpperBelowLower},
      {"B in range", BandBox::B_Low, "140", "174", "140.00000", std::nullopt},
      {"below B", BandBox::B_Low, "100", "174", "136.00000", FmMessage::LowBRange},
      {"above B", BandBox::B_High, "175", "136", "174.00000", FmMessage::HighBRange},
      {"empty", BandBox::B_High, "", "136", "174.00000", FmMessage::HighBRange},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const BoxCheck out = band_leave_check(c.box, c.text, c.other, limits);
    EXPECT_EQ(out.text, c.result);
    EXPECT_EQ(out.message, c.message);
  }
}

// The state keeps each upper end one above the last usable MHz, so 471 becomes 470 and 175 becomes
// 174; the lower ends are taken as they are.
TEST(FmRules, BandLimitsAreTheRadiosOwnUpperLimits) {
  ProgramState s;
  s.BandA_Low = 400;
  s.BandA_High = 471;
  s.BandB_Low = 136;
  s.BandB_High = 175;
  const BandLimits limits = band_limits(s);
  EXPECT_EQ(high_limit(limits, BandBox::A_High), 470);
  EXPECT_EQ(low_limit(limits, BandBox::B_High), 136);
  EXPECT_EQ(high_limit(limits, BandBox::B_Low), 174);
}

TEST(FmRules, TheLengthMessagesNameTheBandLimits) {
  const BandLimits limits{400, 470, 136, 174};
  const BoxText a = message_box(FmMessage::BandALength, limits);
  EXPECT_EQ(a.text.chn, "A 段频率的有效范围从 400.00000MHZ 到 470.00000MГц   ");
  EXPECT_EQ(a.text.rus,
            "Доступный диапазон частот группы A начинается с400.00000MГц до 470.00000MГц   ");
  EXPECT_EQ(a.title.rus, "Подтв.операции");
  const BoxText b = message_box(FmMessage::BandBLength, limits);
  EXPECT_EQ(b.text.chn, "B 段频率的有效范围从 136.00000MHZ 到 174.00000MГц   ");
  EXPECT_EQ(b.text.rus,
            "Допустимый диапазон частот группы В должен быть от136.00000MГц до 174.00000MГц   ");
}

TEST(FmRules, EveryMessageHasBothLanguagesAndItsTitle) {
  const BandLimits limits{400, 470, 136, 174};
  // The loop ends at BandBLength, so a message added after it is covered only once this bound
  // moves.
  for (int m = 0; m <= static_cast<int>(FmMessage::BandBLength); ++m) {
    SCOPED_TRACE(m);
    const BoxText box = message_box(static_cast<FmMessage>(m), limits);
    EXPECT_FALSE(box.text.chn.empty());
    EXPECT_FALSE(box.text.rus.empty());
    EXPECT_EQ(box.title.chn, "操作提示");
    EXPECT_EQ(box.title.rus, static_cast<FmMessage>(m) == FmMessage::NameLength ? "Подтв.Операции"
                                                                                : "Подтв.операции");
  }
  EXPECT_EQ(message_box(FmMessage::FreqRange, limits).text.rus,
            "Частота приёмника за пределами диапаз");
}

// The fifth read, 0x3000 + 64 * 4, and the seventeenth line, 0x3000 + 16 * 16, both compute to
// 0x3100 and go to 0x3F80 instead.
TEST(FmExchange, OnlyTheAddressAfterThePresetsMovesToTheBandBlock) {
  std::vector<uint16_t> reads, writes;
  for (int k = 0; k < kReadBlocks; ++k) {
    reads.push_back(
        Address_Override(static_cast<uint16_t>(kBaseAddress + 64 * k), Direction::Read));
  }
  for (int n = 0; n < kWriteLines; ++n) {
    writes.push_back(
        Address_Override(static_cast<uint16_t>(kBaseAddress + 16 * n), Direction::Write));
  }
  EXPECT_EQ(reads, (std::vector<uint16_t>{0x3000, 0x3040, 0x3080, 0x30C0, 0x3F80}));
  EXPECT_EQ(writes.back(), 0x3F80);
  for (int n = 0; n < 16; ++n) EXPECT_EQ(writes[n], 0x3000 + 16 * n);
  EXPECT_EQ(Address_Override(0x3110, Direction::Write), 0x3110);
}

}  // namespace
}  // namespace torven::fm
