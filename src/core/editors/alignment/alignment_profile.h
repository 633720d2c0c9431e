// The alignment window's exchange and link profile. A read brings 0x3C00..0x3EFF in twelve
// blocks; a write sends lines 0..31 to 0x3C00..0x3DFF and the staged parameter block (line
// 32) to 0x3E40, re-encoding the grid at every attempt; the replies are decoded after a read.
#pragma once

#include <cstdint>
#include <functional>

#include "link/link_profile.h"
#include "shared/program_state.h"

namespace torven::alignment {

class AlignmentForm;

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

// The profile: the grid encoded before every write attempt and the replies decoded after a
// read. `rx` gives the engine's receive table once the engine exists. A refused encode at a
// retry keeps the lines the last attempt sent.
LinkProfile make_alignment_profile(AlignmentForm& form, std::function<const RxTable&()> rx);

}  // namespace torven::alignment
