/*
 * Converts between the five-tone editor's cell texts, 16-byte memory lines, received rows and the
 * signalling image. Init_Std_Tables must run before put_tone_planes, which copies the tables it
 * fills; std_tables_filled tells whether it has. Texts become bytes through Char_To_Code,
 * Code_Cell_To_Bytes, Func_Cell_To_Byte, period_byte and Std_Index, with 255 for digits, functions
 * and standards that are not recognised. Code_To_Char and Std_Name go the other way, showing 255
 * as a blank or an empty text.
 */
#include "editors/five_tone/five_tone_codec.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "editors/signalling/signalling_file.h"
#include "shared/numbers.h"

namespace torven::five_tone {

// The line layout is declared both here and in the shared signalling code; a change to one alone
// stops the build instead of shifting lines silently.
static_assert(signalling::kFiveToneSig.first_line == kSigFirstLine &&
              signalling::kFiveToneSig.line_count == kSigLineCount &&
              signalling::kFiveToneSig.read_first == kReadFirstLine &&
              signalling::kFiveToneSig.read_lines() == kReadLines &&
              kFirstBlockRow == signalling::kSigFirstRxRow);

namespace {

// The position in this array is the standard number stored in code lines and the row index of
// kStdFreq, so both must keep the same order.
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

std::string std_label(double f) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, f, std::chars_format::fixed, 1);
  // 1981.0 gives three blanks, "1981.0" and two more blanks. An unused digit gives "0.0", so a
  // filled label is never empty, which std_tables_filled relies on.
  std::string label = "   " + std::string(buf, r.ptr);
  label.resize(kLabelWidth, ' ');
  return label;
}

}  // namespace

void Init_Std_Tables(ProgramState& s) {
  for (int k = 0; k < kStdCount; ++k) {
    for (int d = 0; d < 16; ++d) {
      const double f = kStdFreq[k][d];
      // The stored frequency drops its fraction (979.8 gives 979), while the count below is taken
      // from the unrounded value.
      const int hz = static_cast<int>(f);
      // Zero is caught before the division. For 1981.0 the count is 1163, stored as low byte 139
      // and high byte 4; the frequency itself splits into 189 and 7.
      const int count = f == 0.0 ? 0 : static_cast<int>(1000.0 / (f * kToneClk));
      s.Std_Tone_Name[k][d] = std_label(f);
      s.Std_Freq_L[k][d] = static_cast<int16_t>(hz % 256);
      s.Std_Freq_H[k][d] = static_cast<int16_t>(hz / 256);
      s.Std_Cnt_L[k][d] = static_cast<int16_t>(count % 256);
      s.Std_Cnt_H[k][d] = static_cast<int16_t>(count / 256);
    }
  }
}

int16_t Std_Index(std::string& name) {
  name = trim(name);
  for (int k = 0; k < kStdCount; ++k) {
    if (name == kStdNames[k]) return static_cast<int16_t>(k);
  }
  // An empty name ends here too, so 255 survives the trip through Std_Name and back.
  return kNoStd;
}

std::string Std_Name(int n) {
  return n >= 0 && n < kStdCount ? kStdNames[n] : "";
}

bool std_tables_filled(const ProgramState& s) {
  for (int k = 0; k < kStdCount; ++k)
    if (s.Std_Tone_Name[k][0].empty()) return false;
  return true;
}

void put_tone_planes(const ProgramState& s, Area& area) {
  // Row 15 is copied as well, though Init_Std_Tables fills only rows 0 to 14.
  for (int k = 0; k < 16; ++k) {
    for (int d = 0; d < 16; ++d) {
      area[kPlaneFreqLow + k][d] = masked_byte(s.Std_Freq_L[k][d]);
      area[kPlaneFreqHigh + k][d] = masked_byte(s.Std_Freq_H[k][d]);
      area[kPlaneCountLow + k][d] = masked_byte(s.Std_Cnt_L[k][d]);
      area[kPlaneCountHigh + k][d] = masked_byte(s.Std_Cnt_H[k][d]);
    }
  }
}

ReadLines lines_from_blocks(const RxTable& rx) {
  ReadLines lines{};
  Table<int16_t, 16, 16> page{};
  for (int p = 0; p < kReadLines / 16; ++p) {
    // Four rows carry one page of 256 bytes: page 0 starts at row 2 and page 4 at row 18, the last
    // row used being 21.
    int16_t row = static_cast<int16_t>(kFirstBlockRow + 4 * p);
    signalling::Get_Sig_Blocks(rx, page, row);
    for (int i = 0; i < 16; ++i)
      for (int b = 0; b < 16; ++b) lines[16 * p + i][b] = masked_byte(page[i][b]);
  }
  return lines;
}

void lay_out_blocks(const ReadLines& lines, RxTable& rx) {
  signalling::lay_out_read_lines(lines, 0, kReadLines, rx);
}

