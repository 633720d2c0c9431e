// Helpers of the two-tone core tests: a loaded form whose messages and focus requests
// are recorded, and the receive rows a radio read of given lines leaves.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editors/two_tone/two_tone_form.h"
#include "shared/program_state.h"
#include "shared/tables.h"

namespace torven::test {

inline ProgramState two_tone_state(int16_t lang_chn) {
  ProgramState s;
  s.Lang_Chn = lang_chn;
  Load_Texts(s);
  return s;
}

// The window after its load: defaults put and encoded.
struct TwoToneHarness {
  explicit TwoToneHarness(int16_t lang_chn = 0) : state(two_tone_state(lang_chn)) {
    form.Load_Defaults();
    form.Form_To_Image();
    messages.clear();
    focus.clear();
  }
  Lines image() { return form.Form_To_Image(); }

  ProgramState state;
  std::vector<two_tone::Message> messages;
  std::vector<std::string> focus;
  // The message whose box the form told.
  two_tone::TwoToneForm form{state,
                             {[this](const BoxText& b) {
                                ASSERT_EQ(&b, &two_tone::message_box(two_tone::Message::ToneRange));
                                messages.push_back(two_tone::Message::ToneRange);
                              },
                              [this](const std::string& c) { focus.push_back(c); }}};
};

// Receive rows 2..13 as a read of `lines` fills them (headers left 0).
inline RxTable blocks_of(const Lines& lines) {
  RxTable rx{};
  two_tone::lines_to_blocks(lines, rx);
  return rx;
}

inline Lines filled_area(uint8_t value) {
  Line l;
  l.fill(value);
  return Lines(two_tone::kAreaLines, l);
}

}  // namespace torven::test
