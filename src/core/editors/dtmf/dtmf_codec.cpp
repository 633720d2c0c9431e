/*
 * Converts digits between cell text and the code bytes of the DTMF area, and tells which bytes of
 * a line the editor may set. The functions keep no state: Text_To_Codes builds five codes through
 * Char_To_Code, and group_cell goes back through Codes_To_Text and Code_To_Char.
 */
#include "editors/dtmf/dtmf_codec.h"

#include <algorithm>

#include "shared/numbers.h"

namespace torven::dtmf {

bool is_managed(int line, int byte) {
  if (byte < 0 || byte > 15) return false;
  if (line >= kEncodeLine && line <= kFixedLine) return true;
  if (line >= kAckLine && line < kEncodeSettingsLine) return byte <= 4;
  if (line == kEncodeSettingsLine) return byte <= kSeparatorPause;
  if (line >= kDecodeLine && line < kUnusedLine) return byte <= 14;
  if (line >= kReplyLine && line < kDecodeSettingsLine) return byte <= kRowFlags + 5;
  if (line == kDecodeSettingsLine) return byte <= kReplyDelay;
  return false;
}

uint8_t Char_To_Code(std::string_view text) {
  if (text.size() != 1) return kNoDigit;
  const char c = text[0];
  if (c >= '0' && c <= '9') return static_cast<uint8_t>(c - '0');
  switch (c) {
    case '*':
      return 11;
    case '#':
      return 12;
    case 'A':
    case 'B':
    case 'C':
    case 'D':
      return static_cast<uint8_t>(13 + (c - 'A'));
    default:
      return kNoDigit;
  }
}

std::string Code_To_Char(int code) {
  if (code >= 0 && code <= 9) return std::string(1, static_cast<char>('0' + code));
  switch (code) {
    case 11:
      return "*";
    case 12:
      return "#";
    case 13:
    case 14:
    case 15:
    case 16:
      return std::string(1, static_cast<char>('A' + (code - 13)));
    default:
      return {};
  }
}

std::string Codes_To_Text(const CodeGroup& codes) {
  std::string text;
  for (const uint8_t c : codes) text += Code_To_Char(c);
  return text;
}

CodeGroup Text_To_Codes(std::string_view cell) {
  CodeGroup codes;
  codes.fill(kNoDigit);
  const std::string trimmed = trim(cell);
  const auto chars = signalling::text_chars(trimmed);
  // Places without a character keep the 255 filled in above, and characters past the fifth are
  // dropped. "12x4" gives 1, 2, 255, 4, 255, which reads back as "124".
  for (std::size_t i = 0; i < codes.size() && i < chars.size(); ++i)
    codes[i] = Char_To_Code(chars[i]);
  return codes;
}

// The first code alone decides: 255, 1, 2 shows an empty cell although two digits follow.
std::string group_cell(const CodeGroup& codes) {
  return codes[0] == kNoDigit ? std::string() : Codes_To_Text(codes);
}

}  // namespace torven::dtmf
