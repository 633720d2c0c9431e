#include "editors/five_tone/five_tone_codec.h"

#include <algorithm>
#include <cmath>

#include "editors/signalling/signalling_file.h"
#include "shared/five_tone.h"
#include "shared/numbers.h"

namespace torven::five_tone {

static_assert(signalling::kFiveToneSig.first_line == kSigFirstLine &&
              signalling::kFiveToneSig.line_count == kSigLineCount &&
              signalling::kFiveToneSig.read_first == kReadFirstLine &&
              signalling::kFiveToneSig.read_lines() == kReadLines &&
              kFirstBlockRow == signalling::kSigFirstRxRow);

namespace {
uint8_t byte_of(int16_t v) {
  return static_cast<uint8_t>(v & 0xFF);
}
}  // namespace

bool std_tables_filled(const ProgramState& s) {
  for (int k = 0; k < kStdCount; ++k)
    if (s.Std_Tone_Name[k][0].empty()) return false;
  return true;
}

void put_tone_planes(const ProgramState& s, Area& area) {
  for (int k = 0; k < 16; ++k) {
    for (int d = 0; d < 16; ++d) {
      area[kPlaneFreqLow + k][d] = byte_of(s.Std_Freq_L[k][d]);
      area[kPlaneFreqHigh + k][d] = byte_of(s.Std_Freq_H[k][d]);
      area[kPlaneCountLow + k][d] = byte_of(s.Std_Cnt_L[k][d]);
      area[kPlaneCountHigh + k][d] = byte_of(s.Std_Cnt_H[k][d]);
    }
  }
}

ReadLines lines_from_blocks(const RxTable& rx) {
  ReadLines lines{};
  Table<int16_t, 16, 16> page{};
  for (int p = 0; p < kReadLines / 16; ++p) {
    int16_t row = static_cast<int16_t>(kFirstBlockRow + 4 * p);
    signalling::Get_Sig_Blocks(rx, page, row);
    for (int i = 0; i < 16; ++i)
      for (int b = 0; b < 16; ++b) lines[16 * p + i][b] = byte_of(page[i][b]);
  }
  return lines;
}

void lay_out_blocks(const ReadLines& lines, RxTable& rx) {
  signalling::lay_out_read_lines(lines, 0, kReadLines, rx);
}

Lines staged_from_sig(const SigImage& sig) {
  Lines staged(kSigLineCount);
  for (int l = 0; l < kSigLineCount; ++l)
    for (int b = 0; b < 16; ++b) staged[l][b] = byte_of(sig[kSigFirstLine + l][b]);
  return staged;
}

ReadLines read_lines_from_sig(const SigImage& sig) {
  ReadLines lines{};
  for (int l = 0; l < kReadLines; ++l)
    for (int b = 0; b < 16; ++b) lines[l][b] = byte_of(sig[kSigFirstLine + kReadFirstLine + l][b]);
  return lines;
}

void put_sig_lines(const Area& area, SigImage& sig) {
  signalling::put_sig_lines(sig, signalling::kFiveToneSig, area);
}

bool is_code_char(std::string_view ch) {
  return ch.size() == 1 && ((ch[0] >= '0' && ch[0] <= '9') || (ch[0] >= 'A' && ch[0] <= 'F'));
}

uint8_t Char_To_Code(std::string_view ch) {
  if (!is_code_char(ch)) return 255;
  return static_cast<uint8_t>(ch[0] <= '9' ? ch[0] - '0' : ch[0] - 'A' + 10);
}

std::string Code_To_Char(int code) {
  if (code < 0) return "";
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
  if (chars.size() != 5) chars = signalling::text_chars(trimmed);
  std::array<uint8_t, 5> bytes{};
  for (std::size_t i = 0; i < bytes.size(); ++i)
    bytes[i] = i < chars.size() ? Char_To_Code(chars[i]) : uint8_t{255};
  return bytes;
}

void put_code(Line& line, int first, std::string_view cell) {
  const auto bytes = Code_Cell_To_Bytes(cell);
  std::copy(bytes.begin(), bytes.end(), line.begin() + first);
}

uint8_t Func_Cell_To_Byte(std::string_view cell) {
  const std::string t = trim(cell);
  if (t.empty() || t[0] < '0' || t[0] > '8') return 255;
  return static_cast<uint8_t>(t[0] - '0');
}

uint8_t period_byte(std::string_view cell) {
  const double v = std::floor(leading_number(trim(cell)) / 10.0);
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
