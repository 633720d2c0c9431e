// The FM window's exchange and link profile: base 0x3000 both ways, five read blocks,
// seventeen written lines (a count), the pauses, and the one address the window moves (the
// band block sits at 0x3F80, not right after the presets), with the window's exchange
// texts. The window adds its decode hook.
#pragma once

#include <cstdint>

#include "link/link_profile.h"

namespace torven::fm {

inline constexpr uint8_t kAddrHiBase = 0x30;  // Addr_Hi_Base, both directions
inline constexpr uint8_t kAddrLoBase = 0x00;  // Addr_Lo_Base, both directions
inline constexpr uint16_t kBaseAddress = 0x3000;
inline constexpr int kReadBlocks = 5;   // Rd_Last: 0x3000, 0x3040, 0x3080, 0x30C0, 0x3F80
inline constexpr int kWriteLines = 17;  // Wr_Last: 16 presets, then the band block
inline constexpr WriteEnd kWriteEnd = WriteEnd::Count;  // Wr_Last is a count: lines 0..16
inline constexpr Pace kPace = Pace::Frame_Pace;
inline constexpr PortMessage kPortMessage = PortMessage::B;
inline constexpr int kRetryPauseMs = 3000;  // Retry_Pause

inline constexpr uint16_t kOverrideFrom = 0x3100;  // where the block after the presets would go
inline constexpr uint16_t kBandBlockAddress = 0x3F80;

// Address_Override: 0x3100 goes out as 0x3F80, in requests and frames alike; every other
// address unchanged.
constexpr uint16_t Address_Override(uint16_t address, Direction /*direction*/) {
  return address == kOverrideFrom ? kBandBlockAddress : address;
}

LinkProfile make_fm_profile();

}  // namespace torven::fm
