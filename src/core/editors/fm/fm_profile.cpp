/*
 * Fills a link profile from the window's constants and takes its texts from the descriptor.
 */
#include "editors/fm/fm_profile.h"

#include "editors/fm/fm_descriptor.h"

namespace torven::fm {

LinkProfile make_fm_profile() {
  LinkProfile p;
  p.pace = kPace;
  p.retry_pause_ms = kRetryPauseMs;
  p.read_base = kAddrHiBase;
  p.write_base = kAddrHiBase;
  p.read_blocks = [] { return kReadBlocks; };
  p.write_last = [] { return kWriteLines; };
  p.write_end = kWriteEnd;
  // The seventeenth 16-byte line and the fifth 64-byte read block both fall on 0x3100, which
  // becomes 0x3F80.
  p.address_override = [](uint16_t address, Direction direction) {
    return Address_Override(address, direction);
  };
  p.texts = fm_descriptor().link;
  return p;
}

}  // namespace torven::fm
