// Radio texts and Windows-1251, the radio's one code page: bytes as display text (one
// character per byte, returned as UTF-8; control bytes show as "?", a zero byte never ends
// the text), and a character's byte for texts written to the radio.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace torven {

std::string radio_text(std::span<const uint8_t> bytes);

// The Windows-1251 character of `byte`; 0 where the code page has none.
char32_t cp1251_char(uint8_t byte);
// The Windows-1251 byte of `c`, read off the same table; nullopt where the code page has
// none (é, 中, U+FFFD).
std::optional<uint8_t> cp1251_byte(char32_t c);

// Appends code point `c` (at most U+10FFFF, no surrogate) to `out` as UTF-8.
void append_utf8(std::string& out, char32_t c);

}  // namespace torven
