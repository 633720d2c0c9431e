// The settings window's input rules: the channel-count box, the ANI code and its length,
// with the messages they show. The interlocks that join controls are wired in SettingsForm.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/lang_text.h"

namespace torven::settings {

// The characters (code points) of a UTF-8 text, each as its own UTF-8 string.
std::vector<std::string> utf8_chars(std::string_view text);

// The channel count typed: its leading-number value when it lies within 1..200.
std::optional<double> chann_total_value(std::string_view text);
extern const BoxText kChannTotalMessage;

// The ANI code cut or padded to `length` characters: the first `length` characters, blanks
// among them dropped, then "0" appended up to `length`.
std::string ani_for_length(std::string_view text, int length);
// The check of an ANI code when its box loses the focus; the message of the first failure:
// the length (3..5 characters, blanks around it trimmed), then the range, which also
// refuses any character that is not a digit.
std::optional<BoxText> check_ani(std::string_view text);
extern const BoxText kAniLengthMessage;
extern const BoxText kAniRangeMessage;

// The digit value of one character: 0..9 for a digit, 0 for anything else.
int digit_value(std::string_view character);

}  // namespace torven::settings
