/*
 * Decides what typed text does to a preset row or a band box, without touching the form: each
 * check takes the current texts and returns the new ones with an optional message id. FmForm
 * stores the result and has message_box turn the id into texts. Grid commits pass through
 * commit_cell, while a band box is checked for length as it changes and for range and order when
 * it loses the focus.
 */
#include "editors/fm/fm_rules.h"

#include <charconv>

#include "editors/fm/fm_codec.h"
#include "editors/fm/fm_texts.h"
#include "shared/cell_text.h"
#include "shared/numbers.h"

namespace torven::fm {

namespace {

bool is_lower(BandBox box) {
  return box == BandBox::A_Low || box == BandBox::B_Low;
}
bool is_band_a(BandBox box) {
  return box == BandBox::A_Low || box == BandBox::A_High;
}

LangText band_range_text(const texts::BandRangeText& t, double low, double high) {
  const std::string l = Fmt_Freq5(number_text(low), 0);
  const std::string h = Fmt_Freq5(number_text(high), 0);
  return {t.before.chn + l + t.middle.chn + h + t.end.chn,
          t.before.rus + l + t.middle.rus + h + t.end.rus};
}

// B_High leaves the switch for the final return. With no default case, the compiler can warn when
// a new box is not handled.
FmMessage range_message(BandBox box) {
  switch (box) {
    case BandBox::A_Low:
      return FmMessage::LowARange;
    case BandBox::A_High:
      return FmMessage::HighARange;
    case BandBox::B_Low:
      return FmMessage::LowBRange;
    case BandBox::B_High:
      break;
  }
  return FmMessage::HighBRange;
}

}  // namespace

BandLimits band_limits(const ProgramState& s) {
  // The state's upper limits are one above the last usable MHz: an upper limit of 174 gives 173
  // here.
  return {s.BandA_Low, s.BandA_High - 1, s.BandB_Low, s.BandB_High - 1};
}

double low_limit(const BandLimits& limits, BandBox box) {
  return is_band_a(box) ? limits.a_low : limits.b_low;
}

double high_limit(const BandLimits& limits, BandBox box) {
  return is_band_a(box) ? limits.a_high : limits.b_high;
}

BoxText message_box(FmMessage message, const BandLimits& limits) {
  namespace t = texts;
  switch (message) {
    case FmMessage::FreqRange:
      return channel_grid_texts::kRxRange;
    case FmMessage::NameLength:
      return channel_grid_texts::kNameLength;
    case FmMessage::LowARange:
      return t::kLowARange;
    case FmMessage::HighARange:
      return t::kHighARange;
    case FmMessage::LowBRange:
      return t::kLowBRange;
    case FmMessage::HighBRange:
      return t::kHighBRange;
    case FmMessage::LowerAboveUpper:
      return t::kLowerAboveUpper;
    case FmMessage::UpperBelowLower:
      return t::kUpperBelowLower;
    case FmMessage::BandALength:
      return {band_range_text(t::kBandARange, limits.a_low, limits.a_high), t::kBandRangeTitle};
    case FmMessage::BandBLength:
      break;
  }
  return {band_range_text(t::kBandBRange, limits.b_low, limits.b_high), t::kBandRangeTitle};
}

std::string number_text(double v) {
  char buf[64];
  // Unlike stream output, to_chars ignores the locale, so the decimal separator is a point. 64
  // characters hold the shortest form of any double.
  const auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
}

std::optional<std::string> canonical_freq(std::string_view typed) {
  const double v = leading_number(typed);
  // Written as a negation so that NaN is refused too. The uncut value is tested: 108.000001 is out
  // of range although cutting would give 108.00000.
  if (!(v >= kFmLow && v <= kFmHigh)) return std::nullopt;
  // Nine decimals, correctly rounded, then cut to five: 107.999999 stays 107.99999, and
  // binary noise below the ninth decimal cannot pull a digit down.
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 9);
  const std::string s(buf, res.ptr);
  // The point plus five decimals: in "88.900000000" the point is at 2, so 8 characters remain,
  // "88.90000".
  return s.substr(0, s.find('.') + 6);
}

CellCommit commit_freq(const FmRow& row, std::string_view typed) {
  CellCommit out{row, std::nullopt};
  if (auto text = canonical_freq(typed)) {
    out.row.freq = std::move(*text);
  } else if (!is_blank(typed)) {
    out.message = FmMessage::FreqRange;
    // Has to stay the text of kFmLow, or the replacement would itself be out of range. The name is
    // kept, because out.row began as a copy.
    out.row.freq = texts::kFmLowText;
  } else {
    out.row = FmRow{};  // a row without frequency keeps no name
  }
  return out;
}

CellCommit commit_name(const FmRow& row, std::string_view typed) {
  CellCommit out{row, std::nullopt};
  // Counted in characters, not bytes: a Cyrillic letter takes two bytes in UTF-8 but uses one of
  // the six places.
  std::u32string name = cell_chars(trim(typed));
  if (name.size() > rec::kMaxName) {
    out.message = FmMessage::NameLength;
    name.resize(rec::kMaxName);
  }
  // Comes after the length check, so a name that is too long is still reported on a row without
  // frequency, though nothing of it is kept.
  if (is_blank(row.freq)) name.clear();
  out.row.name = upper_text(cell_text(name));
  return out;
}

CellCommit commit_cell(const FmRow& row, int column, std::string_view typed) {
  if (column == col::kFreq) return commit_freq(row, typed);
  if (column == col::kName) return commit_name(row, typed);
  return {row, std::nullopt};
}

std::optional<FmMessage> band_length_check(BandBox box, std::string_view text) {
  // Nine characters are just enough for three digits, the point and five decimals, as in
  // "400.00000".
  if (cell_chars(trim(text)).size() <= 9) return std::nullopt;
  return is_band_a(box) ? FmMessage::BandALength : FmMessage::BandBLength;
}

BoxCheck band_leave_check(BandBox box, std::string_view text, std::string_view other,
                          const BandLimits& limits) {
  const double low = low_limit(limits, box);
  const double high = high_limit(limits, box);
  const double v = leading_number(text);
  const double w = leading_number(other);
  BoxCheck out{std::string(text), std::nullopt};
  const double reset = is_lower(box) ? low : high;
  // Compared before rounding: with an upper limit of 173, "173.4" is refused although it would
  // round to 173. A box that fails here is not compared with its partner.
  if (v < low || v > high) {
    out.message = range_message(box);
    out.text = number_text(reset);
  } else if (is_lower(box) ? w < v : w > v) {
    out.message = is_lower(box) ? FmMessage::LowerAboveUpper : FmMessage::UpperBelowLower;
    out.text = number_text(reset);
  }
  // Accepted and reset texts both pass here, so an accepted "150.5" becomes "150.00000", the half
  // going to the even number.
  out.text = Fmt_Freq5(out.text, 0);
  return out;
}

}  // namespace torven::fm
