/*
 * Stateless helpers that split cell text into characters, build number lists, bound list positions
 * and look up function names.
 */
#include "editors/signalling/signalling_cells.h"

#include <algorithm>
#include <cstdint>

namespace torven::signalling {

std::vector<std::string_view> text_chars(std::string_view text) {
  std::vector<std::string_view> chars;
  std::size_t start = 0;
  // The loop runs up to text.size() itself so that the last character is closed too; empty text
  // gives an empty list.
  for (std::size_t i = 1; i <= text.size(); ++i) {
    // A character ends before the next byte that is not a UTF-8 continuation byte.
    if (i == text.size() || (static_cast<uint8_t>(text[i]) & 0xC0) != 0x80) {
      chars.push_back(text.substr(start, i - start));
      start = i;
    }
  }
  return chars;
}

std::vector<std::string> scale_items(const ListScale& scale) {
  std::vector<std::string> items;
  items.reserve(static_cast<std::size_t>(scale.count));
  for (int p = 0; p < scale.count; ++p) items.push_back(std::to_string(scale.value(p)));
  return items;
}

int list_position(int byte, int count) {
  // The inner max keeps the upper bound at 0 for an empty list, since clamp needs low <= high.
  // With 21 items, 30 gives 20.
  return std::clamp(byte, 0, std::max(count - 1, 0));
}

std::string Func_Name(const ProgramState& s, int n) {
  return n >= 0 && n < static_cast<int>(s.Txt_Func.size()) ? s.Txt_Func[n] : "";
}

}  // namespace torven::signalling
