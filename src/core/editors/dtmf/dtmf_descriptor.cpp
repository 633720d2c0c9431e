#include "editors/dtmf/dtmf_descriptor.h"

#include "editors/dtmf/dtmf_codec.h"
#include "editors/dtmf/dtmf_texts.h"
#include "editors/signalling/signalling_descriptor.h"

namespace torven::dtmf {

namespace {

// An erased area holds 255 where the rules write back something else: the functions of the
// reply lines (none, written back as 0), the separator pause and the reply settings (lists
// of 21 items, flags). Values in range come back as they were.
void bring_into_range(RadioMemory memory) {
  auto at = [memory](int line, int byte) -> uint8_t& {
    return memory[kDtmfAreaBase + 16 * line + byte];
  };
  at(kEncodeSettingsLine, kSeparatorPause) = 5;
  for (int n = 0; n < kDtmfEntries; ++n)
    for (int g = 0; g < 3; ++g) at(kReplyLine + n, kFunction + g) = 0;
  at(kDecodeSettingsLine, kReplyBack) = kBackOn;
  at(kDecodeSettingsLine, kReplyIdle) = kIdleOn;
  at(kDecodeSettingsLine, kReplyDelay) = 5;
}

}  // namespace

const EditorDescriptor& dtmf_descriptor() {
  static const EditorDescriptor d = signalling::signalling_descriptor(
      "frm_dtmf", texts::kCaption, 1.3, {.prepare = &bring_into_range});
  return d;
}

}  // namespace torven::dtmf
