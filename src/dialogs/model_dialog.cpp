/*
 * Supplies the model dialog's two-language captions and formats a model's band limits from the
 * table in the shared state.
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
  // Tested before the cast, which would turn a negative row into a huge index.
  if (!is_model_row(row)) return {};
  const auto& band = s.Model_Band[static_cast<std::size_t>(row)];
  return " " + signed_text(band[0]) + " -- " + signed_text(band[1]);
}

}  // namespace torven
