// A name as the channel file holds it: six codes, 0..9 the digits, 10..35 "A".."Z", 36 "?",
// 37 "+" and 255 for no character. The channel editor's and the FM editor's files both
// carry their names so.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace torven {

// The six file codes of a name cell.
std::array<uint8_t, 6> File_Name_Code(std::string_view name_cell);
// The name of six file codes.
std::string File_Name_Text(const uint8_t* codes6);

}  // namespace torven
