// The FM broadcast channel editor window: the 16 presets in a grid with its floating text
// editor, the band boxes with their checks, on the editor window base, wired to the FM core
// (rules, codecs, profile, file).
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <array>

#include "editors/fm/fm_form.h"
#include "editors/fm/fm_rules.h"
#include "kit/editor_window.h"
#include "kit/form_binding.h"
#include "kit/grid_editing.h"

namespace torven {

class frm_FM : public EditorWindow {
  Q_OBJECT

 public:
  explicit frm_FM(AppContext& ctx, QWidget* parent = nullptr);

  // Captions, size and place, link state, the band boxes from the identification and the
  // demo presets; shows the window.
  void Form_Load() override;
  // The grid gets its 17 rows and the channel numbers; the current cell ends on row 16,
  // column 0.
  void Form_Activate() override;

  const fm::FmForm& form() const { return form_; }
  const GridEditSession& editor_state() const { return form_.Text_Edit.session; }

  FlexGrid* MSF_Chann;
  FloatingText* Text_Edit;
  FloatingCombo* Combo_edit;
  QLineEdit* Text_pvfo1_FM;
  QLineEdit* Text_pvfo2_FM;
  QLineEdit* Text_pvfo1_A;
  QLineEdit* Text_pvfo2_A;
  QLineEdit* Text_pvfo1_B;
  QLineEdit* Text_pvfo2_B;
  QLabel* Lb_range;
  QLabel* Label_A;
  QLabel* Label_B;
  QLabel* Lb_TO_FM;
  QLabel* LB_TO_A;
  QLabel* LB_TO_B;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label_chann;
  QPushButton* Command_clear;

  void Command_clear_Click() { third_button_Click(); }
  // The user's typing in a band box: the length check.
  void band_box_Change(fm::BandBox box);
  // A band box lost the focus: range and order checks, then whole MHz with five decimals.
  void band_box_LostFocus(fm::BandBox box);
  void Open_File(const std::string& name) override;
  void Save_File(const std::string& name) override;

 protected:
  Lines encode_for_write() override;
  void third_button_action() override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  fm::BandLimits limits() const { return fm::band_limits(ctx_.state); }
  void decode_read();
  void number_rows();
  void apply_captions();
  void place_controls();
  // The room the boxes and labels beside the grid need for their texts.
  int right_column_need() const;
  // Widens the window where the texts beside the grid lack room at its share.
  void grow_to_texts();

  fm::FmForm form_;
  FormBinding* binding_;
  GridEditing* editing_;
};

}  // namespace torven
