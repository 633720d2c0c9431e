/*
 * Converts two-tone data between the radio's words and bytes, the editor's texts and the lines of
 * the signalling image. Frequencies become rounded hertz or period words, and each kind of decode
 * cell has a pair of functions for text to byte and back. The line functions work on whole areas
 * and leave the placing of lines to the signalling helpers.
 */
#include "editors/two_tone/two_tone_codec.h"

#include <algorithm>
#include <cmath>

#include "editors/signalling/signalling_file.h"

#include "shared/numbers.h"

namespace torven::two_tone {

// Ties this editor's constants to the shared area, so changing one side alone stops the build.
static_assert(signalling::kTwoToneSig.first_line == kSigFirstLine &&
              signalling::kTwoToneSig.line_count == kSigLineCount &&
              signalling::kTwoToneSig.read_blocks == kReadBlocks &&
              kFirstRxRow == signalling::kSigFirstRxRow && kRxDataByte == 5);

namespace {

std::optional<uint16_t> word_of(double v) {
  // Halves round up, so 65535.4 still fits while 65535.5 is refused. The check must precede the
  // cast, which is undefined for a double out of range.
  const double w = std::floor(v + 0.5);
  if (!std::isfinite(w) || w < 0 || w > 65535) return std::nullopt;
  return static_cast<uint16_t>(w);
}

}  // namespace

std::optional<uint16_t> Two_Hz_Word(double hz) {
  return word_of(hz);
}

std::optional<uint16_t> Period_Word(double hz, double clk_k) {
  // Written as a negated comparison so that NaN is refused along with zero and negative values.
  // For 100 Hz and clk_k 0.5 the result is 20, and period_hz turns 20 back into 100.
  if (!(hz > 0) || !(clk_k > 0)) return std::nullopt;
  // The order of the operations is the radio's: a different order changes the last tick.
  const double p = ((1.0 / hz) * 1000.0) / clk_k;
  return word_of(p);
}

double period_hz(uint16_t period, double clk_k) {
  if (period == 0 || !(clk_k > 0)) return 0;
  return 1000.0 / (period * clk_k);
}

std::string encode_cell_text(uint16_t w) {
  if (!in_tone_range(w)) return {};
  return std::to_string(w) + ".0";
}

// Unlike encode_cell_text, this does not ask in_tone_range: words from 1 to 0x7FFF are all shown.
std::string tone_box_text(uint16_t w) {
  if (w == 0 || w >= 0x8000) return {};
  return std::to_string(w) + ".0";
}

DecodeColumn decode_column(int col) {
  if (col < 1 || col > 3 * kDecoders) return DecodeColumn::None;
  // Columns count from 1 and repeat in threes for each decoder: column 4 gives 0, a Pair, and
  // column 6 gives 2, an Alert.
  switch ((col - 1) % 3) {
    case 0:
      return DecodeColumn::Pair;
    case 1:
      return DecodeColumn::Response;
    default:
      return DecodeColumn::Alert;
  }
}

uint8_t Pair_Cell_To_Byte(std::string_view cell) {
  const std::string t = trim(cell);
  for (std::size_t i = 0; i < kPairTexts.size(); ++i)
    if (t == kPairTexts[i]) return static_cast<uint8_t>(i);
  return kEmpty;
}

uint8_t Response_Cell_To_Byte(std::string_view cell) {
  const std::string t = trim(cell);
  if (t.empty()) return kEmpty;
  // The first character alone decides: text starting with 3 gives 3, and text without a leading
  // digit gives 0.
  return t[0] >= '0' && t[0] <= '9' ? static_cast<uint8_t>(t[0] - '0') : 0;
}

uint8_t Alert_Cell_To_Byte(std::string_view cell) {
  const std::string t = trim(cell);
  if (t.empty()) return kEmpty;
  const double v = round_half_even(leading_number(t));
  // Only list numbers reach a cell; anything else must still be one byte.
  if (!(v >= 0 && v <= 255)) return kEmpty;
  return static_cast<uint8_t>(v);
}

std::string Pair_Byte_To_Text(uint8_t b) {
  return b < kPairTexts.size() ? kPairTexts[b] : "";
}

std::string Response_Byte_To_Text(const ProgramState& s, uint8_t b) {
  if (b == kEmpty) return {};
  // A byte beyond the list shows entry 0 instead of indexing past the end.
  return s.Txt_Resp[b < s.Txt_Resp.size() ? b : 0];
}

std::string Alert_Byte_To_Text(uint8_t b) {
  return b <= kAlertItems ? std::to_string(b) : "";
}

void lines_to_blocks(const Lines& lines, RxTable& rx) {
  signalling::lay_out_read_lines(lines, 0, std::min(kAreaLines, static_cast<int>(lines.size())),
                                 rx);
}

std::optional<Lines> lines_from_sig(const SigTable& sig) {
  Lines lines(kAreaLines);
  for (int r = 0; r < kAreaLines; ++r)
    for (int b = 0; b < 16; ++b) {
      const int v = sig[kSigFirstLine + r][b];
      // One value outside a byte rejects the whole table, whereas sig_lines passes such values
      // through clamped_byte.
      if (v < 0 || v > 255) return std::nullopt;
      lines[r][b] = static_cast<uint8_t>(v);
    }
  return lines;
}

void lines_to_sig(const Lines& lines, SigTable& sig) {
  signalling::put_sig_lines(sig, signalling::kTwoToneSig, lines);
}

}  // namespace torven::two_tone
