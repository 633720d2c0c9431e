/*
 * Fills the standard tables in ProgramState from a constant frequency table and converts between
 * standard names and indexes. Init_Std_Tables turns each frequency into a label, a whole-hertz
 * value and a clock count, the last two split into low and high bytes. The lookups answer an
 * out-of-range index or an unknown name with an empty string or kNoStd instead of failing.
 */
#include "shared/five_tone.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "shared/numbers.h"

namespace torven {

namespace {

// The position is the standard number: Std_Index returns it and the rows of kStdFreq are read by
// the same index, so both lists must change together.
constexpr std::array<const char*, kStdCount> kStdNames{
    "CCIR1",  "CCIR2", "PCCIR", "ZVEI1", "ZVEI2", "ZVEI3", "PZVEI", "DZVEI",
    "PDZVEI", "EEA",   "EIA",   "EURO",  "CCITT", "NATEL", "MODAT"};

// Tone frequency in hertz by standard and digit 0..9, A..F; 0.0 marks an unused digit.
constexpr double kStdFreq[kStdCount][16] = {
    {1981.0, 1124.0, 1197.0, 1275.0, 1358.0, 1446.0, 1540.0, 1640.0, 1747.0, 1860.0, 2400.0, 930.0,
     2247.0, 991.0, 2110.0, 1055.0},
    {1981.0, 1124.0, 1197.0, 1275.0, 1358.0, 1446.0, 1540.0, 1640.0, 1747.0, 1860.0, 2400.0, 930.0,
     2247.0, 991.0, 2110.0, 1055.0},
    {1981.0, 1124.0, 1197.0, 1275.0, 1358.0, 1446.0, 1540.0, 1640.0, 1747.0, 1860.0, 1050.0, 930.0,
     2400.0, 991.0, 2110.0, 0.0},
    {2400.0, 1060.0, 1160.0, 1270.0, 1400.0, 1530.0, 1670.0, 1830.0, 2000.0, 2200.0, 2800.0, 810.0,
     970.0, 885.0, 2600.0, 680.0},
    {2400.0, 1060.0, 1160.0, 1270.0, 1400.0, 1530.0, 1670.0, 1830.0, 2000.0, 2200.0, 885.0, 810.0,
     740.0, 680.0, 970.0, 2600.0},
    {2200.0, 970.0, 1060.0, 1160.0, 1270.0, 1400.0, 1530.0, 1670.0, 1830.0, 2000.0, 885.0, 0.0, 0.0,
     0.0, 2400.0, 0.0},
    {2400.0, 1060.0, 1160.0, 1270.0, 1400.0, 1530.0, 1670.0, 1830.0, 2000.0, 2200.0, 970.0, 810.0,
     2800.0, 885.0, 2600.0, 680.0},
    {2200.0, 970.0, 1060.0, 1160.0, 1270.0, 1400.0, 1530.0, 1670.0, 1830.0, 2000.0, 825.0, 740.0,
     2600.0, 885.0, 2400.0, 680.0},
    {2200.0, 970.0, 1060.0, 1160.0, 1270.0, 1400.0, 1530.0, 1670.0, 1830.0, 2000.0, 825.0, 886.0,
     2600.0, 856.0, 2400.0, 0.0},
    {1981.0, 1124.0, 1197.0, 1275.0, 1358.0, 1446.0, 1540.0, 1640.0, 1747.0, 1860.0, 1055.0, 930.0,
     2400.0, 991.0, 2110.0, 2247.0},
    {600.0, 741.0, 882.0, 1023.0, 1164.0, 1305.0, 1446.0, 1587.0, 1728.0, 1869.0, 2151.0, 2433.0,
     2010.0, 2292.0, 459.0, 1091.0},
    {979.8, 903.1, 832.5, 767.4, 707.4, 652.0, 601.0, 554.0, 510.7, 470.8, 0.0, 0.0, 0.0, 0.0,
     1062.9, 0.0},
    {400.0, 697.0, 770.0, 852.0, 941.0, 1209.0, 1335.0, 1477.0, 1633.0, 1800.0, 1900.0, 2000.0,
     2100.0, 2200.0, 2300.0, 0.0},
    {1633.0, 631.0, 697.0, 770.0, 852.0, 941.0, 1040.0, 1209.0, 1336.0, 1477.0, 1995.0, 571.0,
     2205.0, 2437.0, 1805.0, 2694.0},
    {657.5, 787.5, 937.5, 1087.5, 1237.5, 1387.5, 1537.5, 1687.5, 1837.5, 1987.5, 0.0, 0.0, 0.0,
     0.0, 487.5, 0.0},
};

// The radio's tone clock factor, fixed in these tables whatever Tone_Clk_K holds.
constexpr double kToneClk = 0.000434028;
constexpr std::size_t kLabelWidth = 11;

// One decimal behind three blanks, padded to eleven characters: 1981.0 becomes three blanks,
// "1981.0" and two blanks. An unused digit still gets a label, reading 0.0.
std::string std_label(double f) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, f, std::chars_format::fixed, 1);
  std::string label = "   " + std::string(buf, r.ptr);
  label.resize(kLabelWidth, ' ');
  return label;
}

}  // namespace

void Init_Std_Tables(ProgramState& s) {
  for (int k = 0; k < kStdCount; ++k) {
    for (int d = 0; d < 16; ++d) {
      const double f = kStdFreq[k][d];
      const int hz = static_cast<int>(f);
      // The zero test keeps an unused digit from dividing by zero. Otherwise the quotient is cut
      // down, not rounded: 1981.0 gives about 1163.05, so 1163, stored as low 139 and high 4.
      const int count = f == 0.0 ? 0 : static_cast<int>(1000.0 / (f * kToneClk));
      s.Std_Tone_Name[k][d] = std_label(f);
      // Whole hertz only, so 979.8 is stored as 979 (low 211, high 3) while its label and count
      // still use the fraction.
      s.Std_Freq_L[k][d] = static_cast<int16_t>(hz % 256);
      s.Std_Freq_H[k][d] = static_cast<int16_t>(hz / 256);
      s.Std_Cnt_L[k][d] = static_cast<int16_t>(count % 256);
      s.Std_Cnt_H[k][d] = static_cast<int16_t>(count / 256);
    }
  }
}

// The comparison is case-sensitive and only blanks are trimmed, so " EEA " gives 9 and "eea" gives
// 255. The caller's string stays trimmed even when nothing matches.
int16_t Std_Index(std::string& name) {
  name = trim(name);
  for (int k = 0; k < kStdCount; ++k) {
    if (name == kStdNames[k]) return static_cast<int16_t>(k);
  }
  return kNoStd;
}

std::string Std_Name(int n) {
  return n >= 0 && n < kStdCount ? kStdNames[n] : "";
}

std::string Func_Name(const ProgramState& s, int n) {
  return n >= 0 && n < static_cast<int>(s.Txt_Func.size()) ? s.Txt_Func[n] : "";
}

std::string Fmt_Freq5(const std::string& text, int16_t /*mode*/) {
  const double v = leading_number(text);
  // Rounded from v itself: going through v / 100 * 100 first would turn 401.5 into
  // 401.49999999999994 and round it down.
  const double w = std::clamp(round_half_even(v), -32768.0, 32767.0);
  // The clamp keeps the value inside the range of int, so this cast is defined for any typed
  // number: "40000" gives "32767.00000", and text with no number gives "0.00000".
  return std::to_string(static_cast<int>(w)) + ".00000";
}

}  // namespace torven
