/*
 * Holds the state and event logic of a DTMF settings form as plain values, with messages and focus
 * requests going out through a sink. The same settings exist as grid cells and boxes and as the
 * byte lines of image_. Form_To_Image encodes the controls into those lines and stages them in the
 * program state, and Show_Read_Blocks goes the other way from received data. Leaving a grid cell
 * commits the floating editor and encodes the whole form again. Entries count from 1 in the grids
 * but from 0 in Dtmf_Cur_Code, Dtmf_Dec_Opt and the line offsets. Form_Load must run first, as it
 * fills the lists.
 */
#include "editors/dtmf/dtmf_form.h"

#include <algorithm>

#include "editors/dtmf/dtmf_texts.h"
#include "editors/signalling/signalling_file.h"
#include "shared/five_tone.h"
#include "shared/numbers.h"

namespace torven {

using namespace dtmf;

namespace {

// Row 0 is not an entry, so entries can index the grids directly by row.
bool valid_entry_row(int row) {
  return row >= 1 && row <= kDtmfEntries;
}

bool is_one_of(int v, std::initializer_list<int> set) {
  return std::find(set.begin(), set.end(), v) != set.end();
}

// Copies one code group out of a line. There is no range check, so first plus the group size must
// fit in the line; callers use 0, 5 and 10.
CodeGroup group_at(const Line& line, int first) {
  CodeGroup g;
  std::copy_n(line.begin() + first, g.size(), g.begin());
  return g;
}

void put_group(Line& line, int first, const CodeGroup& g) {
  std::copy(g.begin(), g.end(), line.begin() + first);
}

// Replaces the items without choosing one, so fill_lists selects a position after each call.
void fill(PickList& box, std::vector<std::string> items) {
  box.clear();
  box.items = std::move(items);
}

}  // namespace

// The list registry and the handlers keep pointers to this object and its members, so the form has
// to stay at one address while they are in use.
DtmfForm::DtmfForm(ProgramState& state, Sink sink)
    : state_(state), sink_(std::move(sink)), staged_(kDtmfLines) {
  auto reg = [this](PickList& l, const char* name) {
    l.name = name;
    lists_.push_back(&l);
  };
  reg(Combo_Enc_ys1, "Combo_Enc_ys1");
  reg(Combo_Enc_ys2, "Combo_Enc_ys2");
  reg(Combo_Enc_ys3, "Combo_Enc_ys3");
  reg(Combo_Enc_qh, "Combo_Enc_qh");
  reg(Combo_Enc_cd, "Combo_Enc_cd");
  reg(Combo_Enc_td, "Combo_Enc_td");
  reg(Combo_Decode.box, "Combo_Decode");
  reg(Combo_Dec_Res_Time, "Combo_Dec_Res_Time");
  reg(Combo_Dec_Back_Time, "Combo_Dec_Back_Time");
  Text_Encode.box.name = "Text_Encode";
  Text_Decode.box.name = "Text_Decode";
  Option_Enc_cd.name = "Option_Enc_cd";
  Option_Enc_td.name = "Option_Enc_td";
  Check_Dec_back.name = "Check_Dec_back";
  Check_Dec_Bcl.name = "Check_Dec_Bcl";

  // The three timing boxes take the focus back before their text is restored.
  for (PickList* l : {&Combo_Enc_ys1, &Combo_Enc_ys2, &Combo_Enc_ys3})
    pick.attach(*l, [this, l] { focus(l->name); });
  pick.attach(Combo_Decode.box);
  pick.attach(Combo_Dec_Res_Time);
  pick.attach(Combo_Dec_Back_Time);

  // The chosen digit is kept as a code beside the box, because the box's text can be edited into
  // something that is no digit.
  Combo_Enc_qh.Click = [this] { qh_code_ = Char_To_Code(trim(Combo_Enc_qh.Text)); };
  Combo_Enc_cd.Click = [this] { cd_code_ = Char_To_Code(trim(Combo_Enc_cd.Text)); };
  Combo_Enc_qh.Change = [this] { typed_digit(Combo_Enc_qh, qh_code_); };
  Combo_Enc_cd.Change = [this] { typed_digit(Combo_Enc_cd, cd_code_); };
  Combo_Enc_td.Click = [this] {
    // With no item selected, the last valid position is kept for Form_To_Image.
    if (Combo_Enc_td.ListIndex >= 0) td_position_ = Combo_Enc_td.ListIndex;
  };
  Combo_Enc_td.Change = [this] {
    if (const auto i = typed_item(Combo_Enc_td.items, Combo_Enc_td.Text)) {
      Combo_Enc_td.ListIndex = *i;
      td_position_ = *i;
    }
  };

  Text_Encode.box.Change = [this] { Text_Encode_Change(); };
  Text_Decode.box.Change = [this] { Text_Decode_Change(); };
  // A changed option goes straight into the current entry, so moving to another entry loses
  // nothing.
  options.Changed = [this] { Store_Dec_Options(Dtmf_Cur_Code); };
  Check_Dec_back.Click = [this] { Check_Dec_back_Click(); };

  // The controls' state before the first event.
  Option_Enc_cd.Value = true;
  // These match the states that Option_Enc_cd_Click and an unticked Check_Dec_back would set.
  Combo_Enc_td.Enabled = false;
  Check_Dec_Bcl.Enabled = false;
  Combo_Dec_Back_Time.Enabled = false;
}

// Finds a list by its registered name; an unknown name gives null, which the caller has to check.
PickList* DtmfForm::list(std::string_view name) {
  for (PickList* l : lists_)
    if (l->name == name) return l;
  return nullptr;
}

CheckBox* DtmfForm::check(std::string_view name) {
  if (name == Check_Dec_back.name) return &Check_Dec_back;
  if (name == Check_Dec_Bcl.name) return &Check_Dec_Bcl;
  return nullptr;
}

// The sink's callbacks are optional, and a missing one means the message is dropped.
void DtmfForm::message(DtmfMessage m) {
  if (sink_.message) sink_.message(dtmf_message_box(m));
}

void DtmfForm::focus(const std::string& control) {
  if (sink_.focus) sink_.focus(control);
}

// ---- frame ----

void DtmfForm::Form_Load() {
  Dtmf_Cur_Code = 0;
  Frame_Dec_xx = dtmf_texts::kFrameDecXxLoad.pick(state_.Lang_Chn);
  Frame_encode_Visible = true;
  Frame_decode_Visible = false;
  Load_Defaults();
  Form_To_Image();
}

// Tab 1 shows the encode page and tab 2 the decode page, which starts again at entry 1. Any other
// index changes no page but still hides the encode editor.
void DtmfForm::TabStrip1_Click(int index) {
  if (index == 1) {
    Frame_decode_Visible = false;
    Frame_encode_Visible = true;
  } else if (index == 2) {
    Frame_encode_Visible = false;
    Frame_decode_Visible = true;
    name_entry(1);
    Show_Dec_Options(Dtmf_Cur_Code);
  }
  // Hidden, not committed: the next cell change of the encode grid drops the text.
  Text_Encode.hide();
}

// Takes a grid row counting from 1: row 3 puts 3 in the caption and sets Dtmf_Cur_Code to 2.
void DtmfForm::name_entry(int row) {
  Frame_Dec_xx = dtmf_texts::kFrameDecXx.with(state_.Lang_Chn, row);
  Dtmf_Cur_Code = row - 1;
}

void DtmfForm::clear_floating_editors() {
  Text_Encode.clear();
  Text_Decode.clear();
  Combo_Decode.clear();
}

// ---- area ----

void DtmfForm::fill_lists() {
  // Positions count from 0, and the position is what gets encoded, not the time: 80 ms goes into
  // the image as 3. A change to a scale's items therefore changes what stored bytes mean.
  for (PickList* l : {&Combo_Enc_ys1, &Combo_Enc_ys2, &Combo_Enc_ys3})
    fill(*l, scale_items(kDigitTimeScale));
  fill(Combo_Enc_qh, kDigitItems);
  fill(Combo_Enc_cd, kDigitItems);
  fill(Combo_Enc_td, scale_items(kSeparatorPauseScale));
  Combo_Enc_ys1.select(3);   // 80 ms
  Combo_Enc_ys2.select(3);   // 80 ms
  Combo_Enc_ys3.select(20);  // 250 ms
  Combo_Enc_qh.select(0);    // "*"
  Combo_Enc_cd.select(5);    // "D"
  Combo_Enc_td.select(5);    // 1000 ms

  // Fill_Dec_Time_Lists.
  fill(Combo_Dec_Res_Time, scale_items(kResetTimeScale));
  Combo_Dec_Res_Time.select(59);  // 6000 ms
  fill(Combo_Dec_Back_Time, scale_items(kReplyDelayScale));
  Combo_Dec_Back_Time.select(5);  // 1000 ms
}

// Resets cells, options, lists and image_, but stages nothing; Form_Load calls Form_To_Image
// afterwards for that.
void DtmfForm::Load_Defaults() {
  clear_floating_editors();
  image_ = {};
  Dtmf_Dec_Opt = {};
  fill_lists();
  // Encode columns 1 to 3 are code groups and column 4 is the acknowledge code. Decode columns
  // pair a group with its function (1 and 2, 3 and 4, 5 and 6), and column 7 is the reply code.
  for (int r = 1; r <= kDtmfEntries; ++r) {
    MSF_Encode[r][0] = std::to_string(r);
    for (int c = 1; c < 5; ++c) MSF_Encode[r][c].clear();
    MSF_Decode[r][0] = std::to_string(r);
    for (int c = 1; c < 8; ++c) MSF_Decode[r][c].clear();
  }
  MSF_Encode[1][1] = "123";
  MSF_Encode[1][4] = "567";
  MSF_Decode[1][1] = "123";
  MSF_Decode[1][2] = Func_Name(state_, 1);
  MSF_Decode[1][7] = "567";
  Dtmf_Dec_Opt[0][0] = 15;  // entry 1, group 1: display, lamp, control output, prompt tone
  if (sink_.status_cleared) sink_.status_cleared();
  // The boxes show the entry they stand for, not the options before the defaults.
  Show_Dec_Options(Dtmf_Cur_Code);
}

// Gives the byte for a timing box. The fallback reads image_, so the old byte must still be there
// when this is called.
uint8_t DtmfForm::position_byte(const PickList& box, int line, int byte) const {
  if (box.ListIndex >= 0 && box.ListIndex < box.count()) return static_cast<uint8_t>(box.ListIndex);
  // No item selected: the position last encoded or read stays.
  return static_cast<uint8_t>(list_position(image_[line][byte], box.count()));
}

// Encodes every control into image_, then copies it to staged_ and into the program's Sig_Image.
// The returned reference is to staged_, which the next call overwrites.
const Lines& DtmfForm::Form_To_Image() {
  // Filling with kNoDigit first means that bytes no group covers hold no digit.
  for (int l = kEncodeLine; l <= kFixedLine; ++l) image_[l].fill(kNoDigit);
  for (int n = 1; n <= kDtmfEntries; ++n) {
    // Entry n is line n - 1 of its block, with groups at bytes 0, 5 and 10: column 3 of entry 2
    // goes to line kEncodeLine + 1 from byte 10. Columns 2 and 3 cannot be edited in the grid, so
    // this carries received groups through unchanged.
    for (int g = 0; g < 3; ++g)
      put_group(image_[kEncodeLine + n - 1], 5 * g, Text_To_Codes(MSF_Encode[n][1 + g]));
    put_group(image_[kAckLine + n - 1], 0, Text_To_Codes(MSF_Encode[n][4]));
  }

  Line& enc = image_[kEncodeSettingsLine];
  enc[kOnTime] = position_byte(Combo_Enc_ys1, kEncodeSettingsLine, kOnTime);
  enc[kOffTime] = position_byte(Combo_Enc_ys2, kEncodeSettingsLine, kOffTime);
  enc[kFirstDelay] = position_byte(Combo_Enc_ys3, kEncodeSettingsLine, kFirstDelay);
  enc[kGroupCall] = qh_code_;
  // The separator digit and the pause are both written whichever option is chosen; this byte tells
  // which one applies.
  enc[kSeparation] = Option_Enc_cd.Value ? 0 : 1;
  enc[kSeparator] = cd_code_;
  enc[kSeparatorPause] = static_cast<uint8_t>(list_position(td_position_, Combo_Enc_td.count()));

  for (int n = 1; n <= kDtmfEntries; ++n) {
    Line& dec = image_[kDecodeLine + n - 1];
    Line& reply = image_[kReplyLine + n - 1];
    // Group g sits in column 1 + 2g and its function in 2 + 2g, so g = 2 uses columns 5 and 6. The
    // codes go to the decode line, the functions to the reply line.
    for (int g = 0; g < 3; ++g) {
      put_group(dec, 5 * g, Text_To_Codes(MSF_Decode[n][1 + 2 * g]));
      reply[kFunction + g] = function_byte(MSF_Decode[n][2 + 2 * g]);
    }
    put_group(reply, 0, Text_To_Codes(MSF_Decode[n][7]));
    std::copy(Dtmf_Dec_Opt[n - 1].begin(), Dtmf_Dec_Opt[n - 1].end(), reply.begin() + kRowFlags);
  }

  Line& set = image_[kDecodeSettingsLine];
  set[kResetTime] = position_byte(Combo_Dec_Res_Time, kDecodeSettingsLine, kResetTime);
  set[kReplyBack] = Check_Dec_back.Value != 0 ? kBackOn : 0;
  set[kReplyIdle] = Check_Dec_Bcl.Value != 0 ? kIdleOn : 0;
  set[kReplyDelay] = position_byte(Combo_Dec_Back_Time, kDecodeSettingsLine, kReplyDelay);

  staged_.assign(image_.begin(), image_.end());
  put_sig_lines(state_.Sig_Image, kDtmfSig, staged_);
  return staged_;
}

void DtmfForm::show_encode_entry(int n) {
  const Line& line = image_[kEncodeLine + n - 1];
  for (int g = 0; g < 3; ++g) MSF_Encode[n][1 + g] = group_cell(group_at(line, 5 * g));
  MSF_Encode[n][4] = group_cell(group_at(image_[kAckLine + n - 1], 0));
}

// A group whose first code is kNoDigit counts as empty, and its function is blanked with it. The
// entry's options are loaded too but not displayed; the caller does that with Show_Dec_Options.
void DtmfForm::show_decode_entry(int n) {
  const Line& dec = image_[kDecodeLine + n - 1];
  const Line& reply = image_[kReplyLine + n - 1];
  for (int g = 0; g < 3; ++g) {
    const CodeGroup group = group_at(dec, 5 * g);
    const bool empty = group[0] == kNoDigit;
    MSF_Decode[n][1 + 2 * g] = empty ? std::string() : Codes_To_Text(group);
    MSF_Decode[n][2 + 2 * g] = empty ? std::string() : Func_Name(state_, reply[kFunction + g]);
  }
  MSF_Decode[n][7] = group_cell(group_at(reply, 0));
  std::copy_n(reply.begin() + kRowFlags, Dtmf_Dec_Opt[n - 1].size(), Dtmf_Dec_Opt[n - 1].begin());
}

// The code is derived from the text shown, not from the raw byte, so what is encoded later agrees
// with what the box displays.
void DtmfForm::select_code(PickList& box, uint8_t byte, uint8_t& code) {
  box.Text = Code_To_Char(byte);
  box.ListIndex = item_index(box, box.Text);
  code = Char_To_Code(box.Text);
}

// Loads received blocks into image_ and then into the controls. The editors are emptied first, so
// old text cannot be committed over the new cells. It makes no call to stage the result.
void DtmfForm::Show_Read_Blocks(const RxTable& rx) {
  clear_floating_editors();
  // Each received row carries four lines of 16 bytes, starting at index 5. For k = 1, j = 2 and b
  // = 3, image_[6][3] comes from index 40 of the second row. The highest index used is 68, so a
  // row needs at least 69 elements.
  for (int k = 0; k < kDtmfReadBlocks; ++k)
    for (int j = 0; j < 4; ++j)
      for (int b = 0; b < 16; ++b)
        image_[4 * k + j][b] = static_cast<uint8_t>(rx[kSigFirstRxRow + k][5 + 16 * j + b] & 0xFF);

  for (int n = 1; n <= kDtmfEntries; ++n) show_encode_entry(n);
  // This is a copy, so the values hold even if a handler run by the selections below rewrites
  // image_.
  const Line enc = image_[kEncodeSettingsLine];
  Combo_Enc_ys1.select(list_position(enc[kOnTime], Combo_Enc_ys1.count()));
  Combo_Enc_ys2.select(list_position(enc[kOffTime], Combo_Enc_ys2.count()));
  Combo_Enc_ys3.select(list_position(enc[kFirstDelay], Combo_Enc_ys3.count()));
  select_code(Combo_Enc_qh, enc[kGroupCall], qh_code_);
  if (enc[kSeparation] != 0)
    Option_Enc_td_Click();
  else
    Option_Enc_cd_Click();
  select_code(Combo_Enc_cd, enc[kSeparator], cd_code_);
  Combo_Enc_td.select(list_position(enc[kSeparatorPause], Combo_Enc_td.count()));

  for (int n = 1; n <= kDtmfEntries; ++n) show_decode_entry(n);
  // The options are shown after the loop, because show_decode_entry has just replaced them.
  Show_Dec_Options(Dtmf_Cur_Code);

  const Line set = image_[kDecodeSettingsLine];
  Combo_Dec_Res_Time.select(list_position(set[kResetTime], Combo_Dec_Res_Time.count()));
  Check_Dec_back.set(set[kReplyBack] != 0 ? 1 : 0);
  Check_Dec_Bcl.set(set[kReplyIdle] != 0 ? 1 : 0);
  Combo_Dec_Back_Time.select(list_position(set[kReplyDelay], Combo_Dec_Back_Time.count()));
}

// ---- encode page ----

void DtmfForm::typed_digit(PickList& box, uint8_t& code) {
  // Only an item typed exactly is stored; any other text keeps the last digit stored.
  if (const auto i = typed_item(box.items, box.Text)) {
    box.ListIndex = *i;
    code = Char_To_Code(box.items[*i]);
  }
}

// The clicked cell and the grid's current cell can differ, so both must be in column 1 or 4. The
// editor opens over the current one.
void DtmfForm::Edit_Encode_Cell(CellPos mouse, CellPos current) {
  const bool editable = current.col == 1 || current.col == 4;
  if ((mouse.col == 1 || mouse.col == 4) && editable && valid_entry_row(current.row)) {
    Text_Encode.open(current, MSF_Encode[current.row][current.col]);
    focus(Text_Encode.box.name);
  }
}

// A click on the number column hides the editor without storing its text, since
// MSF_Encode_LeaveCell commits only from a visible editor.
void DtmfForm::MSF_Encode_Click(CellPos mouse, CellPos current) {
  Edit_Encode_Cell(mouse, current);
  if (mouse.col == 0) Text_Encode.hide();
}

// The text goes into the cell the editor was opened over, not the one being left. Encoding runs
// even when nothing was committed, so changes made in the boxes are staged as well.
void DtmfForm::MSF_Encode_LeaveCell(CellPos current) {
  if (current.col != 0 && Text_Encode.Visible) {
    if (const auto m = commit_message(DtmfPage::Encode, Text_Encode.box.Text))
      message(*m);  // refused: the cell keeps its code, the text is dropped
    else
      MSF_Encode[Text_Encode.cell.row][Text_Encode.cell.col] = Text_Encode.box.Text;
  }
  Text_Encode.clear();
  Form_To_Image();
}

// Typing just raises messages and leaves the text alone; whether it is accepted is decided when
// the cell is left.
void DtmfForm::Text_Encode_Change() {
  for (const DtmfMessage m : typing_messages(DtmfPage::Encode, Text_Encode.box.Text)) message(m);
}

// This and Option_Enc_td_Click are mirror images that keep exactly one option set and one box
// enabled. The disabled box keeps its value.
void DtmfForm::Option_Enc_cd_Click() {
  Option_Enc_cd.Value = true;
  Label_Enc_cd_Enabled = true;
  Combo_Enc_cd.Enabled = true;
  Option_Enc_td.Value = false;
  Label_Enc_td_Enabled = false;
  Combo_Enc_td.Enabled = false;
}

void DtmfForm::Option_Enc_td_Click() {
  Option_Enc_td.Value = true;
  Label_Enc_td_Enabled = true;
  Combo_Enc_td.Enabled = true;
  Option_Enc_cd.Value = false;
  Label_Enc_cd_Enabled = false;
  Combo_Enc_cd.Enabled = false;
}

// ---- decode page ----

void DtmfForm::Edit_Decode_Cell(CellPos mouse, CellPos current) {
  if (valid_entry_row(mouse.row)) name_entry(mouse.row);
  if (mouse.col == 2 && current.col == 2 && valid_entry_row(current.row)) {
    PickList& box = Combo_Decode.box;
    box.clear();
    // The names are looked up again each time because they depend on the program state. Function 0
    // is included, so the list has kMaxFunction + 1 items and position equals function number.
    for (int f = 0; f <= kMaxFunction; ++f) box.items.push_back(Func_Name(state_, f));
    box.select(0);
    // Opens showing the cell's function; leaving without a pick keeps it.
    box.Text = MSF_Decode[current.row][current.col];
    box.ListIndex = item_index(box, box.Text);
    pick.Pick_Text = box.Text;
    Combo_Decode.cell = current;
    Combo_Decode.Visible = true;
    focus(box.name);
  }
  if (is_one_of(mouse.col, {1, 7}) && is_one_of(current.col, {1, 7}) &&
      valid_entry_row(current.row)) {
    Text_Decode.open(current, MSF_Decode[current.row][current.col]);
    focus(Text_Decode.box.name);
  }
  Show_Dec_Options(Dtmf_Cur_Code);
}

void DtmfForm::MSF_Decode_Click(CellPos mouse, CellPos current) {
  Edit_Decode_Cell(mouse, current);
  if (mouse.col == 0) {
    Combo_Decode.hide();
    Text_Decode.hide();
  }
}

// Commits the open editor, then stores the options and encodes the form. Columns 2, 4 and 6 hold
// functions, and the odd ones hold codes.
void DtmfForm::MSF_Decode_LeaveCell(CellPos current) {
  // A function never stands beside a group cell that holds no text at all.
  auto drop_lone_function = [this](CellPos at) {
    if (valid_entry_row(at.row) && is_one_of(at.col, {2, 4, 6}) &&
        MSF_Decode[at.row][at.col - 1].empty())
      MSF_Decode[at.row][at.col].clear();
  };
  if (is_one_of(current.col, {2, 4, 6})) {
    if (Combo_Decode.Visible) {
      // The list may stand over another cell than the one being left, so the lone-function rule is
      // applied to both cells.
      MSF_Decode[Combo_Decode.cell.row][Combo_Decode.cell.col] = Combo_Decode.box.Text;
      drop_lone_function(Combo_Decode.cell);
    }
    drop_lone_function(current);
  }
  if (is_one_of(current.col, {1, 3, 5, 7}) && Text_Decode.Visible) {
    if (const auto m = commit_message(DtmfPage::Decode, Text_Decode.box.Text)) {
      // Refused: the editor stays open over its own cell for the user to shorten.
      message(*m);
      focus(Text_Decode.box.name);
      // Leaving here skips the encoding, so a refused text changes neither the cell nor the staged
      // lines.
      return;
    }
    MSF_Decode[Text_Decode.cell.row][Text_Decode.cell.col] = Text_Decode.box.Text;
    Text_Decode.hide();
  }
  Combo_Decode.hide();
  Text_Decode.clear();
  // The options are stored before encoding, because Form_To_Image takes the flags from
  // Dtmf_Dec_Opt.
  Store_Dec_Options(Dtmf_Cur_Code);
  Form_To_Image();
}

void DtmfForm::Text_Decode_Change() {
  for (const DtmfMessage m : typing_messages(DtmfPage::Decode, Text_Decode.box.Text)) message(m);
}

void DtmfForm::Show_Dec_Options(int c) {
  if (c < 0 || c >= kDecOptEntries) return;
  options.show(Dtmf_Dec_Opt[c]);
}

// Nothing is stored while Opt_Guard is set or when the entry is out of range, so the array is
// never indexed outside its entries.
void DtmfForm::Store_Dec_Options(int c) {
  if (options.Opt_Guard || c < 0 || c >= kDecOptEntries) return;
  Dtmf_Dec_Opt[c] = options.flags();
}

// The idle check and the delay box can be used only while reply-back is on. Disabling them does
// not reset them, and Form_To_Image still writes their values.
void DtmfForm::Check_Dec_back_Click() {
  const bool on = Check_Dec_back.Value != 0;
  Check_Dec_Bcl.Enabled = on;
  Combo_Dec_Back_Time.Enabled = on;
  Label8_Enabled = on;
}

}  // namespace torven
