/*
 * Presents a QTableWidget as a grid counted from fixed row 0 and column 0, which live in the
 * headers, so data cell (r, c) is item (r-1, c-1): cell (3, 2) is item (2, 1). Mouse and key
 * handlers replace Qt's own and funnel every move into set_current(), which signals the leave,
 * stores the position and lets show_current() mirror it in Qt's selection. LeaveCell handlers may
 * raise modal boxes, so presses keep flags that settle when the click is raised. A scroll position
 * saved at focus time is restored before a press is matched to a cell.
 */
#include "kit/flex_grid.h"

#include <QAbstractButton>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QStylePainter>
#include <QTimer>
#include <algorithm>

#include "kit/text_room.h"
#include "kit/twips.h"

namespace torven {

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent) {
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setTabKeyNavigation(false);
  setMouseTracking(true);
  setWordWrap(false);
  horizontalHeader()->setSectionsClickable(false);
  verticalHeader()->setSectionsClickable(false);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  auto scrolled = [this] {
    if (!restoring_view_) emit Scroll();
  };
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, scrolled);
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, scrolled);
  // The only button among the table's children is its corner; eventFilter() paints corner_text_ on
  // it, since Qt offers no item for that place.
  if (auto* corner = findChild<QAbstractButton*>()) corner->installEventFilter(this);
}

// The current cell moves before rows are dropped, so LeaveCell handlers can still read and write
// the old row. At least the fixed row stays: a count of 0 is taken as 1, which leaves no data rows
// and row 0 current.
void FlexGrid::setRows(int rows) {
  rows = std::max(rows, 1);
  if (row_ > rows - 1) set_current(rows - 1, col_);
  const int old = rowCount();
  setRowCount(rows - 1);
  // A row without a header item would show Qt's own row number, so each new row gets an empty
  // label.
  for (int r = old; r < rows - 1; ++r) setVerticalHeaderItem(r, new QTableWidgetItem(QString()));
  show_current();
}

void FlexGrid::setCols(int cols) {
  cols = std::max(cols, 1);
  if (col_ > cols - 1) set_current(row_, cols - 1);
  const int old = columnCount();
  setColumnCount(cols - 1);
  // Only the added columns take the left default; alignments already set by setFormatString()
  // survive a growth. Entry 0 belongs to the fixed column.
  align_.resize(static_cast<std::size_t>(cols), Qt::AlignLeft | Qt::AlignVCenter);
  for (int c = old; c < cols - 1; ++c) setHorizontalHeaderItem(c, new QTableWidgetItem(QString()));
}

// Targets out of range are clamped, not refused: row 9 in a grid with Rows() of 5 becomes row 4.
// When the clamped cell is already current nothing is raised.
void FlexGrid::set_current(int row, int col) {
  row = std::clamp(row, 0, Rows() - 1);
  col = std::clamp(col, 0, Cols() - 1);
  if (row == row_ && col == col_) return;
  emit LeaveCell();  // the old cell is still current here
  row_ = row;
  col_ = col;
  show_current();
}

void FlexGrid::show_current() {
  // Silences every signal of the grid itself, Qt's current-cell signals and Scroll included, while
  // Qt's current index catches up; the selection still repaints.
  const QSignalBlocker block(this);
  if (row_ >= 1 && col_ >= 1 && row_ < Rows() && col_ < Cols()) {
    setCurrentCell(row_ - 1, col_ - 1);
  } else if (row_ >= 1 && row_ < Rows() && columnCount() > 0) {
    // With column 0 current, as for (3, 0), Qt's index goes to the first data cell of that row
    // without selecting it, so no data cell looks chosen.
    setCurrentCell(row_ - 1, 0, QItemSelectionModel::NoUpdate);
    clearSelection();
  }
}

QString FlexGrid::TextMatrix(int row, int col) const {
  if (row == 0 && col == 0) return corner_text_;
  if (row == 0) {
    const auto* it = horizontalHeaderItem(col - 1);
    return it != nullptr ? it->text() : QString();
  }
  if (col == 0) {
    const auto* it = verticalHeaderItem(row - 1);
    return it != nullptr ? it->text() : QString();
  }
  // A cell never written has no item and reads as empty, and so does a position outside the grid.
  const auto* it = item(row - 1, col - 1);
  return it != nullptr ? it->text() : QString();
}

