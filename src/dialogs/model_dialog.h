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

}  // namespace torven
