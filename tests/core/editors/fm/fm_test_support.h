// Shared pieces of the FM tests: replies as a radio sends them for staged lines.
#pragma once

#include <array>
#include <cstdint>

#include "link/link_profile.h"
#include "shared/program_state.h"

namespace torven::fm::test {

inline constexpr std::array<uint16_t, 5> kReadAddresses{0x3000, 0x3040, 0x3080, 0x30C0, 0x3F80};

// One reply in receive row `row`: header with the echoed address, then 64 data bytes.
inline void put_reply(RxTable& rx, int row, uint16_t echo, const std::array<int16_t, 64>& data) {
  auto& reply = rx[static_cast<std::size_t>(row)];
  reply[0] = 0x58;
  reply[1] = 0x00;
  reply[2] = static_cast<int16_t>(echo >> 8);
  reply[3] = static_cast<int16_t>(echo & 0xFF);
  reply[4] = 0x40;
  for (std::size_t i = 0; i < data.size(); ++i) reply[5 + i] = data[i];
}

// The 64 data bytes of four lines starting at `first`; lines past the end read 0xFF.
inline std::array<int16_t, 64> block_of(const Lines& lines, std::size_t first,
                                        std::size_t count = 4) {
  std::array<int16_t, 64> data;
  data.fill(0xFF);
  for (std::size_t j = 0; j < count && first + j < lines.size(); ++j) {
    for (std::size_t b = 0; b < 16; ++b) data[16 * j + b] = lines[first + j][b];
  }
  return data;
}

// What a read of a radio holding `lines` (presets 0..15, band block 16) receives.
inline RxTable replies_for(const Lines& lines) {
  RxTable rx{};
  for (auto& row : rx) row.fill(255);
  for (int k = 0; k < 4; ++k) put_reply(rx, k + 2, kReadAddresses[k], block_of(lines, 4 * k));
  put_reply(rx, 6, kReadAddresses[4], block_of(lines, 16, 1));
  return rx;
}

inline Line line_of(std::initializer_list<int> bytes) {
  Line line{};
  std::size_t i = 0;
  for (const int b : bytes) line[i++] = static_cast<uint8_t>(b);
  return line;
}

}  // namespace torven::fm::test