// Items are made on first write and take their column's alignment then; setItem() hands ownership
// to the table. The caller must pass a data cell within range.
QTableWidgetItem* FlexGrid::item_at(int row, int col) {
  auto* it = item(row - 1, col - 1);
  if (it == nullptr) {
    it = new QTableWidgetItem;
    if (static_cast<std::size_t>(col) < align_.size()) it->setTextAlignment(align_[col]);
    setItem(row - 1, col - 1, it);
  }
  return it;
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text) {
  if (row < 0 || col < 0 || row >= Rows() || col >= Cols()) return;
  if (row == 0 && col == 0) {
    corner_text_ = text;
    if (auto* corner = findChild<QAbstractButton*>()) corner->update();
    return;
  }
  if (row == 0) {
    auto* it = horizontalHeaderItem(col - 1);
    if (it == nullptr) setHorizontalHeaderItem(col - 1, it = new QTableWidgetItem);
    it->setText(text);
    return;
  }
  if (col == 0) {
    auto* it = verticalHeaderItem(row - 1);
    if (it == nullptr) setVerticalHeaderItem(row - 1, it = new QTableWidgetItem);
    it->setText(text);
    return;
  }
  auto* it = item_at(row, col);
  // An equal text is skipped, which spares Qt's change notice and a repaint.
  if (it->text() != text) it->setText(text);
}

void FlexGrid::setFormatString(const QString& format) {
  const QStringList parts = format.split('|');
  // The format can add columns but never removes them: three parts in a grid of five leave columns
  // 3 and 4 as they were.
  if (parts.size() > Cols()) setCols(static_cast<int>(parts.size()));
  for (int c = 0; c < parts.size(); ++c) {
    QString text = parts[c];
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    // One leading mark is taken off and the rest is the header text: "^A|>B|C" centres column 0,
    // sets B's column right and C's left.
    if (text.startsWith('^')) {
      align = Qt::AlignCenter;
      text.remove(0, 1);
    } else if (text.startsWith('>')) {
      align = Qt::AlignRight | Qt::AlignVCenter;
      text.remove(0, 1);
    } else if (text.startsWith('<')) {
      text.remove(0, 1);
    }
    align_[static_cast<std::size_t>(c)] = align;
    setTextMatrix(0, c, text);
    if (c >= 1) {
      // Items that already exist are realigned here; later ones get the same value from align_
      // through item_at().
      for (int r = 0; r < rowCount(); ++r) {
        if (auto* it = item(r, c - 1)) it->setTextAlignment(align);
      }
    }
  }
}

void FlexGrid::setColWidth(int col, int twips) {
  const int px = to_pixels(twips, this);
  if (col == 0) {
    verticalHeader()->setFixedWidth(px);
  } else if (col < Cols()) {
    setColumnWidth(col - 1, px);
  }
}

void FlexGrid::fit_to_texts() {
  const int margin = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
  QHeaderView* across = horizontalHeader();
  for (int c = 0; c < columnCount(); ++c) {
    // Columns only ever grow here: with a margin of 8 and a text of 50 pixels, a column of 40
    // becomes 58 and one of 70 stays.
    const int need = text_width(across, TextMatrix(0, c + 1)) + margin;
    if (columnWidth(c) > 0 && columnWidth(c) < need) setColumnWidth(c, need);
  }
  QHeaderView* down = verticalHeader();
  if (down->isHidden() || down->width() == 0) return;
  int widest = text_width(this, corner_text_);
  for (int r = 1; r < Rows(); ++r) widest = std::max(widest, text_width(down, TextMatrix(r, 0)));
  if (down->width() < widest + margin) down->setFixedWidth(widest + margin);
}

int FlexGrid::full_width() const {
  int w = 2 * frameWidth() + (verticalHeader()->isHidden() ? 0 : verticalHeader()->width());
  for (int c = 0; c < columnCount(); ++c) w += columnWidth(c);
  // The scroll bar may not be visible yet when the layout is still pending, so the rows' total
  // height is tested too: 20 rows of 22 pixels need 440 and count the bar in for a viewport of
  // 400.
  if (verticalScrollBar()->isVisible() ||
      rowCount() * verticalHeader()->defaultSectionSize() > viewport()->height())
    w += verticalScrollBar()->sizeHint().width();
  return w;
}

void FlexGrid::widen_to_texts() {
  // Must come first, because full_width() adds up the column widths set here.
  fit_to_texts();
  widen_pushing(this, full_width() - width());
}

void FlexGrid::share_columns(std::initializer_list<double> shares) {
  // Four pixels beyond the frame stay spare, and each share is cut to whole pixels. A grid 404
  // wide with a frame of 1 has 398 to share: 0.25 gives 99 and 0.75 gives 298.
  const int inner = width() - 2 * frameWidth() - 4;
  int c = 0;
  for (double share : shares) {
    const int px = static_cast<int>(inner * share);
    if (c == 0) {
      verticalHeader()->setFixedWidth(px);
    } else {
      setColumnWidth(c - 1, px);
    }
    ++c;
  }
}

