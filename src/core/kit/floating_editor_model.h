// A floating cell editor, headless: a text box or a pick list shown over one grid cell. It
// remembers the cell it was opened on (as a GridEditSession) and commits only into that cell,
// so an editor left open never writes into a cell the grid has moved to since. Visible is what
// the window shows; hiding keeps the cell, for the forms whose next leave still commits it.
// Hidden is raised when code hides a shown editor, as the toolkit hides its widget at once
// (a box the form tells next never stands over it).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <type_traits>

#include "kit/form_controls.h"
#include "kit/grid_edit_session.h"

namespace torven {

struct CellPos {
  int row = 0;
  int col = 0;
  bool operator==(const CellPos&) const = default;
};

template <class Control>
struct FloatingEditorModel {
  static constexpr CellEditor kEditor =
      std::is_same_v<Control, PickList> ? CellEditor::Combo : CellEditor::Text;

  Control box;
  bool Visible = false;
  GridEditSession session;  // the cell it was opened on, while it holds one
  std::string opened_text;  // that cell's text when it opened
  std::function<void()> Hidden;

  // Shown over (row, col), holding that cell; the form puts the text into the box its way.
  void open(CellPos at, std::string cell_text = {}) {
    session.open_on(kEditor, at.row, at.col);
    opened_text = std::move(cell_text);
    Visible = true;
  }
  bool holds_cell() const { return session.is_open(); }
  CellPos cell() const { return {session.Edit_Row, session.Edit_Col}; }
  // Lets go of its cell: the cell when it held one that a rows x cols grid still has.
  std::optional<EditCell> take(int rows, int cols) { return session.take(rows, cols); }

  void hide() {
    const bool was = Visible;
    Visible = false;
    if (was && Hidden) Hidden();
  }
  // Hidden and no longer over a cell; the box keeps its text.
  void close() {
    hide();
    session.close();
  }
  // Closed and emptied: a pending text can never reach a cell.
  void clear() {
    close();
    opened_text.clear();
    box.Text.clear();
    if constexpr (std::is_same_v<Control, PickList>) box.ListIndex = -1;
  }
};

using FloatingTextModel = FloatingEditorModel<TextBox>;
using FloatingListModel = FloatingEditorModel<PickList>;

}  // namespace torven
