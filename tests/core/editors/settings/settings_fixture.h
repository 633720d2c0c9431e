// Shared pieces of the settings editor's core tests: a program state with tone labels,
// a form whose messages and focus requests are recorded.
#pragma once

#include <string>
#include <vector>

#include "editors/settings/settings_form.h"
#include "shared/program_state.h"
#include "shared/tables.h"

namespace torven::test {

struct FormHarness {
  explicit FormHarness(int16_t lang_chn = 0) {
    state.Lang_Chn = lang_chn;
    Init_Tone_Tables(state);
    form.Load_Defaults();
    messages.clear();
    focus.clear();
  }
  ProgramState state;
  std::vector<std::string> messages;  // in the language of the moment
  std::vector<std::string> focus;
  settings::SettingsForm form{
      state,
      {[this](const BoxText& b) { messages.push_back(b.text.pick(state.Lang_Chn)); },
       [this](const std::string& c) { focus.push_back(c); }}};
};

inline settings::Stage filled_stage(uint8_t value) {
  settings::Stage s;
  for (auto& row : s) row.fill(value);
  return s;
}

}  // namespace torven::test
