/*
 * Converts channel grid rows, held as text, to and from the bytes of the channel memory.
 * Row_To_Image encodes a row through Bcd_Freq and CtDcs_Code; Image_To_Row goes back through
 * Show_Chann_Rec, which uses Cov_Freq and CtDcs_Text, and then adds the name. A first receive byte
 * of 255 marks an empty channel, and a first transmit byte of 255 a channel without a transmit
 * frequency. Name records take their own path through Get_Chann_Name and Show_Chann_Name.
 */
#include "editors/channels/channel_codec.h"

#include "editors/channels/channel_texts.h"
#include "shared/cell_text.h"
#include "shared/file_name_code.h"
#include "shared/numbers.h"
#include "shared/radio_text.h"

namespace torven::channels {

using namespace col;

// Keeps a reference to names and views into its strings, so the array must outlive this object and
// stay unchanged.
ToneLabels::ToneLabels(const std::array<std::string, 261>& names) : names_(names) {
  trimmed_.reserve(names.size());
  for (const auto& n : names) trimmed_.push_back(trim_blanks(n));
}

int ToneLabels::find(std::string_view trimmed) const {
  for (std::size_t i = 0; i < trimmed_.size(); ++i) {
    if (trimmed_[i] == trimmed) return static_cast<int>(i);
  }
  return -1;
}

// The four bytes hold eight decimal digits in units of 10 Hz, b3 the highest pair. Bytes 00 25 11
// 43 (hex) give n = 43112500, so whole is 431 and frac 12500, and the text is padded to
// "431.12500".
std::string Cov_Freq(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3) {
  // A half-byte above 9 counts with its value at its digit's weight.
  int64_t n = 0;
  for (const uint8_t b : {b3, b2, b1, b0}) n = n * 100 + (b / 16) * 10 + (b % 16);
  const int64_t whole = n / 100000;
  int64_t frac = n % 100000;
  std::string s = std::to_string(whole);
  if (frac != 0) {
    std::string digits = std::to_string(frac);
    // Restores the zeros that the number lost in front: frac 500 becomes "00500", then "005" once
    // the trailing zeros are gone.
    digits.insert(0, 5 - digits.size(), '0');
    while (digits.back() == '0') digits.pop_back();
    s += "." + digits;
  }
  // Below 10 MHz a "0" in front keeps the DD.DDDDD layout Bcd_Freq reads; "5.5" padded
  // to "5.500000" would be written back as 50 MHz.
  if (n != 0 && whole < 10) s.insert(0, "0");
  if (s.size() >= 9) return s;
  // Only n = 0 still has a single character here, so it gets no point and pads to "00000000".
  if (frac == 0 && (s.size() == 2 || s.size() == 3)) s += ".";
  const std::size_t width = whole >= 100 ? 9 : 8;
  if (s.size() < width) s.append(width - s.size(), '0');
  return s;
}

// The digits are taken by position, with index 3, the point, skipped unchecked. "45.12345" becomes
// "045.12345" and gives 45 23 51 04 (hex). A missing or non-digit character counts as 0.
std::array<uint8_t, 4> Bcd_Freq(std::string_view text) {
  std::string t(trim_blanks(text));
  if (t.size() < 9) t.insert(0, "0");
  auto digit = [&](std::size_t i) -> uint8_t {
    if (i >= t.size() || t[i] < '0' || t[i] > '9') return 0;
    return static_cast<uint8_t>(t[i] - '0');
  };
  return {static_cast<uint8_t>(16 * digit(7) + digit(8)),
          static_cast<uint8_t>(16 * digit(5) + digit(6)),
          static_cast<uint8_t>(16 * digit(2) + digit(4)),
          static_cast<uint8_t>(16 * digit(0) + digit(1))};
}

bool CtDcs_Text(uint8_t first, uint8_t second, const ToneLabels& tones, std::string& cell) {
  if (first == 255) {
    cell = texts::kOff;
    return true;
  }
  // Row 0 stands when both bytes are zero or both are nonzero. Otherwise (n, 0) names row n and
  // (0, n) names row n + 50, so second byte 210 reaches the last row, 260.
  int row = 0;
  if (second == 0 && first > 0) {
    row = first;
  } else if (first == 0 && second > 0) {
    row = second + 50;
  }
  if (row >= ToneLabels::kRows) return false;  // names no row: the cell keeps its text
  cell = tones.label(row);
  return true;
}

// Text that matches no label becomes 255, 255, which CtDcs_Text shows as off. Row 50 encodes as
// (50, 0) and row 51 as (0, 1).
std::array<uint8_t, 2> CtDcs_Code(std::string_view cell, const ToneLabels& tones) {
  const int row = tones.find(trim_blanks(cell));
  if (row < 0) return {255, 255};
  if (row == 0) return {0, 0};
  if (row <= 50) return {static_cast<uint8_t>(row), 0};
  return {0, static_cast<uint8_t>(row - 50)};
}

void Clear_Row(ChannRow& row) {
  for (int c = kRxTone; c <= kName; ++c) row[c].clear();
}

namespace {

const char* on_off(bool on) {
  return on ? texts::kOn : texts::kOff;
}

template <std::size_t N>
int index_of(std::string_view text, const std::array<const char*, N>& words) {
  for (std::size_t i = 0; i < N; ++i) {
    if (text == words[i]) return static_cast<int>(i);
  }
  return -1;
}

bool is_on(const ChannRow& row, int col) {
  return trim_blanks(row[col]) == texts::kOn;
}

}  // namespace

// A field whose value has no text leaves its cell as it was, so a row reused for another record
// can keep older text there unless it is cleared first.
void Show_Chann_Rec(ChannRow& row, const Chann_Rec& rec, const ToneLabels& tones) {
  if (rec[0] == 255) {
    row[kRx].clear();
    row[kTx].clear();
    Clear_Row(row);
    return;
  }
  row[kRx] = Cov_Freq(rec[0], rec[1], rec[2], rec[3]);
  CtDcs_Text(rec[8], rec[9], tones, row[kRxTone]);
  if (rec[4] == 255) {
    row[kTx].clear();
    row[kTxTone].clear();
  } else {
    row[kTx] = Cov_Freq(rec[4], rec[5], rec[6], rec[7]);
    CtDcs_Text(rec[10], rec[11], tones, row[kTxTone]);
  }
  if (rec[12] < 15) row[kSigCode] = std::to_string(rec[12] + 1);
  // Byte 13 packs two fields: 0x21 gives kind 1 from bits 0..2 and squelch 2 from bits 4..5.
  const int kind = rec[13] & 7;
  if (kind <= 5) row[kOptSig] = texts::kOptSig[static_cast<std::size_t>(kind)];
  const int squelch = (rec[13] >> 4) & 3;
  if (squelch <= 2) row[kSquelch] = texts::kSquelch[static_cast<std::size_t>(squelch)];
  row[kPower] = texts::kPower[rec[14] & 1];
  row[kScrambler] = on_off(rec[14] & 16);
  row[kPttId] = texts::kPttId[rec[15] & 3];
  row[kScanAdd] = on_off(rec[15] & 4);
  row[kBusyLock] = on_off(rec[15] & 8);
  row[kEmphasis] = on_off(rec[15] & 16);
  row[kCompander] = on_off(rec[15] & 32);
  row[kWidth] = texts::kWidth[(rec[15] >> 6) & 1];
}

ChannLine Row_To_Image(const ChannRow& row, const ToneLabels& tones) {
  ChannLine line;
  // Starting from 255 makes an early return an empty channel, and lets a blank transmit cell leave
  // bytes 4..7 as the marker Show_Chann_Rec looks for.
  line.fill(255);
  if (trim_blanks(row[kRx]).empty()) return line;
  const auto rx = Bcd_Freq(row[kRx]);
  for (int i = 0; i < 4; ++i) line[i] = rx[i];
  if (!trim_blanks(row[kTx]).empty()) {
    const auto tx = Bcd_Freq(row[kTx]);
    for (int i = 0; i < 4; ++i) line[4 + i] = tx[i];
  }
  const auto rx_tone = CtDcs_Code(row[kRxTone], tones);
  const auto tx_tone = CtDcs_Code(row[kTxTone], tones);
  line[8] = rx_tone[0];
  line[9] = rx_tone[1];
  line[10] = tx_tone[0];
  line[11] = tx_tone[1];

  // Signalling code: "1".."15" stores 0..14; anything else is no code.
  const std::string_view code = trim_blanks(row[kSigCode]);
  line[12] = 255;
  // Refusing a leading zero rejects "0" and "05"; "7" stores 6, while "16" fails the range test
  // below and stays 255.
  if (!code.empty() && code.size() <= 2 && code.front() != '0') {
    int n = 0;
    bool digits = true;
    for (const char ch : code) {
      if (ch < '0' || ch > '9') digits = false;
      n = n * 10 + (ch - '0');
    }
    if (digits && n >= 1 && n <= 15) line[12] = static_cast<uint8_t>(n - 1);
  }

  // An unknown or blank text gives -1, which is stored as 0, the same as the first choice.
  const int kind = index_of(trim_blanks(row[kOptSig]), texts::kOptSig);
  const std::string_view squelch = trim_blanks(row[kSquelch]);
  line[13] = static_cast<uint8_t>((kind > 0 ? kind : 0) + (squelch == texts::kSquelch[1]   ? 16
                                                           : squelch == texts::kSquelch[2] ? 32
                                                                                           : 0));
  line[14] = static_cast<uint8_t>((trim_blanks(row[kPower]) == texts::kPower[1] ? 1 : 0) +
                                  (is_on(row, kScrambler) ? 16 : 0));
  const int ptt = index_of(trim_blanks(row[kPttId]), texts::kPttId);
  // Any width text other than the first choice, a blank one included, sets bit 6.
  line[15] = static_cast<uint8_t>(
      (ptt > 0 ? ptt : 0) + (is_on(row, kScanAdd) ? 4 : 0) + (is_on(row, kBusyLock) ? 8 : 0) +
      (is_on(row, kEmphasis) ? 16 : 0) + (is_on(row, kCompander) ? 32 : 0) +
      (trim_blanks(row[kWidth]) == texts::kWidth[0] ? 0 : 64));
  const auto codes = File_Name_Code(row[kName]);
  for (int i = 0; i < 6; ++i) line[16 + i] = codes[i];
  return line;
}

}  // namespace torven::channels

