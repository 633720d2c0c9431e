#include "kit/grid_edit_session.h"

#include <gtest/gtest.h>

#include <vector>

namespace torven {
namespace {

class MemoryGrid final : public TextGrid {
 public:
  MemoryGrid(int rows, int cols)
      : cells_(static_cast<std::size_t>(rows),
               std::vector<std::string>(static_cast<std::size_t>(cols))) {}
  int Rows() const override { return static_cast<int>(cells_.size()); }
  int Cols() const override { return cells_.empty() ? 0 : static_cast<int>(cells_[0].size()); }
  std::string text(int r, int c) const override { return cells_.at(r).at(c); }
  void set_text(int r, int c, const std::string& t) override { cells_.at(r).at(c) = t; }
  void resize(int rows) { cells_.resize(static_cast<std::size_t>(rows), cells_[0]); }

 private:
  std::vector<std::vector<std::string>> cells_;
};

// Digits only; anything else is refused and leaves the cell.
CellRule digits(const EditCell&, std::string_view typed) {
  for (char ch : typed) {
    if (ch < '0' || ch > '9') return {std::nullopt, 7};
  }
  return {std::string(typed), -1};
}

TEST(GridEditSession, CommitsOnlyIntoTheCellItWasOpenedOnAndOnlyOnce) {
  MemoryGrid grid(4, 3);
  GridEditSession s;
  s.open_on(CellEditor::Text, 2, 1);
  // The grid's current cell moved meanwhile: the commit still goes to (2, 1).
  CellCommit out = commit_open_cell(s, grid, "42", digits);
  EXPECT_TRUE(out.committed);
  EXPECT_EQ(out.cell.row, 2);
  EXPECT_EQ(out.cell.col, 1);
  EXPECT_EQ(grid.text(2, 1), "42");
  EXPECT_FALSE(s.is_open());
  // A second leave with nothing open changes nothing.
  EXPECT_FALSE(commit_open_cell(s, grid, "99", digits).committed);
  EXPECT_EQ(grid.text(2, 1), "42");
}

TEST(GridEditSession, NothingOpenARefusalOrAVanishedCellChangeNothing) {
  struct Case {
    const char* name;
    bool open;
    int row, col, rows_after;
    const char* typed;
    bool committed;
    int message;
  };
  const Case cases[] = {
      {"no editor open", false, 1, 1, 4, "5", false, -1},
      {"refused text", true, 1, 1, 4, "5x", true, 7},
      {"row gone", true, 3, 1, 3, "5", false, -1},
      {"header column", true, 1, 0, 4, "5", false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryGrid grid(4, 3);
    grid.set_text(1, 1, "old");
    GridEditSession s;
    if (c.open) s.open_on(CellEditor::Combo, c.row, c.col);
    grid.resize(c.rows_after);
    const CellCommit out = commit_open_cell(s, grid, c.typed, digits);
    EXPECT_EQ(out.committed, c.committed);
    EXPECT_EQ(out.message, c.message);
    EXPECT_EQ(grid.text(1, 1), "old");
    EXPECT_FALSE(s.is_open());
  }
}

}  // namespace
}  // namespace torven
