// Radio bytes as display text: one character per byte through the Windows-1251 table,
// returned as UTF-8. Control bytes show as "?"; a zero byte never ends the text.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace torven {

std::string radio_text(std::span<const uint8_t> bytes);

// The Windows-1251 character of `byte`; 0 where the code page has none.
char32_t cp1251_char(uint8_t byte);

// Appends code point `c` (at most U+10FFFF, no surrogate) to `out` as UTF-8.
void append_utf8(std::string& out, char32_t c);

}  // namespace torven
