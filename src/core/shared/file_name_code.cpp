/*
 * Maps a name cell to six codes and back through one fixed set of ranges. A character outside that
 * set keeps 255 in its own position when encoding, and a code above 37 adds nothing when decoding,
 * so a name with a gap comes back closed up.
 */
#include "shared/file_name_code.h"

#include "shared/cell_text.h"
#include "shared/numbers.h"

namespace torven {

namespace {

constexpr std::size_t kNameChars = 6;

}  // namespace

std::array<uint8_t, 6> File_Name_Code(std::string_view name_cell) {
  std::array<uint8_t, 6> codes;
  codes.fill(255);
  const std::u32string t = cell_chars(trim(name_cell));
  for (std::size_t i = 0; i < t.size() && i < kNameChars; ++i) {
    const char32_t ch = t[i];
    if (ch >= U'0' && ch <= U'9') {
      codes[i] = static_cast<uint8_t>(ch - U'0');
    } else if (ch >= U'A' && ch <= U'Z') {
      // 'A' is 65, so subtracting 55 gives 10 and 'Z' gives 35; decoding adds the same 55.
      codes[i] = static_cast<uint8_t>(ch - 55);
    } else if (ch == U'?') {
      codes[i] = 36;
    } else if (ch == U'+') {
      codes[i] = 37;
    }
  }
  return codes;
}

std::string File_Name_Text(const uint8_t* codes6) {
  std::string name;
  for (std::size_t k = 0; k < kNameChars; ++k) {
    const uint8_t code = codes6[k];
    if (code <= 9) {
      name.push_back(static_cast<char>('0' + code));
    } else if (code <= 35) {
      name.push_back(static_cast<char>(code + 55));
    } else if (code == 36) {
      name.push_back('?');
    } else if (code == 37) {
      name.push_back('+');
    }
  }
  return name;
}

}  // namespace torven
