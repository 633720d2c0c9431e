// The cell converters of the five-tone pages, both ways: tone digits (0-9, A-F) and codes
// of five digits, function cells, tone periods, list positions, and the pages' item lists.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "editors/signalling/signalling_cells.h"
#include "link/link_profile.h"

namespace torven::five {

// One character "0".."9" or "A".."F" (upper case only).
bool is_code_char(std::string_view ch);

// Digit_Byte of one character: "0".."9" 0..9, "A".."F" 10..15, anything else 255.
uint8_t Char_To_Code(std::string_view ch);
// "0".."9", "A".."F"; one blank above 15; the empty text below 0.
std::string Code_To_Char(int code);
// The five digits at first..first+4 of a line as exactly five characters.
std::string Codes_To_Text(const Line& line, int first);
// A code cell as five Digit_Bytes (a blank is no digit): a cell of exactly five characters
// position by position; any other cell trimmed, blank-filled to five characters, and
// characters after the fifth ignored.
std::array<uint8_t, 5> Code_Cell_To_Bytes(std::string_view cell);
void put_code(Line& line, int first, std::string_view cell);

// A function cell ("0.通话" .. "8.Revive"): the number it begins with, 255 when the cell is
// empty or names no function 0..8.
uint8_t Func_Cell_To_Byte(std::string_view cell);

// A period cell in ms: Int(value / 10), kept within a byte (an empty cell gives 0).
uint8_t period_byte(std::string_view cell);
// A period byte shown as ten times its value ("100" for 10).
std::string period_text(uint8_t period);

// Item lists (positions from the radio: list_position).
std::vector<std::string> std_names();         // CCIR1 .. MODAT
std::vector<std::string> period_items();      // "20" .. "200", step 10
std::vector<std::string> digit_items();       // "0" .. "9", "A" .. "F"
std::vector<std::string> delay_items();       // "0" .. "1000", step 10
std::vector<std::string> reset_time_items();  // "100" .. "8000", step 100
std::vector<std::string> back_time_items();   // "500" .. "2500", step 100

}  // namespace torven::five
