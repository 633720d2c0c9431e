// A floating cell editor, headless: a text box or a pick list shown over one grid cell. It
// remembers the cell it was opened on (as a GridEditSession) and commits only into that cell,
// so an editor left open never writes into a cell the grid has moved to since. Visible is what
// the window shows; hiding (a scroll, a row-number click) keeps the cell and the text, and the
// next leave still commits them there. Hidden is raised when code hides a shown editor, as the
// toolkit hides its widget at once (a box the form tells next never stands over it).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "kit/form_controls.h"
#include "kit/grid_edit_session.h"
#include "kit/pick_only.h"

namespace torven {

struct CellPos {
  int row = 0;
  int col = 0;
  bool operator==(const CellPos&) const = default;
};

template <class Control>
struct FloatingEditorModel {
  static constexpr bool kList = std::is_same_v<Control, PickList>;
  static constexpr CellEditor kEditor = kList ? CellEditor::Combo : CellEditor::Text;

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
  // A list shown over (row, col) with `items`, on the cell's own item, so the arrow keys go
  // on from there; `rule`, when the list is pick-only, gives typing back the cell's text.
  void open_list(CellPos at, std::vector<std::string> items, const std::string& cell_text,
                 PickOnlyRule* rule = nullptr) requires kList {
    open(at, cell_text);
    box.items = std::move(items);
    box.Text = cell_text;
    box.ListIndex = item_index(box.items, cell_text);
    if (rule != nullptr) rule->remember(box);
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
    if constexpr (kList) box.ListIndex = -1;
  }
  // Fresh data (a read, a file opened, the defaults, a clear): the editor closes without
  // committing, whatever it held.
  void discard() { clear(); }
};

using FloatingTextModel = FloatingEditorModel<TextBox>;
using FloatingListModel = FloatingEditorModel<PickList>;

// Every editor of a form at once, as fresh data arrives.
template <class... Models>
void discard_editors(Models&... models) {
  (models.discard(), ...);
}

}  // namespace torven
