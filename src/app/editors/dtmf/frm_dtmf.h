// The DTMF signalling editor window: the encode and decode pages on the signalling frame,
// their widgets mirroring the DtmfForm model that holds the pages' rules, the area image and
// its codec.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <string>

#include "editors/dtmf/dtmf_form.h"
#include "editors/signalling/dec_option_panel_view.h"
#include "editors/signalling/signalling_window.h"
#include "kit/form_binding.h"
#include "kit/grid_editing.h"

class QComboBox;
class QCheckBox;

namespace torven {

class frm_dtmf : public signalling::SignallingWindow {
  Q_OBJECT

 public:
  explicit frm_dtmf(AppContext& ctx, QWidget* parent = nullptr);

  dtmf::DtmfForm& form() { return form_; }

  // Encode page (Frame_encode).
  QGroupBox* Frame_encode;
  FlexGrid* MSF_Encode;
  FloatingText* Text_Encode;
  QLabel *Label_dtmf_ontime, *Label_dtmf_offtime, *Label_dtmf_delay, *Label_Group_code;
  QLabel *Label_Enc_cd, *Label_Enc_td;
  QGroupBox* Frame1;
  QRadioButton *Option_Enc_cd, *Option_Enc_td;

  // Decode page (Frame_decode).
  QGroupBox* Frame_decode;
  FlexGrid* MSF_Decode;
  FloatingText* Text_Decode;
  FloatingCombo* Combo_Decode;
  signalling::DecOptionPanelView options;
  QLabel *Label_Reset_Time, *Label8;
  QCheckBox *Check_Dec_back, *Check_Dec_Bcl;

 protected:
  void Load_Defaults() override;
  Lines Form_To_Image() override;
  void Show_Read_Blocks(const RxTable& rx) override;
  Lines& staged_lines() override { return form_.staged(); }
  void page_captions() override;
  void size_pages() override;
  void page_shown(int index) override;
  void load_area() override;
  // The DTMF save button encodes before its dialog shows.
  void before_save() override { Form_To_Image(); }

 private:
  // The form's handlers of a grid's click and leave.
  struct GridEvents {
    void (dtmf::DtmfForm::*click)(CellPos mouse, CellPos current);
    void (dtmf::DtmfForm::*leave)(CellPos current);
  };
  void wire_grid(FlexGrid* grid, GridEvents events);
  void build_encode_page();
  void build_decode_page();

  dtmf::DtmfForm form_;
  FormBinding* binding_;
  GridEditing* enc_edit_ = nullptr;
  GridEditing* dec_edit_ = nullptr;
};

}  // namespace torven
