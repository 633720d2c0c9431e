/*
 * Checks and converts text typed on the DTMF pages, keeping no state between calls. Code cells are
 * judged twice: typing_messages looks at the raw text as it changes, and commit_message decides on
 * the trimmed text when the cell is left. Function cells and list texts are trimmed first, then
 * turned into a function number, an item position or a digit.
 */
#include "editors/dtmf/dtmf_rules.h"

#include <algorithm>

#include "editors/dtmf/dtmf_codec.h"
#include "editors/dtmf/dtmf_texts.h"
#include "shared/numbers.h"

namespace torven::dtmf {

namespace {

constexpr std::size_t kMaxCodeChars = 5;

DtmfMessage length_message(DtmfPage page) {
  return page == DtmfPage::Encode ? DtmfMessage::EncodeLength : DtmfMessage::DecodeLength;
}

}  // namespace

const BoxText& dtmf_message_box(DtmfMessage message) {
  switch (message) {
    case DtmfMessage::EncodeLength:
      return texts::kEncodeLength;
    case DtmfMessage::DecodeLength:
      return texts::kDecodeLength;
    case DtmfMessage::Characters:
      break;
  }
  return texts::kCharacters;
}

bool is_code_char(std::string_view ch) {
  return Char_To_Code(ch) != kNoDigit;
}

std::vector<DtmfMessage> typing_messages(DtmfPage page, std::string_view text) {
  const auto chars = signalling::text_chars(text);
  if (chars.size() > kMaxCodeChars) return {length_message(page)};
  const std::string trimmed = trim(text);
  const auto kept = signalling::text_chars(trimmed);
  std::vector<DtmfMessage> out;
  // Position i of the raw text is tested against position i of the trimmed text, so " 12" passes
  // for 0 and 1 and brings one message for position 2.
  for (std::size_t i = 0; i < chars.size(); ++i)
    if (i >= kept.size() || !is_code_char(kept[i])) out.push_back(DtmfMessage::Characters);
  return out;
}

std::optional<DtmfMessage> commit_message(DtmfPage page, std::string_view text) {
  // Blanks around the code do not count here: " 12345" brings the length message while typing but
  // is still committed.
  if (signalling::text_chars(trim(text)).size() <= kMaxCodeChars) return std::nullopt;
  return length_message(page);
}

uint8_t function_byte(std::string_view cell) {
  const std::string trimmed = trim(cell);
  if (trimmed.empty()) return 0;
  const char c = trimmed[0];
  // Only the first character counts, so "12" gives 1.
  return c >= '0' && c <= '0' + kMaxFunction ? static_cast<uint8_t>(c - '0') : 0;
}

std::optional<int> typed_item(const std::vector<std::string>& items, std::string_view typed) {
  const std::string trimmed = trim(typed);
  const auto it = std::find(items.begin(), items.end(), trimmed);
  if (it == items.end()) return std::nullopt;
  return static_cast<int>(it - items.begin());
}

std::optional<uint8_t> typed_digit(std::string_view typed) {
  const std::string trimmed = trim(typed);
  if (signalling::text_chars(trimmed).size() > 1) return std::nullopt;
  return Char_To_Code(trimmed);
}

}  // namespace torven::dtmf
