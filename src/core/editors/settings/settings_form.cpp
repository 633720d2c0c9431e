/*
 * Moves settings between the window's controls and the radio's settings area, and holds the rules
 * that link one control to another. The constructor names and registers the controls, attaches
 * their events and pairs table fields with controls. Load_Defaults, Image_To_Form and
 * Form_To_Image then walk those pairs in table order through set_default, take and put. The lists
 * need their items before an image is taken, because a stored index is limited by the list's
 * length. Setting a control can run its event handler and so change another control. The channel
 * count is shared through state_, while messages and focus requests leave through sink_.
 */
#include "editors/settings/settings_form.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "editors/settings/settings_rules.h"
#include "shared/numbers.h"

namespace torven::settings {

namespace {

// The lists that fall back to their first item when their text matches none. Lists absent here,
// such as Combo_ponmsg, get no such handler from the constructor.
constexpr std::array<std::string_view, 21> kShownLists{
    "Combo_tot",    "Combo_toa",    "Combo_sql_le", "Combo_voice",  "Combo_pf1",
    "Combo_pf2",    "Combo_moni",   "Combo_stdtmf", "Combo_ANI_L",  "Combo_Sig_Func",
    "Combo_Pri_Ch", "Combo_emc_tp", "Combo_emc_Ch", "Combo_vox",    "Combo_vox_t",
    "Combo_abr",    "Combo_save",   "Combo_ring_m", "Combo_ptt_lt", "Combo_ring_t",
    "Combo_sc_rev"};

uint8_t index_byte(const PickList& list) {
  // No selection (-1) is stored as 0, and the upper limit keeps the cast from wrapping.
  return static_cast<uint8_t>(std::clamp(list.ListIndex, 0, 255));
}

uint8_t check_byte(const CheckBox& box) {
  return box.Value != 0 ? 1 : 0;
}

std::string whole_part_text(double v) {
  // The range test is negated as a whole because a comparison with NaN is false, so NaN also lands
  // here. The limits keep the cast to an integer defined as well.
  if (!(v > -1e9 && v < 1e9)) v = 0;  // NaN or absurd limits still give a text
  return std::to_string(static_cast<long long>(std::floor(v)));
}

}  // namespace

bool SettingsForm::shown_list(std::string_view name) {
  return std::find(kShownLists.begin(), kShownLists.end(), name) != kShownLists.end();
}

// The order matters: controls must have their names and be registered before the loop over lists_
// and before bind_fields, since both go by name. The registries and handlers hold pointers into
// this object, so it has to stay at the same address for as long as they are used.
SettingsForm::SettingsForm(ProgramState& state, FormSink sink)
    : state_(state), sink_(std::move(sink)) {
  // Stores the name that the lookup functions compare, and the address of the member itself.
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
  // Both buttons form the group that set_choice keeps opposite to each other.
  options_ = {&Option_freq, &Option_chann};
  for (int v = 0; v < 2; ++v) {
    // Must match the suffixes used by the field table, or bind_fields will not find the VFO
    // controls.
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
  // The handler captures the pointer by value because the loop variable ends with each pass, while
  // the control it points to lives on in the form.
  for (PickList* l : lists_) {
    if (!shown_list(l->name)) continue;
    l->Change = [l] {  // pick-only: typed text gives way to the first item
      if (l->ListIndex < 0) l->select(0);
    };
  }

  // This box has no entry in the field table, so neither Load_Defaults nor an image touches its
  // text.
  Text_Rang_pwd.Text = std::string(kDefaultRangePassword);
  bind_fields();
}

// Looks the controls up once, so that later passes need no search by name. The kind decides which
// registry is searched, and exactly one pointer of the pair is meant to be set.
void SettingsForm::bind_fields() {
  for (const SettingsField& f : settings_fields()) {
    // Points into the static field table, which outlives the form's use of it.
    Bound b{&f};
    switch (f.kind) {
      case FieldKind::List:
      case FieldKind::UseLevel:
      case FieldKind::Offset:
      case FieldKind::Tone:
        b.list = list(f.control);
        break;
      case FieldKind::Check:
      case FieldKind::Bit:
      case FieldKind::BitClear:
        b.check = check(f.control);
        break;
      case FieldKind::Choice:
        b.option = option(f.control);
        break;
      case FieldKind::Count:
      case FieldKind::Digits:
      case FieldKind::Numbers:
      case FieldKind::Frequency:
        b.text = text(f.control);
        break;
    }
    // A field whose control was not found is dropped here. That is why set_default, take and put
    // can use the pointer for their kind without testing it.
    if (b.list || b.check || b.text || b.option) fields_.push_back(b);
  }
}

CheckBox* SettingsForm::check(std::string_view name) {
  // A plain search in registration order; an unknown name gives null, which bind_fields relies on.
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
  sink_.tell(box);
}
void SettingsForm::focus(const std::string& control) {
  sink_.put_focus(control);
}

// ---- interlocks and rules ----

void SettingsForm::Check_chann_syn_Click() {
  // Works one way: ticking Check_chann_syn clears Check_tdr, but ticking Check_tdr leaves
  // Check_chann_syn alone. An image therefore has to set Check_chann_syn first, or its own value
  // for Check_tdr would be lost.
  if (Check_chann_syn.Value == 1) Check_tdr.set(0);
}
void SettingsForm::Check_tdr_Click() {
  // Only the enabled state changes. The list keeps its selection, and put still writes it while it
  // is disabled.
  Combo_Tdr_ab.Enabled = Check_tdr.Value == 1;
}
void SettingsForm::Check_Pri_Sc_Click() {
  Combo_Pri_Ch.Enabled = Check_Pri_Sc.Value == 1;
}
void SettingsForm::Check_Comp_Click() {
  // Check_Comp and the two Combo_scr lists exclude each other. Ticking the box moves both lists to
  // item 0, and their handlers ignore item 0, so the events do not go back and forth.
  if (Check_Comp.Value != 1) return;
  vfo[0].Combo_scr.select(0);
  vfo[1].Combo_scr.select(0);
}
void SettingsForm::Combo_scr_a_Click() {
  // Any item past the first clears Check_Comp. Its handler returns at once for a cleared box, so
  // the selection just made is kept.
  if (vfo[0].Combo_scr.ListIndex > 0) Check_Comp.set(0);
}
void SettingsForm::Combo_scr_b_Click() {
  if (vfo[1].Combo_scr.ListIndex > 0) Check_Comp.set(0);
}
void SettingsForm::Combo_ANI_L_Click() {
  // Without a selection there is no length to apply, and index -1 would ask for 2 characters.
  if (Combo_ANI_L.ListIndex < 0) return;
  // The items are 3, 4 and 5, so the length is the index plus 3: index 2 asks for five characters.
  Text_Ani.set(ani_for_length(Text_Ani.Text, Combo_ANI_L.ListIndex + 3));
}
void SettingsForm::Text_chann_total_Change() {
  // Checks the text while it is being edited and stores nothing; the count reaches state_ in
  // Text_chann_total_LostFocus.
  if (chann_total_value(Text_chann_total.Text)) return;
  message(kChannTotalMessage);
  focus(Text_chann_total.name);
  Text_chann_total.set("200");
}
void SettingsForm::Text_chann_total_LostFocus() {
  if (auto v = chann_total_value(Text_chann_total.Text)) {
    // The shared count is updated only from an accepted text. After a refusal state_ keeps its
    // former count until the box loses focus with a valid one.
    state_.Chann_Total = static_cast<int16_t>(round_half_even(*v));
    return;
  }
  message(kChannTotalMessage);
  focus(Text_chann_total.name);
  Text_chann_total.set("200");
}
void SettingsForm::Text_Ani_LostFocus() {
  // Reports the problem and asks for focus but leaves the text as typed.
  if (auto m = check_ani(Text_Ani.Text)) {
    message(*m);
    focus(Text_Ani.name);
  }
}

void SettingsForm::Form_Activate() {
  // Shows the shared count again on activation, since it may have changed while another window was
  // in front.
  Text_chann_total.set(std::to_string(state_.Chann_Total));
}

// ---- defaults ----

void SettingsForm::build(PickList& list) {
  // Items are made anew each time because they depend on the language, the channel count and the
  // tone names. They have to be in place before select, which takes an index into them.
  list.clear();
  list.items = settings_list_items(list.name, state_.chinese(), state_.Chann_Total, state_);
  list.select(settings_list_default(list.name));
}

// The option buttons are one group: the one set takes `value`, the others the opposite.
void SettingsForm::set_choice(OptionButton& chosen, bool value) {
  // Just one button of the pair has a field in the table, so the other gets its state from here.
  chosen.Value = value;
  for (OptionButton* o : options_)
    if (o != &chosen) o->Value = !value;
}

// List kinds are refilled as well as reset, so loading defaults is also what makes the lists ready
// for an image.
void SettingsForm::set_default(const Bound& b) {
  const SettingsField& f = *b.field;
  switch (f.kind) {
    case FieldKind::List:
    case FieldKind::UseLevel:
    case FieldKind::Offset:
    case FieldKind::Tone:
      build(*b.list);
      break;
    case FieldKind::Check:
    case FieldKind::Bit:
    case FieldKind::BitClear:
      // Check_Lock carries kKeep, so loading defaults leaves it as the user or the last image set
      // it.
      if (f.initial != kKeep) b.check->set(static_cast<int16_t>(f.initial));
      break;
    case FieldKind::Choice:
      set_choice(*b.option, f.initial != 0);
      break;
    case FieldKind::Count:
      b.text->set(std::to_string(state_.Chann_Total));
      break;
    case FieldKind::Digits:
    case FieldKind::Numbers:
      b.text->set(std::string(f.text));
      break;
    case FieldKind::Frequency: {
      // The frequency fields start at 256 for VFO A and 288 for VFO B, so comparing with the
      // second start tells them apart.
      const bool vfo_a = f.offset < kVfoOffset[1];
      // With a Band_High of 174, VFO B gets 173 followed by .62500, which keeps the default below
      // the upper limit.
      b.text->set(whole_part_text(vfo_a ? state_.Band_Low : state_.Band_High - 1) +
                  std::string(f.text));
      break;
    }
  }
}

void SettingsForm::Load_Defaults() {
  for (const Bound& b : fields_) set_default(b);
}

// ---- image to form ----

void SettingsForm::take(const Bound& b, const Area& area) {
  // Each case reads its bytes relative to the field's own offset; v is the first of them, and the
  // kinds that span several bytes fetch the rest through at.
  const SettingsField& f = *b.field;
  const auto at = [&](int k) { return area[static_cast<std::size_t>(f.offset + k)]; };
  const uint8_t v = at(0);
  switch (f.kind) {
    case FieldKind::List:  // a byte past the list shows its last item
      // An empty list has a count of 0 and so passes -1, meaning no selection.
      b.list->select(std::min<int>(v, b.list->count() - 1));
      break;
    case FieldKind::UseLevel:
      // Byte 6 selects item 1 and byte 7 item 2; any other value selects item 0.
      b.list->select(v == kUseLevelByte[1] ? 1 : v == kUseLevelByte[2] ? 2 : 0);
      break;
    case FieldKind::Check:
    case FieldKind::Bit:
    case FieldKind::BitClear: {
      // The kinds differ in what ticks the box: any nonzero byte, a set mask bit, or a clear mask
      // bit. With 0x04 in byte 132, Check_chann_syn ends up unticked.
      const bool on = f.kind == FieldKind::Check ? v != 0
                      : f.kind == FieldKind::Bit ? (v & f.bits) != 0
                                                 : (v & f.bits) == 0;
      b.check->set(0);  // cleared first, so a box already ticked still raises its click
      if (on) b.check->set(1);
      break;
    }
    case FieldKind::Choice:
      set_choice(*b.option, v != 0);
      break;
    case FieldKind::Count:
      // The upper limit is applied here but not the lower one, so a stored 0 shows as 0.
      b.text->set(std::to_string(std::min<int>(v, 200)));
      break;
    case FieldKind::Digits:
    case FieldKind::Numbers: {
      std::string t;
      for (int k = 0; k < f.width; ++k) {
        // Bytes 5, 2, 255, 5, 1 give 5225551 as Numbers but 5251 as Digits, where the byte above 9
        // is skipped. A Numbers text can therefore be longer than the field's width.
        if (f.kind == FieldKind::Numbers)
          t += std::to_string(at(k));
        else if (at(k) < 10)
          t += static_cast<char>('0' + at(k));
      }
      b.text->set(t);
      break;
    }
    case FieldKind::Frequency: {
      std::string freq;
      // A leading zero is not shown, so a frequency below 100 MHz has eight characters; put adds
      // the zero back.
      if (v >= 1 && v <= 9) freq += static_cast<char>('0' + v);
      for (int k = 1; k <= 7; ++k) {
        // The point goes in before the fourth digit, even if that digit is then skipped: 1, 4, 5,
        // 0, 2, 5, 0, 0 reads 145.02500.
        if (k == 3) freq += '.';
        if (at(k) < 10) freq += static_cast<char>('0' + at(k));
      }
      b.text->set(freq);
      break;
    }
    case FieldKind::Offset: {
      std::string khz_text;
      // The bytes are joined as decimal text and read as kHz: 0, 0, 5, 0, 0, 0 gives 005000, which
      // is 5000 kHz and item 100.
      for (int k = 0; k < 6; ++k) khz_text += std::to_string(at(k));
      const double khz = std::strtod(khz_text.c_str(), nullptr);
      // Limited to the last item before the conversion to int, so bytes above 9, which add extra
      // digits, cannot push the index out of range.
      const double index = std::min(khz / 50.0, static_cast<double>(b.list->count() - 1));
      b.list->select(static_cast<int>(round_half_even(std::max(index, 0.0))));
      break;
    }
    case FieldKind::Tone:
      // The second tone byte counts only when the first is 0; tone_row also holds the row to the
      // end of the list.
      b.list->select(tone_row(v, at(1)));
      break;
  }
}

void SettingsForm::Image_To_Form(const Stage& stage) {
  Area area{};
  // Flattens the 20 rows into one run of bytes so that fields can use area offsets directly:
  // offset 290 comes from row 18, column 2, inside VFO B.
  for (int o = 0; o < kAreaSize; ++o) area[o] = stage[offset_row(o)][offset_col(o)];
  // Table order matters because the controls' events run during this loop: Check_Comp is set
  // before the VFO scramblers, so a stored scrambler choice past item 0 clears it.
  for (const Bound& b : fields_) take(b, area);
}

// ---- form to image ----

void SettingsForm::put(const Bound& b, Area& area) const {
  // The area must start as zeros: several cases write only part of their bytes, or only set bits,
  // and rely on the rest being 0.
  const SettingsField& f = *b.field;
  const auto at = [&](int k) -> uint8_t& { return area[static_cast<std::size_t>(f.offset + k)]; };
  switch (f.kind) {
    case FieldKind::List:
      at(0) = index_byte(*b.list);
      break;
    case FieldKind::UseLevel: {
      const int level = b.list->ListIndex;
      // Items 1 and 2 store 6 and 7. No selection is stored like item 0, and the test also keeps
      // the table index in range.
      at(0) = level == 1 || level == 2 ? kUseLevelByte[level] : 0;
      break;
    }
    case FieldKind::Check:
      at(0) = check_byte(*b.check);
      break;
    case FieldKind::Bit:
      // The bit is ORed in because other boxes share the byte. With the default settings the four
      // boxes give 0x01, 0x02, 0x04 and 0x80, together 0x87.
      if (b.check->Value != 0) at(0) |= f.bits;
      break;
    case FieldKind::BitClear:
      // The inverse of Bit: an unticked box sets the mask, matching the test in take.
      if (b.check->Value == 0) at(0) |= f.bits;
      break;
    case FieldKind::Choice:
      at(0) = b.option->Value ? 1 : 0;
      break;
    case FieldKind::Count: {
      const double count = round_half_even(leading_number(b.text->Text));
      // Unlike take, this also applies the lower limit: a count of 0 is stored as 1, and 300 as
      // 200.
      at(0) = static_cast<uint8_t>(std::clamp(count, 1.0, 200.0));
      break;
    }
    case FieldKind::Digits:
    case FieldKind::Numbers: {
      // Characters past the field's bytes are dropped, never written on; missing ones are 0.
      const auto chars = utf8_chars(trim(b.text->Text));
      for (std::size_t k = 0; k < chars.size() && k < f.width; ++k)
        at(static_cast<int>(k)) = static_cast<uint8_t>(digit_value(chars[k]));
      break;
    }
    case FieldKind::Frequency: {
      auto freq = utf8_chars(trim(b.text->Text));
      // Eight characters mean two digits before the point, as in 88.50000. The added zero moves
      // the point back to where the position table expects it.
      if (freq.size() == 8) freq.insert(freq.begin(), "0");
      // Index 3 is passed over because it holds the point, so 145.02500 is stored as 1, 4, 5, 0,
      // 2, 5, 0, 0. Positions past the end of a short text leave their bytes at 0.
      const std::size_t positions[8] = {0, 1, 2, 4, 5, 6, 7, 8};  // character 4 is the point
      for (int k = 0; k < 8; ++k)
        if (positions[k] < freq.size())
          at(k) = static_cast<uint8_t>(digit_value(freq[positions[k]]));
      break;
    }
    case FieldKind::Offset: {
      // MM.kkk of the selected item: byte 0 stays 0, then M, M, k, k, k.
      const std::string item = offset_item_text(std::clamp(b.list->ListIndex, 0, kOffsetItems - 1));
      // Index 2 of the item is the point. For 05.000 the six bytes become 0, 0, 5, 0, 0, 0, the
      // form that take reads back.
      const std::size_t digits[5] = {0, 1, 3, 4, 5};
      for (int k = 0; k < 5; ++k) at(1 + k) = static_cast<uint8_t>(item[digits[k]] - '0');
      break;
    }
    case FieldKind::Tone: {
      // With nothing selected the index is -1, for which tone_pair returns {0, 0}.
      const auto pair = tone_pair(b.list->ListIndex);
      at(0) = pair[0];
      at(1) = pair[1];
      break;
    }
  }
}

// Builds the lines from zeros and the controls alone, so a byte that no field claims goes out as
// 0, not as it was last read.
WriteLines SettingsForm::Form_To_Image() const {
  Area area{};
  for (const Bound& b : fields_) put(b, area);
  WriteLines out{};
  // Bytes whose offset has no write line are left out. Lines that write_line_of never returns,
  // such as 4 and 5, stay all zero.
  for (int o = 0; o < kAreaSize; ++o)
    if (const int line = write_line_of(o); line >= 0) out[line][offset_col(o)] = area[o];
  return out;
}

// ---- the pick lists' items ----

namespace {

// Both lists need the same order, because the radio stores the item's index and not its words.
struct Bilingual {
  std::vector<const char*> chn;
  std::vector<const char*> rus;  // empty: the Chinese list serves both
};

// The second argument is how many items to make, not the last value: numbers(15, 40, 15) runs from
// 15 to 600.
std::vector<std::string> numbers(int first, int count, int step = 1) {
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) out.push_back(std::to_string(first + i * step));
  return out;
}

std::vector<std::string> off_then_numbers(int last) {
  // The word for off takes index 0, so each later index equals the number shown; a last value of
  // 10 gives 11 items.
  std::vector<std::string> out{"Вык"};
  for (int i = 1; i <= last; ++i) out.push_back(std::to_string(i));
  return out;
}

// Item order here is part of the stored format: moving an item changes the meaning of bytes
// already saved. VFO lists are keyed without their _a or _b ending, so they have to be looked up
// through vfo_base.
const std::map<std::string_view, Bilingual>& word_lists() {
  static const std::map<std::string_view, Bilingual> lists{
      {"Combo_voice", {{"关", "英语", "中文"}, {"Вык", "Англ.", "Китайск"}}},
      {"Combo_save", {{"Вык", "1:1", "1:2", "1:3", "1:4"}, {}}},
      {"Combo_ring_m", {{"关", "音响", "振动", "音响+振动"}, {"Вык", "ЗВУК", "BIV", "ЗВУК+BIV"}}},
      {"Combo_sc_rev", {{"时间", "载波", "搜索"}, {"TO", "CO", "SE"}}},
      {"Combo_pf1",
       {{"收音机", "呼叫", "屏蔽哑音", "唤出优先信道", "唤出紧急信道", "扫描"},
        {"ФМ-Радио", "Показ.Тек.Код", "Выкл. CTCSS/DCS", "Перех. PRI Кан.", "Перех. EMC Кан.",
         "Скан"}}},
      {"Combo_moni", {{"按住监听", "按动监听"}, {"Мгнов.Монитор", "Перекл.Монит."}}},
      {"Combo_stdtmf",
       {{"全部关闭", "发射时按键侧音", "发射身份码侧音", "发射时按键侧音+发射身份码侧音"},
        {"Вык.Вс", "KB DTMF Бок.Тон", "Отп. любой DTMF Бок.Тон", "KB DTMFST+Отпр.Люб. DTMFST"}}},
      {"Combo_ANI_L", {{"3", "4", "5"}, {}}},
      {"Combo_Sig_Func",
       {{"正常使用", "发射禁止", "收发禁止"}, {"Работа  ", "TX Запр", "TX,RX Запр"}}},
      {"Combo_emc_tp", {{"现场", "远程", "现场+远程"}, {"Вызов", "Ответч.", "Оба"}}},
      {"Combo_ponmsg",
       {{"满屏显示", "欢迎使用", "电池电压"}, {"Полн.Экр.", "Привет", "Напр.Батар."}}},
      {"Combo_ptt_id", {{"关", "按下发射", "松开发射", "两者均发"}, {"Вык", "BOT", "EOT", "Оба"}}},
      {"Combo_Tdr_ab", {{"A Груп", "B Груп"}, {}}},
      {"Combo_wt_led", {{"关", "蓝色", "橙色", "紫色"}, {"Вык", "Гол.", "Оранж.", "Фиол."}}},
      {"Combo_rx_led", {{"关", "蓝色", "橙色", "紫色"}, {"Вык", "Гол.", "Оранж.", "Фиол."}}},
      {"Combo_tx_led", {{"关", "蓝色", "橙色", "紫色"}, {"Вык", "Гол.", "Оранж.", "Фиол."}}},
      {"Combo_ca_mdf",
       {{"频率+信道号", "信道号", "信道名称+信道号"}, {"Канал+Частот.", "Канал", "Канал+Имя"}}},
      {"Combo_cb_mdf",
       {{"频率+信道号", "信道号", "信道名称+信道号"}, {"Канал+Частот.", "Канал", "Канал+Имя"}}},
      // VFO lists: one list for both languages.
      {"Combo_wn", {{"Шир.", "Узкий"}, {}}},
      {"Combo_sft_d", {{"Вык", "+", "-"}, {}}},
      {"Combo_scr", {{"Вык", "Вк"}, {}}},
      {"Combo_step", {{"5.00 KГц", "6.25 KГц", "10.00 KГц", "12.50 KГц", "25.00 KГц"}, {}}},
      {"Combo_spmute", {{"QT/DQT", "QT/DQT и OPTSIG", "QT/DQTилиOPTSIG"}, {}}},
      {"Combo_optsig", {{"ZKPN", "DTMF", "2 Тон", "5_тон", "ZKR_1200", "ZKR_2400"}, {}}},
  };
  return lists;
}

// A VFO list's name without its _a or _b ending.
std::string_view vfo_base(std::string_view name) {
  // Both the ending and a known beginning are required: Combo_scr_b becomes Combo_scr, while other
  // names come back whole. The result is a view into the argument and lasts no longer than its
  // characters do.
  if (name.size() > 2 && (name.ends_with("_a") || name.ends_with("_b")) &&
      (name.starts_with("Combo_txp") || name.starts_with("Combo_r_ctdcs") ||
       name.starts_with("Combo_t_ctdcs") || name.starts_with("Combo_wn") ||
       name.starts_with("Combo_sft_d") || name.starts_with("Combo_offset") ||
       name.starts_with("Combo_scr") || name.starts_with("Combo_step") ||
       name.starts_with("Combo_spmute") || name.starts_with("Combo_optsig") ||
       name.starts_with("Combo_s_info")))
    return name.substr(0, name.size() - 2);
  return name;
}

}  // namespace

std::string offset_item_text(int i) {
  // Items are 50 kHz apart: item 37 is 1850 kHz and reads 01.850. Both numbers are padded because
  // put picks digits by their position in this text.
  const int khz = i * 50;
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d.%03d", (khz / 1000) % 100, khz % 1000);
  return buf;
}

std::string channel_item_text(int i) {
  char buf[16];
  // The remainder keeps the number short enough for the buffer; item 7 reads CH-007.
  std::snprintf(buf, sizeof buf, "CH-%03d", i % 1000);
  return buf;
}

std::vector<std::string> settings_list_items(std::string_view name, bool chinese, int chann_total,
                                             const ProgramState& state) {
  // Number and channel lists are matched by their full name, VFO lists by the name without its
  // ending, and whatever is left is looked up among the word lists.
  const std::string_view base = vfo_base(name);
  if (name == "Combo_tot") return numbers(15, 40, 15);
  if (name == "Combo_toa" || name == "Combo_vox") return off_then_numbers(10);
  if (name == "Combo_abr") return off_then_numbers(5);
  if (name == "Combo_sql_le") return numbers(0, 10);
  if (name == "Combo_vox_t") return numbers(0, 21);
  if (name == "Combo_ring_t") return numbers(0, 11);
  if (name == "Combo_ptt_lt") return numbers(0, 31, 100);
  if (name == "Combo_pf2") {
    // Index 0 is a word of its own and index n is call n, which makes 16 items.
    std::vector<std::string> out{chinese ? "报警" : "Вызов"};
    for (int n = 1; n <= 15; ++n) out.push_back((chinese ? "呼叫 " : "ВЫЗ. ") + std::to_string(n));
    return out;
  }
  if (name == "Combo_Pri_Ch" || name == "Combo_emc_Ch") {
    std::vector<std::string> out;
    // The index is the channel number counted from 0. A count of 0 or less leaves the list empty.
    for (int i = 0; i < chann_total; ++i) out.push_back(channel_item_text(i));
    return out;
  }
  if (base == "Combo_txp") return numbers(1, 10);
  if (base == "Combo_s_info") return numbers(1, 15);
  if (base == "Combo_r_ctdcs" || base == "Combo_t_ctdcs") {
    std::vector<std::string> out;
    // The order of Tone_Name must agree with tone_pair, which works from the row alone: row 0 for
    // no tone, then 1..50, then 51..260.
    for (const auto& label : state.Tone_Name) out.push_back(trim(label));
    return out;
  }
  if (base == "Combo_offset") {
    std::vector<std::string> out;
    out.reserve(kOffsetItems);
    for (int i = 0; i < kOffsetItems; ++i) out.push_back(offset_item_text(i));
    return out;
  }
  const auto& lists = word_lists();
  const auto it = lists.find(base);
  // A name found nowhere gives an empty list, not an error.
  if (it == lists.end()) return {};
  // An empty Russian list means the first one serves both languages.
  const auto& words = (chinese || it->second.rus.size() == 0) ? it->second.chn : it->second.rus;
  return {words.begin(), words.end()};
}

int settings_list_default(std::string_view name) {
  // These are indexes, not the values shown: 3 for Combo_tot is 60, and 12 for Combo_offset is
  // 00.600.
  static const std::map<std::string_view, int> defaults{
      {"Combo_tot", 3},    {"Combo_toa", 5},      {"Combo_sql_le", 5}, {"Combo_voice", 1},
      {"Combo_vox", 0},    {"Combo_vox_t", 15},   {"Combo_abr", 3},    {"Combo_save", 2},
      {"Combo_ring_m", 1}, {"Combo_ring_t", 5},   {"Combo_ptt_lt", 6}, {"Combo_sc_rev", 0},
      {"Combo_pf1", 0},    {"Combo_pf2", 0},      {"Combo_moni", 0},   {"Combo_stdtmf", 1},
      {"Combo_ANI_L", 2},  {"Combo_Sig_Func", 0}, {"Combo_Pri_Ch", 0}, {"Combo_emc_tp", 2},
      {"Combo_emc_Ch", 0}, {"Combo_ponmsg", 0},   {"Combo_ptt_id", 0}, {"Combo_Tdr_ab", 0},
      {"Combo_wt_led", 1}, {"Combo_rx_led", 1},   {"Combo_tx_led", 2}, {"Combo_ca_mdf", 2},
      {"Combo_cb_mdf", 1}, {"Combo_txp_a", 9},    {"Combo_txp_b", 4},  {"Combo_offset", 12},
      {"Combo_step", 3},
  };
  // The full name goes first so that the two VFOs can differ: Combo_txp_a has 9 and Combo_txp_b
  // has 4. Combo_step_a is found on the second try as Combo_step, and a list without an entry
  // starts at item 0.
  if (auto it = defaults.find(name); it != defaults.end()) return it->second;
  if (auto it = defaults.find(vfo_base(name)); it != defaults.end()) return it->second;
  return 0;
}

}  // namespace torven::settings
