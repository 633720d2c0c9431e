// The alignment window's exchange parameters: what its link profile will carry. A read
// brings 0x3C00..0x3EFF in twelve blocks; a write sends lines 0..31 to 0x3C00..0x3DFF and
// the staged parameter block (line 32) to 0x3E40, re-encoding the grid at every attempt.
#pragma once

#include <cstdint>

#include "link/link_profile.h"

namespace torven {

inline constexpr uint8_t kAdjBaseHigh = 0x3C;  // Addr_Hi_Base, both directions
inline constexpr uint8_t kAdjBaseLow = 0x00;   // Addr_Lo_Base
inline constexpr Pace kAdjPace = Pace::Frame_Pace;
inline constexpr int kAdjRetryPauseMs = 3000;
inline constexpr int kAdjReadBlocks = 12;  // Rd_Last: Rx_Data rows 2..13
inline constexpr int kAdjFirstRxRow = 2;
inline constexpr int kAdjWriteLines = 33;  // Wr_Last, a count: lines 0..32
inline constexpr WriteEnd kAdjWriteEnd = WriteEnd::Count;

// Only the parameter block's own 16 bytes of the settings area are written.
inline constexpr uint16_t kAdjParamStaged = 0x3E00;
inline constexpr uint16_t kAdjParamAddress = 0x3E40;

// The write Address_Override: the frame computed for 0x3E00 goes to 0x3E40; reads keep
// their addresses.
inline constexpr uint16_t adj_address_override(uint16_t address, Direction dir) {
  return dir == Direction::Write && address == kAdjParamStaged ? kAdjParamAddress : address;
}

// Address of read request k (0..11) and of write frame n (0..32), after the override.
inline constexpr uint16_t adj_read_address(int block) {
  return static_cast<uint16_t>((kAdjBaseHigh << 8) + kAdjBaseLow + 64 * block);
}
inline constexpr uint16_t adj_write_address(int line) {
  return adj_address_override(static_cast<uint16_t>((kAdjBaseHigh << 8) + kAdjBaseLow + 16 * line),
                              Direction::Write);
}

}  // namespace torven
