/*
 * Writes number lines and reads them back token by token. NumberReader holds a position, a count
 * and the first error; next() counts a value and moves past it only on success, and a stored error
 * makes every later call return nothing, so a caller can stop at any failure and pass error() to
 * describe().
 */
#include "shared/num_text_format.h"

#include <cstdlib>

namespace torven {

namespace {

bool separator(char c) {
  return c == ' ' || c == ',' || c == '\r' || c == '\n';
}
bool digit(char c) {
  return c >= '0' && c <= '9';
}

constexpr std::size_t kMaxTokenShown = 20;

}  // namespace

std::string format_number_line(std::span<const int> values) {
  std::string line;
  for (int v : values) {
    // Widened first because the smallest int has no positive counterpart in int.
    const long long wide = v;
    line += wide < 0 ? '-' : ' ';
    line += std::to_string(std::llabs(wide));
    line += ' ';
  }
  line += "\r\n";
  return line;
}

NumberReader::NumberReader(std::string_view text) : text_(text) {}

void NumberReader::skip_separators() {
  while (pos_ < text_.size() && separator(text_[pos_])) ++pos_;
}

bool NumberReader::at_end() {
  skip_separators();
  return pos_ >= text_.size();
}

std::optional<int16_t> NumberReader::next(int lo, int hi) {
  if (error_.kind != NumberError::Kind::None) return std::nullopt;
  skip_separators();
  auto fail = [&](NumberError::Kind kind, std::string token) -> std::optional<int16_t> {
    // Long tokens are cut to 20 characters plus dots, so a file without separators cannot flood
    // the message.
    if (token.size() > kMaxTokenShown) token = token.substr(0, kMaxTokenShown) + "...";
    error_ = NumberError{kind, count_, std::move(token), lo, hi};
    return std::nullopt;
  };
  if (pos_ >= text_.size()) return fail(NumberError::Kind::Missing, "");
  std::size_t end = pos_;
  while (end < text_.size() && !separator(text_[end])) ++end;
  const std::string_view token = text_.substr(pos_, end - pos_);

  // The token is never empty here: separators were skipped and the end of the text was ruled out.
  // A lone "-" has no digits and is refused as NotInteger, as is a leading "+".
  std::size_t i = token[0] == '-' ? 1 : 0;
  const bool negative = i == 1;
  if (i == token.size()) return fail(NumberError::Kind::NotInteger, std::string(token));
  long value = 0;
  for (; i < token.size(); ++i) {
    if (!digit(token[i])) return fail(NumberError::Kind::NotInteger, std::string(token));
    // The bound keeps value at most 1000009, which fits even a 32-bit long, and still leaves
    // overlong numbers outside 16 bits.
    if (value <= 100000) value = value * 10 + (token[i] - '0');  // saturates far out of range
  }
  if (negative) value = -value;
  if (value < lo || value > hi || value < INT16_MIN || value > INT16_MAX) {
    return fail(NumberError::Kind::OutOfRange, std::string(token));
  }
  pos_ = end;
  ++count_;
  return static_cast<int16_t>(value);
}

std::string describe(const NumberError& e, int lang_chn) {
  if (e.kind == NumberError::Kind::None) return "";
  const std::string n = std::to_string(e.index + 1);
  const std::string lo = std::to_string(e.lo), hi = std::to_string(e.hi);
  const bool chn = lang_chn != 0;
  std::string text = chn ? "第 " + n + " 个数值：应为 " + lo + " 到 " + hi + " 之间的整数"
                         : "значение " + n + ": ожидалось целое число от " + lo + " до " + hi;
  if (e.kind == NumberError::Kind::Missing) {
    text += chn ? "，但文件已结束" : ", но файл кончился";
  } else {
    std::string shown = e.token;  // file bytes: keep the message printable
    for (char& c : shown) {
      // Where char is signed, bytes from 0x80 are negative and fall under the first test; where it
      // is unsigned, the second catches them.
      if (c < 0x20 || c > 0x7E) c = '?';
    }
    text += " (\"" + shown + "\")";
  }
  return text;
}

}  // namespace torven
