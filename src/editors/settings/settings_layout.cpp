/*
 * Converts write lines to radio addresses, tone list rows to byte pairs and back, and file rows to
 * a stage with the VFOs where a read leaves them.
 */
#include "editors/settings/settings_layout.h"

#include <algorithm>

namespace torven {

uint16_t write_line_address(int n) {
  if (n == 4 || n == 5) return 0x3E60;
  if (n >= 9 && n <= 12) return static_cast<uint16_t>(0x3F00 + 16 * (n - 9));
  return static_cast<uint16_t>(kOptionAreaBase + 16 * n);
}

uint16_t override_write_address(uint16_t computed) {
  if (computed < kOptionAreaBase || computed >= kOptionAreaBase + 16 * kWriteLines) return computed;
  return write_line_address((computed - kOptionAreaBase) / 16);
}

std::array<uint8_t, 2> tone_pair(int row) {
  if (row >= 1 && row <= 50) return {static_cast<uint8_t>(row), 0};
  if (row >= 51 && row <= 260) return {0, static_cast<uint8_t>(row - 50)};
  return {0, 0};
}

// A nonzero first byte wins; {0, 210} gives row 260.
int tone_row(uint8_t first, uint8_t second) {
  int row = 0;
  if (first != 0)
    row = first;
  else if (second != 0)
    row = second + 50;
  return std::min(row, 260);  // a pair past the list shows its last item
}

Stage stage_from_file(const FileRows& rows) {
  Stage stage{};
  std::copy(rows.begin(), rows.end(), stage.begin());
  for (int v = 0; v < 2; ++v) {
    // Rows 9..12 also stay in place, and 13..15 remain zero.
    stage[kReadVfoRow[v]] = rows[kWriteVfoRow[v]];
    stage[kReadVfoRow[v] + 1] = rows[kWriteVfoRow[v] + 1];
  }
  return stage;
}

}  // namespace torven
