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
    // A scrolled grid moves the cell away from under the text box.
    connect(grid, &FlexGrid::Scroll, text_edit, &QWidget::hide);
  }
  if (combo_edit != nullptr) {
    combo_edit->setObjectName(combo_name);
    combo_edit->hide();
  }
}

void GridEditing::open_text(int row, int col, const QString& cell) {
  if (text_edit == nullptr) return;
  if (combo_edit != nullptr) combo_edit->hide();
  session.open_on(CellEditor::Text, row, col);
  text_edit->open_over(*grid, row, col, cell);
}

void GridEditing::open_combo(int row, int col, const QString& cell, const QStringList& items) {
  if (combo_edit == nullptr) return;
  if (text_edit != nullptr) text_edit->hide();
  session.open_on(CellEditor::Combo, row, col);
  combo_edit->Saved_Text = cell;
  combo_edit->place_over(*grid, row, col);
  combo_edit->setText(cell);
  combo_edit->setFocus(Qt::OtherFocusReason);
  combo_edit->set_items(items);
  combo_edit->setText(cell);
  combo_edit->Saved_Text = cell;
}

void GridEditing::hide_editors() {
  if (text_edit != nullptr) {
    text_edit->hide();
    text_edit->clear();
  }
  if (combo_edit != nullptr) {
    combo_edit->hide();
    combo_edit->setText(QString());
  }
}

void GridEditing::discard() {
  session.close();
  hide_editors();
}

}  // namespace torven