// Unlike fit_to_texts() this also narrows columns. Row labels are measured in the horizontal
// header's font, and `blank` is used as it is, without `pad`.
void FlexGrid::size_columns_to_headers(int pad, int blank) {
  const QFontMetrics fm = horizontalHeader()->fontMetrics();
  int fixed = fm.horizontalAdvance(TextMatrix(0, 0));
  for (int r = 1; r < Rows(); ++r) fixed = std::max(fixed, fm.horizontalAdvance(TextMatrix(r, 0)));
  verticalHeader()->setFixedWidth(fixed + pad);
  for (int c = 1; c < Cols(); ++c) {
    const QString header = TextMatrix(0, c);
    setColumnWidth(c - 1, header.isEmpty() ? blank : fm.horizontalAdvance(header) + pad);
  }
}

int FlexGrid::ColWidth(int col) const {
  return to_twips(col == 0 ? verticalHeader()->width() : columnWidth(col - 1), this);
}

QRect FlexGrid::shown_cell_rect(int row, int col) const {
  // Column 0 lies in the row header, outside the viewport, so its rectangle here is always empty,
  // as is that of a cell scrolled out of view.
  return cell_rect(row, col).intersected(viewport()->geometry());
}

QRect FlexGrid::cell_rect(int row, int col) const {
  if (row < 1 || row >= Rows() || col < 0 || col >= Cols()) return {};
  const QPoint origin = viewport()->geometry().topLeft();
  if (col == 0) {
    const int y = verticalHeader()->sectionViewportPosition(row - 1);
    return {0, origin.y() + y, verticalHeader()->width(), rowHeight(row - 1)};
  }
  const QRect r = visualRect(model()->index(row - 1, col - 1));
  // visualRect() counts from the viewport's corner; the shift brings it into the grid's
  // coordinates, past the headers and frame.
  return r.translated(origin);
}

void FlexGrid::track_mouse(const QPoint& pos) {
  const QModelIndex idx = indexAt(pos);
  mouse_row_ = idx.isValid() ? idx.row() + 1 : -1;
  mouse_col_ = idx.isValid() ? idx.column() + 1 : -1;
}

void FlexGrid::focusInEvent(QFocusEvent* event) {
  // Qt gives the focus before it delivers the press, and the focus may activate this grid's
  // window, whose activation may move the view: keep the view the user clicked on.
  if (event->reason() == Qt::MouseFocusReason) {
    press_view_held_ = true;
    press_view_h_ = horizontalScrollBar()->value();
    press_view_v_ = verticalScrollBar()->value();
    // If no press follows this focus change, the saved view lapses on the next pass of the event
    // loop, so a later press cannot jump back to an old position.
    QTimer::singleShot(0, this, [this] { press_view_held_ = false; });
  }
  QTableWidget::focusInEvent(event);
}

void FlexGrid::view_as_pressed() {
  if (!press_view_held_) return;
  press_view_held_ = false;
  // Undone before anything is painted: the user never sees the view move.
  restoring_view_ = true;
  // Setting the bars raises valueChanged; restoring_view_ keeps that from becoming a Scroll, which
  // would hide an open cell editor.
  horizontalScrollBar()->setValue(press_view_h_);
  verticalScrollBar()->setValue(press_view_v_);
  restoring_view_ = false;
}

void FlexGrid::click_if_release_taken(bool& pressed) {
  // A modal box raised by the leave took the release: the click the user made still
  // counts, once the box is answered.
  if (pressed && !(QGuiApplication::mouseButtons() & Qt::LeftButton)) {
    // Cleared before the signal, so a release that arrives while a Click handler runs its own
    // event loop raises no second Click.
    pressed = false;
    emit Click();
  }
}

// The view is put back before indexAt(), or the same point could fall on another cell. The base
// handler is not called, so Qt starts no selection or drag of its own. Other buttons take the
// focus and update the mouse cell but leave the current cell alone.
void FlexGrid::mousePressEvent(QMouseEvent* event) {
  view_as_pressed();
  track_mouse(event->position().toPoint());
  setFocus(Qt::MouseFocusReason);
  pressed_on_cell_ = false;
  if (event->button() != Qt::LeftButton) return;
  const QModelIndex idx = indexAt(event->position().toPoint());
  if (!idx.isValid()) return;
  // Set before the move, since a LeaveCell handler can run a modal box and the flag must already
  // tell that a click is pending.
  pressed_on_cell_ = true;
  set_current(idx.row() + 1, idx.column() + 1);
  click_if_release_taken(pressed_on_cell_);
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* event) {
  track_mouse(event->position().toPoint());
  // Only the press has to be on a cell. Click still comes when the button is let go elsewhere,
  // with MouseRow and MouseCol naming the place of release.
  if (pressed_on_cell_ && event->button() == Qt::LeftButton) {
    pressed_on_cell_ = false;
    emit Click();
  }
}

