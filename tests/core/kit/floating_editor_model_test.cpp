/*
 * Checks how a floating editor remembers the grid cell it was opened on until that cell is taken,
 * cleared or closed. Hiding affects visibility alone, so a commit can still take the cell
 * afterwards.
 */
#include "kit/floating_editor_model.h"

#include <gtest/gtest.h>

namespace torven {
namespace {

TEST(FloatingEditorModel, HidingKeepsTheCellAndOnlyThatCellIsTaken) {
  FloatingTextModel ed;
  ed.open({3, 2}, "1981.0");
  ed.box.Text = "2500";
  EXPECT_TRUE(ed.Visible);
  EXPECT_EQ(ed.cell(), (CellPos{3, 2}));
  EXPECT_EQ(ed.session.open, CellEditor::Text);

  ed.hide();
  EXPECT_FALSE(ed.Visible);
  ASSERT_TRUE(ed.holds_cell());
  const auto cell = ed.take(16, 3);
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->row, 3);
  EXPECT_EQ(cell->col, 2);
  // Taken once: a second leave commits nothing.
  EXPECT_FALSE(ed.take(16, 3));
}

TEST(FloatingEditorModel, ACellTheGridNoLongerHasIsNotTaken) {
  FloatingListModel ed;
  // With 15 rows the last index is 14, so row 15 is out although column 12 fits in 13. The failed
  // take also forgets the cell.
  ed.open({15, 12});
  EXPECT_EQ(ed.session.open, CellEditor::Combo);
  EXPECT_FALSE(ed.take(15, 13));
  EXPECT_FALSE(ed.holds_cell());
}

TEST(FloatingEditorModel, ClearingEmptiesTheEditorAndLetsGoOfItsCell) {
  FloatingListModel ed;
  ed.box.items = {"A-B", "A-C"};
  ed.open({1, 1}, "A-C");
  ed.box.select(1);
  ed.clear();
  EXPECT_FALSE(ed.Visible);
  EXPECT_FALSE(ed.holds_cell());
  EXPECT_EQ(ed.box.Text, "");
  EXPECT_EQ(ed.box.ListIndex, -1);
  EXPECT_EQ(ed.opened_text, "");
  EXPECT_EQ(ed.box.count(), 2);  // the items stay for the next opening
  // Cell 1,1 would fit this grid, so nothing is taken purely because clear() let go of it.
  EXPECT_FALSE(ed.take(16, 13));

  // Closing keeps what the box shows.
  ed.open({2, 1});
  ed.box.select(0);
  ed.close();
  EXPECT_FALSE(ed.holds_cell());
  EXPECT_EQ(ed.box.Text, "A-B");
}

}  // namespace
}  // namespace torven
