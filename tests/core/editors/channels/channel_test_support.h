// Shared fixture of the channel tests: program state with the real tone labels.
#pragma once

#include <string>

#include "editors/channels/channel_codec.h"
#include "shared/program_state.h"
#include "shared/tables.h"

namespace torven::test {

inline ProgramState& tone_state() {
  static ProgramState* s = [] {
    auto* st = new ProgramState;
    Init_Tone_Tables(*st);
    return st;
  }();
  return *s;
}

inline const channels::ToneLabels& tones() {
  static const channels::ToneLabels labels(tone_state().Tone_Name);
  return labels;
}

// A row at `rx`/`tx` with the defaults of a new channel.
inline channels::ChannRow default_row(const std::string& rx, const std::string& tx) {
  channels::ChannRow row;
  row[1] = rx;
  row[2] = tx;
  const char* defaults[] = {"Вык", "Вык", "Выс", "Шир.", "Вык", "ZKPN", "QT",
                            "Вык", "Вык", "Вык", "Вк",   "Вык", "1",    ""};
  for (int c = 3; c <= 16; ++c) row[c] = defaults[c - 3];
  return row;
}

}  // namespace torven::test
