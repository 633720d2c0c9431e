// The two-tone window's entry rules: what a typed tone does to an encode cell or a tone
// box, which tone a box stores, what a decode pick puts into its cell and which items the
// decode list offers. Pure functions; the messages are ids with both languages' texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/lang_text.h"
#include "shared/program_state.h"

namespace torven::two_tone {

enum class Message {
  ToneRange,  // a tone outside 300..3000 Hz, or no number at all
};
const BoxText& message_box(Message m);

// MSF_Encode_LeaveCell over the text typed into Text_Encode: a tone within 300..3000 Hz
// becomes " " + Int(f + 0.5) + ".0"; any other non-blank text is refused and the cell
// keeps its text; a blank editor leaves the cell as it was.
struct CellCommit {
  std::string cell;
  std::optional<Message> message;
};
CellCommit encode_cell_commit(std::string_view old_cell, std::string_view typed);

// Text_A..Text_D losing the focus: a tone within 300..3000 Hz becomes " " + the tone rounded
// (halves to even) + ".0"; any other non-blank text is refused, the box emptied and given
// the focus back; a blank box stays as it is.
struct BoxLeave {
  std::string text;
  std::optional<Message> message;
  bool refocus = false;
};
BoxLeave tone_box_leave(std::string_view text);

// The words a tone box stores into its tone set: only a box whose value lies within
// 300..3000 Hz stores anything, so a tone shown as read (4660.0, 20.0) is sent back as
// read and no word can overflow.
struct ToneWords {
  uint16_t hz = 0;
  uint16_t period = 0;
};
std::optional<ToneWords> stored_tone(std::string_view box_text, double clk_k);

// The items Combo_Decode offers over decode column `col` (1..12), and the one preselected.
std::vector<std::string> decode_items(const ProgramState& s, int col);
int decode_preselected(int col);

// Committing Combo_Decode's text into its cell: only an item of the column's list is taken;
// anything else leaves the cell as it was.
std::string decode_cell_commit(const ProgramState& s, int col, std::string_view old_cell,
                               std::string_view combo_text);
// A response or alert cell whose decoder has no tone pair is emptied when it is left.
bool orphan_cell(int col, std::string_view pair_cell);

}  // namespace torven::two_tone
