/*
 * Turns a cell address or a widget into the events a user's mouse or keyboard would cause.
 */
#include "user_input.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QtTest>

#include "kit/flex_grid.h"

namespace torven::test {

void click_cell(FlexGrid* grid, int row, int col, bool twice) {
  // Grid cells count from 1 and the model from 0, so cell (3, 2) is index (2, 1). Column 0 has no
  // model index; the row's first cell stands in for scrolling.
  const QModelIndex index = grid->model()->index(row - 1, col > 0 ? col - 1 : 0);
  grid->scrollTo(index);
  QCoreApplication::processEvents();  // the scroll and any delayed layout land first
  QWidget* target = grid->viewport();
  QPoint at = grid->visualRect(index).center();
  if (col == 0) {
    QHeaderView* numbers = grid->verticalHeader();
    target = numbers->viewport();
    at = {target->width() / 2,
          numbers->sectionViewportPosition(row - 1) + numbers->sectionSize(row - 1) / 2};
  }
  if (twice) {
    QTest::mouseDClick(target, Qt::LeftButton, {}, at);
  } else {
    QTest::mouseClick(target, Qt::LeftButton, {}, at);
  }
}

void lose_focus(QWidget* widget) {
  // Only the event is delivered; the application's focus widget does not change.
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(widget, &out);
}

}  // namespace torven::test
