// The DTMF pages' entry rules as pure functions: what typing into a code cell editor shows,
// whether a code is committed when its cell is left, what a function cell and a typed list
// text store. The form shows the messages and applies the results.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/lang_text.h"

namespace torven::dtmf {

enum class DtmfPage { Encode, Decode };
enum class DtmfMessage { EncodeLength, DecodeLength, Characters };
const BoxText& dtmf_message_box(DtmfMessage message);

// The characters a code group holds: 0-9, A-D (capitals only), * and #.
bool is_code_char(std::string_view ch);

// Text_Encode_Change, Text_Decode_Change: the messages the editor's text brings, in order; the
// text itself is never changed. Six or more characters (blanks included): the page's length
// message once. Otherwise one characters message for every position of the text whose
// character in the trimmed text is not a code character, a position past the trimmed text
// counting as one, so every blank brings a message.
std::vector<DtmfMessage> typing_messages(DtmfPage page, std::string_view text);

// LeaveCell: a code is committed as typed when it is shorter than six characters once
// trimmed of blanks; otherwise the page's length message.
std::optional<DtmfMessage> commit_message(DtmfPage page, std::string_view text);

// The function byte of a function cell: the number 0..8 its trimmed text begins with; 0 for
// an empty cell or any other text.
uint8_t function_byte(std::string_view cell);

// The item a typed text names: its trimmed text equal to an item; nullopt when none.
std::optional<int> typed_item(const std::vector<std::string>& items, std::string_view typed);

// The digit a text typed into the group-call or separator box stores: one character (blanks
// aside, the empty text included) by Char_To_Code, as a picked item; nullopt for a longer
// text, which stores nothing.
std::optional<uint8_t> typed_digit(std::string_view typed);

}  // namespace torven::dtmf
