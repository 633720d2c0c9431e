#include "editors/settings/settings_profile.h"

#include <string>

#include "editors/settings/settings_descriptor.h"
#include "editors/settings/settings_layout.h"
#include "editors/settings/settings_texts.h"

namespace torven {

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

}  // namespace torven
