/*
 * Places received reply rows into the editor's line image and copies its leading lines out for a
 * write. Each reply lands where its echoed address points, so a repeated reply overwrites the same
 * lines. A line's filled flag is raised only after all its bytes are stored, and all_filled reads
 * those flags back.
 */
#include "editors/alignment/alignment_image.h"

#include "editors/alignment/alignment_exchange.h"
#include "link/protocol.h"

namespace torven {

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
    if (!first) continue;
    for (int q = 0; q < kReplyRecords; ++q)
      Unpack_Rx_Line(image, rx, n, *first + q, static_cast<int>(reply_at(q, 0)));
  }
}

// Filled flags are not consulted here: a line that nothing has filled is copied with its initial
// zeros.
Lines write_lines(const AdjImage& image) {
  Lines lines(static_cast<std::size_t>(kAdjWriteLines));
  for (std::size_t n = 0; n < lines.size(); ++n)
    for (std::size_t j = 0; j < lines[n].size(); ++j) lines[n][j] = image.lines[n][j];
  return lines;
}

}  // namespace torven
