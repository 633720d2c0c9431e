/*
 * Derives the grid's frequency points from a band's limits and builds the texts that label them.
 * freq_points comes first; point_columns and column_headers then size and name the columns from
 * its result. An unusable band yields no points, yet the grid keeps its minimum width.
 */
#include "editors/alignment/alignment_layout.h"

#include <algorithm>
#include <cmath>

#include "editors/alignment/alignment_texts.h"

namespace torven {

namespace {
// Three band digits give at most 999 MHz, stored plus 1.
constexpr double kHighestLimit = 1000;
}  // namespace

FreqPoints freq_points(double band_low, double band_high) {
  FreqPoints p;
  if (!std::isfinite(band_low) || !std::isfinite(band_high)) return p;
  if (band_low < 0 || band_high > kHighestLimit || band_high <= band_low) return p;
  // For 136 to 174 the span is 38, and 38 / 16 + 0.9 = 3.275 gives step 3: 136, 139, 142 and so
  // on. The start is rounded down, so the first point can lie just below a fractional lower limit.
  const double span = band_high - band_low;
  // A span under 1.6 MHz gives step 0, which would never end the walk.
  p.step = std::max(1, static_cast<int>(std::floor(span / 16 + 0.9)));
  const int low = static_cast<int>(std::floor(band_low));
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
  return std::to_string(mhz) + adj_texts::kPointSuffix.pick(lang_chn);
}

std::vector<std::string> column_headers(const FreqPoints& points, int lang_chn) {
  // Columns beyond the last point keep an empty header.
  std::vector<std::string> headers(static_cast<std::size_t>(1 + point_columns(points)));
  headers[0] = adj_texts::kLabelHeader.pick(lang_chn);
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

}  // namespace torven
