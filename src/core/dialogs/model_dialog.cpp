/*
 * Keeps the band limits in the program state in step with the model dialog. A load saves the
 * current limits and overwrites them from the row it shows; accept writes the chosen row's limits
 * and index, while cancel puts the saved pair back. A ModelChoice object holds both pairs between
 * these calls.
 */
#include "dialogs/model_dialog.h"

#include "shared/numbers.h"
#include "shared/tables.h"

namespace torven {

const ModelDialogCaptions& model_dialog_captions() {
  static const ModelDialogCaptions captions{
      {"机型选择", "Выбор модели"}, {"确 定", "Подтв."}, {"取 消", "Отмена"},
      {"机  型", "Мод."},           {"频  段", "Груп"},
  };
  return captions;
}

bool is_model_row(int row) {
  return row >= 0 && row < kModelCount;
}

std::string band_line(const ProgramState& s, int row) {
  if (!is_model_row(row)) return {};
  const auto& band = s.Model_Band[static_cast<std::size_t>(row)];
  return " " + signed_text(band[0]) + " -- " + signed_text(band[1]);
}

namespace {

void set_limits(ProgramState& s, int row) {
  const auto& band = s.Model_Band[static_cast<std::size_t>(row)];
  s.Band_Low = band[0];
  s.Band_High = band[1];
}

}  // namespace

int model_row_at_load(const ProgramState& s) {
  return is_model_row(s.Model_Index) ? s.Model_Index : 3;
}

int ModelChoice::load(ProgramState& s) {
  before_low_ = s.Band_Low;
  before_high_ = s.Band_High;
  const int row = model_row_at_load(s);
  set_limits(s, row);
  // Read back from the state, so that cancel compares like with like and can spot limits that were
  // written after the load.
  set_low_ = s.Band_Low;
  set_high_ = s.Band_High;
  open_ = true;
  return row;
}

void ModelChoice::accept(ProgramState& s, int row) {
  open_ = false;
  if (!is_model_row(row)) return;
  set_limits(s, row);
  s.Model_Index = static_cast<int16_t>(row);
}

void ModelChoice::cancel(ProgramState& s) {
  if (!open_) return;
  open_ = false;
  // An identification while the dialog was open brought the radio's own limits: keep them.
  if (s.Band_Low != set_low_ || s.Band_High != set_high_) return;
  s.Band_Low = before_low_;
  s.Band_High = before_high_;
}

}  // namespace torven
