// The program-wide reference tables (tone labels, maker code, model table with the
// start-up band limits) and the texts that change with the language.
#pragma once

#include "shared/program_state.h"

namespace torven {

// Every text variable, all in the language that Lang_Chn chooses.
void Load_Texts(ProgramState& s);
// Tone_Name rows 0..260 and Maker_Code bytes 0..3.
void Init_Tone_Tables(ProgramState& s);
// Model_Name and Model_Band rows 0..6, then Band_Low/Band_High from row Model_Index
// (left as they are when Model_Index is not a model row).
void Init_Model_Tables(ProgramState& s);

// The 50 CTCSS tones in tenths of a hertz and the 105 DCS codes (octal digits read as
// decimal), in the order of the tone pick lists.
inline constexpr int kCtcssCount = 50;
inline constexpr int kDcsCount = 105;
inline constexpr int kModelCount = 7;

}  // namespace torven
