// One grid with its floating editors (a text box and a pick list) and their editing
// session: editors open over a cell and commit only into it (GridEditSession). An editor
// window owns one per grid it edits.
#pragma once

#include <QObject>
#include <QStringList>
#include <string>

#include "kit/cell_editors.h"
#include "kit/flex_grid.h"
#include "kit/floating_editor_model.h"
#include "kit/grid_edit_session.h"

namespace torven {

class GridEditing : public QObject {
  Q_OBJECT

 public:
  // The editors are made as children of `window`, with these object names; a grid that
  // uses only one of them passes nullptr for the other, which is then not made.
  GridEditing(QWidget* window, FlexGrid* grid, const char* text_name = "Text_Edit",
              const char* combo_name = "Combo_edit");

  FlexGrid* grid;
  FloatingText* text_edit;
  FloatingCombo* combo_edit;
  GridEditSession session;

  // Opens an editor over cell (row, col) showing `cell`; the other one is hidden.
  void open_text(int row, int col, const QString& cell);
  void open_combo(int row, int col, const QString& cell, const QStringList& items);
  // One editor shown over cell (row, col) with the focus, the other and the session left as
  // they are; text_at and combo_at keep where each was last shown.
  void show_text(CellPos at, const QString& text);
  void show_combo(CellPos at, const QString& text, const QStringList& items);
  CellPos text_at, combo_at;
  std::string text() const { return text_edit ? text_edit->text().toStdString() : std::string(); }
  std::string combo_text() const {
    return combo_edit ? combo_edit->text().toStdString() : std::string();
  }
  // Both editors hidden and emptied; the session keeps its cell.
  void hide_editors();
  // A read, a file open or the defaults: no pending text may overwrite fresh data.
  void discard();
};

}  // namespace torven
