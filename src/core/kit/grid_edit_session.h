// The floating cell editors of a grid, headless: which editor is open and the cell it was
// opened on. Cells are never edited in place: an editor commits only into the cell it was
// opened on, once, and a move of the current cell with no editor open commits nothing.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace torven {

enum class CellEditor { None, Text, Combo };

struct EditCell {
  CellEditor editor = CellEditor::None;
  int row = 0;
  int col = 0;
};

// A grid's cells as texts; row 0 and column 0 are the fixed headers.
class TextGrid {
 public:
  virtual ~TextGrid() = default;
  virtual int Rows() const = 0;
  virtual int Cols() const = 0;
  virtual std::string text(int row, int col) const = 0;
  virtual void set_text(int row, int col, const std::string& text) = 0;
  bool has_cell(int row, int col) const {
    return row >= 1 && row < Rows() && col >= 1 && col < Cols();
  }
};

struct GridEditSession {
  CellEditor open = CellEditor::None;
  int Edit_Row = 0;
  int Edit_Col = 0;

  void open_on(CellEditor editor, int row, int col) { *this = {editor, row, col}; }
  bool is_open() const { return open != CellEditor::None; }
  // Closes the open editor; its cell when one was open and `rows` x `cols` still has it.
  std::optional<EditCell> take(int rows, int cols) {
    const GridEditSession was = *this;
    open = CellEditor::None;
    if (was.open == CellEditor::None || was.Edit_Row < 1 || was.Edit_Row >= rows ||
        was.Edit_Col < 1 || was.Edit_Col >= cols) {
      return std::nullopt;
    }
    return EditCell{was.open, was.Edit_Row, was.Edit_Col};
  }
  void close() { open = CellEditor::None; }
};

// What a cell's rule makes of a typed or picked text: the text to store, or a refusal
// (message >= 0) that stores `text` when it is set and leaves the cell as it was otherwise.
struct CellRule {
  std::optional<std::string> text;
  int message = -1;
};
using CellRuleFn = std::function<CellRule(const EditCell& cell, std::string_view typed)>;

struct CellCommit {
  bool committed = false;  // an editor was open over a cell the grid still has
  EditCell cell;
  int message = -1;
};

// The grid left the cell (or Enter): the open editor's text goes through `rule` into the
// cell it was opened on, and the editor closes.
CellCommit commit_open_cell(GridEditSession& session, TextGrid& grid, std::string_view typed,
                            const CellRuleFn& rule);

}  // namespace torven
