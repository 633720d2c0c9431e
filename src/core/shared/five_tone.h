// The five-tone standard tables and the small helpers the signalling and FM editors share:
// standard names and indexes, decode-function names, the four-block copy into the
// signalling page and the five-decimal frequency text.
#pragma once

#include <cstdint>
#include <string>

#include "shared/program_state.h"

namespace torven {

inline constexpr int kStdCount = 15;  // standards 0..14; row 15 stays empty
inline constexpr int16_t kNoStd = 255;

// Std_Tone_Name, Std_Freq_L/H and Std_Cnt_L/H for standards 0..14, digits 0..15.
void Init_Std_Tables(ProgramState& s);
// Trims the caller's text in place; the standard whose name equals it exactly, else 255.
int16_t Std_Index(std::string& name);
// Name of standard 0..14, empty for any other value.
std::string Std_Name(int n);
// Txt_Func_0 .. Txt_Func_8 for 0..8 in the current language, empty otherwise.
std::string Func_Name(const ProgramState& s, int n);
// Mode 0: the leading number of `text` rounded to a whole number (halves to even) and
// followed by ".00000". The whole number is clamped to -32768..32767.
std::string Fmt_Freq5(const std::string& text, int16_t mode);

}  // namespace torven
