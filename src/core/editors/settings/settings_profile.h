// The settings window's exchange and link profile: byte pace, the pause, the bases, the
// block and line counts, where each write line goes (the address override) and the texts.
#pragma once

#include <cstdint>

#include "link/link_profile.h"

namespace torven::settings {

inline constexpr uint8_t kOptionBaseHigh = 0x3E;
inline constexpr int kReadBlocks = 5;   // 0x3E00, 0x3E40, 0x3E80, 0x3EC0, 0x3F00
inline constexpr int kWriteLines = 14;  // lines 0..13 (Wr_Last 13, a last index)
inline constexpr int kSettingsRetryPauseMs = 5000;

// Radio address of write line n (0..13): 0x3E00 + 16 n, except lines 4 and 5 (0x3E60) and
// the VFO lines 9..12 (0x3F00..0x3F30).
uint16_t write_line_address(int n);
// The write Address_Override: a computed address 0x3E00 + 16 n becomes line n's address.
uint16_t override_write_address(uint16_t computed);

// The profile; the window adds its decode hook.
LinkProfile make_settings_profile();

}  // namespace torven::settings
