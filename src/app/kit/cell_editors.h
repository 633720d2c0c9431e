// Floating cell editors: a text box and a pick list placed over a grid cell, hidden when
// not in use. What typing into a list may change is its model's rule (kit/pick_only.h).
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QStringList>

namespace torven {

class FlexGrid;

// The part of a grid cell the grid shows, in the coordinates of the grid's parent (empty
// when none of it shows): an editor over it stands within the grid's view.
QRect cell_rect_in_parent(const FlexGrid& grid, int row, int col);

class FloatingText : public QLineEdit {
  Q_OBJECT

 public:
  explicit FloatingText(QWidget* parent = nullptr);
  // Shown over the cell (its width and height) with `text`, with the focus.
  void open_over(const FlexGrid& grid, int row, int col, const QString& text);

 signals:
  void Enter();  // the one key the editors act on
  void GotFocus();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
};

class FloatingCombo : public QComboBox {
  Q_OBJECT

 public:
  explicit FloatingCombo(QWidget* parent = nullptr);
  // Placed over the cell (its width, the list's own height) and shown.
  void place_over(const FlexGrid& grid, int row, int col);
  // The text part, which may hold a text that is no item.
  QString text() const { return currentText(); }
  void setText(const QString& text);
  void set_items(const QStringList& items);

 signals:
  void Enter();
  void GotFocus();
  void Change();  // the text changed other than by choosing an item

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void typed();
  bool filling_ = false;
};

}  // namespace torven
