// The settings window's controls as a headless model: check boxes, pick lists, text boxes and
// option buttons with the click and change events the toolkit raises when code sets them,
// the interlocks and input rules wired to those events, the pick lists' items, the defaults
// and the image codec. The window shows a widget for each shown control and mirrors this
// model.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "editors/settings/settings_codec.h"
#include "kit/form_controls.h"
#include "kit/form_sink.h"
#include "shared/lang_text.h"
#include "shared/program_state.h"

namespace torven::settings {

// ---- the pick lists' items, in both languages, and their default selections ----
inline constexpr int kOffsetItems = 2000;  // offset i is i x 50 kHz
inline constexpr int kToneItems = 261;     // Tone_Name rows 0..260

// The items of the pick list named `name` (its objectName; VFO lists with _a or _b) in the
// language `chinese`. Channel lists take `chann_total`, tone lists `tone_names`.
std::vector<std::string> settings_list_items(std::string_view name, bool chinese, int chann_total,
                                             const ProgramState& state);
// Its default selection.
int settings_list_default(std::string_view name);

// Text of offset item i: MM.kkk.
std::string offset_item_text(int i);
// Text of channel item i: CH-000.
std::string channel_item_text(int i);

// ---- the form ----

// The controls of one VFO record (names end in _a or _b).
struct VfoControls {
  TextBox Text_Freq;
  PickList Combo_txp, Combo_r_ctdcs, Combo_t_ctdcs, Combo_wn, Combo_sft_d, Combo_offset, Combo_scr,
      Combo_step, Combo_spmute, Combo_optsig, Combo_s_info;
};

class SettingsForm {
 public:
  SettingsForm(ProgramState& state, FormSink sink);
  SettingsForm(const SettingsForm&) = delete;
  SettingsForm& operator=(const SettingsForm&) = delete;

  // The three below walk settings_fields() in its order.
  // Builds every list in the language of the moment and sets every default, except
  // Check_Lock and Text_Rang_pwd.
  void Load_Defaults();
  // Shows a stage (rows 0..15 settings, 16..19 the VFOs) in the controls, each set as the
  // user would set it, so the interlocks run.
  void Image_To_Form(const Stage& stage);
  // The received blocks (rows 2..6) into the stage and the controls.
  template <typename RxRows>
  void Show_Read_Blocks(const RxRows& rx) {
    Image_To_Form(stage_from_blocks(rx));
  }
  // The 14 write lines (rows 0..13) encoded from the controls.
  WriteLines Form_To_Image() const;
  // The window became active: the channel count box shows Chann_Total.
  void Form_Activate();

  // Handlers of the interlocks and rules.
  void Check_chann_syn_Click();
  void Check_tdr_Click();
  void Check_Pri_Sc_Click();
  void Check_Comp_Click();
  void Combo_scr_a_Click();
  void Combo_scr_b_Click();
  void Combo_ANI_L_Click();
  void Text_chann_total_Change();
  void Text_chann_total_LostFocus();
  void Text_Ani_LostFocus();

  // Lookup by objectName; nullptr when there is no such control.
  CheckBox* check(std::string_view name);
  PickList* list(std::string_view name);
  TextBox* text(std::string_view name);
  OptionButton* option(std::string_view name);
  const std::vector<PickList*>& lists() const { return lists_; }
  const std::vector<CheckBox*>& checks() const { return checks_; }
  const std::vector<TextBox*>& texts() const { return texts_; }
  // The pick lists the window shows: typing into them is refused by the pick-only rule.
  static bool shown_list(std::string_view name);

  // Shown in Frame1, Frame4, Frame2, Frame5.
  PickList Combo_tot, Combo_toa, Combo_sql_le, Combo_voice, Combo_ponmsg;
  TextBox Text_chann_total;
  PickList Combo_pf1, Combo_pf2, Combo_moni, Combo_stdtmf;
  TextBox Text_Ani;
  PickList Combo_ANI_L, Combo_Sig_Func;
  CheckBox Check_Pri_Sc;
  PickList Combo_Pri_Ch, Combo_emc_tp, Combo_emc_Ch;
  PickList Combo_vox, Combo_vox_t, Combo_abr, Combo_save, Combo_ring_m, Combo_ptt_lt, Combo_ring_t,
      Combo_sc_rev;
  CheckBox Check_radio, Check_Comp, Check_Beep, Check_Lock, Check_Bcl, Check_Autolk;
  // Never shown: Frame3, Frame_Chann, Frame_Mode, Frame_A, Frame_B.
  PickList Combo_ptt_id;
  CheckBox Check_Sc_add, Check_tdr;
  PickList Combo_Tdr_ab, Combo_wt_led, Combo_rx_led, Combo_tx_led;
  TextBox Text_menu_pwd, Text_Rang_pwd;
  CheckBox Check_chann_menu, Check_chann_init, Check_chann_syn;
  PickList Combo_ca_mdf, Combo_cb_mdf;
  OptionButton Option_freq, Option_chann;
  VfoControls vfo[2];  // A, B

 private:
  // A row of settings_fields() with the control it names; a name that matches no control
  // of the right type binds nothing, and its row is skipped.
  struct Bound {
    const SettingsField* field;
    PickList* list = nullptr;
    CheckBox* check = nullptr;
    TextBox* text = nullptr;
    OptionButton* option = nullptr;
  };
  using Area = std::array<uint8_t, kAreaSize>;

  void bind_fields();
  void build(PickList& list);
  void set_choice(OptionButton& chosen, bool value);
  void set_default(const Bound& b);
  void take(const Bound& b, const Area& area);
  void put(const Bound& b, Area& area) const;
  void message(const BoxText& box);
  void focus(const std::string& control);

  ProgramState& state_;
  FormSink sink_;
  std::vector<PickList*> lists_;
  std::vector<CheckBox*> checks_;
  std::vector<TextBox*> texts_;
  std::vector<OptionButton*> options_;
  std::vector<Bound> fields_;
};

}  // namespace torven::settings
