// The channel grid's form: its floating editors over the rows the window's grid keeps
// (ChannelRows) and the grid's events. A cell opens the editor its rules offer; an editor
// commits only into the cell it was opened on (a refusal's box to the sink, then the row
// back into the rows); Enter commits and walks the editing on to the next cell.
#pragma once

#include <span>
#include <string>

#include "editors/channels/channel_rules.h"
#include "kit/floating_editor_model.h"
#include "kit/form_sink.h"
#include "kit/pick_only.h"

namespace torven {

class ChannelForm {
 public:
  // `tone_names`: the tone lists' items where the program keeps them.
  ChannelForm(ChannelRows& rows, std::span<const std::string> tone_names, FormSink sink);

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

  ChannelRows& rows_;
  std::span<const std::string> tone_names_;
  FormSink sink_;
  CellPos current_{1, 1};
  PickOnlyRule pick_;  // typing into the list gives back what it showed
};

}  // namespace torven
