// The FM window's entry rules as pure functions: what a typed frequency or name does to
// its grid row when the cell editor commits, and the band boxes' length, range and order
// checks. They return message ids; message_box gives the texts in both languages.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "editors/fm/fm_codec.h"
#include "shared/lang_text.h"
#include "shared/program_state.h"

namespace torven::fm {

// Fm_Low, Fm_High: the FM broadcast range in whole MHz, bounds included.
inline constexpr int16_t kFmLow = 87;
inline constexpr int16_t kFmHigh = 108;

namespace col {
inline constexpr int kFreq = 1;
inline constexpr int kName = 2;
}  // namespace col

enum class FmMessage {
  FreqRange,
  NameLength,
  LowARange,
  HighARange,
  LowBRange,
  HighBRange,
  LowerAboveUpper,
  UpperBelowLower,
  BandALength,  // a band A box text longer than 9 characters
  BandBLength,
};

// What the band boxes may hold: the radio's own limits (the identification's upper limits
// are held one above them).
struct BandLimits {
  double a_low = 0, a_high = 0, b_low = 0, b_high = 0;
};
BandLimits band_limits(const ProgramState& s);
double low_limit(const BandLimits& limits, BandBox box);
double high_limit(const BandLimits& limits, BandBox box);

// The box of a message, in both languages; the length messages name their band's limits.
BoxText message_box(FmMessage message, const BandLimits& limits);

// The cell text of a typed frequency within Fm_Low..Fm_High: built from the text's value,
// cut after the fifth decimal, as DD.DDDDD or DDD.DDDDD ("8 8.9" -> "88.90000",
// "95." -> "95.00000", "105.123456" -> "105.12345"); nullopt outside the range.
std::optional<std::string> canonical_freq(std::string_view typed);

struct CellCommit {
  FmRow row;  // the row after the commit
  std::optional<FmMessage> message;
};
// A typed frequency: the canonical text; out of range the message and "87.00000"; a blank
// text empties the row, name included.
CellCommit commit_freq(const FmRow& row, std::string_view typed);
// A typed name: trimmed, cut to six characters and upper-cased, the message when it was
// longer; dropped when the row has no frequency.
CellCommit commit_name(const FmRow& row, std::string_view typed);
// The commit into column `column` (1 or 2); any other column changes nothing.
CellCommit commit_cell(const FmRow& row, int column, std::string_view typed);

// A band box's change check: its band's length message when the trimmed text is longer
// than 9 characters.
std::optional<FmMessage> band_length_check(BandBox box, std::string_view text);

struct BoxCheck {
  std::string text;  // the box's text afterwards
  std::optional<FmMessage> message;
};
// A band box losing the focus: out of its band, or on the wrong side of the band's other
// box (`other`), it takes its band's own limit; then whole MHz with five zero decimals.
BoxCheck band_leave_check(BandBox box, std::string_view text, std::string_view other,
                          const BandLimits& limits);

// A number as plain text: the shortest form, no blank (400 -> "400").
std::string number_text(double v);

}  // namespace torven::fm
