/*
 * Decides what an entered text does to its whole row. The commit functions copy the row, change
 * the copy and return it with an optional message, so the grid changes only when the caller stores
 * the result. RX governs the row: filling it sets defaults, emptying it empties the channel, and
 * the lists need it. Leaving and Enter share the TX rule but treat RX separately, and Enter also
 * names the next cell.
 */
#include "editors/channels/channel_rules.h"

#include <cmath>
#include <cstdio>

#include "editors/channels/channel_codec.h"
#include "editors/channels/channel_texts.h"
#include "shared/cell_text.h"
#include "shared/numbers.h"

namespace torven::channels {

using namespace col;

const BoxText& entry_message_box(EntryMessage message) {
  switch (message) {
    case EntryMessage::RxRange:
      return texts::kRxRange;
    case EntryMessage::TxWithoutRx:
      return texts::kTxWithoutRx;
    case EntryMessage::TxRange:
      return texts::kTxRange;
    case EntryMessage::NameLength:
      break;
  }
  return texts::kNameLength;
}

namespace {
bool blank(std::string_view s) {
  return trim_blanks(s).empty();
}
}  // namespace

CellEditor editor_for(const ChannRow& row, int col) {
  // These three open whatever the row holds, so RX can be typed into an empty channel.
  if (col == kRx || col == kTx || col == kName) return CellEditor::Text;
  if (col < kRxTone || col > kSigCode || blank(row[kRx])) return CellEditor::None;
  // A transmit tone needs a TX frequency as well as the RX tested above.
  if (col == kTxTone && blank(row[kTx])) return CellEditor::None;
  return CellEditor::Combo;
}

std::vector<std::string> list_items(int col, std::span<const std::string> tone_names) {
  namespace t = texts;
  const std::pair<int, std::span<const char* const>> words[] = {{kPower, t::kPower},
                                                                {kWidth, t::kWidth},
                                                                {kPttId, t::kPttId},
                                                                {kOptSig, t::kOptSig},
                                                                {kSquelch, t::kSquelch}};
  for (const auto& [c, list] : words)
    if (c == col) return {list.begin(), list.end()};
  std::vector<std::string> items;
  if (col == kRxTone || col == kTxTone) {
    for (const auto& label : tone_names) items.emplace_back(trim_blanks(label));
  } else if (col == kSigCode) {
    for (int i = 1; i <= 15; ++i) items.push_back(std::to_string(i));
  } else {
    // Any column not handled above gets the two switch words.
    items = {t::kOff, t::kOn};
  }
  return items;
}

// Leaves the channel number, RX and TX alone, so callers may set the frequencies before or after.
void Set_Row_Default(ChannRow& row) {
  namespace t = texts;
  row[kRxTone] = t::kOff;
  row[kTxTone] = t::kOff;
  row[kPower] = t::kPower[1];
  row[kWidth] = t::kWidth[0];
  row[kPttId] = t::kOff;
  row[kOptSig] = t::kOptSig[0];
  row[kSquelch] = t::kSquelch[0];
  row[kBusyLock] = t::kOff;
  row[kCompander] = t::kOff;
  row[kEmphasis] = t::kOff;
  row[kScanAdd] = t::kOn;
  row[kScrambler] = t::kOff;
  row[kSigCode] = "1";
  row[kName].clear();
}

bool is_valid_freq(std::string_view text, const Band& band) {
  const double v = leading_number(text);
  return v >= band.low && v <= band.high;
}

std::string freq_cell_text(double mhz) {
  // Ten-hertz steps, cut after the fifth decimal; the tiny bias keeps 145.12345 whole.
  const auto steps = static_cast<long long>(std::floor(std::fabs(mhz) * 1e5 + 1e-4));
  char buf[48];
  // The sign is printed apart because the steps are absolute. The fraction is padded to five
  // digits: 14500500 steps give 145.00500.
  std::snprintf(buf, sizeof buf, "%s%lld.%05lld", mhz < 0 ? "-" : "", steps / 100000,
                steps % 100000);
  return buf;
}

ResetValue reset_value(double band_low) {
  // A whole limit is tested by its digits: 136 gives "136.00000" and completed, 1240 gives plain
  // "1240" and not completed. A fractional limit such as 87.5 gives "87.50000", not completed. The
  // size test keeps the integer conversion in range.
  if (band_low == std::floor(band_low) && std::fabs(band_low) < 1e9) {
    const std::string s = std::to_string(static_cast<long long>(band_low));
    if (s.size() == 2 || s.size() == 3) return {freq_cell_text(band_low), true};
    return {s, false};
  }
  return {freq_cell_text(band_low), false};
}

namespace {

// The TX commit shared by leaving the cell and Enter.
std::optional<EntryMessage> commit_tx(ChannRow& row, std::string_view t, const Band& band) {
  // Tested before the band, so a TX without RX is refused whatever its value, and the row stays
  // unchanged.
  if (blank(row[kRx]) && !blank(t)) return EntryMessage::TxWithoutRx;
  if (is_valid_freq(t, band)) {
    row[kTx] = freq_cell_text(leading_number(t));
    return std::nullopt;
  }
  if (!blank(t)) {
    // With a band of 136 to 174, the entry "500" becomes "136.00000" and its tone is switched off.
    row[kTx] = reset_value(band.low).text;
    row[kTxTone] = texts::kOff;
    return EntryMessage::TxRange;
  }
  row[kTx].clear();
  // A channel without TX has no transmit tone, in line with the editor choice for that column.
  row[kTxTone].clear();
  return std::nullopt;
}

void empty_row(ChannRow& row) {
  row[kRx].clear();
  row[kTx].clear();
  Clear_Row(row);
}

}  // namespace

CommitResult leave_cell(GridEditSession& ed, const ChannelTable& rows, std::string_view text,
                        std::string_view combo, const Band& band) {
  CommitResult out;
  // Takes the cell out of the session, so a second leave has nothing to commit.
  const auto cell = ed.take(rows.Rows(), kChannCols);
  if (!cell) return out;
  const int c = cell->col;
  out.committed = true;
  out.row = cell->row;
  out.cells = rows.row(cell->row);
  ChannRow& row = out.cells;
  const std::string_view t = cell->editor == CellEditor::Combo ? combo : text;

  if (c == kRx) {
    if (is_valid_freq(t, band)) {
      // Must be tested before RX is written. Only a channel that had no RX gets defaults; a
      // retuned one keeps its settings.
      if (blank(row[kRx])) Set_Row_Default(row);
      row[kRx] = freq_cell_text(leading_number(t));
      // An empty TX follows RX, giving a simplex channel; a TX already there is kept.
      if (row[kTx].empty()) row[kTx] = row[kRx];
    } else if (!blank(t)) {
      out.message = EntryMessage::RxRange;
      const ResetValue reset = reset_value(band.low);
      row[kRx] = reset.text;
      // The rest of the row gets defaults only when the limit was completed; with a low limit of
      // 1240 the other cells stay as they were.
      if (reset.completed) Set_Row_Default(row);
    } else {
      empty_row(row);
    }
  } else if (c == kTx) {
    out.message = commit_tx(row, t, band);
  } else if (c >= kRxTone && c <= kSigCode) {
    row[static_cast<std::size_t>(c)] = std::string(t);
  } else if (c == kName) {
    std::u32string name = cell_chars(trim_blanks(t));
    // The length is tested before the name is dropped for lack of RX, so a long name on an empty
    // channel still brings the message.
    if (name.size() > 6) out.message = EntryMessage::NameLength;
    if (blank(row[kRx])) name.clear();
    // Counted in characters, not bytes: "repeater" is stored as "REPEAT", with the message.
    if (name.size() > 6) name.resize(6);
    row[kName] = upper_text(cell_text(name));
  } else {
    // The editor has been released, but the row is not to be stored.
    out.committed = false;
  }
  return out;
}

EnterResult text_enter(GridEditSession& ed, const ChannelTable& rows, std::string_view text,
                       const Band& band, int last_row) {
  EnterResult out;
  // No text editor on an existing row: the text is handed back as it was and nothing moves.
  if (ed.open != CellEditor::Text || !rows.has_row(ed.Edit_Row)) {
    out.text_edit = std::string(text);
    return out;
  }
  const int r = ed.Edit_Row;
  const int c = ed.Edit_Col;
  // The session stays open here, otherwise the later leave would find no cell for the name.
  if (c == kName) {  // the name waits in the hidden editor for the leave-cell commit
    out.text_edit = std::string(text);
    return out;
  }
  ed.close();
  out.committed = true;
  out.row = r;
  out.cells = rows.row(r);
  ChannRow& row = out.cells;
  out.move = true;
  out.next_row = r;

  if (c == kRx) {
    if (is_valid_freq(text, band)) {
      if (blank(row[kRx])) {
        Set_Row_Default(row);
        // Unlike leaving the cell, Enter leaves the TX tone blank after the defaults.
        row[kTxTone].clear();
      }
      row[kRx] = freq_cell_text(leading_number(text));
    } else if (!blank(text)) {
      out.message = EntryMessage::RxRange;
      row[kRx] = reset_value(band.low).text;
      // Enter sets the defaults here whether or not the limit was completed.
      Set_Row_Default(row);
      row[kTxTone].clear();
    } else {
      empty_row(row);
    }
    out.text_edit = row[kRx];
    // Runs for all three outcomes, so a refused RX also passes its reset value to an empty TX.
    // After an emptied row it copies an empty text.
    if (row[kTx].empty()) row[kTx] = row[kRx];
    out.next_col = kTx;
  } else if (c == kTx) {
    out.message = commit_tx(row, text, band);
    out.text_edit = row[kTx];
    // Enter on an empty channel goes to RX of the next row: with last row 10, row 9 leads to row
    // 10, and row 10 goes back to its own RX.
    if (blank(row[kRx]) && blank(row[kTx])) {
      out.next_col = kRx;
      if (r < last_row) out.next_row = r + 1;
    } else {
      out.next_col = kRxTone;
    }
  } else {  // the text editor opens on no other column
    out.committed = false;
    out.move = false;
    out.text_edit = std::string(text);
  }
  return out;
}

}  // namespace torven::channels
