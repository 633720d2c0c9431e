/*
 * Keeps up to two floating editors for one grid, both hidden until a show call opens them. A show
 * call records the cell and lays the editor over it; follow() fits the editor to that cell again
 * once the grid has moved. Neither show call hides the other editor.
 */
#include "kit/grid_editing.h"

namespace torven {

GridEditing::GridEditing(QWidget* window, FlexGrid* g, const char* text_name,
                         const char* combo_name)
    : QObject(window),
      grid(g),
      text_edit(text_name != nullptr ? new FloatingText(window) : nullptr),
      combo_edit(combo_name != nullptr ? new FloatingCombo(window) : nullptr) {
  if (text_edit != nullptr) {
    text_edit->setObjectName(text_name);
    text_edit->hide();
  }
  if (combo_edit != nullptr) {
    combo_edit->setObjectName(combo_name);
    combo_edit->hide();
  }
}

void GridEditing::show_text(CellPos at, const QString& text) {
  if (text_edit == nullptr) return;
  text_at = at;
  text_edit->open_over(*grid, at.row, at.col, text);
}

void GridEditing::show_combo(CellPos at, const QString& text, const QStringList& items, int index) {
  if (combo_edit == nullptr) return;
  combo_at = at;
  combo_edit->place_over(*grid, at.row, at.col);
  combo_edit->set_items(items);
  // The cell's own item is current, so the arrow keys go on from there.
  combo_edit->setCurrentIndex(index);
  // Set after the index, so `text` goes in last even where it differs from that item.
  combo_edit->setText(text);
  combo_edit->setFocus(Qt::OtherFocusReason);
}

void GridEditing::follow(QWidget* editor, CellPos at) {
  const QRect r = cell_rect_in_parent(*grid, at.row, at.col);
  // A pick list keeps its own height and takes only the cell's width.
  const QRect want(r.topLeft(),
                   QSize(r.width(), editor == combo_edit ? editor->height() : r.height()));
  if (editor->geometry() != want) editor->setGeometry(want);
}

}  // namespace torven
