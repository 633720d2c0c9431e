#include "editors/settings/settings_profile.h"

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
  p.texts.read_progress = link_texts::kReadProgress;
  p.texts.write_progress = link_texts::kWriteProgress;
  p.texts.read_done_label = settings_texts::kReadDoneLabel;
  p.texts.read_done_box = link_texts::kReadDoneBox;
  p.texts.read_done_order = Order::LabelThenBox;
  p.texts.write_done_box = settings_texts::kWriteDone;
  p.texts.write_done_label = settings_texts::kWriteDoneLabel;
  p.texts.write_done_order = Order::BoxThenLabel;
  p.texts.port_message = PortMessage::A;
  return p;
}

}  // namespace torven
