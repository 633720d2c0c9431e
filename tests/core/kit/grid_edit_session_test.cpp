/*
 * Checks that an edit session hands over its cell at most once, and only if the cell still lies
 * inside the grid's current size and outside its headers.
 */
#include "kit/grid_edit_session.h"

#include <gtest/gtest.h>

namespace torven {
namespace {

TEST(GridEditSession, GivesTheCellItWasOpenedOnOnlyOnce) {
  GridEditSession s;
  s.open_on(CellEditor::Text, 2, 1);
  const auto cell = s.take(4, 3);
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->editor, CellEditor::Text);
  EXPECT_EQ(cell->row, 2);
  EXPECT_EQ(cell->col, 1);
  EXPECT_FALSE(s.is_open());
  // A second leave with nothing open takes nothing.
  EXPECT_FALSE(s.take(4, 3));
}

TEST(GridEditSession, NothingOpenOrACellTheGridNoLongerHasGivesNothing) {
  // Indexes count from 0 and row 0 and column 0 are headers, so with 3 rows only rows 1 and 2 can
  // be taken.
  struct Case {
    const char* name;
    bool open;
    int row, col, rows, cols;
  };
  const Case cases[] = {
      {"no editor open", false, 1, 1, 4, 3}, {"row gone", true, 3, 1, 3, 3},
      {"column gone", true, 1, 2, 4, 2},     {"header row", true, 0, 1, 4, 3},
      {"header column", true, 1, 0, 4, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GridEditSession s;
    if (c.open) s.open_on(CellEditor::Combo, c.row, c.col);
    EXPECT_FALSE(s.take(c.rows, c.cols));
    // A refused take closes the session too, so a stale cell cannot be committed later.
    EXPECT_FALSE(s.is_open());
  }
}

}  // namespace
}  // namespace torven
