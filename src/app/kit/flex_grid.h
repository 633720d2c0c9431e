// The grid every editor uses, over QTableWidget: a fixed header row 0 and fixed column 0,
// a current cell (Row, Col) that only changes through set_current, and LeaveCell raised
// before every change of it, by the user or the program, while the old cell is current.
#pragma once

#include <QString>
#include <QTableWidget>
#include <initializer_list>
#include <vector>

#include "kit/floating_editor_model.h"

namespace torven {

class FlexGrid : public QTableWidget {
  Q_OBJECT

 public:
  explicit FlexGrid(QWidget* parent = nullptr);

  // Rows and columns, the fixed row 0 and column 0 included.
  int Rows() const { return rowCount() + 1; }
  int Cols() const { return columnCount() + 1; }
  // Fewer rows than the current row needs moves the current cell first (LeaveCell).
  void setRows(int rows);
  void setCols(int cols);

  int Row() const { return row_; }
  int Col() const { return col_; }
  void setRow(int row) { set_current(row, col_); }
  void setCol(int col) { set_current(row_, col); }
  // Raises LeaveCell (unless the cell stays the same), then makes (row, col) current.
  void set_current(int row, int col);

  QString TextMatrix(int row, int col) const;
  void setTextMatrix(int row, int col, const QString& text);

  // "^a|b|^c": header texts of columns 0.. ("^" centres the column).
  void setFormatString(const QString& format);
  // Column width in twips (15 per pixel at 96 dpi, scaled by the logical dpi).
  void setColWidth(int col, int twips);
  int ColWidth(int col) const;

  // The row and column under the mouse (-1 outside the cells).
  int MouseRow() const { return mouse_row_; }
  int MouseCol() const { return mouse_col_; }
  CellPos mouse_cell() const { return {mouse_row_, mouse_col_}; }
  CellPos current_cell() const { return {row_, col_}; }
  // A cell's rectangle in the grid's own coordinates (empty when not shown).
  QRect cell_rect(int row, int col) const;

  // Widens every column narrower than its header text, and the fixed column to its corner
  // text and row labels; hidden (zero-width) columns stay hidden.
  void fit_to_texts();
  // The width at which the grid shows every column without scrolling across.
  int full_width() const;
  // fit_to_texts, then the grid as wide as its columns need (no scrolling across); whatever
  // stands right of it moves over by as much as it grew.
  void widen_to_texts();
  // Columns that share the grid's inner width, column 0 first.
  void share_columns(std::initializer_list<double> shares);
  // Each column as wide as its header text plus `pad` pixels, a blank header `blank` wide;
  // the fixed column as wide as the widest of its texts plus `pad`.
  void size_columns_to_headers(int pad, int blank);

  // Clicks on the fixed column 0 of a row raise Click and DblClick too, with the mouse
  // row and column 0. The press makes (row, 0) current, as a press on a cell makes that cell
  // current: LeaveCell closes an editor open over the old cell before the click or the
  // double-click acts on the row.
  void set_fixed_col_clicks(bool on);

  // LeaveCell with the current cell staying where it is: an open editor commits as a move
  // would commit it.
  void leave_in_place() { emit LeaveCell(); }
  // The part of a cell the grid's viewport shows, in the grid's own coordinates (empty when
  // none of it shows).
  QRect shown_cell_rect(int row, int col) const;

 signals:
  void LeaveCell();
  void Click();
  void DblClick();
  void Scroll();
  void LostFocus();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyboardSearch(const QString&) override {}
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void show_current();
  void track_mouse(const QPoint& pos);
  // A press hits the cell the user saw: whatever taking the focus scrolled is undone first.
  void view_as_pressed();
  // After the press's LeaveCell: a box it raised took the release, so the click is now.
  void click_if_release_taken(bool& pressed);
  QTableWidgetItem* item_at(int row, int col);

  int row_ = 1;
  int col_ = 1;
  int mouse_row_ = -1;
  int mouse_col_ = -1;
  bool fixed_col_event(QEvent* event);

  bool pressed_on_cell_ = false;
  // The view when a press took the focus, before the focus change or the activation of the
  // grid's window could move it; kept until that press arrives.
  bool press_view_held_ = false;
  int press_view_h_ = 0;
  int press_view_v_ = 0;
  bool restoring_view_ = false;
  bool fixed_col_clicks_ = false;
  bool pressed_on_fixed_ = false;
  QString corner_text_;
  std::vector<Qt::Alignment> align_;
};

}  // namespace torven
