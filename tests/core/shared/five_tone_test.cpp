/*
 * Checks the five-tone tables and the text helpers around them. The table tests share a fixture
 * that fills a fresh state before each test, then read frequencies, timer counts and labels by
 * standard and digit. The remaining tests cover name lookup, function names that depend on the
 * loaded language, and frequency formatting.
 */
#include "shared/five_tone.h"

#include <gtest/gtest.h>

#include "shared/tables.h"

namespace torven {
namespace {

class StdTables : public ::testing::Test {
 protected:
  void SetUp() override { Init_Std_Tables(s); }
  // Values are stored as separate low and high bytes: 2400 Hz is 96 + 256 * 9.
  int freq(int k, int d) const { return s.Std_Freq_L[k][d] + 256 * s.Std_Freq_H[k][d]; }
  int count(int k, int d) const { return s.Std_Cnt_L[k][d] + 256 * s.Std_Cnt_H[k][d]; }
  ProgramState s;
};

TEST_F(StdTables, FrequencyAndTruncatedCount) {
  struct Case {
    int std, digit, hz, count;
  };
  // The count comes from the exact frequency, and only the results are truncated. Count times
  // frequency stays near 2.3 million, so MODAT 0 gives 3504 from 657.5 Hz, where the stored 657
  // would give 3506. An unused tone has count 0.
  const Case cases[] = {
      {3, 0, 2400, 959},   // ZVEI1 0
      {3, 8, 2000, 1151},  // ZVEI1 8
      {0, 0, 1981, 1163},  // CCIR1 0
      {10, 0, 600, 3839},  // EIA 0
      {14, 0, 657, 3504},  // MODAT 0, 657.5 Hz
      {11, 0, 979, 2351},  // EURO 0, 979.8 Hz
      {14, 10, 0, 0},      // MODAT A unused
      {2, 15, 0, 0},       // PCCIR F unused
  };
  for (const auto& c : cases) {
    EXPECT_EQ(freq(c.std, c.digit), c.hz) << c.std << "/" << c.digit;
    EXPECT_EQ(count(c.std, c.digit), c.count) << c.std << "/" << c.digit;
  }
  EXPECT_EQ(s.Std_Freq_L[3][0], 96);
  EXPECT_EQ(s.Std_Freq_H[3][0], 9);
  EXPECT_EQ(s.Std_Cnt_L[3][0], 191);
  EXPECT_EQ(s.Std_Cnt_H[3][0], 3);
}

TEST_F(StdTables, LabelsAreElevenCharacters) {
  EXPECT_EQ(s.Std_Tone_Name[0][0], "   1981.0  ");
  EXPECT_EQ(s.Std_Tone_Name[0][11], "   930.0   ");
  EXPECT_EQ(s.Std_Tone_Name[14][10], "   0.0     ");
  EXPECT_EQ(s.Std_Tone_Name[11][14], "   1062.9  ");
  for (int k = 0; k < 15; ++k) {
    for (int d = 0; d < 16; ++d) EXPECT_EQ(s.Std_Tone_Name[k][d].size(), 11u);
  }
  for (int d = 0; d < 16; ++d) {  // standard 15 stays empty
    EXPECT_EQ(s.Std_Tone_Name[15][d], "");
    EXPECT_EQ(s.Std_Cnt_L[15][d], 0);
  }
}

TEST(StdNames, IndexTrimsTheCallersTextAndMatchesExactly) {
  const std::tuple<const char*, int, const char*> cases[] = {
      {" ZVEI1 ", 3, "ZVEI1"}, {"zvei1", 255, "zvei1"},  {"", 255, ""},
      {"PDZVEI", 8, "PDZVEI"}, {"  MODAT", 14, "MODAT"}, {"ZVEI", 255, "ZVEI"},
  };
  for (const auto& [text, index, after] : cases) {
    // Std_Index trims its argument in place, so it needs a string of its own; 255 means no match.
    std::string name = text;
    EXPECT_EQ(Std_Index(name), index) << text;
    EXPECT_EQ(name, after);
  }
  for (int k = 0; k < 15; ++k) {
    std::string name = Std_Name(k);
    EXPECT_EQ(Std_Index(name), k);
  }
  EXPECT_EQ(Std_Name(14), "MODAT");
  EXPECT_EQ(Std_Name(15), "");
  EXPECT_EQ(Std_Name(-1), "");
}

TEST(FuncNames, FollowTheLanguage) {
  ProgramState s;
  Load_Texts(s);
  EXPECT_EQ(Func_Name(s, 4), "4.Inspection ");
  EXPECT_EQ(Func_Name(s, 9), "");
  EXPECT_EQ(Func_Name(s, -1), "");
  // Set the language before loading: the texts are loaded again for the change to show.
  s.Lang_Chn = -1;
  Load_Texts(s);
  EXPECT_EQ(Func_Name(s, 0), "0.通话");
}

// Blanks inside the number are skipped, text without a number gives 0, and results are clamped to
// the signed 16-bit range. Halves go to the even neighbour: 136.5 gives 136, 137.5 gives 138.
TEST(FmtFreq5, WholeNumberHalvesToEvenFiveZeros) {
  const std::pair<const char*, const char*> cases[] = {
      {"136", "136.00000"},   {"", "0.00000"},          {"-5", "-5.00000"},
      {"136.5", "136.00000"}, {"137.5", "138.00000"},   {"145.4", "145.00000"},
      {"145.6", "146.00000"}, {"087", "87.00000"},      {"400.4", "400.00000"},
      {"401.5", "402.00000"}, {" 4 7 0", "470.00000"},  {"abc", "0.00000"},
      {"-0.4", "0.00000"},    {"99999", "32767.00000"}, {"-1e300", "-32768.00000"},
  };
  for (const auto& [text, out] : cases) EXPECT_EQ(Fmt_Freq5(text, 0), out) << text;
}

}  // namespace
}  // namespace torven
