#include "editors/alignment/alignment_profile.h"

#include "editors/alignment/alignment_exchange.h"
#include "editors/alignment/alignment_texts.h"

namespace torven {

LinkProfile make_adj_profile(AdjForm& form, std::function<const RxTable&()> rx) {
  namespace t = adj_texts;
  LinkProfile p;
  p.pace = kAdjPace;
  p.retry_pause_ms = kAdjRetryPauseMs;
  p.read_base = kAdjBaseHigh;
  p.write_base = kAdjBaseHigh;
  p.read_blocks = [] { return kAdjReadBlocks; };
  p.write_last = [] { return kAdjWriteLines; };
  p.write_end = kAdjWriteEnd;
  p.address_override = adj_address_override;
  p.encode_each_attempt = [&form](Lines& lines) { form.Encode_Attempt(lines); };
  p.decode = [&form, rx = std::move(rx)](ExchangeBase) { form.Show_Read_Blocks(rx()); };
  p.texts.read_progress = link_texts::kReadProgress;
  p.texts.write_progress = link_texts::kWriteProgress;
  p.texts.read_done_label = t::kReadDoneLabel;
  p.texts.read_done_box = link_texts::kReadDoneBox;
  p.texts.read_done_order = Order::LabelThenBox;
  p.texts.write_done_box = t::kWriteDone;
  p.texts.write_done_label = t::kWriteDoneLabel;
  p.texts.write_done_order = Order::BoxThenLabel;
  p.texts.port_message = PortMessage::B;
  return p;
}

}  // namespace torven
