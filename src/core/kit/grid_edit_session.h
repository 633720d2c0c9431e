// The floating cell editors of a grid, headless: which editor is open and the cell it was
// opened on. Cells are never edited in place: an editor commits only into the cell it was
// opened on, once, and a move of the current cell with no editor open commits nothing.
#pragma once

#include <optional>

namespace torven {

enum class CellEditor { None, Text, Combo };

struct EditCell {
  CellEditor editor = CellEditor::None;
  int row = 0;
  int col = 0;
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

}  // namespace torven
