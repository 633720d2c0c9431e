/*
 * Commits a floating editor's text to its cell once a rule has judged it.
 */
#include "kit/grid_edit_session.h"

namespace torven {

CellCommit commit_open_cell(GridEditSession& session, TextGrid& grid, std::string_view typed,
                            const CellRuleFn& rule) {
  CellCommit out;
  // take() closes the session even when it returns no cell, so a repeated commit writes nothing.
  const auto cell = session.take(grid.Rows(), grid.Cols());
  if (!cell) return out;
  out.committed = true;
  out.cell = *cell;
  const CellRule r = rule ? rule(*cell, typed) : CellRule{std::string(typed), -1};
  out.message = r.message;
  if (r.text) grid.set_text(cell->row, cell->col, *r.text);
  return out;
}

}  // namespace torven
