#include "editors/fm/fm_profile.h"

#include "editors/fm/fm_exchange.h"
#include "editors/fm/fm_texts.h"

namespace torven::fm {

LinkProfile make_fm_profile() {
  namespace t = fm_texts;
  LinkProfile p;
  p.pace = kPace;
  p.retry_pause_ms = kRetryPauseMs;
  p.read_base = kAddrHiBase;
  p.write_base = kAddrHiBase;
  p.read_blocks = [] { return kReadBlocks; };
  p.write_last = [] { return kWriteLines; };
  p.write_end = kWriteEnd;
  p.address_override = [](uint16_t address, Direction direction) {
    return Address_Override(address, direction);
  };
  p.texts.read_progress = link_texts::kReadProgress;
  p.texts.write_progress = link_texts::kWriteProgress;
  p.texts.read_done_label = t::kReadDoneLabel;
  p.texts.read_done_box = link_texts::kReadDoneBox;
  p.texts.read_done_order = Order::LabelThenBox;
  p.texts.write_done_box = sig_texts::kWriteDone;
  p.texts.write_done_label = sig_texts::kWriteDoneLabel;
  p.texts.write_done_order = Order::BoxThenLabel;
  p.texts.port_message = kPortMessage;
  return p;
}

}  // namespace torven::fm
