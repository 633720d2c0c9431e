// Number helpers: the leading-number value of a typed text, rounding, trimming.
#pragma once

#include <string>
#include <string_view>

namespace torven {

// The decimal number at the start of `text` (blanks, tabs and line feeds skipped anywhere;
// sign, point and exponent allowed); 0 when the text does not begin with a number.
double leading_number(std::string_view text);
// Nearest whole number, halves to the even neighbour.
double round_half_even(double value);
// `text` without leading and trailing blanks.
std::string trim(std::string_view text);

}  // namespace torven
