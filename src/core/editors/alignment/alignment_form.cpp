/*
 * Holds the alignment grid as texts and turns them into radio bytes and back. A pick reaches
 * cells_ when the floating list is committed; encode_grid then checks the rows, stores them with
 * the boxes in image_, and write_lines copies the result out. Reads and files go the other way:
 * image first, then points, columns and cells. The points stay fixed until the next load of
 * defaults, read or file, and each of these discards an open list so that an old pick cannot land
 * in the new grid.
 */
#include "editors/alignment/alignment_form.h"

#include <algorithm>

#include "editors/alignment/alignment_file.h"
#include "shared/num_text_format.h"
#include "shared/numbers.h"

namespace torven::alignment {

namespace {

// TextMatrix returns a reference to it for a position outside the grid, so it has to outlive the
// call.
const std::string kEmpty;

// The leading blank stays in the cell (100 becomes " 100"), so cell_value has to accept it when
// the grid is encoded.
std::string placed_text(int value) {
  return " " + std::to_string(value);
}

// A cell's value: a whole number 0..255 and nothing else.
std::optional<uint8_t> cell_value(std::string_view text) {
  NumberReader reader(text);
  const auto v = reader.next(0, 255);
  if (!v || !reader.at_end()) return std::nullopt;
  return static_cast<uint8_t>(*v);
}

}  // namespace

// settings_ points at this object's own boxes and must follow the order of kAdjSettings: one index
// links the box, its table entry and its parameter byte. The form keeps a reference to the state,
// which must outlive it.
AlignmentForm::AlignmentForm(const ProgramState& state, FormSink sink)
    : state_(state), sink_(std::move(sink)), settings_{&Combo_A_tg,  &Combo_w_rg, &Combo_w_rf,
                                                       &Combo_n_rg,  &Combo_n_rf, &Combo_A_mod2,
                                                       &Combo_A_tone} {
  // Sized before rebuild_columns, which indexes all 23 rows.
  cells_.assign(kRows, std::vector<std::string>(static_cast<std::size_t>(1 + kAdjLineBytes)));
  Combo_edit.box.name = "Combo_edit";
  // Values can only be picked: a typed text goes back to what the editor showed when it
  // opened or got the focus.
  pick_.attach(Combo_edit.box, {}, false);
  for (std::size_t i = 0; i < settings_.size(); ++i) {
    PickList* box = settings_[i];
    box->name = kAdjSettings[i].box;
    box->Change = [box] {
      if (box->ListIndex < 0) box->select(0);
    };
  }
  // There are no points yet, so this gives the labels and sixteen blank columns.
  rebuild_columns();
}

// The result refers into cells_, so do not keep it across a rebuild_columns, which may resize the
// row.
const std::string& AlignmentForm::TextMatrix(int row, int col) const {
  if (row < 0 || row >= kRows || col < 0 || col >= Cols()) return kEmpty;
  return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

// Fits the rows to the points in force and rewrites row 0 and column 0 in the current language.
// Texts under columns that have a point are kept, which Show_File relies on for row 1.
void AlignmentForm::rebuild_columns() {
  const auto headers = column_headers(points_, state_.Lang_Chn);
  for (int r = 0; r < kRows; ++r) {
    auto& row = cells_[static_cast<std::size_t>(r)];
    row.resize(headers.size());
    // A column without a point has blank cells.
    for (std::size_t k = static_cast<std::size_t>(points_.count()) + 1; k < row.size(); ++k)
      row[k].clear();
  }
  cells_[0] = headers;
  for (int r = 1; r < kRows; ++r)
    cells_[static_cast<std::size_t>(r)][0] =
        texts::kItemLabels[static_cast<std::size_t>(r - 1)].pick(state_.Lang_Chn);
  // The grid may have become narrower: a current column of 18 drops to 16 when the new band needs
  // only sixteen columns.
  col_ = std::min(col_, Cols() - 1);
}

// Needs rebuild_columns to have run for the present points, as the cells are indexed without a
// check.
void AlignmentForm::show_line(int r) {
  const AdjLine& line = image_.lines[static_cast<std::size_t>(r - 1)];
  auto& row = cells_[static_cast<std::size_t>(r)];
  // Points 17 and 18 show the line's values 16 and 17, which only a file carries.
  for (int k = 1; k <= points_.count(); ++k)
    row[static_cast<std::size_t>(k)] = placed_text(line[static_cast<std::size_t>(k - 1)]);
}

void AlignmentForm::select_settings(const AdjLine& block) {
  for (std::size_t i = 0; i < settings_.size(); ++i)
    settings_[i]->select(block[kAdjParamFirstSetting + i]);  // beyond the list: the last item
}

// Changes cells and boxes but not image_, so defaults shown before any read or file are still
// refused as NotFilled when encoded.
std::optional<AdjMessage> AlignmentForm::Load_Defaults() {
  points_ = freq_points(state_.BandA_Low, state_.BandA_High);
  rebuild_columns();
  for (int r = 1; r < kRows; ++r) {
    auto& row = cells_[static_cast<std::size_t>(r)];
    for (int k = 1; k < Cols(); ++k)
      row[static_cast<std::size_t>(k)] =
          has_point(k) ? placed_text(kAdjItemTable[static_cast<std::size_t>(r - 1)].def)
                       : std::string();
  }
  // Set directly, because set_current would commit an open list into the fresh defaults.
  row_ = 1;
  col_ = 1;
  Combo_edit.discard();
  for (std::size_t i = 0; i < settings_.size(); ++i) {
    PickList& box = *settings_[i];
    box.clear();
    // The items must be there before select, or the default index would have nothing to point at.
    box.items = number_list(kAdjSettings[i].top);
    box.select(kAdjSettings[i].def);
  }
  if (points_.empty()) return AdjMessage::NoPoints;
  return std::nullopt;
}

void AlignmentForm::Points_Notice() const {
  if (points_.empty()) sink_.tell(texts::kNoPoints);
}

void AlignmentForm::tell(const AdjRefusal& refusal) const {
  sink_.tell(refusal_box(refusal, points_));
}

void AlignmentForm::Clear() {
  // Discarded, not committed: otherwise leaving the cell later would put the picked text back into
  // the emptied grid.
  Combo_edit.discard();
  for (int r = 1; r < kRows; ++r)
    for (int k = 1; k <= kAdjLineBytes && k < Cols(); ++k)
      cells_[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)].clear();
  for (PickList* box : settings_) box->select(0);
}

void AlignmentForm::set_current(int row, int col) {
  if (row < 1 || row >= kRows || col < 0 || col >= Cols()) return;
  if (row == row_ && col == col_) return;
  MSF_Chann_LeaveCell();
  row_ = row;
  col_ = col;
}

void AlignmentForm::MSF_Chann_LeaveCell() {
  if (!Combo_edit.holds_cell()) return;
  if (const auto at = Combo_edit.take(kRows, Cols()))
    cells_[static_cast<std::size_t>(at->row)][static_cast<std::size_t>(at->col)] =
        Combo_edit.box.Text;
  // Cleared last, because the text is read from the box after take.
  Combo_edit.clear();
}

// The label column and columns without a point open nothing. The list follows the row: row 11 uses
// item 10 and offers 0..7, row 12 uses item 11 and offers 0..255.
bool AlignmentForm::MSF_Chann_Click() {
  if (row_ < 1 || row_ >= kRows || !has_point(col_)) return false;
  Combo_edit.clear();
  Combo_edit.open_list({row_, col_},
                       number_list(kAdjItemTable[static_cast<std::size_t>(row_ - 1)].top),
                       TextMatrix(row_, col_), &pick_);
  return true;
}

void AlignmentForm::MSF_Chann_Click(CellPos current) {
  set_current(current.row, current.col);
  MSF_Chann_Click();
}

void AlignmentForm::MSF_Chann_LostFocus() {
  Row_To_Image(row_);
}

void AlignmentForm::MSF_Chann_LostFocus(CellPos current) {
  set_current(current.row, current.col);
  MSF_Chann_LostFocus();
}

bool AlignmentForm::Combo_edit_Enter() {
  // Copied, since set_current clears the editor it comes from. Column 15 still moves to 16 when
  // that column has no point; then no list opens.
  const CellPos at = Combo_edit.cell();
  if (!Combo_edit.holds_cell() || at.col < 3 || at.col > 15) return false;
  set_current(at.row, at.col + 1);
  MSF_Chann_Click();
  return true;
}

PickList* AlignmentForm::list(std::string_view name) {
  if (name == Combo_edit.box.name) return &Combo_edit.box;
  for (PickList* box : settings_)
    if (box->name == name) return box;
  return nullptr;
}

bool AlignmentForm::first_cell_blank() const {
  return is_blank(TextMatrix(1, 1));
}

bool AlignmentForm::Refuse_Blank_First_Cell() {
  if (!first_cell_blank()) return false;
  tell(AdjRefusal{AdjMessage::FirstCellBlank, 1, 1});
  return true;
}

// Builds the sixteen stored bytes, carrying the last value over blanks: 100, blank, 120 gives 100,
// 100, 120, and with 15 points byte 15 repeats byte 14. Points 17 and 18 are neither checked nor
// encoded. A refusal leaves bytes partly written, so callers pass a local array.
std::optional<AdjRefusal> AlignmentForm::check_row(int r, RowBytes& bytes) const {
  for (int k = 1; k <= kAdjLineBytes; ++k) {
    const auto i = static_cast<std::size_t>(k - 1);
    // A column without a point counts as blank, whatever it holds.
    const std::string& text = has_point(k) ? TextMatrix(r, k) : kEmpty;
    if (is_blank(text)) {
      // A blank point repeats the one before; the first has none to repeat.
      if (k == 1) return AdjRefusal{AdjMessage::FirstColumnBlank, r, 1};
      bytes[i] = bytes[i - 1];
      continue;
    }
    const auto v = cell_value(text);
    if (!v) return AdjRefusal{AdjMessage::CellValue, r, k};
    bytes[i] = *v;
  }
  return std::nullopt;
}

// Stops at the first refusal, so this order decides which message appears: no points, then cell
// (1, 1), then the rows from top to bottom.
std::optional<AdjRefusal> AlignmentForm::check_grid(std::array<RowBytes, kAdjItems>& rows) const {
  if (points_.empty()) return AdjRefusal{AdjMessage::NoPoints};
  if (first_cell_blank()) return AdjRefusal{AdjMessage::FirstCellBlank, 1, 1};
  for (int r = 1; r < kRows; ++r)
    if (auto refusal = check_row(r, rows[static_cast<std::size_t>(r - 1)])) return refusal;
  return std::nullopt;
}

void AlignmentForm::store_row(int r, const RowBytes& bytes) {
  const auto n = static_cast<std::size_t>(r - 1);
  // Copies sixteen bytes; the line's six further values stay as a file brought them.
  std::copy(bytes.begin(), bytes.end(), image_.lines[n].begin());
  image_.filled[n] = true;
}

void AlignmentForm::store_settings() {
  AdjLine& block = image_.lines[kAdjParamWriteLine];
  std::fill_n(block.begin(), kAdjParamFirstSetting, uint8_t{0});
  // Without the max, an index of -1 (nothing selected) would be cast to 255 instead of 0.
  for (std::size_t i = 0; i < settings_.size(); ++i)
    block[kAdjParamFirstSetting + i] = static_cast<uint8_t>(std::max(0, settings_[i]->ListIndex));
  image_.filled[kAdjParamWriteLine] = true;
}

// Cell (1, 1) must be filled whichever row is encoded. A row outside the grid stores nothing and
// also returns nullopt, so an empty result alone does not prove a store.
std::optional<AdjRefusal> AlignmentForm::Row_To_Image(int r) {
  if (r < 1 || r >= kRows) return std::nullopt;
  if (points_.empty()) return AdjRefusal{AdjMessage::NoPoints};
  if (first_cell_blank()) return AdjRefusal{AdjMessage::FirstCellBlank, 1, 1};
  RowBytes bytes{};
  if (auto refusal = check_row(r, bytes)) return refusal;
  store_row(r, bytes);
  store_settings();
  return std::nullopt;
}

std::optional<AdjRefusal> AlignmentForm::encode_grid(bool for_file) {
  // All 22 rows are parsed into this local array first; image_ is touched only after the last
  // check has passed.
  std::array<RowBytes, kAdjItems> rows{};
  if (auto refusal = check_grid(rows)) return refusal;
  // Lines the grid does not build must hold what a read or a file brought.
  if (!image_.all_filled(kAdjFirstHidden, kAdjLastHidden) ||
      (for_file && !image_.all_filled(kAdjCarriedLine, kAdjCarriedLine)))
    return AdjRefusal{AdjMessage::NotFilled};
  for (int r = 1; r < kRows; ++r) store_row(r, rows[static_cast<std::size_t>(r - 1)]);
  store_settings();
  return std::nullopt;
}

AdjWrite AlignmentForm::Write_Lines() {
  AdjWrite out;
  out.refusal = encode_grid(false);
  if (out.refusal) {
    tell(*out.refusal);
  } else {
    out.lines = write_lines(image_);
  }
  return out;
}

// Encodes the cells afresh, so an edit committed between two attempts goes out with the next one.
std::optional<AdjRefusal> AlignmentForm::Encode_Attempt(Lines& lines) {
  // A retry says nothing: a refused grid keeps the lines the last attempt sent.
  auto refusal = encode_grid(false);
  if (!refusal) lines = write_lines(image_);
  return refusal;
}

// The order matters: show_line and select_settings read the image, and show_line needs the new
// points and columns. A line for which no reply was placed shows what the image already held.
std::optional<AdjMessage> AlignmentForm::Show_Read_Blocks(const RxTable& rx) {
  place_read_blocks(image_, rx);
  Combo_edit.discard();
  points_ = freq_points(state_.BandA_Low, state_.BandA_High);
  rebuild_columns();
  for (int r = 1; r < kRows; ++r) show_line(r);
  select_settings(image_.lines[kAdjParamReadLine]);
  if (points_.empty()) return AdjMessage::NoPoints;
  return std::nullopt;
}

std::optional<AdjMessage> AlignmentForm::Show_File(const NumberFile& file) {
  apply_adj_file(image_, file);
  Combo_edit.discard();
  points_ = freq_points(state_.BandA_Low, state_.BandA_High);
  rebuild_columns();
  // Line 0 is not in the file: row 1 keeps what it showed.
  for (int r = 2; r < kRows; ++r) show_line(r);
  select_settings(image_.lines[kAdjParamWriteLine]);
  if (points_.empty()) return AdjMessage::NoPoints;
  return std::nullopt;
}

std::optional<AdjRefusal> AlignmentForm::Encode_For_File() {
  auto refusal = encode_grid(true);
  if (refusal) tell(*refusal);
  return refusal;
}

BoxText refusal_box(const AdjRefusal& refusal, const FreqPoints& points) {
  // A copy, because box() returns a reference to the message's own text, which must not collect
  // the lines added below.
  BoxText box = refusal.box();
  // The blank cell (1, 1) keeps its one quoted line.
  if (refusal.message == AdjMessage::FirstCellBlank) return box;
  // NoPoints and NotFilled carry row 0 and get no extra line.
  if (refusal.row < 1 || refusal.row > kAdjItems) return box;
  // Both languages are built whatever the current one is: -1 picks the chn text, 0 the rus text.
  // With points 400 and 405, a refusal at row 3, column 2 adds the label of item 3 and the header
  // of point 405.
  for (int lang : {-1, 0}) {
    std::string& text = lang != 0 ? box.text.chn : box.text.rus;
    text += "\n" + trim(texts::kItemLabels[static_cast<std::size_t>(refusal.row - 1)].pick(lang));
    if (refusal.col >= 1 && refusal.col <= points.count())
      text += "  " + point_header(points.mhz[static_cast<std::size_t>(refusal.col - 1)], lang);
  }
  return box;
}

std::string refusal_text(const AdjRefusal& refusal, const FreqPoints& points, int lang_chn) {
  return refusal_box(refusal, points).text.pick(lang_chn);
}

}  // namespace torven::alignment
