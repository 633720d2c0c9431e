/*
 * Holds the channel grid's texts and drives the two floating editors over them. A click or an
 * Enter sets the current cell and opens the editor that the rules offer; leaving hands the
 * editor's text to the rules, and the resulting row comes back through one function that shows the
 * refusal, then stores the cells. The editor session remembers its own cell, so a commit does not
 * depend on where the current cell has moved.
 */
#include "editors/channels/channel_form.h"

#include <algorithm>

#include "editors/channels/channel_codec.h"
#include "shared/numbers.h"

namespace torven::channels {

using namespace col;

ChannelForm::ChannelForm(const std::array<std::string, ToneLabels::kRows>& tone_names,
                         FormSink sink)
    : tone_names_(tone_names), sink_(std::move(sink)) {
  Text_Edit.box.name = "Text_Edit";
  Combo_edit.box.name = "Combo_edit";
  // Typing into the list puts back what it showed when it opened or got the focus.
  pick_.attach(Combo_edit.box, {}, false);
}

const std::string& ChannelForm::cell(int row, int col) const {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string kNone;
  if (row < 0 || row >= rows_.Rows() || col < 0 || col >= kChannCols) return kNone;
  return rows_.cell(row, col);
}

void ChannelForm::renumber(int channels) {
  // One row more for the header: 3 channels give 4 rows, with rows 1 to 3 numbered 0, 1 and 2.
  rows_.set_rows(std::max(channels, 0) + 1);
  for (int r = 1; r < rows_.Rows(); ++r) rows_.cell(r, 0) = std::to_string(r - 1);
}

void ChannelForm::clear_rows() {
  for (int r = 1; r < rows_.Rows(); ++r) {
    ChannRow row;
    // The channel number is carried over into the otherwise empty row.
    row[0] = rows_.cell(r, 0);
    rows_.set_row(r, row);
  }
}

void ChannelForm::clear(int channels) {
  // Limits the count to the rows the grid has, leaving out the header.
  const int last = std::min(channels, rows_.Rows() - 1);
  for (int r = 1; r <= last; ++r) {
    ChannRow row = rows_.row(r);
    row[kRx].clear();
    row[kTx].clear();
    Clear_Row(row);
    rows_.set_row(r, row);
  }
}

void ChannelForm::show_file(const ChannFile& file) {
  renumber(file.count);
  const ToneLabels tones(tone_names_);
  for (int r = 1; r <= file.count; ++r) {
    ChannRow row = rows_.row(r);
    // Needs a line for every index up to the count, as the file reader delivers; the index is not
    // checked here.
    Image_To_Row(row, file.lines[static_cast<std::size_t>(r)], tones);
    rows_.set_row(r, row);
  }
}

std::vector<ChannLine> ChannelForm::file_lines(int channels) const {
  std::vector<ChannLine> lines(static_cast<std::size_t>(std::max(channels, 0) + 1));
  const ToneLabels tones(tone_names_);
  for (int r = 1; r <= channels; ++r) {
    ChannLine& line = lines[static_cast<std::size_t>(r)];
    line.fill(255);
    if (rows_.has_row(r)) line = Row_To_Image(rows_.row(r), tones);
  }
  return lines;
}

void ChannelForm::apply(const CommitResult& out) {
  if (out.message) sink_.tell(entry_message_box(*out.message));
  if (out.committed) rows_.set_row(out.row, out.cells);
}

void ChannelForm::Edit_Chann_Cell() {
  const auto [r, c] = current_;
  if (!rows_.has_row(r) || c < 1 || c >= kChannCols) return;
  const ChannRow row = rows_.row(r);
  const std::string& cell = row[static_cast<std::size_t>(c)];
  switch (editor_for(row, c)) {
    case CellEditor::Text:
      // The other editor closes first, so only one session holds a cell; the choice of session on
      // leaving relies on this.
      Combo_edit.close();
      Text_Edit.open(current_, cell);
      Text_Edit.box.Text = cell;
      sink_.put_focus(Text_Edit.box.name);
      break;
    case CellEditor::Combo:
      Text_Edit.close();
      Combo_edit.open_list(current_, list_items(c, tone_names_), cell, &pick_);
      sink_.put_focus(Combo_edit.box.name);
      break;
    case CellEditor::None:
      // With RX filled, the TX tone offers no editor only when TX is blank. The editors are then
      // hidden, not closed.
      if (c == kTxTone && !trim_blanks(row[kRx]).empty()) {
        Text_Edit.hide();
        Combo_edit.hide();
      }
      break;
  }
}

void ChannelForm::MSF_Chann_Click(CellPos current) {
  current_ = current;
  Edit_Chann_Cell();
}

CommitResult ChannelForm::leave(const Band& band) {
  Text_Edit.hide();
  // One editor at a time holds a cell: opening one closes the other.
  GridEditSession& ed = Combo_edit.holds_cell() ? Combo_edit.session : Text_Edit.session;
  const CommitResult out = leave_cell(ed, rows_, Text_Edit.box.Text, Combo_edit.box.Text, band);
  apply(out);
  // Emptied only after the commit, which reads the text of both boxes.
  Text_Edit.clear();
  Combo_edit.clear();
  return out;
}

CommitResult ChannelForm::MSF_Chann_LeaveCell(CellPos current, const Band& band) {
  current_ = current;
  return leave(band);
}

void ChannelForm::discard_editors() {
  torven::discard_editors(Text_Edit, Combo_edit);
}

void ChannelForm::move_to(CellPos to, const Band& band) {
  // Moving to the same cell skips the commit and just opens its editor again.
  if (to != current_) {
    leave(band);
    current_ = to;
  }
  Edit_Chann_Cell();
}

EnterResult ChannelForm::Text_Edit_Enter(CellPos current, const Band& band, int last_row) {
  current_ = current;
  Text_Edit.hide();
  EnterResult out = text_enter(Text_Edit.session, rows_, Text_Edit.box.Text, band, last_row);
  apply(out);
  Text_Edit.box.Text = out.text_edit;
  // The rules have already closed the text session, so the leave inside this move does not commit
  // the cell twice. A name asks for no move and stays in its open session.
  if (out.move) move_to({out.next_row, out.next_col}, band);
  return out;
}

void ChannelForm::Combo_edit_Enter(CellPos current, const Band& band) {
  current_ = current;
  // The column test uses the cell the list was opened on, while the step goes from the current
  // cell. The pick itself is committed by the leave inside the move.
  const int c = Combo_edit.cell().col;
  if (c < kRxTone || c > kSigCode) return;
  move_to({current_.row, current_.col + 1}, band);
}

}  // namespace torven::channels
