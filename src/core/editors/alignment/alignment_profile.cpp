/*
 * Fills a link profile with the alignment window's fixed exchange settings and with callbacks into
 * its form.
 */
#include "editors/alignment/alignment_profile.h"

#include "editors/alignment/alignment_descriptor.h"
#include "editors/alignment/alignment_form.h"

namespace torven::alignment {

LinkProfile make_alignment_profile(AlignmentForm& form, std::function<const RxTable&()> rx) {
  LinkProfile p;
  p.pace = kAdjPace;
  p.retry_pause_ms = kAdjRetryPauseMs;
  p.read_base = kAdjBaseHigh;
  p.write_base = kAdjBaseHigh;
  p.read_blocks = [] { return kAdjReadBlocks; };
  p.write_last = [] { return kAdjWriteLines; };
  p.write_end = kAdjWriteEnd;
  p.address_override = adj_address_override;
  // Both form callbacks hold a reference, so the form must outlive the profile. rx is called only
  // when decoding, so the table may come into being later.
  p.encode_each_attempt = [&form](Lines& lines) { form.Encode_Attempt(lines); };
  p.decode = [&form, rx = std::move(rx)](ExchangeBase) { form.Show_Read_Blocks(rx()); };
  p.texts = alignment_descriptor().link;
  return p;
}

}  // namespace torven::alignment
