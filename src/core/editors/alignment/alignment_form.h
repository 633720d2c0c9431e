// The alignment window as a headless model: the item grid with one column per frequency
// point and its list editor, the seven settings boxes, and the encoder and decoder over the
// editor's own image. The window shows a widget for each of them and mirrors this model; the
// busy guard is the window's, the refusals and notices go to its sink.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editors/alignment/alignment_codec.h"
#include "editors/alignment/alignment_texts.h"
#include "kit/floating_editor_model.h"
#include "kit/form_controls.h"
#include "kit/form_sink.h"
#include "kit/pick_only.h"
#include "link/link_profile.h"
#include "shared/number_file.h"
#include "shared/program_state.h"

namespace torven::alignment {

// A refusal and the cell it concerns (row and column 0 when it concerns none).
struct AdjRefusal {
  AdjMessage message;
  int row = 0;
  int col = 0;
  const BoxText& box() const { return adj_message_box(message); }
  bool operator==(const AdjRefusal&) const = default;
};

struct AdjWrite {
  std::optional<AdjRefusal> refusal;  // nothing encoded, nothing to send
  Lines lines;                        // lines 0..32, line 32 for 0x3E40
};

class AlignmentForm {
 public:
  static constexpr int kRows = 1 + kAdjItems;  // header row, then items 1..22

  AlignmentForm(const ProgramState& state, FormSink sink);
  AlignmentForm(const AlignmentForm&) = delete;
  AlignmentForm& operator=(const AlignmentForm&) = delete;

  // Points from band A of the moment, the header row and labels, every point cell its
  // row's default, the current cell (1, 1), the list editor closed without committing, the
  // boxes filled and at their defaults. NoPoints when the band gives no points (the window
  // has it said once it shows the defaults).
  std::optional<AdjMessage> Load_Defaults();
  // NoPoints told when the band in force gives no points.
  void Points_Notice() const;
  // The clear button's work: point columns 1..16 of every item row emptied (a 17th or 18th
  // keeps its texts), the list editor closed, every box at "0". The image is not touched.
  void Clear();

  // Grid.
  int Cols() const { return static_cast<int>(cells_[0].size()); }
  const std::string& TextMatrix(int row, int col) const;
  int Row() const { return row_; }
  int Col() const { return col_; }
  const FreqPoints& points() const { return points_; }
  // Point column `col` has a point: its header is not blank, its cells can be edited.
  bool has_point(int col) const { return col >= 1 && col <= points_.count(); }
  // The current cell moves (row 1..22, column 0..Cols - 1): LeaveCell first, with the old
  // cell still current. A move to the current cell or outside the grid changes nothing.
  void set_current(int row, int col);
  // Commits an open list editor into the cell it was opened on and closes it.
  void MSF_Chann_LeaveCell();
  // Edit_Chann_Cell on the current cell: true when the list editor opened over it, showing
  // the cell's text with the row's list. The editor then takes the focus from the grid.
  bool MSF_Chann_Click();
  // Encodes the current row. A refusal leaves the row as it was without a word: the grid
  // loses the focus each time the list editor opens, so a write or a save says why.
  void MSF_Chann_LostFocus();
  // The grid's events as the window hands them on, with the grid's current cell, which the
  // form's follows first.
  void MSF_Chann_Click(CellPos current);
  void MSF_Chann_LostFocus(CellPos current);

  // The list editor floating over the cell it was opened on. Picking is select(i); typing
  // (edit) is undone at once.
  FloatingListModel Combo_edit;
  // Enter over point columns 3..15 moves the current cell one column right (committing the
  // text) and opens the editor there when it has a point; true when the cell moved.
  bool Combo_edit_Enter();

  // The seven settings; a typed text that selects no item selects "0".
  PickList Combo_A_tg, Combo_w_rg, Combo_w_rf, Combo_n_rg, Combo_n_rf, Combo_A_mod2, Combo_A_tone;
  // In the parameter block's order (bytes 9..15).
  const std::array<PickList*, 7>& settings() { return settings_; }
  PickList* list(std::string_view name);

  // Row_To_Image: grid row r (1..22) into line r - 1, the boxes into line 32.
  std::optional<AdjRefusal> Row_To_Image(int r);
  // Cell (1, 1) blank.
  bool first_cell_blank() const;
  // The write's first test, before the busy test: cell (1, 1) blank is told; true then.
  bool Refuse_Blank_First_Cell();
  // The write button's checks and first encode: the 33 lines to send, or a refusal (told)
  // with nothing changed. Refused without points, with cell (1, 1) or a later row's first
  // point blank, and until a read or a file has filled lines 22..31.
  AdjWrite Write_Lines();
  // The encode at the start of every write attempt: `lines` become the grid's lines, or
  // stay as the last attempt sent them when the grid is refused now.
  std::optional<AdjRefusal> Encode_Attempt(Lines& lines);

  // Show_Read_Blocks: the replies of receive rows 2..13 into the image, the points from the
  // band of the moment, the grid and the boxes. NoPoints when the band gives none.
  std::optional<AdjMessage> Show_Read_Blocks(const RxTable& rx);

  // An opened file (checked whole): lines 1..33, grid rows 2..22 (row 1 keeps its texts)
  // and the boxes from line 32. NoPoints when the band gives no points.
  std::optional<AdjMessage> Show_File(const NumberFile& file);
  // The save's encode: refused (and told) as a write is, and until line 33 has values too;
  // otherwise the grid is in the image, ready to be written.
  std::optional<AdjRefusal> Encode_For_File();

  const AdjImage& image() const { return image_; }

 private:
  using RowBytes = std::array<uint8_t, kAdjLineBytes>;

  void rebuild_columns();
  void show_line(int r);
  void select_settings(const AdjLine& block);
  std::optional<AdjRefusal> check_row(int r, RowBytes& bytes) const;
  std::optional<AdjRefusal> check_grid(std::array<RowBytes, kAdjItems>& rows) const;
  void store_row(int r, const RowBytes& bytes);
  void store_settings();
  // Every row and the boxes, or a refusal with nothing changed; a file also carries line 33.
  std::optional<AdjRefusal> encode_grid(bool for_file);
  void tell(const AdjRefusal& refusal) const;

  const ProgramState& state_;
  FormSink sink_;
  FreqPoints points_;
  std::vector<std::vector<std::string>> cells_;  // [row][col]
  int row_ = 1;
  int col_ = 1;
  PickOnlyRule pick_;  // what the list editor showed when it opened or got the focus
  std::array<PickList*, 7> settings_;
  AdjImage image_;
};

// The refusal's box, in both languages; our own refusals of a cell name its item (and point)
// below it, the blank cell (1, 1) keeps its one quoted line.
BoxText refusal_box(const AdjRefusal& refusal, const FreqPoints& points);
std::string refusal_text(const AdjRefusal& refusal, const FreqPoints& points, int lang_chn);

}  // namespace torven::alignment
