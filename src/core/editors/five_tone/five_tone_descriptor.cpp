#include "editors/five_tone/five_tone_descriptor.h"

#include <algorithm>

#include "editors/five_tone/five_tone_codec.h"
#include "editors/five_tone/five_tone_texts.h"
#include "editors/signalling/signalling_descriptor.h"

namespace torven::five_tone {

namespace {

// A list position past `items` shows, and goes back as, its last item.
void keep_within(uint8_t& byte, const std::vector<std::string>& items) {
  byte = std::min(byte, static_cast<uint8_t>(items.size() - 1));
}

void after_write(RadioMemory memory, const ProgramState& state) {
  // The tone planes are written from the standard tables, never read.
  Area planes{};
  put_tone_planes(state, planes);
  for (int line = 0; line < kStdLine; ++line)
    for (int b = 0; b < 16; ++b) memory[kAreaBase + 16 * line + b] = planes[line][b];
  // The timing lists and reply flags as the form writes them. (Codes, standards and
  // functions read as none go back as 255 unchanged.)
  uint8_t* enc_timing = &memory[kAreaBase + 16 * kEncTimingLine];
  for (int i = 0; i < 4; ++i) keep_within(enc_timing[i], delay_items());
  uint8_t* dec_timing = &memory[kAreaBase + 16 * kDecTimingLine];
  keep_within(dec_timing[kResetTime], reset_time_items());
  dec_timing[kReplyAfterAll] = dec_timing[kReplyAfterAll] != 0 ? 1 : 0;
  dec_timing[kReplyIfFree] = dec_timing[kReplyIfFree] != 0 ? kReplyIfFreeOn : 0;
  keep_within(dec_timing[kReplyDelay], back_time_items());
}

}  // namespace

const EditorDescriptor& five_tone_descriptor() {
  static const EditorDescriptor d = signalling::signalling_descriptor(
      "frm_5tone", texts::kCaption, 1.3, {.after_write = &after_write});
  return d;
}

}  // namespace torven::five_tone
