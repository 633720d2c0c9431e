// The channel grid's form: the rows the grid shows, their load, clear, file contents and
// renumbering, the floating editors over them and the grid's events. A cell opens the
// editor its rules offer; an editor commits only into the cell it was opened on (a
// refusal's box to the sink, then the row back into the rows); Enter commits and walks the
// editing on to the next cell.
#pragma once

#include <span>
#include <string>

#include "editors/channels/channel_file.h"
#include "editors/channels/channel_rules.h"
#include "kit/floating_editor_model.h"
#include "kit/form_sink.h"
#include "kit/pick_only.h"

namespace torven::channels {

class ChannelForm {
 public:
  // `tone_names`: the Tone_Name labels where the program keeps them (the tone lists' items
  // and the records' tone codes).
  ChannelForm(const std::array<std::string, ToneLabels::kRows>& tone_names, FormSink sink);

  // The grid's rows, row 0 the header; column 0 numbers the channels from 0.
  ChannelTable& rows() { return rows_; }
  const ChannelTable& rows() const { return rows_; }
  // A cell's text, empty outside the rows.
  const std::string& cell(int row, int col) const;

  // `channels` rows, numbered; the rows kept keep their cells, new ones are empty.
  void renumber(int channels);
  // Every row emptied (the load).
  void clear_rows();
  // Clear: RX and TX emptied and columns 3..16 cleared in rows 1..`channels`.
  void clear(int channels);
  // An opened file: its channels, renumbered to its count, each row from its line.
  void show_file(const ChannFile& file);
  // What a save writes: rows 1..`channels` encoded, index = channel (a row the grid lacks
  // is written 255).
  std::vector<ChannLine> file_lines(int channels) const;

  FloatingTextModel Text_Edit;
  FloatingListModel Combo_edit;  // values can only be picked
  // The current cell as the form last heard it or moved it; the grid follows its moves.
  CellPos current() const { return current_; }

  // The grid's events, each with the grid's current cell.
  // Edit_Chann_Cell: the editor the cell offers opens over it with the cell's text.
  void MSF_Chann_Click(CellPos current);
  // The open editor commits into the cell it was opened on; both editors close emptied.
  CommitResult MSF_Chann_LeaveCell(CellPos current, const Band& band);
  // Fresh data (a read, a file opened, a clear): both editors close without committing.
  void discard_editors();
  // Enter in the text editor: commits (a name waits, hidden, for the leave), then the
  // current cell moves where the rules say and its editor opens.
  EnterResult Text_Edit_Enter(CellPos current, const Band& band, int last_row);
  // Enter in a list on the tone to signal-code columns: on to the next column's editor.
  void Combo_edit_Enter(CellPos current, const Band& band);

 private:
  void Edit_Chann_Cell();
  CommitResult leave(const Band& band);
  // The current cell moves to `to` (leaving the old one first), and its editor opens.
  void move_to(CellPos to, const Band& band);
  void apply(const CommitResult& out);

  ChannelTable rows_;
  const std::array<std::string, ToneLabels::kRows>& tone_names_;
  FormSink sink_;
  CellPos current_{1, 1};
  PickOnlyRule pick_;  // typing into the list gives back what it showed
};

}  // namespace torven::channels
