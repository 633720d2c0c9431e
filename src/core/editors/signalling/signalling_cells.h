// Cell and list helpers the three signalling editors share: the characters of a cell text,
// the time lists (item p shows first + step * p ms), the list position a read selects and
// the names of the decode functions.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shared/program_state.h"

namespace torven::signalling {

// The characters (UTF-8 code points) of a cell text; a stray continuation byte at the start
// is a character of its own. The views point into `text`.
std::vector<std::string_view> text_chars(std::string_view text);

struct ListScale {
  int first;
  int step;
  int count;
  constexpr int value(int p) const { return first + step * p; }
};
// The decoders' reset time, the same list on the DTMF, five-tone and two-tone pages, and the
// reply delay of the DTMF and five-tone decode pages.
inline constexpr ListScale kResetTimeScale{100, 100, 80};   // 100 .. 8000
inline constexpr ListScale kReplyDelayScale{500, 100, 21};  // 500 .. 2500
std::vector<std::string> scale_items(const ListScale& scale);

// A position from the radio shown within a list of `count` items: beyond it, the last item.
int list_position(int byte, int count);

// Txt_Func_0 .. Txt_Func_8 for 0..8 in the current language, empty otherwise.
std::string Func_Name(const ProgramState& s, int n);

}  // namespace torven::signalling
