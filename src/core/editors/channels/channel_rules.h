// The channel entry rules: what a typed or picked text does to its row when it is
// committed (leaving the cell, or Enter in the text editor), which editor a cell offers,
// and the row defaults. Pure functions over row texts; the grid's form (channel_form.h) runs
// them.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "editors/channels/channel_codec.h"
#include "kit/grid_edit_session.h"
#include "shared/lang_text.h"

namespace torven::channels {

struct Band {
  double low = 0;
  double high = 0;
};

enum class EntryMessage { RxRange, TxWithoutRx, TxRange, NameLength };
const BoxText& entry_message_box(EntryMessage message);

// The editor Edit_Chann_Cell opens on column `col` of `row`.
CellEditor editor_for(const ChannRow& row, int col);
// The items its list offers on column `col`: on the tone columns the tone labels, trimmed.
std::vector<std::string> list_items(int col, std::span<const std::string> tone_names);

// Columns 3..16 get the defaults of a new channel.
void Set_Row_Default(ChannRow& row);

// A frequency text within the band (its leading-number value, limits included).
bool is_valid_freq(std::string_view text, const Band& band);
// The cell text of a valid frequency: canonical digits, five decimals (cut, not rounded).
std::string freq_cell_text(double mhz);
struct ResetValue {
  std::string text;
  bool completed = false;  // the band's low limit had two or three digits
};
ResetValue reset_value(double band_low);

struct CommitResult {
  bool committed = false;  // an editor was open over an existing cell
  int row = 0;             // the grid row committed into
  ChannRow cells;          // its cells after the commit
  std::optional<EntryMessage> message;
};

// MSF_Chann_LeaveCell: commits the open editor's text (`text` of Text_Edit, `combo` of
// Combo_edit) into the cell it was opened on, and closes it. With no editor open, or its
// row gone, nothing is committed.
CommitResult leave_cell(GridEditSession& ed, const ChannelTable& rows, std::string_view text,
                        std::string_view combo, const Band& band);

struct EnterResult : CommitResult {
  std::string text_edit;  // Text_Edit's text afterwards
  bool move = false;      // the current cell moves to (next_row, next_col), an editor opens
  int next_row = 0;
  int next_col = 0;
};

// Enter in the text editor: commits into the cell it was opened on.
EnterResult text_enter(GridEditSession& ed, const ChannelTable& rows, std::string_view text,
                       const Band& band, int last_row);

}  // namespace torven::channels
