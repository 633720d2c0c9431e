// Number and text helpers every editor uses: the leading-number value of a typed text,
// rounding with halves to even, a wide value as one byte, blank trimming and values as a label
// shows them. Locale-free and exception-free.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace torven {

// The decimal number at the start of `text`: blanks, tabs and line feeds are skipped
// wherever they stand; an optional sign, digits, "." as decimal point and an optional
// exponent (e/E, optional sign, digits); reading stops at the first character that
// cannot continue the number. 0 when the text does not begin with a number. The result
// is always finite: a magnitude beyond the double range gives +-DBL_MAX.
double leading_number(std::string_view text);

// Nearest integer, halves to the even neighbour (400.5 -> 400, 401.5 -> 402).
// Not finite values come back unchanged.
double round_half_even(double v);

// A wide value (a number from a file or a table, a reply's byte kept in an int16_t cell) as
// one byte: clamped_byte takes the nearest of 0..255, masked_byte its low eight bits.
constexpr uint8_t clamped_byte(int v) {
  return static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
}
constexpr uint8_t masked_byte(int v) {
  return static_cast<uint8_t>(v & 0xFF);
}

// `text` without its leading and trailing blanks (the space character only).
std::string_view trim_blanks(std::string_view text);
std::string trim(std::string_view text);

// True when nothing but blanks is in `text`.
bool is_blank(std::string_view text);

// A whole number as the number-to-text conversion writes it: "-" for a negative value,
// one blank otherwise, then the digits (400 -> " 400", -1 -> "-1").
std::string signed_text(long long v);

// Label_chann's text of `count` values: each in decimal with one blank in front.
std::string label_values(const uint8_t* values, std::size_t count = 16);

}  // namespace torven
