// The alignment parameter editor window: the item grid by frequency point with its list
// editor and the seven settings boxes on the editor window base, mirroring the AlignmentForm
// model, which holds the grid, the boxes, the encoder and decoder; the file is the
// alignment file module's.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <array>
#include <optional>
#include <vector>

#include "editors/alignment/alignment_form.h"
#include "kit/editor_window.h"
#include "kit/form_binding.h"
#include "kit/grid_editing.h"

namespace torven {

class frm_Adj_test : public EditorWindow {
  Q_OBJECT

 public:
  explicit frm_Adj_test(AppContext& ctx, QWidget* parent = nullptr);

  // Size and place, shown; receive tables at 255, the defaults for the band of the moment.
  void Form_Load() override;

  alignment::AlignmentForm& form() { return form_; }

  FlexGrid* MSF_Chann = nullptr;
  FloatingCombo* Combo_edit = nullptr;
  QPushButton* Command_def = nullptr;
  QPushButton* Command_clear = nullptr;

  void Command_def_Click() { third_button_Click(); }
  void Command_clear_Click();

 protected:
  bool write_refused_before_busy() override;
  bool write_refused() override;
  Lines encode_for_write() override;
  void third_button_action() override;
  void Open_File(const std::string& name) override;
  void Save_File(const std::string& name) override;
  void exchange_finished(ExchangeEnd end) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void build_controls();
  void place_controls();
  // The grid's headers, cells and current cell and its list editor follow the form, its
  // events go to the form.
  void bind_grid();
  void size_columns();
  void load_defaults();

  alignment::AlignmentForm form_;
  FormBinding* binding_;
  GridEditing* editing_ = nullptr;
  // Frame1..Frame3 and their rows of a label and a list (or a note across both).
  std::array<QGroupBox*, 3> frames_{};
  std::array<std::vector<std::vector<QWidget*>>, 3> rows_;
  Lines staged_;
  bool read_without_points_ = false;
};

}  // namespace torven
