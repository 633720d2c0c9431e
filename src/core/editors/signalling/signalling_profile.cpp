#include "editors/signalling/signalling_profile.h"

#include "editors/signalling/signalling_texts.h"
#include "link/protocol.h"

namespace torven {

LinkProfile signalling_profile(const SigArea& area) {
  LinkProfile p;
  p.pace = Pace::Frame_Pace;
  p.retry_pause_ms = 3000;
  p.read_base = high_byte(area.read_address());
  p.write_base = high_byte(area.first_address());
  p.read_blocks = [n = area.read_blocks] { return n; };
  p.write_last = [n = area.line_count] { return n; };
  p.write_end = WriteEnd::Count;
  p.texts.read_progress = link_texts::kReadProgress;
  p.texts.write_progress = link_texts::kWriteProgress;
  p.texts.read_done_label = sig_texts::kReadDoneLabel;
  p.texts.read_done_box = link_texts::kReadDoneBox;
  p.texts.read_done_order = Order::LabelThenBox;
  p.texts.write_done_box = sig_texts::kWriteDone;
  p.texts.write_done_label = sig_texts::kWriteDoneLabel;
  p.texts.write_done_order = Order::BoxThenLabel;
  p.texts.port_message = PortMessage::A;
  return p;
}

}  // namespace torven
