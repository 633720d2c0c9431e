/*
 * Tests the tables and texts that Init_Tone_Tables, Init_Model_Tables and Load_Texts put into a
 * ProgramState. The model index and the language flag are inputs taken from that same state, so a
 * test sets them before the call and then compares the filled fields. Tone rows are checked twice,
 * once for exact padding and once for content and order.
 */
#include "shared/tables.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "shared/numbers.h"
#include "shared/protocol_constants.h"

namespace torven {
namespace {

// The padding changes with the row range, not just with the label's length: row 9 has three blanks
// in front of 88.5, row 10 two in front of 91.5. The cases sit on both sides of such changes, and
// the comparison is made without trimming.
TEST(ToneTables, LabelsCarryTheBlanksOfTheirRowRange) {
  ProgramState s;
  Init_Tone_Tables(s);
  const std::pair<int, const char*> cases[] = {
      {0, "ВЫК"},         {1, "   67.0    "}, {9, "   88.5    "}, {10, "  91.5    "},
      {12, "  97.4    "}, {13, "  100.0   "}, {50, "  254.1   "}, {51, "  D023N   "},
      {99, "  D266N   "}, {100, " D271N   "}, {155, " D754N   "}, {156, " D023I   "},
      {260, " D754I   "},
  };
  for (const auto& [row, label] : cases) EXPECT_EQ(s.Tone_Name[row], label) << row;
}

TEST(ToneTables, EveryRowTrimsToItsToneAndNoTwoAlike) {
  // The lists as a user reads them; rows 51..155 and 156..260 pair up by code.
  const char* ctcss =
      "67.0 69.3 71.9 74.4 77.0 79.7 82.5 85.4 88.5 91.5 94.8 97.4 100.0 103.5 107.2 110.9 "
      "114.8 118.8 123.0 127.3 131.8 136.5 141.3 146.2 151.4 156.7 159.8 162.2 165.5 167.9 "
      "171.3 173.8 177.3 179.9 183.5 186.2 189.9 192.8 196.6 199.5 203.5 206.5 210.7 218.1 "
      "225.7 229.1 233.6 241.8 250.3 254.1";
  const char* dcs =
      "023 025 026 031 032 036 043 047 051 053 054 065 071 072 073 074 114 115 116 122 125 "
      "131 132 134 143 145 152 155 156 162 165 172 174 205 212 223 225 226 243 244 245 246 "
      "251 252 255 261 263 265 266 271 274 306 311 315 325 331 332 343 346 351 356 364 365 "
      "371 411 412 413 423 431 432 445 446 452 454 455 462 464 465 466 503 506 516 523 526 "
      "532 546 565 606 612 624 627 631 632 645 654 662 664 703 712 723 731 732 734 743 754";
  std::vector<std::string> expected{"ВЫК"};
  std::istringstream c(ctcss), d(dcs);
  for (std::string t; c >> t;) expected.push_back(t);
  std::vector<std::string> codes;
  for (std::string t; d >> t;) codes.push_back(t);
  for (const char* pol : {"N", "I"}) {
    for (const auto& code : codes) expected.push_back("D" + code + pol);
  }
  // One row for off, 50 tones and twice 105 codes make 261; this guards the lists above before
  // they are used as the reference.
  ASSERT_EQ(expected.size(), 261u);

  ProgramState s;
  Init_Tone_Tables(s);
  std::set<std::string> seen;
  for (int row = 0; row < 261; ++row) {
    EXPECT_EQ(trim(s.Tone_Name[row]), expected[row]) << row;
    // Labels go in with their blanks, so 261 distinct entries mean that a full label identifies
    // one row.
    seen.insert(s.Tone_Name[row]);
  }
  EXPECT_EQ(seen.size(), 261u);
}

TEST(ToneTables, MakerCodeIsTheProgramConstant) {
  ProgramState s;
  Init_Tone_Tables(s);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(s.Maker_Code[i], kMakerCode[i]);
  // The rest of the array past the four constant bytes must be zero.
  for (std::size_t i = 4; i < s.Maker_Code.size(); ++i) EXPECT_EQ(s.Maker_Code[i], 0);
}

TEST(ModelTables, TableAndStartUpLimits) {
  ProgramState s;
  Init_Model_Tables(s);
  // Model_Index is left as a new state has it, and the limits come out as those of row 3.
  EXPECT_EQ(s.Band_Low, 400);
  EXPECT_EQ(s.Band_High, 471);
  const int16_t bands[7][2] = {{136, 175}, {244, 247}, {350, 391}, {400, 471},
                               {450, 521}, {100, 701}, {66, 89}};
  for (int r = 0; r < 7; ++r) {
    EXPECT_EQ(s.Model_Band[r][0], bands[r][0]) << r;
    EXPECT_EQ(s.Model_Band[r][1], bands[r][1]) << r;
  }
  EXPECT_EQ(s.Model_Name[0], "TD46-VHF1");
  EXPECT_EQ(s.Model_Name[6], "TD46-5577");
  // The tables have more rows than models; those past row 6 stay empty and zero.
  EXPECT_EQ(s.Model_Name[7], "");
  EXPECT_EQ(s.Model_Band[10][1], 0);
}

TEST(ModelTables, LimitsFollowTheModelRow) {
  const std::tuple<int16_t, double, double> cases[] = {
      {3, 400, 471}, {5, 100, 701}, {6, 66, 89}, {0, 136, 175}};
  for (const auto& [row, low, high] : cases) {
    ProgramState s;
    s.Model_Index = row;
    Init_Model_Tables(s);
    EXPECT_EQ(s.Band_Low, low) << row;
    EXPECT_EQ(s.Band_High, high) << row;
  }
}

// Rows 7 and 10 exist in the table but hold no model, so taking their zeros as limits would be
// wrong. The band limits set beforehand must survive, while the table itself is still filled.
TEST(ModelTables, AnIndexOutsideTheModelsKeepsTheLimits) {
  for (int16_t row : {int16_t{-1}, int16_t{7}, int16_t{10}, int16_t{32767}}) {
    ProgramState s;
    s.Band_Low = 136;
    s.Band_High = 175;
    s.Model_Index = row;
    Init_Model_Tables(s);
    EXPECT_EQ(s.Band_Low, 136) << row;
    EXPECT_EQ(s.Band_High, 175) << row;
    EXPECT_EQ(s.Model_Band[3][1], 471);
  }
}

// One state goes through Russian, Chinese and Russian again, so a text that a load failed to
// overwrite would show up in the wrong language.
TEST(Texts, SwitchingTheLanguageRefillsEveryText) {
  ProgramState s;
  Load_Texts(s);
  EXPECT_EQ(s.Txt_About_Title, "TORVEN-7");
  EXPECT_EQ(s.Txt_Ok, "Подтв.");
  EXPECT_EQ(s.Txt_About_Maker, "");
  EXPECT_EQ(s.Txt_Func[4], "4.Inspection ");
  EXPECT_EQ(s.Txt_Resp[3], "3.Alert+Transpond");

  // -1 selects Chinese, 0 Russian.
  s.Lang_Chn = -1;
  Load_Texts(s);
  EXPECT_EQ(s.Txt_About_Title, "TORVEN 系列对讲机编程软件");
  EXPECT_EQ(s.Txt_Func[0], "0.通话");
  EXPECT_EQ(s.Txt_Func[8], "8.开机");
  EXPECT_EQ(s.Txt_Resp[3], "3.提醒并回");
  EXPECT_EQ(s.Txt_SysInfo, "系统信息(&S)...");
  EXPECT_FALSE(s.Txt_About_Maker.empty());
  const std::string chinese_warn = s.Txt_About_Warn;

  s.Lang_Chn = 0;
  Load_Texts(s);
  EXPECT_EQ(s.Txt_Func[0], "0.Open Speak");
  EXPECT_EQ(s.Txt_SysInfo, "Информация о сист.(&S)...");
  // Empty in Russian but not in Chinese, so the reload has to clear it.
  EXPECT_EQ(s.Txt_About_Maker, "");
  EXPECT_NE(s.Txt_About_Warn, chinese_warn);
  EXPECT_FALSE(s.Txt_About_Copy.empty());
  // Each entry starts with its own index, which ties the texts to their order.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(s.Txt_Func[i][0], '0' + i);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(s.Txt_Resp[i].substr(0, 2), std::to_string(i) + ".");
}

}  // namespace
}  // namespace torven
