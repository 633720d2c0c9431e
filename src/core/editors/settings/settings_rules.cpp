/*
 * Checks and reshapes what is typed into the channel-count and ANI boxes. The functions keep no
 * state: a failed check comes back as a message or an empty optional, and the caller decides what
 * to show or restore. Lengths count characters, not bytes, through utf8_chars().
 */
#include "editors/settings/settings_rules.h"

#include "shared/numbers.h"

namespace torven::settings {

const BoxText kChannTotalMessage{{"信道数在 1 - 200 之间选择", "Выбор канала от 1 до 200 ."},
                                 {kTitleChn, kTitleRusUpper}};
const BoxText kAniLengthMessage{{"身份码长度为 3 - 5 位 ！", "Длина всех ID кодов от 3 до 5 цифр."},
                                {kTitleChn, kTitleRusUpper}};
const BoxText kAniRangeMessage{
    {" 身份码的有效数字为 00000 - 99999 ", " Доступны все ID коды от 00000 до 99999. "},
    {kTitleChn, kTitleRusUpper}};

std::vector<std::string> utf8_chars(std::string_view text) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t len = 1;
    if (lead >= 0xF0)
      len = 4;
    else if (lead >= 0xE0)
      len = 3;
    else if (lead >= 0xC0)
      len = 2;
    std::size_t n = 1;  // a cut-off sequence counts as single bytes
    // Stops at the end of the text or at the first byte that is not a continuation, so malformed
    // input is never read past its end and no byte is lost.
    while (n < len && i + n < text.size() &&
           (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80)
      ++n;
    out.emplace_back(text.substr(i, n));
    i += n;
  }
  return out;
}

// The value is not rounded: 1.5 is returned as it is, and 200.5 is refused.
std::optional<double> chann_total_value(std::string_view text) {
  const double v = leading_number(text);
  if (v >= 1 && v <= 200) return v;
  return std::nullopt;
}

std::string ani_for_length(std::string_view text, int length) {
  std::string out;
  int taken = 0, kept = 0;
  for (const auto& c : utf8_chars(text)) {
    // A blank uses up one of the `length` places though it is dropped: "1 234" at length 4 takes
    // "1 23", keeps "123" and becomes "1230".
    if (taken++ >= length) break;
    if (c == " ") continue;
    out += c;
    ++kept;
  }
  for (; kept < length; ++kept) out += '0';
  return out;
}

std::optional<BoxText> check_ani(std::string_view text) {
  const std::string t = trim(text);
  const std::size_t n = utf8_chars(t).size();
  if (n < 3 || n > 5) return kAniLengthMessage;
  // Every character is one byte of the code, and a byte holds a digit: "1a2" would reach
  // the radio as 1 0 2.
  if (t.find_first_not_of("0123456789") != std::string::npos) return kAniRangeMessage;
  // Text order by character code: "000" and "0000" sort below "00000".
  if (t < std::string("00000") || t > std::string("99999")) return kAniRangeMessage;
  return std::nullopt;
}

int digit_value(std::string_view character) {
  if (character.size() == 1 && character[0] >= '0' && character[0] <= '9')
    return character[0] - '0';
  return 0;
}

}  // namespace torven::settings