// ---- the name record and the file line ----

namespace torven::channels {

namespace {

// The character a received name code gives, or 0 for none.
char32_t radio_name_char(uint8_t code) {
  // Codes 0..9 are the digits themselves, and 17 + 48 = 65 gives "A". Codes in none of the ranges,
  // such as 10..16 or 255, return 0 and are left out of the name.
  if (code <= 9) return U'0' + code;
  if (code >= 17 && code <= 37) return static_cast<char32_t>(code + 48);  // "A".."U"
  if (code >= 48 && code <= 126) return code;
  if (code == 127) return U'?';  // a control character: shown as "?"
  if (code >= 128 && code <= 250) {
    const char32_t c = cp1251_char(code);
    return c != 0 ? c : U'?';
  }
  if (code == 251) return U'+';
  if (code == 253) return U'-';
  return 0;
}

constexpr std::size_t kNameChars = 6;

}  // namespace

// A character outside 0-9 and A-Z leaves 255 at its position instead of moving later ones up.
// "A-1" stores 0x41, 255, 0x31, which Show_Chann_Name reads back as "A1".
Chann_Name_Rec Get_Chann_Name(std::string_view name_cell) {
  Chann_Name_Rec rec;
  rec.fill(255);
  const std::u32string t = cell_chars(trim_blanks(name_cell));
  for (std::size_t j = 0; j < t.size() && j < kNameChars; ++j) {
    const char32_t ch = t[j];
    if ((ch >= U'0' && ch <= U'9') || (ch >= U'A' && ch <= U'Z')) rec[j] = static_cast<uint8_t>(ch);
  }
  return rec;
}

// bytes6 must point to at least six readable bytes.
std::string Show_Chann_Name(const uint8_t* bytes6) {
  std::u32string name;
  for (std::size_t k = 0; k < kNameChars; ++k) {
    const char32_t ch = radio_name_char(bytes6[k]);
    if (ch != 0) name.push_back(ch);
  }
  return cell_text(name);
}

void Image_To_Row(ChannRow& row, const ChannLine& line, const ToneLabels& tones) {
  Chann_Rec rec;
  for (std::size_t k = 0; k < rec.size(); ++k) rec[k] = line[k];
  Show_Chann_Rec(row, rec, tones);
  // The name cell is already blank here, since Show_Chann_Rec ran Clear_Row for this case.
  if (rec[0] == 255) return;  // an empty channel: its name codes are not read
  row[col::kName] = File_Name_Text(line.data() + 16);
}

}  // namespace torven::channels
