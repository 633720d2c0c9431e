/*
 * Converts FM stations between grid text and the 16-byte channel record, and band limits between
 * box text and three digits. encode_record builds on freq_digits and name_bytes; decode_record
 * checks the bytes with holds_station, then uses Cov_Freq and name_text. Read values arrive as
 * int16_t and are range-checked before they are narrowed to digits.
 */
#include "editors/fm/fm_codec.h"

#include <algorithm>

#include "shared/cell_text.h"
#include "shared/numbers.h"
#include "shared/radio_text.h"

namespace torven::fm {

namespace {

bool is_digit(int16_t v) {
  return v >= 0 && v <= 9;
}

}  // namespace

std::string Cov_Freq(const Digit_Freq& digits) {
  // Built from the digits themselves, so any record reads back as the bytes it came from;
  // from 10 MHz up this is the shortest form padded to five decimals.
  std::string text;
  // {0,8,7,5,0,0,0,0} gives "87.50000" and {1,0,1,7,0,0,0,0} gives "101.70000".
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (digits[i] > 9) return {};
    if (i == 0 && digits[0] == 0) continue;  // below 100 MHz: DD.DDDDD
    if (i == 3) text += '.';
    text += static_cast<char>('0' + digits[i]);
  }
  return text;
}

Digit_Freq freq_digits(std::string_view freq_cell) {
  std::string s = trim(freq_cell);
  Digit_Freq digits{};
  if (s.empty()) return digits;
  // The fixed positions below expect three whole digits, so "87.5" becomes "087.5" and yields
  // 0,8,7,5 with zeros after.
  if (leading_number(s) < 100) s.insert(0, 1, '0');
  constexpr std::array<std::size_t, 8> kPositions{0, 1, 2, 4, 5, 6, 7, 8};  // the point skipped
  for (std::size_t i = 0; i < digits.size(); ++i) {
    const std::size_t p = kPositions[i];
    // A missing or non-digit character leaves its digit at 0.
    if (p < s.size() && s[p] >= '0' && s[p] <= '9') digits[i] = static_cast<uint8_t>(s[p] - '0');
  }
  return digits;
}

bool holds_station(std::span<const int16_t, 8> freq_bytes) {
  // All zeros means no station, which is how encode_record writes a blank row.
  return std::all_of(freq_bytes.begin(), freq_bytes.end(), is_digit) &&
         std::any_of(freq_bytes.begin(), freq_bytes.end(), [](int16_t v) { return v != 0; });
}

std::array<uint8_t, 8> name_bytes(std::string_view name_cell) {
  std::array<uint8_t, 8> bytes;
  bytes.fill(rec::kNoChar);
  std::u32string name = cell_chars(trim(name_cell));
  if (name.empty()) return bytes;
  // Cut before the start is computed, since name_first_byte places the name by its final length.
  if (name.size() > rec::kMaxName) name.resize(rec::kMaxName);
  // name_first_byte counts from the start of the record; subtracting rec::kName makes it an index
  // into these eight bytes.
  const std::size_t first = name_first_byte(name.size()) - rec::kName;
  for (std::size_t i = 0; i < name.size(); ++i) {
    // The radio's code page: Cyrillic has bytes; a control character or one outside the
    // page has none.
    const char32_t ch = name[i];
    const auto code = ch >= 0x20 ? cp1251_byte(ch) : std::nullopt;
    bytes[first + i] = code.value_or(uint8_t{'?'});
  }
  return bytes;
}

std::string name_text(std::span<const int16_t, 8> name_bytes) {
  std::string name;
  for (const int16_t b : name_bytes) {
    // Spaces fall outside this range, so they are dropped inside a name too.
    if (b >= 33 && b <= 127) name.push_back(static_cast<char>(b));
  }
  return name;
}

FM_Channel_Record encode_record(const FmRow& row) {
  FM_Channel_Record record;
  record.fill(0);
  std::fill(record.begin() + rec::kName, record.end(), rec::kNoChar);
  // Without a frequency the row's name is not stored either.
  if (is_blank(row.freq)) return record;
  const Digit_Freq digits = freq_digits(row.freq);
  std::copy(digits.begin(), digits.end(), record.begin() + rec::kFreq);
  const auto name = name_bytes(row.name);
  std::copy(name.begin(), name.end(), record.begin() + rec::kName);
  return record;
}

FmRow decode_record(std::span<const int16_t, 16> bytes) {
  const auto freq = bytes.subspan<rec::kFreq, 8>();
  // Past this check each value is 0 to 9, so the narrowing below loses nothing.
  if (!holds_station(freq)) return {};
  Digit_Freq digits{};
  std::transform(freq.begin(), freq.end(), digits.begin(),
                 [](int16_t v) { return static_cast<uint8_t>(v); });
  return {Cov_Freq(digits), name_text(bytes.subspan<rec::kName, 8>())};
}

std::optional<std::array<uint8_t, 3>> band_digits(std::string_view box_text) {
  const double v = round_half_even(leading_number(trim(box_text)));
  // Tested after rounding: 999.5 becomes 1000 and is refused. The negated form also refuses NaN,
  // which would fail both comparisons.
  if (!(v >= 0 && v <= 999)) return std::nullopt;
  const int n = static_cast<int>(v);
  return std::array<uint8_t, 3>{static_cast<uint8_t>(n / 100), static_cast<uint8_t>(n / 10 % 10),
                                static_cast<uint8_t>(n % 10)};
}

std::optional<std::string> band_box_text(std::span<const int16_t, 3> bytes) {
  if (!std::all_of(bytes.begin(), bytes.end(), is_digit)) return std::nullopt;
  std::string joined;
  // Each value is one digit here, so {0,8,8} joins to "088" and formats as "88.00000".
  for (const int16_t b : bytes) joined += std::to_string(b);
  return Fmt_Freq5(joined, 0);
}

// Gives whole numbers only: "401.5" becomes "402.00000". The clamp to the int16_t range keeps the
// cast to int defined for huge input.
std::string Fmt_Freq5(const std::string& text, int16_t /*mode*/) {
  const double v = leading_number(text);
  // Rounded from v itself: going through v / 100 * 100 first would turn 401.5 into
  // 401.49999999999994 and round it down.
  const double w = std::clamp(round_half_even(v), -32768.0, 32767.0);
  return std::to_string(static_cast<int>(w)) + ".00000";
}

}  // namespace torven::fm
