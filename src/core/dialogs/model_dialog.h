// Texts of the model selection dialog and its band line. Qt-free.
#pragma once

#include <string>

#include "shared/lang_text.h"
#include "shared/program_state.h"

namespace torven {

struct ModelDialogCaptions {
  LangText title;
  LangText command_enter;
  LangText command_cancel;
  LangText label1;
  LangText label2;
};
const ModelDialogCaptions& model_dialog_captions();

// True for the rows the model list shows (0..6).
bool is_model_row(int row);

// " " + lower + " -- " + upper, each limit as the number-to-text conversion writes it
// ("  400 --  471" for row 3); empty for a row outside the list.
std::string band_line(const ProgramState& s, int row);

// The row the dialog shows at its load: Model_Index, or the start-up row 3 when
// Model_Index is outside the list.
int model_row_at_load(const ProgramState& s);

// The band limits the dialog sets: its load sets them from the row it shows, OK from the
// chosen row. Closing it without OK puts back the limits it found at its load.
class ModelChoice {
 public:
  // Keeps the limits of the moment and sets them from model_row_at_load(s); returns it.
  int load(ProgramState& s);
  // OK on `row`: the row's limits and Model_Index (nothing for a row outside the list).
  void accept(ProgramState& s, int row);
  // Cancel or a close without OK: the limits as they were before the load, unless
  // something else (an identification) has set them since. Once only; nothing after OK.
  void cancel(ProgramState& s);

 private:
  bool open_ = false;
  double before_low_ = 0, before_high_ = 0;
  double set_low_ = 0, set_high_ = 0;
};

}  // namespace torven
