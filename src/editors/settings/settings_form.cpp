/*
 * Holds the function settings as a model of named controls, applies the rules between them, and
 * converts them to and from the radio's byte image. Setting or selecting a control runs its Click
 * or Change handler, which may alter others, so the order of assignments in Load_Defaults() and
 * Image_To_Form() is part of the result. Lists must be built before an image is applied, as stored
 * indices are limited to the item count. Form_To_Image() reads the controls without changing them.
 * Messages and focus requests leave through the sink, while the language, the channel count and
 * the band limits come from the shared program state.
 */
#include "editors/settings/settings_form.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "editors/settings/settings_lists.h"
#include "editors/settings/settings_rules.h"
#include "shared/numbers.h"

namespace torven {

namespace {

// Lists named here get the pick-only rule in the constructor. The spelling must equal the
// registered name; the order does not matter.
constexpr std::array<std::string_view, 21> kShownLists{
    "Combo_tot",    "Combo_toa",    "Combo_sql_le", "Combo_voice",  "Combo_pf1",
    "Combo_pf2",    "Combo_moni",   "Combo_stdtmf", "Combo_ANI_L",  "Combo_Sig_Func",
    "Combo_Pri_Ch", "Combo_emc_tp", "Combo_emc_Ch", "Combo_vox",    "Combo_vox_t",
    "Combo_abr",    "Combo_save",   "Combo_ring_m", "Combo_ptt_lt", "Combo_ring_t",
    "Combo_sc_rev"};

// No selection (-1) is stored as 0, the same byte as the first item.
uint8_t index_byte(const PickList& list) {
  return static_cast<uint8_t>(std::clamp(list.ListIndex, 0, 255));
}

uint8_t check_byte(const CheckBox& box) {
  return box.Value != 0 ? 1 : 0;
}

// NaN fails both comparisons and so ends at 0. The bounds also keep the conversion to long long
// within range.
std::string whole_part_text(double v) {
  if (!(v > -1e9 && v < 1e9)) v = 0;  // NaN or absurd limits still give a text
  return std::to_string(static_cast<long long>(std::floor(v)));
}

}  // namespace

bool SettingsForm::shown_list(std::string_view name) {
  return std::find(kShownLists.begin(), kShownLists.end(), name) != kShownLists.end();
}

// Registers each control under its name and wires the rules. The registries and the handlers hold
// pointers into this very object, so a copied or moved form would still act on the old one.
SettingsForm::SettingsForm(ProgramState& state, Sink sink) : state_(state), sink_(std::move(sink)) {
  auto reg_list = [this](PickList& l, std::string name) {
    l.name = std::move(name);
    lists_.push_back(&l);
  };
  auto reg_check = [this](CheckBox& c, std::string name) {
    c.name = std::move(name);
    checks_.push_back(&c);
  };
  auto reg_text = [this](TextBox& t, std::string name) {
    t.name = std::move(name);
    texts_.push_back(&t);
  };
  reg_list(Combo_tot, "Combo_tot");
  reg_list(Combo_toa, "Combo_toa");
  reg_list(Combo_sql_le, "Combo_sql_le");
  reg_list(Combo_voice, "Combo_voice");
  reg_list(Combo_ponmsg, "Combo_ponmsg");
  reg_text(Text_chann_total, "Text_chann_total");
  reg_list(Combo_pf1, "Combo_pf1");
  reg_list(Combo_pf2, "Combo_pf2");
  reg_list(Combo_moni, "Combo_moni");
  reg_list(Combo_stdtmf, "Combo_stdtmf");
  reg_text(Text_Ani, "Text_Ani");
  reg_list(Combo_ANI_L, "Combo_ANI_L");
  reg_list(Combo_Sig_Func, "Combo_Sig_Func");
  reg_check(Check_Pri_Sc, "Check_Pri_Sc");
  reg_list(Combo_Pri_Ch, "Combo_Pri_Ch");
  reg_list(Combo_emc_tp, "Combo_emc_tp");
  reg_list(Combo_emc_Ch, "Combo_emc_Ch");
  reg_list(Combo_vox, "Combo_vox");
  reg_list(Combo_vox_t, "Combo_vox_t");
  reg_list(Combo_abr, "Combo_abr");
  reg_list(Combo_save, "Combo_save");
  reg_list(Combo_ring_m, "Combo_ring_m");
  reg_list(Combo_ptt_lt, "Combo_ptt_lt");
  reg_list(Combo_ring_t, "Combo_ring_t");
  reg_list(Combo_sc_rev, "Combo_sc_rev");
  reg_check(Check_radio, "Check_radio");
  reg_check(Check_Comp, "Check_Comp");
  reg_check(Check_Beep, "Check_Beep");
  reg_check(Check_Lock, "Check_Lock");
  reg_check(Check_Bcl, "Check_Bcl");
  reg_check(Check_Autolk, "Check_Autolk");
  reg_list(Combo_ptt_id, "Combo_ptt_id");
  reg_check(Check_Sc_add, "Check_Sc_add");
  reg_check(Check_tdr, "Check_tdr");
  reg_list(Combo_Tdr_ab, "Combo_Tdr_ab");
  reg_list(Combo_wt_led, "Combo_wt_led");
  reg_list(Combo_rx_led, "Combo_rx_led");
  reg_list(Combo_tx_led, "Combo_tx_led");
  reg_text(Text_menu_pwd, "Text_menu_pwd");
  reg_text(Text_Rang_pwd, "Text_Rang_pwd");
  reg_check(Check_chann_menu, "Check_chann_menu");
  reg_check(Check_chann_init, "Check_chann_init");
  reg_check(Check_chann_syn, "Check_chann_syn");
  reg_list(Combo_ca_mdf, "Combo_ca_mdf");
  reg_list(Combo_cb_mdf, "Combo_cb_mdf");
  Option_freq.name = "Option_freq";
  Option_chann.name = "Option_chann";
  options_ = {&Option_freq, &Option_chann};
  // Both channels share one set of controls, told apart by the suffix: index 0 gives names such as
  // "Text_Freq_a", index 1 "Text_Freq_b".
  for (int v = 0; v < 2; ++v) {
    const std::string s = v == 0 ? "_a" : "_b";
    VfoControls& c = vfo[v];
    reg_text(c.Text_Freq, "Text_Freq" + s);
    reg_list(c.Combo_txp, "Combo_txp" + s);
    reg_list(c.Combo_r_ctdcs, "Combo_r_ctdcs" + s);
    reg_list(c.Combo_t_ctdcs, "Combo_t_ctdcs" + s);
    reg_list(c.Combo_wn, "Combo_wn" + s);
    reg_list(c.Combo_sft_d, "Combo_sft_d" + s);
    reg_list(c.Combo_offset, "Combo_offset" + s);
    reg_list(c.Combo_scr, "Combo_scr" + s);
    reg_list(c.Combo_step, "Combo_step" + s);
    reg_list(c.Combo_spmute, "Combo_spmute" + s);
    reg_list(c.Combo_optsig, "Combo_optsig" + s);
    reg_list(c.Combo_s_info, "Combo_s_info" + s);
  }

  Check_chann_syn.Click = [this] { Check_chann_syn_Click(); };
  Check_tdr.Click = [this] { Check_tdr_Click(); };
  Check_Pri_Sc.Click = [this] { Check_Pri_Sc_Click(); };
  Check_Comp.Click = [this] { Check_Comp_Click(); };
  vfo[0].Combo_scr.Click = [this] { Combo_scr_a_Click(); };
  vfo[1].Combo_scr.Click = [this] { Combo_scr_b_Click(); };
  Combo_ANI_L.Click = [this] { Combo_ANI_L_Click(); };
  Text_chann_total.Change = [this] { Text_chann_total_Change(); };
  Text_chann_total.LostFocus = [this] { Text_chann_total_LostFocus(); };
  Text_Ani.LostFocus = [this] { Text_Ani_LostFocus(); };
  for (PickList* l : lists_) {
    // Hidden lists are skipped: nobody types into them, and they may stay without a selection.
    if (!shown_list(l->name)) continue;
    l->Change = [l] {  // pick-only: typed text gives way to the first item
      if (l->ListIndex < 0) l->select(0);
    };
  }

  // Written here once; neither Load_Defaults() nor Image_To_Form() touches this box afterwards.
  Text_Rang_pwd.Text = std::string(kDefaultRangePassword);
}

// A linear search by name that returns null for an unknown one, as do the three lookups below.
CheckBox* SettingsForm::check(std::string_view name) {
  for (auto* c : checks_)
    if (c->name == name) return c;
  return nullptr;
}
PickList* SettingsForm::list(std::string_view name) {
  for (auto* l : lists_)
    if (l->name == name) return l;
  return nullptr;
}
TextBox* SettingsForm::text(std::string_view name) {
  for (auto* t : texts_)
    if (t->name == name) return t;
  return nullptr;
}
OptionButton* SettingsForm::option(std::string_view name) {
  for (auto* o : options_)
    if (o->name == name) return o;
  return nullptr;
}

void SettingsForm::message(const BoxText& box) {
  // Either callback may be left empty, in which case the rules still run but silently.
  if (sink_.message) sink_.message(box);
}
void SettingsForm::focus(const std::string& control) {
  if (sink_.focus) sink_.focus(control);
}

// ---- interlocks and rules ----

void SettingsForm::Check_chann_syn_Click() {
  // The rule works one way: turning Check_chann_syn on clears Check_tdr, but turning Check_tdr on
  // leaves Check_chann_syn alone.
  if (Check_chann_syn.Value == 1) Check_tdr.set(0);
}
void SettingsForm::Check_tdr_Click() {
  Combo_Tdr_ab.Enabled = Check_tdr.Value == 1;
}
void SettingsForm::Check_Pri_Sc_Click() {
  Combo_Pri_Ch.Enabled = Check_Pri_Sc.Value == 1;
}
// Check_Comp and the two scrambler lists exclude each other, and the later choice wins. The
// handlers do not chase one another: select(0) here fails their "> 0" test, and their set(0) fails
// the "!= 1" test here.
void SettingsForm::Check_Comp_Click() {
  if (Check_Comp.Value != 1) return;
  vfo[0].Combo_scr.select(0);
  vfo[1].Combo_scr.select(0);
}
void SettingsForm::Combo_scr_a_Click() {
  if (vfo[0].Combo_scr.ListIndex > 0) Check_Comp.set(0);
}
void SettingsForm::Combo_scr_b_Click() {
  if (vfo[1].Combo_scr.ListIndex > 0) Check_Comp.set(0);
}
void SettingsForm::Combo_ANI_L_Click() {
  if (Combo_ANI_L.ListIndex < 0) return;
  // The item index plus 3 is the code length: item 0 means three digits, item 2 five. Without the
  // test above, an index of -1 would ask for two.
  Text_Ani.set(ani_for_length(Text_Ani.Text, Combo_ANI_L.ListIndex + 3));
}
// Reacts to each change of the text, typing included. An acceptable count passes without being
// stored; Chann_Total is updated when the box is left. A refused one is reported and replaced by
// 200.
void SettingsForm::Text_chann_total_Change() {
  if (chann_total_value(Text_chann_total.Text)) return;
  message(kChannTotalMessage);
  focus(Text_chann_total.name);
  Text_chann_total.set("200");
}
void SettingsForm::Text_chann_total_LostFocus() {
  if (auto v = chann_total_value(Text_chann_total.Text)) {
    // Halves round to the even neighbour: 12.5 gives 12 and 13.5 gives 14.
    state_.Chann_Total = static_cast<int16_t>(round_half_even(*v));
    return;
  }
  message(kChannTotalMessage);
  focus(Text_chann_total.name);
  // Chann_Total keeps its old value for now; the box has the focus again, and leaving it once more
  // stores the count.
  Text_chann_total.set("200");
}
void SettingsForm::Text_Ani_LostFocus() {
  // Unlike the channel count, a refused code stays in the box for the user to correct.
  if (auto m = check_ani(Text_Ani.Text)) {
    message(*m);
    focus(Text_Ani.name);
  }
}

void SettingsForm::Form_Activate() {
  Text_chann_total.set(std::to_string(state_.Chann_Total));
}

// ---- defaults ----

void SettingsForm::build(PickList& list) {
  list.clear();
  list.items = settings_list_items(list.name, state_.chinese(), state_.Chann_Total, state_);
  list.select(settings_list_default(list.name));
}

// The order matters where handlers act: Check_chann_syn is set before Check_tdr, whose value it
// could clear, and Combo_ANI_L comes last because its click fits Text_Ani, filled earlier, to the
// default length.
void SettingsForm::Load_Defaults() {
  for (PickList* l : {&Combo_tot, &Combo_toa, &Combo_sql_le, &Combo_voice, &Combo_ponmsg})
    build(*l);
  for (int v = 0; v < 2; ++v) {
    VfoControls& c = vfo[v];
    // A lower limit of 136 gives "136.02500" for the first channel; an upper limit of 174 gives
    // "173.62500" for the second.
    c.Text_Freq.set(v == 0 ? whole_part_text(state_.Band_Low) + ".02500"
                           : whole_part_text(state_.Band_High - 1) + ".62500");
    for (PickList* l : {&c.Combo_txp, &c.Combo_r_ctdcs, &c.Combo_t_ctdcs, &c.Combo_wn,
                        &c.Combo_sft_d, &c.Combo_offset, &c.Combo_scr, &c.Combo_step,
                        &c.Combo_spmute, &c.Combo_optsig, &c.Combo_s_info})
      build(*l);
  }
  Option_freq.Value = true;
  Option_chann.Value = false;
  Text_chann_total.set(std::to_string(state_.Chann_Total));
  Check_chann_menu.set(1);
  Check_chann_init.set(1);
  Check_chann_syn.set(0);
  Check_radio.set(1);
  for (PickList* l :
       {&Combo_ca_mdf, &Combo_cb_mdf, &Combo_stdtmf, &Combo_vox, &Combo_vox_t, &Combo_abr,
        &Combo_ring_m, &Combo_ring_t, &Combo_sc_rev, &Combo_save, &Combo_ptt_id, &Combo_ptt_lt})
    build(*l);
  Check_Autolk.set(0);
  Check_Beep.set(1);
  Check_Comp.set(0);
  Check_Bcl.set(0);
  Check_Sc_add.set(1);
  for (PickList* l :
       {&Combo_pf1, &Combo_pf2, &Combo_moni, &Combo_wt_led, &Combo_rx_led, &Combo_tx_led})
    build(*l);
  Text_menu_pwd.set(std::string(kDefaultMenuPassword));
  Text_Ani.set(std::string(kDefaultAni));
  build(Combo_Sig_Func);
  // The click behind this enables Combo_Pri_Ch, and Check_tdr does the same for Combo_Tdr_ab
  // below.
  Check_Pri_Sc.set(1);
  build(Combo_Pri_Ch);
  build(Combo_emc_tp);
  build(Combo_emc_Ch);
  Check_tdr.set(1);
  build(Combo_Tdr_ab);
  build(Combo_ANI_L);
}

// ---- image to form ----

void SettingsForm::list_rule(PickList& list, uint8_t v) {
  // A byte past the end picks the last item: 12 in a list of 10 selects index 9. An empty list
  // gives -1, no selection.
  list.select(std::min<int>(v, list.count() - 1));
}

void SettingsForm::check_rule(CheckBox& box, uint8_t v) {
  // Passes through 0 first; after that any non-zero byte, 1 and 255 alike, ends as 1.
  box.set(0);
  if (v != 0) box.set(1);
}

// Applies a stored image to the controls. Handlers run as the values go in, so a later byte can
// override an earlier one. Lists keep the items of the last Load_Defaults(), which must have run
// before.
void SettingsForm::Image_To_Form(const Stage& stage) {
  std::array<uint8_t, 256> img{};
  // Flattens the staged rows, so the code below can address bytes by offset alone.
  for (int o = 0; o < 256; ++o) img[o] = stage[offset_row(o)][offset_col(o)];

  list_rule(Combo_tot, img[Ofs_tot]);
  list_rule(Combo_toa, img[Ofs_toa]);
  list_rule(Combo_sql_le, img[Ofs_sql_le]);
  list_rule(Combo_voice, img[Ofs_voice]);
  list_rule(Combo_ponmsg, img[Ofs_ponmsg]);

  Option_chann.Value = img[Ofs_129] != 0;
  Option_freq.Value = !Option_chann.Value;

  // Counts above 200 are cut: a stored 250 shows as "200".
  Text_chann_total.set(std::to_string(std::min<int>(img[Ofs_131], 200)));

  const uint8_t bits = img[Ofs_132];
  Check_chann_menu.set(0);
  Check_chann_init.set(0);
  Check_chann_syn.set(0);
  Check_radio.set(0);
  if (bits & kBitChannMenu) Check_chann_menu.set(1);
  if (bits & kBitChannInit) Check_chann_init.set(1);
  // This bit is inverted: set means synchronisation is off, so a zero byte turns Check_chann_syn
  // on while the other three boxes stay off.
  if (!(bits & kBitChannSynOff)) Check_chann_syn.set(1);
  if (bits & kBitRadio) Check_radio.set(1);

  list_rule(Combo_ca_mdf, img[Ofs_ca_mdf]);
  list_rule(Combo_cb_mdf, img[Ofs_cb_mdf]);
  list_rule(Combo_stdtmf, img[Ofs_stdtmf]);
  list_rule(Combo_vox, img[Ofs_vox]);
  list_rule(Combo_vox_t, img[Ofs_vox_t]);
  list_rule(Combo_abr, img[Ofs_abr]);
  list_rule(Combo_ring_m, img[Ofs_ring_m]);
  list_rule(Combo_ring_t, img[Ofs_ring_t]);
  list_rule(Combo_sc_rev, img[Ofs_sc_rev]);
  list_rule(Combo_ptt_id, img[Ofs_ptt_id]);
  list_rule(Combo_ptt_lt, img[Ofs_ptt_lt]);
  list_rule(Combo_save, img[Ofs_save]);

  check_rule(Check_Lock, img[Ofs_130]);
  check_rule(Check_Beep, img[Ofs_Beep]);
  check_rule(Check_Autolk, img[Ofs_Autolk]);
  // Applied before the scrambler lists in vfo_to_form(). If the image has both, the scrambler's
  // click clears Check_Comp, so the scrambler wins.
  check_rule(Check_Comp, img[Ofs_Comp]);
  check_rule(Check_Bcl, img[Ofs_Bcl]);
  check_rule(Check_Sc_add, img[Ofs_Sc_add]);

  list_rule(Combo_pf1, img[Ofs_pf1]);
  list_rule(Combo_pf2, img[Ofs_pf2]);
  list_rule(Combo_moni, img[Ofs_moni]);
  list_rule(Combo_wt_led, img[Ofs_wt_led]);
  list_rule(Combo_rx_led, img[Ofs_rx_led]);
  list_rule(Combo_tx_led, img[Ofs_tx_led]);

  std::string pwd;
  for (int o : {Ofs_102, Ofs_103, Ofs_104, Ofs_105, Ofs_106, Ofs_107})
    pwd += std::to_string(img[o]);
  Text_menu_pwd.set(pwd);

  std::string ani;
  // Bytes of 10 and above are skipped, so 1, 2, 3, 255, 255 gives "123".
  for (int o : {Ofs_96, Ofs_97, Ofs_98, Ofs_99, Ofs_100})
    if (img[o] < 10) ani += static_cast<char>('0' + img[o]);
  Text_Ani.set(ani);
  list_rule(Combo_ANI_L, img[Ofs_ANI_L]);  // its click cuts or pads Text_Ani

  const uint8_t level = img[Ofs_128];
  // Items 1 and 2 are recognised by their exact byte; any other value falls back to item 0.
  Combo_Sig_Func.select(level == kUseLevelByte[1] ? 1 : level == kUseLevelByte[2] ? 2 : 0);

  check_rule(Check_Pri_Sc, img[Ofs_Pri_Sc]);
  list_rule(Combo_Pri_Ch, img[Ofs_Pri_Ch]);
  list_rule(Combo_emc_tp, img[Ofs_emc_tp]);
  list_rule(Combo_emc_Ch, img[Ofs_emc_Ch]);

  // Comes after Check_chann_syn, whose click may have cleared this box, so the stored byte has the
  // last word.
  check_rule(Check_tdr, img[Ofs_tdr]);
  list_rule(Combo_Tdr_ab, img[Ofs_Tdr_ab]);

  for (int v = 0; v < 2; ++v) vfo_to_form(vfo[v], stage[kReadVfoRow[v]], stage[kReadVfoRow[v] + 1]);
}

void SettingsForm::vfo_to_form(VfoControls& c, const Line& first, const Line& second) {
  // Treats the two lines as 32 consecutive bytes: byte 20 is second[4].
  auto byte = [&](int b) { return b < 16 ? first[b] : second[b - 16]; };

  std::string freq;
  // A leading zero is dropped, so 0, 4, 5, 0, 2, 5, 0, 0 becomes "45.02500", while a first byte of
  // 1 gives "145.02500". form_to_vfo() puts the zero back.
  if (byte(0) >= 1 && byte(0) <= 9) freq += static_cast<char>('0' + byte(0));
  for (int b = 1; b <= 7; ++b) {
    if (b == 3) freq += '.';
    if (byte(b) < 10) freq += static_cast<char>('0' + byte(b));
  }
  c.Text_Freq.set(freq);

  std::string khz_text;
  // The six bytes are read as the digits of one number: 0, 0, 0, 6, 0, 0 gives 600, and 600 / 50
  // selects item 12. An in-between 625 gives 12.5 and rounds to 12 as well. Values past the list
  // pick its last item.
  for (int b = vfo::kOffset; b < vfo::kOffset + 6; ++b) khz_text += std::to_string(byte(b));
  const double khz = std::strtod(khz_text.c_str(), nullptr);
  const double index = std::min(khz / 50.0, static_cast<double>(c.Combo_offset.count() - 1));
  c.Combo_offset.select(static_cast<int>(round_half_even(std::max(index, 0.0))));

  c.Combo_r_ctdcs.select(tone_row(byte(vfo::kRxTone), byte(vfo::kRxTone + 1)));
  c.Combo_t_ctdcs.select(tone_row(byte(vfo::kTxTone), byte(vfo::kTxTone + 1)));

  // Bytes 20 to 27 must keep the order of tail[] in form_to_vfo(), which writes the same eight
  // lists.
  list_rule(c.Combo_s_info, byte(20));
  list_rule(c.Combo_spmute, byte(21));
  list_rule(c.Combo_optsig, byte(22));
  list_rule(c.Combo_scr, byte(23));
  list_rule(c.Combo_wn, byte(24));
  list_rule(c.Combo_txp, byte(25));
  list_rule(c.Combo_sft_d, byte(26));
  list_rule(c.Combo_step, byte(27));
}

// ---- form to image ----

WriteLines SettingsForm::Form_To_Image() const {
  WriteLines out{};
  // Collects the bytes up to Ofs_52. Offsets not assigned below stay 0, and an offset beyond
  // Ofs_52 would lie outside this array, so those go through put().
  std::array<uint8_t, Ofs_52 + 1> first{};
  first[Ofs_tdr] = check_byte(Check_tdr);
  first[Ofs_sql_le] = index_byte(Combo_sql_le);
  first[Ofs_save] = index_byte(Combo_save);
  first[Ofs_tot] = index_byte(Combo_tot);
  first[Ofs_vox] = index_byte(Combo_vox);
  first[Ofs_abr] = index_byte(Combo_abr);
  first[Ofs_voice] = index_byte(Combo_voice);
  first[Ofs_Beep] = check_byte(Check_Beep);
  first[Ofs_stdtmf] = index_byte(Combo_stdtmf);
  first[Ofs_toa] = index_byte(Combo_toa);
  first[Ofs_Bcl] = check_byte(Check_Bcl);
  first[Ofs_Sc_add] = check_byte(Check_Sc_add);
  first[Ofs_Pri_Sc] = check_byte(Check_Pri_Sc);
  first[Ofs_Pri_Ch] = index_byte(Combo_Pri_Ch);
  first[Ofs_sc_rev] = index_byte(Combo_sc_rev);
  first[Ofs_ptt_id] = index_byte(Combo_ptt_id);
  first[Ofs_ptt_lt] = index_byte(Combo_ptt_lt);
  first[Ofs_emc_tp] = index_byte(Combo_emc_tp);
  first[Ofs_emc_Ch] = index_byte(Combo_emc_Ch);
  first[Ofs_ring_m] = index_byte(Combo_ring_m);
  first[Ofs_ring_t] = index_byte(Combo_ring_t);
  first[Ofs_Tdr_ab] = index_byte(Combo_Tdr_ab);
  first[Ofs_ca_mdf] = index_byte(Combo_ca_mdf);
  first[Ofs_cb_mdf] = index_byte(Combo_cb_mdf);
  first[Ofs_Autolk] = check_byte(Check_Autolk);
  first[Ofs_ponmsg] = index_byte(Combo_ponmsg);
  first[Ofs_pf1] = index_byte(Combo_pf1);
  first[Ofs_pf2] = index_byte(Combo_pf2);
  first[Ofs_moni] = index_byte(Combo_moni);
  first[Ofs_wt_led] = index_byte(Combo_wt_led);
  first[Ofs_rx_led] = index_byte(Combo_rx_led);
  first[Ofs_tx_led] = index_byte(Combo_tx_led);
  first[Ofs_ANI_L] = index_byte(Combo_ANI_L);
  first[Ofs_vox_t] = index_byte(Combo_vox_t);
  first[Ofs_Comp] = check_byte(Check_Comp);
  for (int o = 0; o <= Ofs_52; ++o) out[offset_row(o)][offset_col(o)] = first[o];

  auto put = [&out](int offset, uint8_t value) {
    out[offset_row(offset)][offset_col(offset)] = value;
  };
  put(Ofs_129, Option_chann.Value ? 1 : 0);
  put(Ofs_130, check_byte(Check_Lock));
  const int level = Combo_Sig_Func.ListIndex;
  // The test also guards the table: without a selection the index is -1, and 0 is stored instead.
  put(Ofs_128, level == 1 || level == 2 ? kUseLevelByte[level] : 0);
  const double count = round_half_even(leading_number(Text_chann_total.Text));
  // Limited at both ends before the narrowing: 0 becomes 1 and 250 becomes 200.
  put(Ofs_131, static_cast<uint8_t>(std::clamp(count, 1.0, 200.0)));

  // The ANI code has five bytes; characters past them are dropped, never written on.
  const auto ani = utf8_chars(trim(Text_Ani.Text));
  const int ani_offsets[5] = {Ofs_96, Ofs_97, Ofs_98, Ofs_99, Ofs_100};
  // A shorter code leaves zeros behind it: "123" is stored as 1, 2, 3, 0, 0. On reading this gives
  // "12300", which the length kept in Ofs_ANI_L cuts back to "123".
  for (std::size_t k = 0; k < ani.size() && k < 5; ++k)
    put(ani_offsets[k], static_cast<uint8_t>(digit_value(ani[k])));

  const auto pwd = utf8_chars(trim(Text_menu_pwd.Text));
  const int pwd_offsets[6] = {Ofs_102, Ofs_103, Ofs_104, Ofs_105, Ofs_106, Ofs_107};
  // Missing characters are written as 0, so all six bytes are set whatever the length.
  for (std::size_t k = 0; k < 6; ++k)
    put(pwd_offsets[k], k < pwd.size() ? static_cast<uint8_t>(digit_value(pwd[k])) : 0);

  uint8_t bits = 0;
  if (Check_chann_menu.Value != 0) bits |= kBitChannMenu;
  if (Check_chann_init.Value != 0) bits |= kBitChannInit;
  // Mirrors the inverted bit of Image_To_Form(): an unchecked box sets it.
  if (Check_chann_syn.Value == 0) bits |= kBitChannSynOff;
  if (Check_radio.Value != 0) bits |= kBitRadio;
  put(Ofs_132, bits);
  put(Ofs_133, 0);

  for (int v = 0; v < 2; ++v) form_to_vfo(vfo[v], out[kWriteVfoRow[v]], out[kWriteVfoRow[v] + 1]);
  return out;
}

// Writes one channel into its two lines, the counterpart of vfo_to_form(). put() counts bytes
// across both, with 16 as the first byte of the second line.
void SettingsForm::form_to_vfo(const VfoControls& c, Line& first, Line& second) const {
  auto put = [&](int b, uint8_t value) { (b < 16 ? first[b] : second[b - 16]) = value; };

  auto freq = utf8_chars(trim(c.Text_Freq.Text));
  // Eight characters mean a two-digit whole part: "45.02500" becomes "045.02500", which brings the
  // point to the place that positions[] skips.
  if (freq.size() == 8) freq.insert(freq.begin(), "0");
  const std::size_t positions[8] = {0, 1, 2, 4, 5, 6, 7, 8};  // character 4 is the point
  // Positions past the end of a short text are written as 0, not read.
  for (int b = 0; b < 8; ++b)
    put(b, positions[b] < freq.size() ? static_cast<uint8_t>(digit_value(freq[positions[b]])) : 0);

  const std::string offset =
      offset_item_text(std::clamp(c.Combo_offset.ListIndex, 0, kOffsetItems - 1));
  const std::size_t offset_chars[5] = {0, 1, 3, 4, 5};
  put(vfo::kOffset, 0);
  // Index 2 is left out because the point stands there: "00.600" gives 0, 0, 6, 0, 0, which after
  // the leading 0 reads back as 600.
  for (int k = 0; k < 5; ++k)
    put(vfo::kOffset + 1 + k, static_cast<uint8_t>(offset[offset_chars[k]] - '0'));

  // tone_pair() supplies the two bytes that tone_row() turns back into a list index on reading.
  const auto rx = tone_pair(c.Combo_r_ctdcs.ListIndex);
  const auto tx = tone_pair(c.Combo_t_ctdcs.ListIndex);
  put(vfo::kRxTone, rx[0]);
  put(vfo::kRxTone + 1, rx[1]);
  put(vfo::kTxTone, tx[0]);
  put(vfo::kTxTone + 1, tx[1]);

  // The position in this array decides the byte, so a swap here stores settings under each other's
  // offsets.
  const PickList* tail[8] = {&c.Combo_s_info, &c.Combo_spmute, &c.Combo_optsig, &c.Combo_scr,
                             &c.Combo_wn,     &c.Combo_txp,    &c.Combo_sft_d,  &c.Combo_step};
  for (int k = 0; k < 8; ++k) put(vfo::kSigInfo + k, index_byte(*tail[k]));
}

}  // namespace torven
