// What a user does to a window's widgets, as the mouse and the keyboard give it: one way
// for every window test to click a grid cell or leave a box.
#pragma once

class QWidget;

namespace torven {
class FlexGrid;
}

namespace torven::test {

// A click (or with `twice`, a double click) on cell (row, col), scrolled into view first;
// column 0 is the row's number in the fixed column.
void click_cell(FlexGrid* grid, int row, int col, bool twice = false);

// Focus leaves `widget`, as a Tab away from it does.
void lose_focus(QWidget* widget);

}  // namespace torven::test
