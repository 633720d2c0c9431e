// The number-text format of the data files: writing a line of values and reading values back.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace torven {

// " 0  37  255 \r\n" for {0, 37, 255}.
std::string format_number_line(std::span<const int> values);

enum class NumberError { None, Missing, NotInteger, OutOfRange };

// Reads whole numbers one after another; blanks, commas and line ends between them skipped.
class NumberReader {
 public:
  explicit NumberReader(std::string_view text) : text_(text) {}
  // The next value if it is a whole number within lo..hi; otherwise nullopt and error().
  std::optional<int16_t> next(int lo, int hi);
  NumberError error() const { return error_; }
  // Only separators remain.
  bool at_end();

 private:
  void skip();
  std::string_view text_;
  std::size_t pos_ = 0;
  NumberError error_ = NumberError::None;
};

std::string describe(NumberError error, int lang_chn);

}  // namespace torven
