// The floating cell editors of the signalling pages: a text box or a pick list shown over one
// grid cell. Each remembers the cell it was opened on and commits only into that cell, so a
// refused editor left open never writes into a cell the grid has moved to since.
#pragma once

#include <string>

#include "editors/form_controls.h"

namespace torven {

struct CellPos {
  int row = 0;
  int col = 0;
  bool operator==(const CellPos&) const = default;
};

struct FloatingText {
  TextBox box;
  bool Visible = false;
  CellPos cell;  // the cell it was opened on

  // Shown over `at` with that cell's text (set by the editor, so no typing rule runs).
  void open(CellPos at, const std::string& text) {
    cell = at;
    box.Text = text;
    Visible = true;
  }
  void hide() { Visible = false; }
  // Hidden and emptied: a pending text can never reach a cell.
  void clear() {
    Visible = false;
    box.Text.clear();
  }
};

struct FloatingList {
  PickList box;
  bool Visible = false;
  CellPos cell;

  void hide() { Visible = false; }
  void clear() {
    Visible = false;
    box.Text.clear();
    box.ListIndex = -1;
  }
};

}  // namespace torven
