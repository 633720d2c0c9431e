/*
 * Parses, rounds, trims and formats numbers and their texts. leading_number copies the accepted
 * characters into a clean string while counting digits, converts that string, and uses the counts
 * only when the result is out of range. The trimming helpers know just the space character as
 * blank, whereas leading_number also skips tabs and line feeds.
 */
#include "shared/numbers.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace torven {

namespace {

bool skipped(char c) {
  return c == ' ' || c == '\t' || c == '\n';
}
bool digit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

double leading_number(std::string_view text) {
  // Gather the number's characters with the skipped ones dropped, then convert the
  // canonical text with from_chars, which ignores the locale.
  std::string clean;
  std::size_t i = 0;
  // Skips blanks before each character, so "4 01.5" reads as 401.5. The '\0' at the end matches
  // none of the tests and so stops each loop.
  auto peek = [&]() -> char {
    while (i < text.size() && skipped(text[i])) ++i;
    return i < text.size() ? text[i] : '\0';
  };
  bool negative = false;
  if (char c = peek(); c == '+' || c == '-') {
    negative = c == '-';
    ++i;
  }
  int int_digits = 0;  // significant digits before the point
  int lead_zeros = 0;  // zeros right after the point while no significant digit came
  bool any_digit = false;
  bool seen_nonzero = false;
  while (digit(peek())) {
    const char c = text[i++];
    any_digit = true;
    if (c != '0') seen_nonzero = true;
    if (seen_nonzero) ++int_digits;
    clean += c;
  }
  if (peek() == '.') {
    ++i;
    clean += '.';
    while (digit(peek())) {
      const char c = text[i++];
      any_digit = true;
      if (c != '0') seen_nonzero = true;
      if (!seen_nonzero) ++lead_zeros;
      clean += c;
    }
  }
  if (!any_digit) return 0.0;
  if (clean.front() == '.') clean.insert(clean.begin(), '0');
  long long exponent = 0;
  if (char e = peek(); e == 'e' || e == 'E') {
    // The exponent belongs to the number only when a digit follows.
    const std::size_t at = ++i;
    bool exp_negative = false;
    if (char s = peek(); s == '+' || s == '-') {
      exp_negative = s == '-';
      ++i;
    }
    if (digit(peek())) {
      clean += exp_negative ? "e-" : "e";
      while (digit(peek())) {
        const char c = text[i++];
        // The guard keeps the counter below ten million so it cannot overflow; clean still gets
        // each digit.
        if (exponent < 1000000) exponent = exponent * 10 + (c - '0');
        clean += c;
      }
      if (exp_negative) exponent = -exponent;
    } else {
      i = at;
    }
  }
  // An all-zero number ends here, so "-0" gives plain 0 and a huge exponent on zero never reaches
  // the overflow test.
  if (!seen_nonzero) return 0.0;
  double value = 0.0;
  const auto result = std::from_chars(clean.data(), clean.data() + clean.size(), value);
  // This error code covers both too large and too small, so the counts tell them apart: "1e400"
  // gives 1 + 400, an overflow; "0.001e-400" gives -2 - 400, an underflow to 0.
  if (result.ec == std::errc::result_out_of_range) {
    // Decimal magnitude of the number decides between overflow and underflow.
    const long long magnitude = (int_digits > 0 ? int_digits : -lead_zeros) + exponent;
    value = magnitude > 0 ? DBL_MAX : 0.0;
  } else if (result.ec != std::errc()) {
    value = 0.0;
  }
  if (!std::isfinite(value)) value = DBL_MAX;
  return negative ? -value : value;
}

double round_half_even(double v) {
  if (!std::isfinite(v)) return v;
  const double low = std::floor(v);
  const double diff = v - low;  // exact for doubles
  if (diff < 0.5) return low;
  if (diff > 0.5) return low + 1.0;
  // An exact half goes to the even neighbour: for -2.5 low is -3, which is odd, so the result is
  // -2.
  return std::fmod(low, 2.0) == 0.0 ? low : low + 1.0;
}

// The result is a view into the caller's characters and must not outlive them; trim() makes a
// copy.
std::string_view trim_blanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

std::string trim(std::string_view text) {
  return std::string(trim_blanks(text));
}

bool is_blank(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

std::string signed_text(long long v) {
  // Adding 1 before negating avoids overflow for the smallest long long; the 1 is put back in
  // unsigned arithmetic.
  if (v < 0) return "-" + std::to_string(-(v + 1) + 1ULL);
  return " " + std::to_string(v);
}

std::string label_values(const uint8_t* values, std::size_t count) {
  std::string s;
  for (std::size_t i = 0; i < count; ++i) s += " " + std::to_string(values[i]);
  return s;
}

}  // namespace torven
