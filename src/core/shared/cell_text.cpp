/*
 * Converts between UTF-8 and one code point per element, and upper-cases text on top of that.
 * Letters are changed in decoded form because a Cyrillic letter takes two bytes in UTF-8.
 * Malformed input does not stop decoding; it turns into U+FFFD.
 */
#include "shared/cell_text.h"

#include "shared/radio_text.h"

namespace torven {

std::u32string cell_chars(std::string_view text) {
  std::u32string out;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto b = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t cp = b;
    if (b >= 0xF0 && b < 0xF8) {
      extra = 3;
      cp = b & 0x07;
    } else if (b >= 0xE0) {
      // Bytes from 0xF8 up also reach this branch; extra stays 0, so they are replaced below.
      extra = b < 0xF0 ? 2 : 0;
      cp = b & 0x0F;
    } else if (b >= 0xC0) {
      extra = 1;
      cp = b & 0x1F;
    }
    if (b >= 0x80 && extra == 0) {  // a stray or unsupported byte: one replacement character
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    std::size_t j = 1;
    for (; j <= static_cast<std::size_t>(extra); ++j) {
      if (i + j >= text.size()) break;
      const auto c = static_cast<unsigned char>(text[i + j]);
      if ((c & 0xC0) != 0x80) break;
      cp = (cp << 6) | (c & 0x3F);
    }
    if (j <= static_cast<std::size_t>(extra)) {
      out.push_back(U'\uFFFD');
      // Skips only the bytes accepted so far: E2 82 41 gives one U+FFFD, then 'A'.
      i += j;
      continue;
    }
    out.push_back(cp);
    i += j;
  }
  return out;
}

std::string cell_text(std::u32string_view chars) {
  std::string out;
  for (const char32_t cp : chars) append_utf8(out, cp);
  return out;
}

std::string upper_text(std::string_view text) {
  std::u32string chars = cell_chars(text);
  for (char32_t& ch : chars) {
    if (ch >= U'a' && ch <= U'z') {
      ch -= 0x20;
    } else if (ch >= 0x0430 && ch <= 0x044F) {
      ch -= 0x20;
    } else if (ch >= 0x0450 && ch <= 0x045F) {
      // This row lies 0x50 above its capitals: U+0451 becomes U+0401.
      ch -= 0x50;
    }
  }
  return cell_text(chars);
}

}  // namespace torven