// Qt sends this in place of the second press, so pressed_on_cell_ stays false and the second
// release adds no Click: a double-click gives one Click, then DblClick.
void FlexGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  track_mouse(event->position().toPoint());
  if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid()) {
    emit DblClick();
  }
}

void FlexGrid::mouseMoveEvent(QMouseEvent* event) {
  track_mouse(event->position().toPoint());
}

void FlexGrid::keyPressEvent(QKeyEvent* event) {
  // A page is one row less than fits, so a row stays in sight: 200 pixels of 20-pixel rows give 9.
  // The inner maximum avoids dividing by zero when there are no rows.
  const int page = std::max(1, viewport()->height() / std::max(1, rowHeight(0)) - 1);
  int row = std::max(row_, 1);
  int col = std::max(col_, 1);
  switch (event->key()) {
    case Qt::Key_Up:
      --row;
      break;
    case Qt::Key_Down:
      ++row;
      break;
    case Qt::Key_Left:
      --col;
      break;
    case Qt::Key_Right:
      ++col;
      break;
    case Qt::Key_PageUp:
      row -= page;
      break;
    case Qt::Key_PageDown:
      row += page;
      break;
    case Qt::Key_Home:
      col = 1;
      if (event->modifiers() & Qt::ControlModifier) row = 1;
      break;
    case Qt::Key_End:
      col = Cols() - 1;
      if (event->modifiers() & Qt::ControlModifier) row = Rows() - 1;
      break;
    default:
      // Left unaccepted so that the parent widget can handle the key.
      event->ignore();
      return;
  }
  // The user's keys stay within the data cells.
  if (Rows() > 1 && Cols() > 1) {
    // At an edge the clamp gives the current cell again, so no LeaveCell is raised, yet the key
    // still counts as handled.
    set_current(std::clamp(row, 1, Rows() - 1), std::clamp(col, 1, Cols() - 1));
  }
  event->accept();
}

void FlexGrid::focusOutEvent(QFocusEvent* event) {
  QTableWidget::focusOutEvent(event);
  emit LostFocus();
}

void FlexGrid::set_fixed_col_clicks(bool on) {
  if (on == fixed_col_clicks_) return;
  fixed_col_clicks_ = on;
  if (on) {
    // The filter sits on the header's viewport because that is the widget mouse events reach.
    verticalHeader()->viewport()->installEventFilter(this);
  } else {
    verticalHeader()->viewport()->removeEventFilter(this);
  }
}

bool FlexGrid::fixed_col_event(QEvent* event) {
  const auto type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
      type != QEvent::MouseButtonDblClick) {
    return false;
  }
  const auto* mouse = static_cast<QMouseEvent*>(event);
  if (mouse->button() != Qt::LeftButton) return false;
  if (type == QEvent::MouseButtonPress) view_as_pressed();
  const int section = verticalHeader()->logicalIndexAt(mouse->position().toPoint().y());
  // Below the last row there is no section, and the header handles the event itself.
  if (section < 0) return false;
  mouse_row_ = section + 1;
  mouse_col_ = 0;
  if (type == QEvent::MouseButtonPress) {
    setFocus(Qt::MouseFocusReason);
    // Set ahead of set_current() for the same reason as on a data cell: the leave may raise a box
    // that swallows the release.
    pressed_on_fixed_ = true;
    set_current(section + 1, 0);
    click_if_release_taken(pressed_on_fixed_);
  } else if (type == QEvent::MouseButtonRelease) {
    if (pressed_on_fixed_) emit Click();
    pressed_on_fixed_ = false;
  } else {
    set_current(section + 1, 0);  // the press it stands for
    emit DblClick();
  }
  // Reporting the event as handled keeps the header from acting on it too.
  return true;
}

bool FlexGrid::eventFilter(QObject* watched, QEvent* event) {
  if (fixed_col_clicks_ && watched == verticalHeader()->viewport() && fixed_col_event(event))
    return true;
  auto* corner = qobject_cast<QAbstractButton*>(watched);
  if (corner != nullptr && event->type() == QEvent::Paint) {
    QStyleOptionHeader opt;
    opt.initFrom(corner);
    opt.rect = corner->rect();
    opt.text = corner_text_;
    opt.textAlignment = Qt::AlignCenter;
    opt.position = QStyleOptionHeader::OnlyOneSection;
    QStylePainter painter(corner);
    painter.drawControl(QStyle::CE_Header, opt);
    // Stops Qt from painting the bare corner over the text.
    return true;
  }
  return QTableWidget::eventFilter(watched, event);
}

}  // namespace torven
