// The entry rules of the five-tone cell editors: what a typed code raises, whether leaving a
// code cell takes, keeps or refuses the text, which editor a click opens, the caption of the
// options pane. Pure functions; the form shows the messages.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shared/lang_text.h"

namespace torven::five_tone {

enum class FiveMessage { EncodeLength, DecodeLength, CodeChars };
const BoxText& five_message_box(FiveMessage message);

// Text_Encode_Change: six or more characters, the length message; exactly five, one
// character message per position of the trimmed text that holds a character other than
// 0-9, A-F (a position past its end passes). Shorter texts are not tested.
std::vector<FiveMessage> encode_typing(std::string_view text);
// Text_Decode_Change: six or more characters, the decode length message; otherwise one
// character message per position 1..length whose character in the trimmed text is not
// 0-9, A-F (a position past its end fails).
std::vector<FiveMessage> decode_typing(std::string_view text);

// Leaving a code cell (either grid): five characters after trimming take the text as it
// stands, none keep the cell, any other length refuses with the encode length message.
enum class CodeCommit { Take, Keep, Refuse };
CodeCommit code_commit(std::string_view text);

enum class PageEditor { None, Text, List };
// MSF_Chann: the list over columns 1..3 of rows 1..15.
PageEditor std_editor(int row, int col);
// MSF_Encode: text over columns 1..4, list over 5; columns 2..5 only once frame 1 has text.
PageEditor encode_editor(std::string_view frame1, int row, int col);
// MSF_Decode: list over 1, 3, 5, 7, text over 2, 4, 6, 8; 2..8 only once a standard is set.
PageEditor decode_editor(std::string_view standard, int row, int col);
// The frame column left of a function column 3, 5, 7 (0 for any other column).
int frame_of_function(int col);

// Frame_Dec_xx for code n (1..15).
std::string dec_frame_caption(int lang_chn, int code_number);

}  // namespace torven::five_tone
