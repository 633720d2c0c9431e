/*
 * Keeps the DTMF pages, the 64-line image behind them and the shared program state in step.
 * Control handlers put picks and typed digits into small stored values, and leaving a grid cell
 * commits the floating editor's text into the grid. Form_To_Image then encodes grids, options and
 * stored values into image_, copies that to staged_ and passes it to Sig_Image; Show_Read_Blocks
 * goes the other way, from received blocks to image_ to the controls. Grid rows count entries from
 * 1 while Dtmf_Cur_Code counts from 0, and the option boxes show the entry it names.
 */
#include "editors/dtmf/dtmf_form.h"

#include <algorithm>
#include <initializer_list>

#include "editors/dtmf/dtmf_texts.h"
#include "editors/signalling/signalling_cells.h"
#include "editors/signalling/signalling_file.h"
#include "editors/signalling/signalling_texts.h"
#include "link/protocol.h"
#include "shared/numbers.h"

namespace torven::dtmf {

namespace {

bool valid_entry_row(int row) {
  return row >= 1 && row <= kDtmfEntries;
}

bool is_one_of(int v, std::initializer_list<int> set) {
  return std::find(set.begin(), set.end(), v) != set.end();
}

// A cell an editor of these columns may write into.
bool editable(CellPos cell, std::initializer_list<int> cols) {
  return valid_entry_row(cell.row) && is_one_of(cell.col, cols);
}

// The caller must leave room for five codes after the offset. The offsets used are 0, 5 and 10, so
// the last group ends at byte 14.
CodeGroup group_at(const Line& line, int first) {
  CodeGroup g;
  std::copy_n(line.begin() + first, g.size(), g.begin());
  return g;
}

void put_group(Line& line, int first, const CodeGroup& g) {
  std::copy(g.begin(), g.end(), line.begin() + first);
}

void fill(PickList& box, std::vector<std::string> items) {
  box.clear();
  box.items = std::move(items);
}

}  // namespace

// lists_ and the handlers hold pointers into this object, so it has to stay at one address; the
// deleted copy operations keep to that.
DtmfForm::DtmfForm(ProgramState& state, FormSink sink)
    : state_(state), sink_(std::move(sink)), staged_(kDtmfLines) {
  auto reg = [this](PickList& l, const char* name) {
    l.name = name;
    lists_.push_back(&l);
  };
  reg(enc.Combo_Enc_ys1, "Combo_Enc_ys1");
  reg(enc.Combo_Enc_ys2, "Combo_Enc_ys2");
  reg(enc.Combo_Enc_ys3, "Combo_Enc_ys3");
  reg(enc.Combo_Enc_qh, "Combo_Enc_qh");
  reg(enc.Combo_Enc_cd, "Combo_Enc_cd");
  reg(enc.Combo_Enc_td, "Combo_Enc_td");
  reg(dec.Combo_Decode.box, "Combo_Decode");
  reg(dec.Combo_Dec_Res_Time, "Combo_Dec_Res_Time");
  reg(dec.Combo_Dec_Back_Time, "Combo_Dec_Back_Time");
  enc.Text_Encode.box.name = "Text_Encode";
  dec.Text_Decode.box.name = "Text_Decode";
  enc.Option_Enc_cd.name = "Option_Enc_cd";
  enc.Option_Enc_td.name = "Option_Enc_td";
  dec.Check_Dec_back.name = "Check_Dec_back";
  dec.Check_Dec_Bcl.name = "Check_Dec_Bcl";

  // The three timing boxes take the focus back before their text is restored.
  for (PickList* l : {&enc.Combo_Enc_ys1, &enc.Combo_Enc_ys2, &enc.Combo_Enc_ys3})
    pick.attach(*l, [this, l] { focus(l->name); });
  pick.attach(dec.Combo_Decode.box);
  pick.attach(dec.Combo_Dec_Res_Time);
  pick.attach(dec.Combo_Dec_Back_Time);

  // The two digit boxes store a DTMF code, not a list position: picking "D" stores 16. Typed
  // digits such as "7" are no list item, so a position could not represent them.
  enc.Combo_Enc_qh.Click = [this] { qh_code_ = Char_To_Code(trim(enc.Combo_Enc_qh.Text)); };
  enc.Combo_Enc_cd.Click = [this] { cd_code_ = Char_To_Code(trim(enc.Combo_Enc_cd.Text)); };
  enc.Combo_Enc_qh.Change = [this] { store_typed_digit(enc.Combo_Enc_qh, qh_code_); };
  enc.Combo_Enc_cd.Change = [this] { store_typed_digit(enc.Combo_Enc_cd, cd_code_); };
  enc.Combo_Enc_td.Click = [this] {
    if (enc.Combo_Enc_td.ListIndex >= 0) td_position_ = enc.Combo_Enc_td.ListIndex;
  };
  enc.Combo_Enc_td.Change = [this] {
    if (const auto i = typed_item(enc.Combo_Enc_td.items, enc.Combo_Enc_td.Text)) {
      enc.Combo_Enc_td.ListIndex = *i;
      td_position_ = *i;
    }
  };
  // Leaving one of these boxes refreshes all three, so a text that stored nothing does not stay on
  // display.
  for (PickList* typed : {&enc.Combo_Enc_qh, &enc.Combo_Enc_cd, &enc.Combo_Enc_td})
    typed->LostFocus = [this] { show_stored_values(); };

  enc.Text_Encode.box.Change = [this] { Text_Encode_Change(); };
  dec.Text_Decode.box.Change = [this] { Text_Decode_Change(); };
  // A change to the option boxes goes straight into the current entry's flags, so switching
  // entries needs no separate save.
  dec.options.Changed = [this] { Store_Dec_Options(Dtmf_Cur_Code); };
  dec.Check_Dec_back.Click = [this] { Check_Dec_back_Click(); };

  // The controls' state before the first event.
  enc.Option_Enc_cd.Value = true;
  enc.Combo_Enc_td.Enabled = false;
  dec.Check_Dec_Bcl.Enabled = false;
  dec.Combo_Dec_Back_Time.Enabled = false;
}

PickList* DtmfForm::list(std::string_view name) {
  for (PickList* l : lists_)
    if (l->name == name) return l;
  return nullptr;
}

CheckBox* DtmfForm::check(std::string_view name) {
  if (name == dec.Check_Dec_back.name) return &dec.Check_Dec_back;
  if (name == dec.Check_Dec_Bcl.name) return &dec.Check_Dec_Bcl;
  return nullptr;
}

void DtmfForm::message(DtmfMessage m) {
  sink_.tell(dtmf_message_box(m));
}

void DtmfForm::focus(const std::string& control) {
  sink_.put_focus(control);
}

// ---- frame ----

void DtmfForm::Form_Load() {
  // Set before Load_Defaults, which ends by showing the options of the entry this index names.
  Dtmf_Cur_Code = 0;
  dec.Frame_Dec_xx = signalling::texts::kDecFrameAtLoad.pick(state_.Lang_Chn);
  Frame_encode_Visible = true;
  Frame_decode_Visible = false;
  Load_Defaults();
  Form_To_Image();
}

void DtmfForm::TabStrip1_Click(int index) {
  if (show_tab(index)) {
    // Makes entry 1 current first, since the next call shows whichever entry Dtmf_Cur_Code names.
    name_entry(1);
    Show_Dec_Options(Dtmf_Cur_Code);
  }
  // The editors of both pages stay open over their cells with their texts: they leave and
  // come back with their page, and the next cell change commits them into their own cells.
}

// Takes a grid row, 1 to 15, and stores the index one lower: row 3 makes entry index 2 current. It
// does not refresh the option boxes, so callers follow it with Show_Dec_Options.
void DtmfForm::name_entry(int row) {
  dec.Frame_Dec_xx = signalling::texts::kDecFrame.with(state_.Lang_Chn, row);
  Dtmf_Cur_Code = row - 1;
}

void DtmfForm::discard_editors() {
  // The qualification is needed: inside the class the bare name finds this member, not the
  // namespace function that takes the editors.
  torven::discard_editors(enc.Text_Encode, dec.Text_Decode, dec.Combo_Decode);
}

// ---- area ----

void DtmfForm::fill_lists() {
  for (PickList* l : {&enc.Combo_Enc_ys1, &enc.Combo_Enc_ys2, &enc.Combo_Enc_ys3})
    fill(*l, signalling::scale_items(kDigitTimeScale));
  fill(enc.Combo_Enc_qh, kDigitItems);
  fill(enc.Combo_Enc_cd, kDigitItems);
  fill(enc.Combo_Enc_td, signalling::scale_items(kSeparatorPauseScale));
  enc.Combo_Enc_ys1.select(3);   // 80 ms
  enc.Combo_Enc_ys2.select(3);   // 80 ms
  enc.Combo_Enc_ys3.select(20);  // 250 ms
  enc.Combo_Enc_qh.select(0);    // "*"
  enc.Combo_Enc_cd.select(5);    // "D"
  enc.Combo_Enc_td.select(5);    // 1000 ms

  // Fill_Dec_Time_Lists.
  fill(dec.Combo_Dec_Res_Time, scale_items(signalling::kResetTimeScale));
  dec.Combo_Dec_Res_Time.select(59);  // 6000 ms
  fill(dec.Combo_Dec_Back_Time, scale_items(signalling::kReplyDelayScale));
  dec.Combo_Dec_Back_Time.select(5);  // 1000 ms
}

// Editors are discarded before the tables are reset; otherwise the next cell change would commit
// text from the old data over the defaults. The image is not encoded here, so staged_ and
// Sig_Image keep their earlier content until Form_To_Image runs.
void DtmfForm::Load_Defaults() {
  discard_editors();
  // Zeroes the bytes that are not managed as well, so nothing from an earlier read survives in
  // them.
  image_ = {};
  Dtmf_Dec_Opt = {};
  fill_lists();
  for (int r = 1; r <= kDtmfEntries; ++r) {
    enc.MSF_Encode[r][0] = std::to_string(r);
    for (int c = 1; c < 5; ++c) enc.MSF_Encode[r][c].clear();
    dec.MSF_Decode[r][0] = std::to_string(r);
    for (int c = 1; c < 8; ++c) dec.MSF_Decode[r][c].clear();
  }
  enc.MSF_Encode[1][1] = "123";
  enc.MSF_Encode[1][4] = "567";
  dec.MSF_Decode[1][1] = "123";
  dec.MSF_Decode[1][2] = signalling::Func_Name(state_, 1);
  dec.MSF_Decode[1][7] = "567";
  Dtmf_Dec_Opt[0][0] = 15;  // entry 1, group 1: display, lamp, control output, prompt tone
  sink_.clear_status();
  // The boxes show the entry they stand for, not the options before the defaults.
  Show_Dec_Options(Dtmf_Cur_Code);
}

// A valid selection wins; otherwise the byte already in the image is used, adjusted by
// list_position to the box's item count. This is why the settings lines must not be wiped before
// encoding.
uint8_t DtmfForm::position_byte(const PickList& box, int line, int byte) const {
  if (box.ListIndex >= 0 && box.ListIndex < box.count()) return static_cast<uint8_t>(box.ListIndex);
  // No item selected: the position last encoded or read stays.
  return static_cast<uint8_t>(signalling::list_position(image_[line][byte], box.count()));
}

// Encodes everything on each call, not just the cell that changed. The returned reference is to
// staged_, so its content changes with the next call or through the non-const staged().
const Lines& DtmfForm::Form_To_Image() {
  show_stored_values();
  for (int l = kEncodeLine; l <= kFixedLine; ++l) image_[l].fill(kNoDigit);
  for (int n = 1; n <= kDtmfEntries; ++n) {
    for (int g = 0; g < 3; ++g)
      put_group(image_[kEncodeLine + n - 1], 5 * g, Text_To_Codes(enc.MSF_Encode[n][1 + g]));
    put_group(image_[kAckLine + n - 1], 0, Text_To_Codes(enc.MSF_Encode[n][4]));
  }

  Line& sending = image_[kEncodeSettingsLine];
  sending[kOnTime] = position_byte(enc.Combo_Enc_ys1, kEncodeSettingsLine, kOnTime);
  sending[kOffTime] = position_byte(enc.Combo_Enc_ys2, kEncodeSettingsLine, kOffTime);
  sending[kFirstDelay] = position_byte(enc.Combo_Enc_ys3, kEncodeSettingsLine, kFirstDelay);
  // The stored code is written, not the box's text, so an unfinished or invalid text cannot reach
  // the image.
  sending[kGroupCall] = qh_code_;
  sending[kSeparation] = enc.Option_Enc_cd.Value ? 0 : 1;
  sending[kSeparator] = cd_code_;
  sending[kSeparatorPause] =
      static_cast<uint8_t>(signalling::list_position(td_position_, enc.Combo_Enc_td.count()));

  for (int n = 1; n <= kDtmfEntries; ++n) {
    Line& groups = image_[kDecodeLine + n - 1];
    Line& reply = image_[kReplyLine + n - 1];
    for (int g = 0; g < 3; ++g) {
      put_group(groups, 5 * g, Text_To_Codes(dec.MSF_Decode[n][1 + 2 * g]));
      reply[kFunction + g] = function_byte(dec.MSF_Decode[n][2 + 2 * g]);
    }
    put_group(reply, 0, Text_To_Codes(dec.MSF_Decode[n][7]));
    std::copy(Dtmf_Dec_Opt[n - 1].begin(), Dtmf_Dec_Opt[n - 1].end(), reply.begin() + kRowFlags);
  }

  Line& set = image_[kDecodeSettingsLine];
  set[kResetTime] = position_byte(dec.Combo_Dec_Res_Time, kDecodeSettingsLine, kResetTime);
  // The two flags use different values, 1 and 2. Only Value counts here: a checked Check_Dec_Bcl
  // is written even while it is disabled.
  set[kReplyBack] = dec.Check_Dec_back.Value != 0 ? kBackOn : 0;
  set[kReplyIdle] = dec.Check_Dec_Bcl.Value != 0 ? kIdleOn : 0;
  set[kReplyDelay] = position_byte(dec.Combo_Dec_Back_Time, kDecodeSettingsLine, kReplyDelay);

  // staged_ is a separate copy, so replacing its lines from a file leaves image_ as it was.
  staged_.assign(image_.begin(), image_.end());
  signalling::put_sig_lines(state_.Sig_Image, signalling::kDtmfSig, staged_);
  return staged_;
}

void DtmfForm::show_encode_entry(int n) {
  const Line& line = image_[kEncodeLine + n - 1];
  for (int g = 0; g < 3; ++g) enc.MSF_Encode[n][1 + g] = group_cell(group_at(line, 5 * g));
  enc.MSF_Encode[n][4] = group_cell(group_at(image_[kAckLine + n - 1], 0));
}

// Loads one entry from its two lines. An empty group also blanks its function cell, whatever the
// function byte holds, whereas the option flags are copied in every case.
void DtmfForm::show_decode_entry(int n) {
  const Line& groups = image_[kDecodeLine + n - 1];
  const Line& reply = image_[kReplyLine + n - 1];
  for (int g = 0; g < 3; ++g) {
    const CodeGroup group = group_at(groups, 5 * g);
    const bool empty = group[0] == kNoDigit;
    dec.MSF_Decode[n][1 + 2 * g] = empty ? std::string() : Codes_To_Text(group);
    dec.MSF_Decode[n][2 + 2 * g] =
        empty ? std::string() : signalling::Func_Name(state_, reply[kFunction + g]);
  }
  dec.MSF_Decode[n][7] = group_cell(group_at(reply, 0));
  std::copy_n(reply.begin() + kRowFlags, Dtmf_Dec_Opt[n - 1].size(), Dtmf_Dec_Opt[n - 1].begin());
}

// Sets text, list index and stored code together. The code is taken from the text, not from the
// byte, so a byte without a character, such as 10 or 200, shows as empty and is stored as 255.
void DtmfForm::select_code(PickList& box, uint8_t byte, uint8_t& code) {
  box.Text = Code_To_Char(byte);
  box.ListIndex = item_index(box, box.Text);
  code = Char_To_Code(box.Text);
}

void DtmfForm::Show_Read_Blocks(const RxTable& rx) {
  // Open editors still hold text from the old data; without this the next cell change would commit
  // it over what was read.
  discard_editors();
  // Each block carries consecutive 16-byte lines, so block k starts at line kReplyRecords * k. All
  // lines are copied, including bytes the editor does not manage, so a later encode returns those
  // unchanged. The receive table holds 16-bit values, of which the low byte is kept.
  for (int k = 0; k < kDtmfReadBlocks; ++k)
    for (int j = 0; j < kReplyRecords; ++j)
      std::ranges::transform(reply_record(rx[signalling::kSigFirstRxRow + k], j),
                             image_[kReplyRecords * k + j].begin(),
                             [](int16_t v) { return static_cast<uint8_t>(v & 0xFF); });

  for (int n = 1; n <= kDtmfEntries; ++n) show_encode_entry(n);
  const Line sending = image_[kEncodeSettingsLine];
  enc.Combo_Enc_ys1.select(signalling::list_position(sending[kOnTime], enc.Combo_Enc_ys1.count()));
  enc.Combo_Enc_ys2.select(signalling::list_position(sending[kOffTime], enc.Combo_Enc_ys2.count()));
  enc.Combo_Enc_ys3.select(
      signalling::list_position(sending[kFirstDelay], enc.Combo_Enc_ys3.count()));
  select_code(enc.Combo_Enc_qh, sending[kGroupCall], qh_code_);
  // Any nonzero byte selects the pause. A 255 read here is therefore written back as 1 by the next
  // encode.
  if (sending[kSeparation] != 0)
    Option_Enc_td_Click();
  else
    Option_Enc_cd_Click();
  select_code(enc.Combo_Enc_cd, sending[kSeparator], cd_code_);
  enc.Combo_Enc_td.select(
      signalling::list_position(sending[kSeparatorPause], enc.Combo_Enc_td.count()));

  for (int n = 1; n <= kDtmfEntries; ++n) show_decode_entry(n);
  // Has to follow the loop, which loads the flags of every entry into Dtmf_Dec_Opt.
  Show_Dec_Options(Dtmf_Cur_Code);

  const Line set = image_[kDecodeSettingsLine];
  dec.Combo_Dec_Res_Time.select(
      signalling::list_position(set[kResetTime], dec.Combo_Dec_Res_Time.count()));
  // Any nonzero byte checks the box, and the next encode writes the fixed flag values: 255 in both
  // bytes becomes 1 and 2.
  dec.Check_Dec_back.set(set[kReplyBack] != 0 ? 1 : 0);
  dec.Check_Dec_Bcl.set(set[kReplyIdle] != 0 ? 1 : 0);
  dec.Combo_Dec_Back_Time.select(
      signalling::list_position(set[kReplyDelay], dec.Combo_Dec_Back_Time.count()));
}

// ---- encode page ----

void DtmfForm::store_typed_digit(PickList& box, uint8_t& code) {
  // A text that typed_digit does not accept leaves the stored code alone; show_stored_values later
  // puts the old digit back.
  if (const auto typed = typed_digit(box.Text)) {
    code = *typed;
    box.ListIndex = item_index(box, trim(box.Text));
  }
}

void DtmfForm::show_stored_values() {
  // A typed text that is not the stored digit ("x", or a longer text) gives way to it.
  for (auto [box, code] : {std::pair{&enc.Combo_Enc_qh, qh_code_}, {&enc.Combo_Enc_cd, cd_code_}}) {
    // Both tests must hold. With 11 stored, "x" is no digit and "5" is a different one, so either
    // gives way to "*".
    if (typed_digit(box->Text) && trim(box->Text) == Code_To_Char(code)) continue;
    box->Text = Code_To_Char(code);
    box->ListIndex = item_index(*box, box->Text);
  }
  PickList& pause = enc.Combo_Enc_td;
  // The count test keeps the lookup below from indexing an empty list. With position 5 stored, a
  // typed 1050 is not on the list and gives way to the item for 1000 ms.
  if (pause.count() > 0 && !typed_item(pause.items, pause.Text)) {
    pause.ListIndex = signalling::list_position(td_position_, pause.count());
    pause.Text = pause.items[static_cast<std::size_t>(pause.ListIndex)];
  }
}

// The mouse column decides whether an editor opens, the current cell where it opens. Only group 1
// and the acknowledge group, columns 1 and 4, can be edited; groups 2 and 3 are shown and encoded
// again as they are.
void DtmfForm::Edit_Encode_Cell(CellPos mouse, CellPos current) {
  // Over the current cell, and only where the editor may write.
  if (is_one_of(mouse.col, {1, 4}) && editable(current, {1, 4})) {
    enc.Text_Encode.open(current, enc.MSF_Encode[current.row][current.col]);
    enc.Text_Encode.box.Text = enc.Text_Encode.opened_text;
    focus(enc.Text_Encode.box.name);
  }
}

void DtmfForm::MSF_Encode_Click(CellPos mouse, CellPos current) {
  Edit_Encode_Cell(mouse, current);
  // Hiding is not discarding: the editor keeps its cell and text, and the next leave can still
  // commit them.
  if (mouse.col == 0) enc.Text_Encode.hide();
}

// Commits into the cell the editor was opened on, which need not be the current one. The editor is
// cleared and the area encoded even when the text was refused, so the next open starts fresh.
void DtmfForm::MSF_Encode_LeaveCell(CellPos current) {
  // A hidden editor (a scroll, its page away) still holds its cell and text.
  if (current.col != 0 && enc.Text_Encode.holds_cell()) {
    if (const auto m = commit_message(DtmfPage::Encode, enc.Text_Encode.box.Text))
      message(*m);  // refused: the cell keeps its code, the text is dropped
    else if (const CellPos at = enc.Text_Encode.cell(); editable(at, {1, 4}))
      enc.MSF_Encode[at.row][at.col] = enc.Text_Encode.box.Text;
  }
  enc.Text_Encode.clear();
  Form_To_Image();
}

void DtmfForm::Text_Encode_Change() {
  for (const DtmfMessage m : typing_messages(DtmfPage::Encode, enc.Text_Encode.box.Text))
    message(m);
}

// Switches the two separation options by hand, enabling one value box and disabling the other. The
// disabled box keeps its value, and Form_To_Image writes both the digit and the pause position
// whichever is chosen.
void DtmfForm::Option_Enc_cd_Click() {
  enc.Option_Enc_cd.Value = true;
  enc.Label_Enc_cd_Enabled = true;
  enc.Combo_Enc_cd.Enabled = true;
  enc.Option_Enc_td.Value = false;
  enc.Label_Enc_td_Enabled = false;
  enc.Combo_Enc_td.Enabled = false;
}

void DtmfForm::Option_Enc_td_Click() {
  enc.Option_Enc_td.Value = true;
  enc.Label_Enc_td_Enabled = true;
  enc.Combo_Enc_td.Enabled = true;
  enc.Option_Enc_cd.Value = false;
  enc.Label_Enc_cd_Enabled = false;
  enc.Combo_Enc_cd.Enabled = false;
}

// ---- decode page ----

void DtmfForm::Edit_Decode_Cell(CellPos mouse, CellPos current) {
  // A click on the heading row leaves the current entry as it is; a click anywhere in an entry's
  // row makes that entry current, the number column included.
  if (valid_entry_row(mouse.row)) name_entry(mouse.row);
  // Only the function of group 1 can be picked here; columns 4 and 6 open no list.
  if (mouse.col == 2 && editable(current, {2})) {
    std::vector<std::string> items;
    // Items are added in function order, so item f names function f, from 0 to 8.
    for (int f = 0; f <= kMaxFunction; ++f) items.push_back(signalling::Func_Name(state_, f));
    // Opens on the cell's function; leaving without a pick keeps it.
    dec.Combo_Decode.open_list(current, std::move(items), dec.MSF_Decode[current.row][current.col],
                               &pick);
    focus(dec.Combo_Decode.box.name);
  }
  if (is_one_of(mouse.col, {1, 7}) && editable(current, {1, 7})) {
    dec.Text_Decode.open(current, dec.MSF_Decode[current.row][current.col]);
    dec.Text_Decode.box.Text = dec.Text_Decode.opened_text;
    focus(dec.Text_Decode.box.name);
  }
  Show_Dec_Options(Dtmf_Cur_Code);
}

void DtmfForm::MSF_Decode_Click(CellPos mouse, CellPos current) {
  Edit_Decode_Cell(mouse, current);
  if (mouse.col == 0) {
    dec.Combo_Decode.hide();
    dec.Text_Decode.hide();
  }
}

void DtmfForm::MSF_Decode_LeaveCell(CellPos current) {
  // A function never stands beside a group cell that holds no text at all.
  auto drop_lone_function = [this](CellPos at) {
    if (valid_entry_row(at.row) && is_one_of(at.col, {2, 4, 6}) &&
        dec.MSF_Decode[at.row][at.col - 1].empty())
      dec.MSF_Decode[at.row][at.col].clear();
  };
  // The picked function is committed before the check for a lone one, so a function just chosen
  // beside an empty group is removed too. The check runs on the editor's own cell and on the
  // current one, since they may differ.
  if (is_one_of(current.col, {2, 4, 6})) {
    const CellPos at = dec.Combo_Decode.cell();
    if (dec.Combo_Decode.holds_cell() && editable(at, {2})) {
      dec.MSF_Decode[at.row][at.col] = dec.Combo_Decode.box.Text;
      drop_lone_function(at);
    }
    drop_lone_function(current);
  }
  if (is_one_of(current.col, {1, 3, 5, 7}) && dec.Text_Decode.holds_cell()) {
    // Unlike the encode page, a refusal here keeps the text. The early return also skips the
    // clearing, the option store and the encoding, so the image stays at its last state until a
    // leave succeeds.
    if (const auto m = commit_message(DtmfPage::Decode, dec.Text_Decode.box.Text)) {
      // Refused: the editor stays open over its own cell for the user to shorten.
      message(*m);
      dec.Text_Decode.Visible = true;
      focus(dec.Text_Decode.box.name);
      return;
    }
    if (const CellPos at = dec.Text_Decode.cell(); editable(at, {1, 7}))
      dec.MSF_Decode[at.row][at.col] = dec.Text_Decode.box.Text;
  }
  dec.Combo_Decode.clear();
  dec.Text_Decode.clear();
  // Must come before the encoding, which takes the flags from Dtmf_Dec_Opt and not from the boxes.
  Store_Dec_Options(Dtmf_Cur_Code);
  Form_To_Image();
}

void DtmfForm::Text_Decode_Change() {
  for (const DtmfMessage m : typing_messages(DtmfPage::Decode, dec.Text_Decode.box.Text))
    message(m);
}

void DtmfForm::Show_Dec_Options(int c) {
  if (c < 0 || c >= signalling::kRowFlagEntries) return;
  dec.options.show(Dtmf_Dec_Opt[c]);
}

void DtmfForm::Store_Dec_Options(int c) {
  // While Opt_Guard is set nothing is stored, so box changes made under it cannot alter the
  // entry's flags. An index outside the table is ignored, as in Show_Dec_Options.
  if (dec.options.Opt_Guard || c < 0 || c >= signalling::kRowFlagEntries) return;
  Dtmf_Dec_Opt[c] = dec.options.flags();
}

// Enables or disables the dependent reply controls without changing their values, so switching the
// reply off and on again brings back the earlier settings.
void DtmfForm::Check_Dec_back_Click() {
  const bool on = dec.Check_Dec_back.Value != 0;
  dec.Check_Dec_Bcl.Enabled = on;
  dec.Combo_Dec_Back_Time.Enabled = on;
  dec.Label8_Enabled = on;
}

}  // namespace torven::dtmf
