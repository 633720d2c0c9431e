/*
 * Writes integers as lines of blank-separated text and reads them back one at a time with a range
 * check.
 */
#include "shared/num_text_format.h"

namespace torven {

std::string format_number_line(std::span<const int> values) {
  std::string out;
  for (int v : values) {
    // The minus takes the place of the leading blank: {0, -5} becomes " 0 -5 \r\n".
    out += v < 0 ? "-" : " ";
    out += std::to_string(v < 0 ? -v : v);
    out += ' ';
  }
  out += "\r\n";
  return out;
}

void NumberReader::skip() {
  while (pos_ < text_.size()) {
    char c = text_[pos_];
    if (c == ' ' || c == ',' || c == '\r' || c == '\n' || c == '\t')
      ++pos_;
    else
      break;
  }
}

bool NumberReader::at_end() {
  skip();
  return pos_ >= text_.size();
}

std::optional<int16_t> NumberReader::next(int lo, int hi) {
  // The first error sticks, so later calls fail too and keep its cause.
  if (error_ != NumberError::None) return std::nullopt;
  skip();
  if (pos_ >= text_.size()) {
    error_ = NumberError::Missing;
    return std::nullopt;
  }
  bool neg = false;
  if (text_[pos_] == '-') neg = true, ++pos_;
  long long v = 0;
  bool digits = false;
  while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
    // Growth stops at six digits so a long run cannot overflow: 1234567 stays at 123456, still too
    // big for int16_t. Callers must keep lo and hi within int16_t, as the result is narrowed.
    if (v < 100000) v = v * 10 + (text_[pos_] - '0');
    ++pos_;
    digits = true;
  }
  // A lone "-" and "12a" both fail here.
  if (!digits ||
      (pos_ < text_.size() && !(text_[pos_] == ' ' || text_[pos_] == ',' || text_[pos_] == '\r' ||
                                text_[pos_] == '\n' || text_[pos_] == '\t'))) {
    error_ = NumberError::NotInteger;
    return std::nullopt;
  }
  if (neg) v = -v;
  if (v < lo || v > hi) {
    error_ = NumberError::OutOfRange;
    return std::nullopt;
  }
  return static_cast<int16_t>(v);
}

std::string describe(NumberError error, int lang_chn) {
  const bool chn = lang_chn != 0;
  switch (error) {
    case NumberError::None:
      return "";
    case NumberError::Missing:
      return chn ? "文件数据不足" : "Недостаточно данных в файле";
    case NumberError::NotInteger:
      return chn ? "文件含有非整数数据" : "Файл содержит не целые числа";
    case NumberError::OutOfRange:
      return chn ? "文件数据超出范围" : "Значение вне допустимого диапазона";
  }
  return "";
}

}  // namespace torven
