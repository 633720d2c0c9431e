/*
 * Typed tones and list picks are judged here, and the outcome is returned as a value: the new
 * text, a message if refused, and for a tone box whether it takes the focus back. The form applies
 * that outcome, so nothing here changes state. Tones are parsed, range-checked and only then
 * rounded; a decode pick is checked against the same items the list was filled with.
 */
#include "editors/two_tone/two_tone_rules.h"

#include <algorithm>
#include <cmath>

#include "editors/two_tone/two_tone_codec.h"
#include "editors/two_tone/two_tone_texts.h"
#include "shared/numbers.h"

namespace torven::two_tone {

namespace {

// Expects a value already rounded, because the cast drops any fraction.
std::string tone_text(double whole) {
  return " " + std::to_string(static_cast<long long>(whole)) + ".0";
}

}  // namespace

const BoxText& message_box(Message m) {
  switch (m) {
    case Message::ToneRange:
      break;
  }
  return texts::kToneRange;
}

CellCommit encode_cell_commit(std::string_view old_cell, std::string_view typed) {
  const double f = leading_number(typed);
  // The range is tested before rounding, so 299.6 is refused although it would round to 300.
  if (in_tone_range(f)) return {tone_text(std::floor(f + 0.5)), std::nullopt};
  if (!is_blank(typed)) return {std::string(old_cell), Message::ToneRange};
  return {std::string(old_cell), std::nullopt};
}

BoxLeave tone_box_leave(std::string_view text) {
  const double f = leading_number(text);
  // Halves differ from the encode cells: 1000.5 becomes 1000.0 here and 1001.0 there.
  if (in_tone_range(f)) return {tone_text(round_half_even(f)), std::nullopt, false};
  if (!is_blank(text)) return {std::string(), Message::ToneRange, true};
  return {std::string(text), std::nullopt, false};
}

std::optional<ToneWords> stored_tone(std::string_view box_text, double clk_k) {
  if (is_blank(box_text)) return std::nullopt;
  const double f = leading_number(box_text);
  if (!in_tone_range(f)) return std::nullopt;
  const auto hz = Two_Hz_Word(f);
  const auto period = Period_Word(f, clk_k);
  // Both words or neither, so a tone is not stored beside the period of another.
  if (!hz || !period) return std::nullopt;  // only an absurd clock factor gets here
  return ToneWords{*hz, *period};
}

std::vector<std::string> decode_items(const ProgramState& s, int col) {
  switch (decode_column(col)) {
    case DecodeColumn::Pair:
      return {kPairTexts.begin(), kPairTexts.end()};
    case DecodeColumn::Response:
      return {s.Txt_Resp.begin(), s.Txt_Resp.end()};
    case DecodeColumn::Alert: {
      std::vector<std::string> items;
      for (int n = 1; n <= kAlertItems; ++n) items.push_back(std::to_string(n));
      return items;
    }
    case DecodeColumn::None:
      break;
  }
  return {};
}

int decode_preselected(int col) {
  // Index 2 is the third response text; the other columns start on their first item.
  return decode_column(col) == DecodeColumn::Response ? 2 : 0;
}

std::string decode_cell_commit(const ProgramState& s, int col, std::string_view old_cell,
                               std::string_view combo_text) {
  // Built anew from the current response texts, so a pick whose text has changed since the list
  // opened is not taken.
  const auto items = decode_items(s, col);
  if (std::find(items.begin(), items.end(), combo_text) == items.end())
    return std::string(old_cell);
  return std::string(combo_text);
}

bool orphan_cell(int col, std::string_view pair_cell) {
  const DecodeColumn kind = decode_column(col);
  return (kind == DecodeColumn::Response || kind == DecodeColumn::Alert) && is_blank(pair_cell);
}

}  // namespace torven::two_tone
