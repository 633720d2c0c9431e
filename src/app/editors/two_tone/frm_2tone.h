// The two-tone signalling editor window: the encode and decode pages on the signalling frame,
// shown from and handed to the two-tone form, which holds every rule of both pages.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <array>

#include "editors/signalling/signalling_window.h"
#include "editors/two_tone/two_tone_form.h"
#include "kit/form_binding.h"
#include "kit/grid_editing.h"

class QComboBox;
class QLineEdit;

namespace torven {

class frm_2tone : public signalling::SignallingWindow {
  Q_OBJECT

 public:
  explicit frm_2tone(AppContext& ctx, QWidget* parent = nullptr);

  two_tone::TwoToneForm& form() { return form_; }

  QGroupBox* Frame_encode;
  QGroupBox* Frame_decode;
  FlexGrid* MSF_Encode;
  FloatingText* Text_Encode;
  QComboBox* Combo_Enc_ys1;
  QComboBox* Combo_Enc_ys2;
  QComboBox* Combo_Enc_ys3;
  QLabel* Label_1st;
  QLabel* Label_2nd;
  QLabel* Label_gap;

  FlexGrid* MSF_Decode;
  FloatingCombo* Combo_Decode;
  QGroupBox* Frame_Dec_xx;
  QLineEdit* Text_A;
  QLineEdit* Text_B;
  QLineEdit* Text_C;
  QLineEdit* Text_D;
  QComboBox* Combo_Dec_Res_Time;
  std::array<QLabel*, 4> tone_labels{};  // Label_A_tone, Label_B_Tone, Label_C_Tone, Label_D_Tone
  QLabel* Label_Reset;

 protected:
  void Load_Defaults() override;
  Lines Form_To_Image() override;
  void Show_Read_Blocks(const RxTable& rx) override;
  Lines& staged_lines() override { return form_.Mem_Lines(); }
  void page_captions() override;
  void size_pages() override;
  void page_shown(int index) override;

 private:
  void build_encode_page();
  void build_decode_page();

  two_tone::TwoToneForm form_;
  FormBinding* binding_;
  GridEditing* encode_editing_;
  GridEditing* decode_editing_;
};

}  // namespace torven
