/*
 * Converts between radio replies, the image of alignment lines and the lines a write sends, and
 * derives the grid's frequency columns from the band. Replies enter through place_read_blocks,
 * which finds the first line from the echoed address and hands the records to Unpack_Rx_Line;
 * write_lines later copies the image out. The filled flags set on the way let callers tell
 * received data from initial zeros.
 */
#include "editors/alignment/alignment_codec.h"

#include <algorithm>
#include <cmath>

#include "editors/alignment/alignment_profile.h"
#include "editors/alignment/alignment_texts.h"
#include "link/protocol.h"

namespace torven::alignment {

namespace {
// Three band digits give at most 999 MHz, stored plus 1.
constexpr double kHighestLimit = 1000;
}  // namespace

FreqPoints freq_points(double band_low, double band_high) {
  FreqPoints p;
  // Tested first because a NaN makes the comparisons below false and would reach the cast to int.
  if (!std::isfinite(band_low) || !std::isfinite(band_high)) return p;
  if (band_low < 0 || band_high > kHighestLimit || band_high <= band_low) return p;
  // Example: 400 to 471 has span 71, and 71 / 16 + 0.9 = 5.3375 gives step 5, so fifteen points
  // from 400 to 470.
  const double span = band_high - band_low;
  // A span under 1.6 MHz gives step 0, which would never end the walk.
  p.step = std::max(1, static_cast<int>(std::floor(span / 16 + 0.9)));
  const int low = static_cast<int>(std::floor(band_low));
  // The cap matters for fractional limits: 0.9 to 18.4 has span 17.5 and step 1, which would give
  // 19 points, 0 to 18.
  for (int k = 0; k < kAdjMaxPoints; ++k) {
    const int point = low + k * p.step;
    if (point > band_high) break;
    p.mhz.push_back(point);
  }
  return p;
}

int point_columns(const FreqPoints& points) {
  return std::max(kAdjLineBytes, points.count());
}

std::string point_header(int mhz, int lang_chn) {
  return std::to_string(mhz) + texts::kPointSuffix.pick(lang_chn);
}

std::vector<std::string> column_headers(const FreqPoints& points, int lang_chn) {
  std::vector<std::string> headers(static_cast<std::size_t>(1 + point_columns(points)));
  headers[0] = texts::kLabelHeader.pick(lang_chn);
  for (int k = 1; k <= points.count(); ++k)
    headers[static_cast<std::size_t>(k)] =
        point_header(points.mhz[static_cast<std::size_t>(k - 1)], lang_chn);
  return headers;
}

std::vector<std::string> number_list(int top) {
  std::vector<std::string> items;
  items.reserve(static_cast<std::size_t>(top + 1));
  for (int i = 0; i <= top; ++i) items.push_back(std::to_string(i));
  return items;
}

bool AdjImage::all_filled(int first, int last) const {
  for (int n = first; n <= last; ++n)
    if (n < 0 || n >= kAdjLines || !filled[static_cast<std::size_t>(n)]) return false;
  return true;
}

std::optional<int> reply_first_line(int hi, int lo) {
  if (lo % 16 != 0) return std::nullopt;
  return 16 * (hi - kAdjBaseHigh) + lo / 16;
}

void Unpack_Rx_Line(AdjImage& image, const RxTable& rx, int rx_row, int line, int first) {
  if (line < 0 || line >= kAdjLines) return;
  if (rx_row < 0 || rx_row >= static_cast<int>(rx.size())) return;
  const auto& row = rx[static_cast<std::size_t>(rx_row)];
  if (first < 0 || first + kAdjLineBytes > static_cast<int>(row.size())) return;
  // Values 16..21 of the line are left alone, since the radio has only sixteen bytes for it.
  auto& target = image.lines[static_cast<std::size_t>(line)];
  for (int j = 0; j < kAdjLineBytes; ++j)
    target[static_cast<std::size_t>(j)] =
        static_cast<uint8_t>(row[static_cast<std::size_t>(first + j)] & 0xFF);
  image.filled[static_cast<std::size_t>(line)] = true;
}

void place_read_blocks(AdjImage& image, const RxTable& rx) {
  for (int n = kAdjFirstRxRow; n < kAdjFirstRxRow + kAdjReadBlocks; ++n) {
    const auto& reply = rx[static_cast<std::size_t>(n)];
    const auto first = reply_first_line(reply[kReplyAddrHigh] & 0xFF, reply[kReplyAddrLow] & 0xFF);
    // A row still full of 255, as fill_receive_tables leaves it, is skipped here: 255 % 16 is 15.
    if (!first) continue;
    for (int q = 0; q < kReplyRecords; ++q)
      Unpack_Rx_Line(image, rx, n, *first + q, static_cast<int>(reply_at(q, 0)));
  }
}

Lines write_lines(const AdjImage& image) {
  Lines lines(static_cast<std::size_t>(kAdjWriteLines));
  for (std::size_t n = 0; n < lines.size(); ++n)
    for (std::size_t j = 0; j < lines[n].size(); ++j) lines[n][j] = image.lines[n][j];
  return lines;
}

}  // namespace torven::alignment
