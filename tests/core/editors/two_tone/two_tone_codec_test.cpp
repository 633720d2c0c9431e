#include "editors/two_tone/two_tone_codec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "two_tone_fixture.h"

namespace torven::two_tone {
namespace {

// Length of one tick in milliseconds: 1000 Hz lasts 1 ms, and 1 / 0.000434028 gives about 2304
// ticks.
constexpr double kClk = 0.000434028;

// Halves go up, not to the even neighbour: 1982.5 gives 1983. The range is tested after rounding,
// so 65535.49 still fits while 65535.5 becomes 65536 and has no word; likewise -0.5 rounds to 0
// but -0.6 to -1.
TEST(TwoToneWords, HzWordRoundsHalfUpAndFitsSixteenBits) {
  struct Case {
    const char* name;
    double hz;
    std::optional<uint16_t> word;
  };
  const Case cases[] = {
      {"1981 Hz", 1981, 0x07BD},
      {"lowest tone", 300, 300},
      {"highest tone", 3000, 3000},
      {"half rounds up", 1981.5, 1982},
      {"half rounds up again", 1982.5, 1983},
      {"just below a half", 1982.49, 1982},
      {"zero", 0, 0},
      {"largest word", 65535.49, 65535},
      {"rounds past 16 bits", 65535.5, std::nullopt},
      {"far above", 1e12, std::nullopt},
      {"rounds to zero from below", -0.5, 0},
      {"negative", -0.6, std::nullopt},
      {"not a number", std::numeric_limits<double>::quiet_NaN(), std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Two_Hz_Word(c.hz), c.word);
  }
  // Words are stored low byte first: 1981 is 0x07BD, so BD comes before 07.
  Line line{};
  put_word(line, 8, *Two_Hz_Word(1981));
  EXPECT_EQ(line[8], 0xBD);
  EXPECT_EQ(line[9], 0x07);
  EXPECT_EQ(word_at(line, 8), 1981);
}

// The period is 1000 / (hz * clock) rounded to the nearest tick, which grows as the tone falls. At
// 35.16 Hz it is 65529 and fits; at 35.15 Hz it is about 65548, past 16 bits, and there is no
// word. Zero, negative and vanishingly small tones, and a zero clock, have none either.
TEST(TwoToneWords, PeriodWordAtExamplesLimitsAndOverflowRegion) {
  struct Case {
    const char* name;
    double hz;
    std::optional<uint16_t> period;
  };
  const Case cases[] = {
      {"1000 Hz", 1000, 2304},
      {"1981 Hz", 1981, 1163},
      {"3000 Hz, the highest tone", 3000, 768},
      {"300 Hz, the lowest tone", 300, 7680},
      {"default 1124", 1124, 2050},
      {"default 1197", 1197, 1925},
      {"default 1275", 1275, 1807},
      {"default 1358", 1358, 1697},
      {"default 1446", 1446, 1593},
      {"default 1540", 1540, 1496},
      {"default 1640", 1640, 1405},
      {"default 2200", 2200, 1047},
      {"default 970", 970, 2375},
      {"default 1060", 1060, 2174},
      {"default 1160", 1160, 1986},
      {"default 1400", 1400, 1646},
      {"default 1530", 1530, 1506},
      {"default 1670", 1670, 1380},
      {"default 1830", 1830, 1259},
      {"36 Hz still fits", 36, 64000},
      {"35.16 Hz still fits", 35.16, 65529},
      {"35.15 Hz overflows", 35.15, std::nullopt},
      {"35 Hz overflows", 35, std::nullopt},
      {"1 Hz overflows", 1, std::nullopt},
      {"no tone", 0, std::nullopt},
      {"negative", -1000, std::nullopt},
      {"tiny, 1 / f is infinite", 1e-320, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Period_Word(c.hz, kClk), c.period);
  }
  EXPECT_EQ(Period_Word(1000, 0), std::nullopt);
}

TEST(TwoToneWords, PeriodWordBackToItsToneWithinOneTick) {
  for (double hz : {300.0, 1000.0, 1981.0, 3000.0}) {
    SCOPED_TRACE(hz);
    const uint16_t p = *Period_Word(hz, kClk);
    // One tick either side spans the tone: the word is the nearest period.
    EXPECT_LE(period_hz(static_cast<uint16_t>(p + 1), kClk), hz);
    EXPECT_GE(period_hz(static_cast<uint16_t>(p - 1), kClk), hz);
    // The bound is the tone step of one tick, hz * hz * clock / 1000: about 0.43 Hz at 1000 Hz and
    // 3.9 Hz at 3000 Hz.
    EXPECT_NEAR(period_hz(p, kClk), hz, hz * hz / (1000.0 / kClk));
  }
  // A zero period gives 0 instead of a division by zero.
  EXPECT_EQ(period_hz(0, kClk), 0);
}

// The encode cell shows only 300..3000, both ends included, whereas the tone box shows any word
// from 1 to 0x7FFF. Zero and words from 0x8000 up, among them the erased 0xFFFF, are blank in
// both.
TEST(TwoToneWords, ReadWordsAsCellAndBoxTexts) {
  struct Case {
    uint16_t word;
    const char* cell;
    const char* box;
  };
  const Case cases[] = {
      {0, "", ""},
      {1, "", "1.0"},
      {20, "", "20.0"},
      {299, "", "299.0"},
      {300, "300.0", "300.0"},
      {1981, "1981.0", "1981.0"},
      {3000, "3000.0", "3000.0"},
      {3001, "", "3001.0"},
      {4660, "", "4660.0"},
      {0x7FFF, "", "32767.0"},
      {0x8000, "", ""},
      {0xFFFF, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(encode_cell_text(c.word), c.cell);
    EXPECT_EQ(tone_box_text(c.word), c.box);
  }
}

// The 12 codes are the ordered pairs of two different letters out of A..D, 4 * 3. Blanks around
// the text are dropped, but case and inner blanks count, so "a-b" and "A - B" read as empty.
TEST(TwoToneDecodeCells, PairCodesBothWays) {
  for (int code = 0; code < 12; ++code) {
    SCOPED_TRACE(code);
    const std::string text = Pair_Byte_To_Text(static_cast<uint8_t>(code));
    EXPECT_EQ(text, kPairTexts[code]);
    EXPECT_EQ(Pair_Cell_To_Byte(text), code);
    EXPECT_EQ(Pair_Cell_To_Byte(" " + text + " "), code);
  }
  for (int code : {12, 100, 254, 255}) {
    SCOPED_TRACE(code);
    EXPECT_EQ(Pair_Byte_To_Text(static_cast<uint8_t>(code)), "");
  }
  for (const char* cell : {"", "   ", "a-b", "A - B", "AB", "1"}) {
    SCOPED_TRACE(cell);
    EXPECT_EQ(Pair_Cell_To_Byte(cell), kEmpty);
  }
}

TEST(TwoToneDecodeCells, ResponseCodesBothWaysInBothLanguages) {
  for (int16_t lang : {0, -1}) {
    const ProgramState s = test::two_tone_state(lang);
    for (int code = 0; code < 4; ++code) {
      SCOPED_TRACE(s.Txt_Resp[code]);
      const std::string text = Response_Byte_To_Text(s, static_cast<uint8_t>(code));
      EXPECT_EQ(text, s.Txt_Resp[code]);
      EXPECT_EQ(Response_Cell_To_Byte(text), code);
    }
    // Bytes above 3 other than 255 are shown as response 0, so they do not survive a round trip: 7
    // comes back as 0. Only 255 stands for an empty cell.
    for (int code : {4, 7, 254}) {
      SCOPED_TRACE(code);
      EXPECT_EQ(Response_Byte_To_Text(s, static_cast<uint8_t>(code)), s.Txt_Resp[0]);
    }
    EXPECT_EQ(Response_Byte_To_Text(s, 255), "");
  }
  EXPECT_EQ(Response_Cell_To_Byte(""), kEmpty);
  EXPECT_EQ(Response_Cell_To_Byte("  "), kEmpty);
  EXPECT_EQ(Response_Cell_To_Byte("x"), 0);
}

TEST(TwoToneDecodeCells, AlertNumbersBothWays) {
  for (int n = 0; n <= 16; ++n) {
    SCOPED_TRACE(n);
    const std::string text = Alert_Byte_To_Text(static_cast<uint8_t>(n));
    EXPECT_EQ(text, std::to_string(n));
    EXPECT_EQ(Alert_Cell_To_Byte(text), n);
  }
  for (int b : {17, 200, 254, 255}) {
    SCOPED_TRACE(b);
    EXPECT_EQ(Alert_Byte_To_Text(static_cast<uint8_t>(b)), "");
  }
  struct Case {
    const char* cell;
    uint8_t byte;
  };
  // Fractions round half to even, which is why 2.5 gives 2 and 3.5 gives 4. That differs from the
  // tone words, where halves go up. Numbers outside the alert range turn into the empty code.
  for (const Case& c : {Case{"", kEmpty}, Case{" 7 ", 7}, Case{"2.5", 2}, Case{"3.5", 4},
                        Case{"999", kEmpty}, Case{"-1", kEmpty}}) {
    SCOPED_TRACE(c.cell);
    EXPECT_EQ(Alert_Cell_To_Byte(c.cell), c.byte);
  }
}

// Column 0 holds the row number, and columns 1..12 hold pair, response and alert for four decoders
// in turn. Columns 7, 8 and 9 belong to d = 2, and pair_column_of leads each of them back to 7.
TEST(TwoToneDecodeCells, ColumnKinds) {
  EXPECT_EQ(decode_column(0), DecodeColumn::None);
  EXPECT_EQ(decode_column(13), DecodeColumn::None);
  for (int d = 0; d < kDecoders; ++d) {
    SCOPED_TRACE(d);
    EXPECT_EQ(decode_column(3 * d + 1), DecodeColumn::Pair);
    EXPECT_EQ(decode_column(3 * d + 2), DecodeColumn::Response);
    EXPECT_EQ(decode_column(3 * d + 3), DecodeColumn::Alert);
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(pair_column_of(3 * d + c), 3 * d + 1);
  }
}

Lines numbered_lines() {
  Lines lines(kAreaLines);
  // The largest value is 47 * 5 + 15 = 250, so nothing wraps and the tests can compare with the
  // plain formula.
  for (int l = 0; l < kAreaLines; ++l)
    for (int b = 0; b < 16; ++b) lines[l][b] = static_cast<uint8_t>(l * 5 + b);
  return lines;
}

TEST(TwoToneFileLines, BlocksAsTheReadStoresThem) {
  RxTable rx{};
  for (auto& row : rx) row.fill(0x77);
  lines_to_blocks(numbered_lines(), rx);
  for (int k = 0; k < kReadBlocks; ++k)
    for (int j = 0; j < 4; ++j)
      for (int b = 0; b < 16; ++b)
        ASSERT_EQ(rx[k + 2][5 + 16 * j + b], (4 * k + j) * 5 + b) << k << " " << j << " " << b;
  for (int c = 0; c < 5; ++c) EXPECT_EQ(rx[2][c], 0x77);  // the reply header stays
  EXPECT_EQ(rx[2][69], 0x77);
  for (int r : {0, 1, 14, 70}) EXPECT_EQ(rx[r][10], 0x77) << r;
}

TEST(TwoToneFileLines, OnlyLines208To255AreThisEditors) {
  SigTable sig{};
  for (auto& line : sig) line.fill(-7);  // whatever the other editors left
  const Lines lines = numbered_lines();
  lines_to_sig(lines, sig);
  for (int i = 0; i < kSigFirstLine; ++i) ASSERT_EQ(sig[i][3], -7) << i;
  for (int r = 0; r < kAreaLines; ++r)
    for (int b = 0; b < 16; ++b) ASSERT_EQ(sig[kSigFirstLine + r][b], lines[r][b]);
  EXPECT_EQ(lines_from_sig(sig), lines);

  // One value just above and one just below the byte range, at the last and the first place of the
  // area, so the check has to cover it from end to end. The first is set back to 0 so that -1
  // alone causes the second refusal.
  sig[255][15] = 256;
  EXPECT_EQ(lines_from_sig(sig), std::nullopt);
  sig[255][15] = 0;
  sig[208][0] = -1;
  EXPECT_EQ(lines_from_sig(sig), std::nullopt);
}

}  // namespace
}  // namespace torven::two_tone
