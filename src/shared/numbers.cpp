/*
 * Turns typed text into numbers without ever reporting an error, and holds two small helpers for
 * rounding and for trimming text.
 */
#include "shared/numbers.h"

#include <cmath>
#include <cstdlib>

namespace torven {

// Blanks go before parsing, so "1 2.5 MHz" gives 12.5.
double leading_number(std::string_view text) {
  std::string s;
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') s.push_back(c);
  std::size_t i = 0;
  std::string num;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) num.push_back(s[i++]);
  bool digits = false;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') num.push_back(s[i++]), digits = true;
  if (i < s.size() && s[i] == '.') {
    num.push_back(s[i++]);
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') num.push_back(s[i++]), digits = true;
  }
  if (!digits) return 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    // The exponent is read ahead through j and joined only if it has digits: "5e+" gives 5.
    std::size_t j = i + 1;
    std::string exp = "e";
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) exp.push_back(s[j++]);
    bool exp_digits = false;
    while (j < s.size() && s[j] >= '0' && s[j] <= '9') exp.push_back(s[j++]), exp_digits = true;
    if (exp_digits) num += exp;
  }
  return std::strtod(num.c_str(), nullptr);
}

double round_half_even(double value) {
  // Follows the current rounding mode, half-even by default: 2.5 gives 2, 3.5 gives 4.
  return std::nearbyint(value);
}

// Strips spaces only; tabs and line feeds stay.
std::string trim(std::string_view text) {
  std::size_t b = 0, e = text.size();
  while (b < e && text[b] == ' ') ++b;
  while (e > b && text[e - 1] == ' ') --e;
  return std::string(text.substr(b, e - b));
}

}  // namespace torven