Lines staged_from_sig(const SigImage& sig) {
  Lines staged(kSigLineCount);
  for (int l = 0; l < kSigLineCount; ++l)
    for (int b = 0; b < 16; ++b) staged[l][b] = masked_byte(sig[kSigFirstLine + l][b]);
  return staged;
}

ReadLines read_lines_from_sig(const SigImage& sig) {
  ReadLines lines{};
  for (int l = 0; l < kReadLines; ++l)
    for (int b = 0; b < 16; ++b)
      lines[l][b] = masked_byte(sig[kSigFirstLine + kReadFirstLine + l][b]);
  return lines;
}

void put_sig_lines(const Area& area, SigImage& sig) {
  signalling::put_sig_lines(sig, signalling::kFiveToneSig, area);
}

bool is_code_char(std::string_view ch) {
  // The size test comes first, so ch[0] is not read from an empty view and a multi-byte character
  // is refused.
  return ch.size() == 1 && ((ch[0] >= '0' && ch[0] <= '9') || (ch[0] >= 'A' && ch[0] <= 'F'));
}

uint8_t Char_To_Code(std::string_view ch) {
  if (!is_code_char(ch)) return 255;
  return static_cast<uint8_t>(ch[0] <= '9' ? ch[0] - '0' : ch[0] - 'A' + 10);
}

std::string Code_To_Char(int code) {
  if (code < 0) return "";
  // No digit (255) shows as one blank, which keeps the later digits of a code in their places.
  if (code > 15) return " ";
  return std::string(1, "0123456789ABCDEF"[code]);
}

std::string Codes_To_Text(const Line& line, int first) {
  std::string text;
  for (int i = 0; i < 5; ++i) text += Code_To_Char(line[static_cast<std::size_t>(first + i)]);
  return text;
}

std::array<uint8_t, 5> Code_Cell_To_Bytes(std::string_view cell) {
  // A cell of exactly five characters is taken position by position: a code read with a
  // missing first digit shows a leading blank, and trimming it would shift the digits.
  // A committed code of five digits with blanks typed around it is longer, and trimmed.
  const std::string trimmed = trim(cell);
  std::vector<std::string_view> chars = signalling::text_chars(cell);
  // " 1234" has five characters and gives 255, 1, 2, 3, 4. " 12 " has four, is trimmed to "12" and
  // gives 1, 2, 255, 255, 255. The views may point into trimmed, which therefore has to outlive
  // the loop.
  if (chars.size() != 5) chars = signalling::text_chars(trimmed);
  std::array<uint8_t, 5> bytes{};
  for (std::size_t i = 0; i < bytes.size(); ++i)
    bytes[i] = i < chars.size() ? Char_To_Code(chars[i]) : uint8_t{255};
  return bytes;
}

void put_code(Line& line, int first, std::string_view cell) {
  // Five bytes are overwritten whatever the cell holds. Starts 0, 5 and 10 end at byte 14, leaving
  // byte 15 for the standard.
  const auto bytes = Code_Cell_To_Bytes(cell);
  std::copy(bytes.begin(), bytes.end(), line.begin() + first);
}

uint8_t Func_Cell_To_Byte(std::string_view cell) {
  const std::string t = trim(cell);
  // Only the first character is read, so "12" gives 1.
  if (t.empty() || t[0] < '0' || t[0] > '8') return 255;
  return static_cast<uint8_t>(t[0] - '0');
}

uint8_t period_byte(std::string_view cell) {
  const double v = std::floor(leading_number(trim(cell)) / 10.0);
  // Clamping comes before the cast because converting an out-of-range double is undefined: "3000"
  // gives 300, then 255. "105" gives 10, which is shown again as 100.
  return static_cast<uint8_t>(std::clamp(v, 0.0, 255.0));
}

std::string period_text(uint8_t period) {
  return std::to_string(10 * period);
}

std::vector<std::string> std_names() {
  std::vector<std::string> names;
  for (int k = 0; k < kStdCount; ++k) names.push_back(Std_Name(k));
  return names;
}

std::vector<std::string> period_items() {
  // First value, step and number of items: 20 + 18 * 10 ends the list at 200.
  return signalling::scale_items({20, 10, 19});
}

std::vector<std::string> digit_items() {
  std::vector<std::string> items;
  for (int d = 0; d < 16; ++d) items.push_back(Code_To_Char(d));
  return items;
}

std::vector<std::string> delay_items() {
  return signalling::scale_items({0, 10, 101});
}

std::vector<std::string> reset_time_items() {
  return signalling::scale_items(signalling::kResetTimeScale);
}

std::vector<std::string> back_time_items() {
  return signalling::scale_items(signalling::kReplyDelayScale);
}

}  // namespace torven::five_tone
