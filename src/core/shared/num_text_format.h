// The number-text convention of every data file: lines of signed whole numbers, each
// written as a sign position, the digits and one blank, the line ending in CR LF; and a
// strict reader that names the first value it cannot take.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace torven {

// " 0  37  255 \r\n" for the values 0, 37, 255.
std::string format_number_line(std::span<const int> values);

struct NumberError {
  enum class Kind { None, Missing, NotInteger, OutOfRange } kind = Kind::None;
  std::size_t index = 0;  // 0-based index of the value among all values read
  std::string token;      // the text found where the value was expected
  int lo = 0, hi = 0;     // the range that was asked for
};

// A short reason for a message box: Chinese when lang_chn is not 0, else Russian.
// Values are counted from 1 in the text.
std::string describe(const NumberError& e, int lang_chn);

// Reads the values one after another; blanks, commas, CR and LF before and between values
// are skipped, so line structure carries no meaning. A value is an optional "-" and digits.
// A file must be refused whole as soon as next() fails.
class NumberReader {
 public:
  explicit NumberReader(std::string_view text);
  // The next value, when it is an integer within lo..hi (and within 16 bits); otherwise
  // nullopt, with error() telling why. After a failure every call fails the same way.
  std::optional<int16_t> next(int lo, int hi);
  const NumberError& error() const { return error_; }
  std::size_t count_read() const { return count_; }
  // True when nothing but separators is left.
  bool at_end();

 private:
  void skip_separators();

  std::string_view text_;
  std::size_t pos_ = 0;
  std::size_t count_ = 0;
  NumberError error_;
};

}  // namespace torven
