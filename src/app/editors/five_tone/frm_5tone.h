// The five-tone signalling editor window: the standards, encode and decode pages on the
// signalling frame, each control bound to the five-tone form model, whose option table and
// kept area lines outlive the window for the rest of the run.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <array>

#include "editors/five_tone/five_tone_form.h"
#include "editors/signalling/dec_option_panel_view.h"
#include "editors/signalling/signalling_window.h"
#include "kit/form_binding.h"
#include "kit/grid_editing.h"

namespace torven {

class frm_5tone : public signalling::SignallingWindow {
  Q_OBJECT

 public:
  explicit frm_5tone(AppContext& ctx, QWidget* parent = nullptr);

  five_tone::FiveToneForm& form() { return form_; }

  // Standards page.
  QGroupBox* Frame_std;
  FlexGrid* MSF_Chann;
  QLabel* Label_std_name;
  QComboBox* Combo_stxh;
  std::array<QLabel*, 16> Label_code{};
  std::array<QLabel*, 16> Label_freq{};

  // Encode page.
  QGroupBox* Frame_encode;
  FlexGrid* MSF_Encode;
  std::array<QLabel*, 4> Label_enc_ys{};
  std::array<QComboBox*, 4> Combo_Enc_ys{};

  // Decode page.
  QGroupBox* Frame_decode;
  FlexGrid* MSF_Decode;
  signalling::DecOptionPanelView options;
  QLabel* Label_Reset_Time;
  QComboBox* Combo_Dec_Res_Time;
  // Kept by the window and never shown.
  QCheckBox* Check_Dec_back;
  QCheckBox* Check_Dec_Bcl;
  QComboBox* Combo_Dec_Back_Time;
  QLabel* Label8;

 protected:
  void Load_Defaults() override;
  Lines Form_To_Image() override;
  void Show_Read_Blocks(const RxTable& rx) override;
  Lines& staged_lines() override { return staged_; }
  void page_captions() override;
  void size_pages() override;
  void page_shown(int index) override;

 private:
  void build_standards();
  void build_encode();
  void build_decode();
  // The form's handlers of a grid's click, leave and double click (none: no handler).
  struct GridEvents {
    void (five_tone::FiveToneForm::*click)(int, int);
    void (five_tone::FiveToneForm::*leave)();
    void (five_tone::FiveToneForm::*dbl_click)(int, int);
  };
  // A page's grid with its events and its floating editors bound to their models.
  GridEditing* make_grid(QGroupBox* page, const char* name, int cols, GridEvents events,
                         FloatingTextModel* text, FloatingListModel& list);
  QComboBox* bound_combo(QWidget* parent, const char* name);

  Lines staged_;
  five_tone::FiveToneForm form_;
  FormBinding* binding_;
  GridEditing* chann_editing_ = nullptr;
  GridEditing* encode_editing_ = nullptr;
  GridEditing* decode_editing_ = nullptr;
};

}  // namespace torven
