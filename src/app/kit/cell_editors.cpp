/*
 * Gives the grids their floating editors, a text box and an editable list that are laid over a
 * cell and hidden until needed. They only report Enter, focus and typing as signals; whoever
 * listens writes the value to the grid. Both are positioned in the coordinates of the grid's
 * parent, so they must share that parent with the grid.
 */
#include "kit/cell_editors.h"

#include <QAbstractItemView>
#include <QKeyEvent>

#include "kit/flex_grid.h"

namespace torven {

QRect cell_rect_in_parent(const FlexGrid& grid, int row, int col) {
  const QRect r = grid.shown_cell_rect(row, col);
  return r.translated(grid.geometry().topLeft());
}

namespace {
bool is_enter(const QKeyEvent* event) {
  return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}
}  // namespace

FloatingText::FloatingText(QWidget* parent) : QLineEdit(parent) {
  hide();
}

void FloatingText::open_over(const FlexGrid& grid, int row, int col, const QString& text) {
  setGeometry(cell_rect_in_parent(grid, row, col));
  setText(text);
  show();
  raise();
  setFocus(Qt::OtherFocusReason);
}

void FloatingText::keyPressEvent(QKeyEvent* event) {
  if (is_enter(event)) {
    emit Enter();
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void FloatingText::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  emit GotFocus();
}

FloatingCombo::FloatingCombo(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  // Qt's own completion would add characters the user never typed.
  setCompleter(nullptr);
  setMaxVisibleItems(16);
  connect(lineEdit(), &QLineEdit::textEdited, this, [this] { typed(); });
  hide();
}

void FloatingCombo::place_over(const FlexGrid& grid, int row, int col) {
  const QRect r = cell_rect_in_parent(grid, row, col);
  setGeometry(r.x(), r.y(), r.width(), sizeHint().height());
  show();
  raise();
}

void FloatingCombo::setText(const QString& text) {
  filling_ = true;
  setEditText(text);
  filling_ = false;
}

// Clearing the list also empties its text, so the text is kept aside and put back, even if it
// matches no new item.
void FloatingCombo::set_items(const QStringList& items) {
  filling_ = true;
  const QString keep = currentText();
  clear();
  addItems(items);
  setEditText(keep);
  filling_ = false;
}

void FloatingCombo::typed() {
  // Changes made by code, or while the list is hidden, are not reported as typing.
  if (filling_ || !isVisible()) return;
  emit Change();
}

void FloatingCombo::focusInEvent(QFocusEvent* event) {
  QComboBox::focusInEvent(event);
  emit GotFocus();
}

void FloatingCombo::keyPressEvent(QKeyEvent* event) {
  if (is_enter(event)) {
    emit Enter();
    event->accept();
    return;
  }
  QComboBox::keyPressEvent(event);
}

}  // namespace torven
