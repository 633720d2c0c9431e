// Grid cell texts as characters: the code points of a UTF-8 text and back, and the upper
// case name cells take. Cell texts are UTF-8 whatever the editor.
#pragma once

#include <string>
#include <string_view>

namespace torven {

// The characters of `text`; a stray, unsupported or cut-short byte sequence is one U+FFFD.
std::u32string cell_chars(std::string_view text);
std::string cell_text(std::u32string_view chars);

// Upper case, ASCII and Cyrillic.
std::string upper_text(std::string_view text);

}  // namespace torven
