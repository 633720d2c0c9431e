/*
 * Fills the link profile for the settings exchange and remaps write addresses: the link computes
 * an address per line, and the override turns it back into a line number to find where that line
 * goes, while reads keep their computed address.
 */
#include "editors/settings/settings_profile.h"

#include <string>

#include "editors/settings/settings_codec.h"
#include "editors/settings/settings_descriptor.h"
#include "editors/settings/settings_texts.h"

namespace torven::settings {

uint16_t write_line_address(int n) {
  if (n == 4 || n == 5) return 0x3E60;
  if (n >= 9 && n <= 12) return static_cast<uint16_t>(0x3F00 + 16 * (n - 9));
  return static_cast<uint16_t>(kOptionAreaBase + 16 * n);
}

uint16_t override_write_address(uint16_t computed) {
  if (computed < kOptionAreaBase || computed >= kOptionAreaBase + 16 * kWriteLines) return computed;
  return write_line_address((computed - kOptionAreaBase) / 16);
}

LinkProfile make_settings_profile() {
  LinkProfile p;
  p.pace = Pace::Byte_Pace;
  p.retry_pause_ms = kSettingsRetryPauseMs;
  p.read_base = kOptionBaseHigh;
  p.write_base = kOptionBaseHigh;
  p.read_blocks = [] { return kReadBlocks; };
  p.write_last = [] { return kWriteLines - 1; };
  p.write_end = WriteEnd::LastIndex;
  p.address_override = [](uint16_t address, Direction dir) {
    return dir == Direction::Write ? override_write_address(address) : address;
  };
  p.texts = settings_descriptor().link;
  return p;
}

}  // namespace torven::settings
