// Shared helpers of the five-tone core tests: a program state with its texts, the kept
// table, and a form whose messages and focus requests are recorded.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editors/five_tone/five_tone_form.h"
#include "shared/program_state.h"
#include "shared/tables.h"

namespace torven::five_tone::test {

struct FormHarness {
  explicit FormHarness(int16_t lang_chn = 0, bool defaults = true) {
    state.Lang_Chn = lang_chn;
    Load_Texts(state);
    if (defaults) form.Load_Defaults();
    messages.clear();
    focus.clear();
  }
  Area image() { return form.image(); }

  ProgramState state;
  Kept kept;
  std::vector<FiveMessage> messages;
  std::vector<std::string> focus;
  FiveToneForm form{state,
                    kept,
                    {[this](const BoxText& b) { messages.push_back(message_of(b)); },
                     [this](const std::string& c) { focus.push_back(c); }}};

 private:
  // The message whose box the form told.
  static FiveMessage message_of(const BoxText& box) {
    for (FiveMessage m :
         {FiveMessage::EncodeLength, FiveMessage::DecodeLength, FiveMessage::CodeChars})
      if (&five_message_box(m) == &box) return m;
    ADD_FAILURE() << "a box of no five-tone message";
    return FiveMessage::CodeChars;
  }
};

// "01 02 FF" and back.
inline Line hex_line(const char* text) {
  Line line{};
  unsigned v = 0;
  int n = 0, pos = 0;
  for (std::size_t i = 0; i < line.size() && std::sscanf(text + pos, "%x%n", &v, &n) == 1; ++i) {
    line[i] = static_cast<uint8_t>(v);
    pos += n;
  }
  return line;
}
inline std::string hex(const Line& line) {
  std::string out;
  char buf[4];
  for (uint8_t b : line) {
    std::snprintf(buf, sizeof buf, "%02X", b);
    if (!out.empty()) out += ' ';
    out += buf;
  }
  return out;
}

// Lines 64..143 of an area laid out as the 20 received blocks.
inline RxTable blocks_of(const Area& area) {
  ReadLines lines{};
  for (int i = 0; i < kReadLines; ++i) lines[i] = area[kReadFirstLine + i];
  RxTable rx{};
  lay_out_blocks(lines, rx);
  return rx;
}

}  // namespace torven::five_tone::test
