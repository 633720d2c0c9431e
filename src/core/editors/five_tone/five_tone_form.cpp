#include "editors/five_tone/five_tone_form.h"

#include <algorithm>

#include "editors/five_tone/five_tone_codec.h"
#include "kit/pick_only.h"
#include "shared/numbers.h"

namespace torven::five_tone {

namespace {

// List positions in steps of 10 ms, so 40 means 400 ms. They also serve as fallbacks when image()
// finds no valid choice.
constexpr int kDelayDefaults[4] = {40, 20, 20, 0};
constexpr int kResetTimeDefault = 59;  // 6000 ms
constexpr int kBackTimeDefault = 5;    // 1000 ms
// Milliseconds by standard number, shown as they are and divided by 10 when encoded: 70 is stored
// as 7.
constexpr int kStdPeriods[15] = {100, 70, 70, 70, 70, 70, 70, 70, 70, 40, 30, 100, 70, 70, 40};
constexpr const char* kDelayNames[4] = {"Combo_Enc_ys1", "Combo_Enc_ys2", "Combo_Enc_ys3",
                                        "Combo_Enc_ys4"};

bool entry_row(int row) {
  return row >= 1 && row <= 15;
}

}  // namespace

// A valid selection wins over the text. Without one the text is looked up among the items, and
// only then does the fallback apply, so image() gets a position even from an unusable text.
int list_index(const PickList& list, int fallback) {
  if (list.ListIndex >= 0 && list.ListIndex < list.count()) return list.ListIndex;
  const int i = item_index(list.items, list.Text);
  return i >= 0 ? i : fallback;
}

FiveToneForm::FiveToneForm(ProgramState& state, Kept& kept, FormSink sink)
    : state_(state), kept_(kept), sink_(std::move(sink)) {
  // The names are what list, text and check search for, and they have to match the strings passed
  // to focus.
  standards.Combo_stxh.name = "Combo_stxh";
  standards.Combo_edit.box.name = "Combo_edit";
  encode.Text_Encode.box.name = "Text_Encode";
  encode.Combo_Encode.box.name = "Combo_Encode";
  for (int i = 0; i < 4; ++i) encode.Combo_Enc_ys[i].name = kDelayNames[i];
  decode.Text_Decode.box.name = "Text_Decode";
  decode.Combo_Decode.box.name = "Combo_Decode";
  decode.Combo_Dec_Res_Time.name = "Combo_Dec_Res_Time";
  decode.Combo_Dec_Back_Time.name = "Combo_Dec_Back_Time";
  decode.Check_Dec_back.name = "Check_Dec_back";
  decode.Check_Dec_Bcl.name = "Check_Dec_Bcl";
  decode.Check_Dec_Bcl.Enabled = false;
  decode.Combo_Dec_Back_Time.Enabled = false;

  pick_only(standards.Combo_stxh, true);
  // Assigned after pick_only because it takes the place of any Click handler set there; remember
  // is therefore called here by hand.
  standards.Combo_stxh.Click = [this] {
    pick_[&standards.Combo_stxh].remember(standards.Combo_stxh);
    Show_Std_Freqs();
  };
  pick_only(standards.Combo_edit.box, false);
  standards.Combo_edit.box.GotFocus = nullptr;  // it keeps the cell's text
  pick_only(encode.Combo_Encode.box, true);
  for (auto& l : encode.Combo_Enc_ys) pick_only(l, true);
  pick_only(decode.Combo_Decode.box, true);
  pick_only(decode.Combo_Dec_Res_Time, true);
  pick_only(decode.Combo_Dec_Back_Time, true);

  encode.Text_Encode.box.Change = [this] { Text_Encode_Change(); };
  decode.Text_Decode.box.Change = [this] { Text_Decode_Change(); };
  decode.Check_Dec_back.Click = [this] { Check_Dec_back_Click(); };
  // Five_Cur_Code is read when the change happens, not now, so the options go to the code selected
  // at that moment.
  decode.options.Changed = [this] { Store_Dec_Options(Five_Cur_Code); };
}

// ---- pick-only lists and floating editors ----

void FiveToneForm::pick_only(PickList& list, bool store_on_click) {
  // pick_ is keyed by the list's address and the lambda holds both that pointer and this, so the
  // form must stay at one address while its handlers are in use.
  PickList* l = &list;
  pick_[l].attach(
      list, [this, l] { focus(l->name); }, store_on_click);
}

void FiveToneForm::open_list(FloatingListModel& ed, int row, int col,
                             std::vector<std::string> items, const std::string& cell,
                             const std::string& focus_name) {
  ed.open_list({row, col}, std::move(items), cell, &pick_[&ed.box]);
  focus(focus_name);
}

void FiveToneForm::open_text(FloatingTextModel& ed, int row, int col, const std::string& cell,
                             const std::string& focus_name) {
  ed.open({row, col});
  focus(focus_name);
  ed.box.set(cell);
}

// The text the editor opened with is accepted even when it is no item: a digit read as 255 shows a
// blank, and leaving its cell untouched must not count as a bad entry.
bool FiveToneForm::list_text_ok(const FloatingListModel& ed) {
  return ed.box.Text == ed.opened_text || item_index(ed.box.items, ed.box.Text) >= 0;
}

void FiveToneForm::discard_editors() {
  torven::discard_editors(standards.Combo_edit, encode.Text_Encode, encode.Combo_Encode,
                          decode.Text_Decode, decode.Combo_Decode);
}

void FiveToneForm::message(FiveMessage m) {
  sink_.tell(five_message_box(m));
}

void FiveToneForm::focus(const std::string& control) {
  sink_.put_focus(control);
}

// ---- defaults ----

void FiveToneForm::Load_Defaults() {
  // Open editors are dropped first, or a later LeaveCell would write their old text into the new
  // cells.
  discard_editors();
  PickList& stxh = standards.Combo_stxh;
  stxh.clear();
  stxh.items = std_names();
  stxh.select(0);
  Init_Std_Tables(state_);
  Show_Std_Freqs();
  Fill_Std_Grid();

  // Encode page.
  for (int i = 0; i < 4; ++i) {
    PickList& l = encode.Combo_Enc_ys[i];
    l.clear();
    l.items = delay_items();
    l.select(kDelayDefaults[i]);
  }
  auto& enc = encode.MSF_Encode;
  for (int r = 1; r <= 15; ++r) {
    enc[r] = {};
    enc[r][0] = std::to_string(r);
  }
  // Columns 1 to 3 are the frames, 4 the acknowledge code and 5 the standard, the order image()
  // expects.
  enc[1] = {"1", "12345", "34567", "56789", "01234", "CCIR1"};
  enc[15] = {"15", "23456", "45678", "67890", "12345", "MODAT"};

  // Decode page.
  auto& dec = decode.MSF_Decode;
  for (int r = 1; r <= 15; ++r) dec[r][0] = std::to_string(r);
  Fill_Dec_Time_Lists();
  const std::string f0 = signalling::Func_Name(state_, 0), f1 = signalling::Func_Name(state_, 1),
                    f2 = signalling::Func_Name(state_, 2);
  for (int r = 2; r <= 14; ++r)
    for (int c = 1; c <= 8; ++c) dec[r][c].clear();
  // Column 1 is the standard, 2, 4 and 6 the frames, 3, 5 and 7 their functions, 8 the reply code.
  dec[1] = {"1", "CCIR1", "12345", f1, "34567", f2, "56789", f0, "01234"};
  dec[15] = {"15", "MODAT", "23456", f1, "45678", f2, "67890", f0, "12345"};
  // Entries are numbered from 0 while grid rows start at 1. Only byte 0 of these two is set; the
  // other options keep what kept_ held.
  kept_.Five_Dec_Opt[0][0] = 3;    // display and lamp, frame 1 of code 1
  kept_.Five_Dec_Opt[14][0] = 12;  // control output and prompt tone, frame 1 of code 15
  Five_Cur_Code = 0;
  show_code_caption(0);
  Show_Dec_Options(0);
}

void FiveToneForm::Fill_Std_Grid() {
  for (int r = 1; r <= 15; ++r) {
    standards.MSF_Chann[r] = {Std_Name(r - 1), std::to_string(kStdPeriods[r - 1]), "A", "E"};
  }
}

void FiveToneForm::Show_Std_Freqs() {
  const int k = standards.Combo_stxh.ListIndex;
  for (int d = 0; d < 16; ++d)
    standards.Label_freq[d] = k >= 0 && k < kStdCount ? trim(state_.Std_Tone_Name[k][d]) : "";
}

void FiveToneForm::Fill_Dec_Time_Lists() {
  PickList& reset = decode.Combo_Dec_Res_Time;
  reset.clear();
  reset.items = reset_time_items();
  reset.select(kResetTimeDefault);
  PickList& back = decode.Combo_Dec_Back_Time;
  back.clear();
  back.items = back_time_items();
  back.select(kBackTimeDefault);
}

// ---- encoder and decoder ----

Area FiveToneForm::image() {
  if (!std_tables_filled(state_)) Init_Std_Tables(state_);
  Area area{};
  put_tone_planes(state_, area);
  std::copy(kept_.Five_Area_Copy.begin(), kept_.Five_Area_Copy.end(),
            area.begin() + kReadFirstLine);

  for (int r = 1; r <= 15; ++r) {
    const auto& cells = standards.MSF_Chann[r];
    Line& line = area[kStdLine + r - 1];
    line[kStdPeriod] = period_byte(cells[1]);
    line[kStdGroup] = Char_To_Code(trim(cells[2]));
    line[kStdRepeat] = Char_To_Code(trim(cells[3]));
  }
  for (int n = 1; n <= 15; ++n) {
    const auto& cells = encode.MSF_Encode[n];
    Line& line = area[kEncLine + n];
    for (int f = 0; f < 3; ++f) put_code(line, kFrameByte[f], cells[1 + f]);
    // A copy, because Std_Index trims its argument in place and the grid must keep its text.
    std::string name = cells[5];
    line[kCodeStd] = static_cast<uint8_t>(Std_Index(name));
    put_code(area[kAckLine + n], 0, cells[4]);
  }
  for (int i = 0; i < 4; ++i)
    area[kEncTimingLine][i] =
        static_cast<uint8_t>(list_index(encode.Combo_Enc_ys[i], kDelayDefaults[i]));
  for (int n = 1; n <= 15; ++n) {
    const auto& cells = decode.MSF_Decode[n];
    Line& line = area[kDecLine + n];
    for (int f = 0; f < 3; ++f) put_code(line, kFrameByte[f], cells[2 + 2 * f]);
    std::string name = cells[1];
    line[kCodeStd] = static_cast<uint8_t>(Std_Index(name));
    Line& action = area[kDecActionLine + n];
    put_code(action, 0, cells[8]);
    // Cells 3, 5 and 7 go to bytes 5, 6 and 7, between the reply digits in 0 to 4 and the option
    // flags from 8 on.
    for (int f = 0; f < 3; ++f) action[kFuncByte[f]] = Func_Cell_To_Byte(cells[3 + 2 * f]);
    const signalling::RowFlags& flags = kept_.Five_Dec_Opt[n - 1];
    std::copy(flags.begin(), flags.end(), action.begin() + kFlagsByte);
  }
  Line& timing = area[kDecTimingLine];
  timing[kResetTime] =
      static_cast<uint8_t>(list_index(decode.Combo_Dec_Res_Time, kResetTimeDefault));
  timing[kReplyAfterAll] = decode.Check_Dec_back.Value != 0 ? 1 : 0;
  timing[kReplyIfFree] = decode.Check_Dec_Bcl.Value != 0 ? kReplyIfFreeOn : 0;
  timing[kReplyDelay] =
      static_cast<uint8_t>(list_index(decode.Combo_Dec_Back_Time, kBackTimeDefault));
  return area;
}

void FiveToneForm::Form_To_Image(Lines& staged) {
  // One encoding feeds both outputs, so the staged lines and the signalling image agree.
  const Area area = image();
  staged.assign(area.begin(), area.end());
  put_sig_lines(area, state_.Sig_Image);
}

void FiveToneForm::Show_Read_Blocks(const RxTable& rx) {
  Show_Lines(lines_from_blocks(rx));
}

void FiveToneForm::Open_Sig_Lines(const SigImage& sig, Lines& staged, RxTable& rx) {
  // staged takes all 144 lines, rx only those from 64 on. Showing the file through rx uses the
  // same path as a radio read.
  staged = staged_from_sig(sig);
  lay_out_blocks(read_lines_from_sig(sig), rx);
  Show_Read_Blocks(rx);
}

void FiveToneForm::Show_Lines(const ReadLines& lines) {
  discard_editors();
  kept_.Five_Area_Copy = lines;
  // Page line i of page p is lines[16 p + i].
  const auto page = [&lines](int p, int i) -> const Line& { return lines[16 * p + i]; };

  for (int r = 1; r <= 15; ++r) {
    const Line& l = page(0, r - 1);
    auto& cells = standards.MSF_Chann[r];
    cells[1] = period_text(l[kStdPeriod]);
    cells[2] = Code_To_Char(l[kStdGroup]);
    cells[3] = Code_To_Char(l[kStdRepeat]);
  }
  for (int r = 1; r <= 15; ++r) {
    const Line& l = page(1, r - 1);
    auto& cells = encode.MSF_Encode[r];
    for (int f = 0; f < 3; ++f) cells[1 + f] = Codes_To_Text(l, kFrameByte[f]);
    cells[5] = Std_Name(l[kCodeStd]);
    cells[4] = Codes_To_Text(page(2, r - 1), 0);
  }
  for (int i = 0; i < 4; ++i) {
    PickList& list = encode.Combo_Enc_ys[i];
    // The position depends on list.count(), so the items must already be loaded, as Load_Defaults
    // does.
    list.select(signalling::list_position(page(2, 15)[i], list.count()));
  }
  for (int r = 1; r <= 15; ++r) {
    const Line& l = page(3, r - 1);
    auto& cells = decode.MSF_Decode[r];
    for (int f = 0; f < 3; ++f) cells[2 + 2 * f] = Codes_To_Text(l, kFrameByte[f]);
    cells[1] = Std_Name(l[kCodeStd]);
    const Line& a = page(4, r - 1);
    cells[8] = Codes_To_Text(a, 0);
    for (int f = 0; f < 3; ++f) cells[3 + 2 * f] = signalling::Func_Name(state_, a[kFuncByte[f]]);
    std::copy(a.begin() + kFlagsByte, a.begin() + kFlagsByte + signalling::kRowFlagBytes,
              kept_.Five_Dec_Opt[r - 1].begin());
  }
  // Set before the panel changes, so that a store it might trigger reaches this code's entry.
  Five_Cur_Code = 0;
  show_code_caption(0);
  Show_Dec_Options(0);

  const Line& t = page(4, 15);
  decode.Combo_Dec_Res_Time.select(
      signalling::list_position(t[kResetTime], decode.Combo_Dec_Res_Time.count()));
  decode.Check_Dec_back.set(t[kReplyAfterAll] != 0 ? 1 : 0);
  decode.Check_Dec_Bcl.set(t[kReplyIfFree] != 0 ? 1 : 0);
  decode.Combo_Dec_Back_Time.select(
      signalling::list_position(t[kReplyDelay], decode.Combo_Dec_Back_Time.count()));
}

// ---- tabs ----

void FiveToneForm::TabStrip1_Click(int index) {
  if (index >= 1 && index <= 3) Page = index;
  if (index == 3) {
    // Coming to the decode page shows the first code's options, whichever code was selected
    // before.
    Five_Cur_Code = 0;
    show_code_caption(0);
    Show_Dec_Options(0);
  }
  // The floating editors of every page stay open over their cells with their texts: they
  // hide and show again with their page, and still commit only into their own cells.
}

// ---- standards page ----

void FiveToneForm::MSF_Chann_Click(int row, int col) {
  if (entry_row(row)) standards.Combo_stxh.select(row - 1);
  // Column 0 closes the editor; a click on a row outside 1 to 15 in another column leaves it as it
  // is.
  if (col != 0 && entry_row(row))
    Edit_Chann_Cell(row, col);
  else if (col == 0)
    standards.Combo_edit.clear();
}

void FiveToneForm::Edit_Chann_Cell(int row, int col) {
  if (std_editor(row, col) != PageEditor::List) return;
  const std::string& cell = standards.MSF_Chann[row][col];
  open_list(standards.Combo_edit, row, col, col == 1 ? period_items() : digit_items(), cell,
            "Combo_edit");
}

void FiveToneForm::MSF_Chann_LeaveCell() {
  FloatingListModel& ed = standards.Combo_edit;
  if (!ed.holds_cell()) return;
  // A text that is neither an item nor the opening text is dropped: the cell keeps its value and
  // the editor still closes.
  if (list_text_ok(ed)) standards.MSF_Chann[ed.cell().row][ed.cell().col] = ed.box.Text;
  ed.clear();
}

// ---- encode page ----

void FiveToneForm::MSF_Encode_Click(int row, int col) {
  Edit_Encode_Cell(row, col);
  if (col == 0) {
    encode.Combo_Encode.clear();
    encode.Text_Encode.clear();
  }
}

void FiveToneForm::Edit_Encode_Cell(int row, int col) {
  if (!entry_row(row)) return;
  const auto& cells = encode.MSF_Encode[row];
  switch (encode_editor(cells[1], row, col)) {
    case PageEditor::None:
      return;
    case PageEditor::List:
      encode.Text_Encode.clear();
      open_list(encode.Combo_Encode, row, col, std_names(), cells[col], "Combo_Encode");
      return;
    case PageEditor::Text:
      // LeaveCell looks at the list editor first, so one still holding a cell would hide the text
      // typed here.
      encode.Combo_Encode.clear();
      open_text(encode.Text_Encode, row, col, cells[col], "Text_Encode");
      return;
  }
}

void FiveToneForm::Text_Encode_Change() {
  for (FiveMessage m : encode_typing(encode.Text_Encode.box.Text)) message(m);
}

void FiveToneForm::MSF_Encode_LeaveCell() {
  FloatingListModel& combo = encode.Combo_Encode;
  FloatingTextModel& text = encode.Text_Encode;
  int row = 0;
  // A hidden editor (a scroll, its page away) still holds its cell and text.
  if (combo.holds_cell()) {
    row = combo.cell().row;
    if (list_text_ok(combo)) encode.MSF_Encode[row][combo.cell().col] = combo.box.Text;
  } else if (text.holds_cell()) {
    row = text.cell().row;
    switch (code_commit(text.box.Text)) {
      case CodeCommit::Take:
        encode.MSF_Encode[row][text.cell().col] = text.box.Text;
        break;
      case CodeCommit::Keep:
        break;
      case CodeCommit::Refuse:
        message(FiveMessage::EncodeLength);
        // Nothing is cleared on this path. The editor keeps its cell and text, so the entry can be
        // corrected and committed by the next LeaveCell.
        text.Visible = true;
        focus("Text_Encode");
        return;
    }
  } else {
    return;  // no editor open: nothing to commit
  }
  // Tested after the commit: emptying the first frame removes the whole row, so deleting "12345"
  // from row 1 also drops its other frames, acknowledge code and standard.
  if (trim(encode.MSF_Encode[row][1]).empty()) Clear_Encode_Row(row);
  combo.clear();
  text.clear();
}

void FiveToneForm::MSF_Encode_DblClick(int row, int col) {
  if (col != 0 || !entry_row(row)) return;
  for (int c = 1; c <= 5; ++c) encode.MSF_Encode[row][c].clear();
}

void FiveToneForm::Clear_Encode_Row(int row) {
  if (!entry_row(row)) return;
  for (int c = 1; c <= 5; ++c) encode.MSF_Encode[row][c].clear();
  encode.Text_Encode.box.Text.clear();
  encode.Combo_Encode.box.Text.clear();
}

// ---- decode page ----

void FiveToneForm::show_code_caption(int code) {
  decode.Frame_Dec_xx = dec_frame_caption(state_.Lang_Chn, code + 1);
}

void FiveToneForm::MSF_Decode_Click(int row, int col) {
  Edit_Decode_Cell(row, col);
  if (col == 0) {
    decode.Combo_Decode.clear();
    decode.Text_Decode.clear();
  }
}

void FiveToneForm::Edit_Decode_Cell(int row, int col) {
  if (!entry_row(row)) return;
  // Done before the editor is chosen, so a click in column 0 also switches the option panel to
  // this row.
  show_code_caption(row - 1);
  Five_Cur_Code = row - 1;
  const auto& cells = decode.MSF_Decode[row];
  switch (decode_editor(cells[1], row, col)) {
    case PageEditor::None:
      break;
    case PageEditor::List: {
      std::vector<std::string> items;
      if (col == 1) {
        items = std_names();
      } else {
        // The cell text has to begin with the function number, since Func_Cell_To_Byte reads just
        // its first character after trimming.
        for (int f = 0; f <= 8; ++f) items.push_back(signalling::Func_Name(state_, f));
      }
      decode.Text_Decode.clear();
      open_list(decode.Combo_Decode, row, col, std::move(items), cells[col], "Combo_Decode");
      break;
    }
    case PageEditor::Text:
      decode.Combo_Decode.clear();
      open_text(decode.Text_Decode, row, col, cells[col], "Text_Decode");
      break;
  }
  // Reached for PageEditor::None as well, since the cases break instead of returning as on the
  // encode page.
  Show_Dec_Options(Five_Cur_Code);
}

void FiveToneForm::Text_Decode_Change() {
  for (FiveMessage m : decode_typing(decode.Text_Decode.box.Text)) message(m);
}

void FiveToneForm::MSF_Decode_LeaveCell() {
  FloatingListModel& combo = decode.Combo_Decode;
  FloatingTextModel& text = decode.Text_Decode;
  auto& grid = decode.MSF_Decode;
  int row = 0;
  if (combo.holds_cell()) {
    row = combo.cell().row;
    if (list_text_ok(combo)) grid[row][combo.cell().col] = combo.box.Text;
    const int frame = frame_of_function(combo.cell().col);
    // A function may not stay beside an empty frame cell. The test is on the untrimmed text, so a
    // frame of blanks counts as filled.
    if (frame != 0 && grid[row][frame].empty()) grid[row][combo.cell().col].clear();
  } else if (text.holds_cell()) {
    row = text.cell().row;
    switch (code_commit(text.box.Text)) {
      case CodeCommit::Take:
        grid[row][text.cell().col] = text.box.Text;
        break;
      case CodeCommit::Keep:
        break;
      case CodeCommit::Refuse:
        message(FiveMessage::EncodeLength);
        text.Visible = true;
        focus("Text_Decode");
        return;
    }
  } else {
    return;  // no editor open: nothing to commit
  }
  // Here blanks do count as empty, and without a standard the whole row is removed.
  if (trim(grid[row][1]).empty()) Clear_Decode_Row(row);
  combo.clear();
  text.clear();
}

void FiveToneForm::MSF_Decode_DblClick(int row, int col) {
  if (col != 0 || !entry_row(row)) return;
  for (int c = 1; c <= 8; ++c) decode.MSF_Decode[row][c].clear();
  // A double click also resets the row's options, which Clear_Decode_Row leaves as they are.
  kept_.Five_Dec_Opt[row - 1] = {};
  Five_Cur_Code = row - 1;
  Show_Dec_Options(Five_Cur_Code);
}

void FiveToneForm::Clear_Decode_Row(int row) {
  if (!entry_row(row)) return;
  for (int c = 1; c <= 8; ++c) decode.MSF_Decode[row][c].clear();
  decode.Text_Decode.box.Text.clear();
  decode.Combo_Decode.box.Text.clear();
}

void FiveToneForm::Show_Dec_Options(int code) {
  if (code < 0 || code >= signalling::kRowFlagEntries) return;
  decode.options.show(kept_.Five_Dec_Opt[code]);
}

void FiveToneForm::Store_Dec_Options(int code) {
  // The range test keeps the index inside the option table; while Opt_Guard is set, a change on
  // the panel is not stored.
  if (decode.options.Opt_Guard || code < 0 || code >= signalling::kRowFlagEntries) return;
  kept_.Five_Dec_Opt[code] = decode.options.flags();
}

void FiveToneForm::Check_Dec_back_Click() {
  // The two dependent controls are only disabled, not reset, so image() still encodes their values
  // when the reply is off.
  const bool on = decode.Check_Dec_back.Value != 0;
  decode.Check_Dec_Bcl.Enabled = on;
  decode.Combo_Dec_Back_Time.Enabled = on;
  decode.Label8_Enabled = on;
}

// ---- lookup ----

PickList* FiveToneForm::list(std::string_view name) {
  // Compares with the names given in the constructor; a list missing here cannot be found by name
  // and gives nullptr.
  for (PickList* l : {&standards.Combo_stxh, &standards.Combo_edit.box, &encode.Combo_Encode.box,
                      &encode.Combo_Enc_ys[0], &encode.Combo_Enc_ys[1], &encode.Combo_Enc_ys[2],
                      &encode.Combo_Enc_ys[3], &decode.Combo_Decode.box, &decode.Combo_Dec_Res_Time,
                      &decode.Combo_Dec_Back_Time})
    if (l->name == name) return l;
  return nullptr;
}

TextBox* FiveToneForm::text(std::string_view name) {
  for (TextBox* t : {&encode.Text_Encode.box, &decode.Text_Decode.box})
    if (t->name == name) return t;
  return nullptr;
}

CheckBox* FiveToneForm::check(std::string_view name) {
  for (CheckBox* c : {&decode.Check_Dec_back, &decode.Check_Dec_Bcl})
    if (c->name == name) return c;
  return nullptr;
}

CheckBox* FiveToneForm::option_box(std::string_view array, int group) {
  return decode.options.box(array, group);
}

}  // namespace torven::five_tone
