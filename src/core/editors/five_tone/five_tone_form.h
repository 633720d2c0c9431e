// The five-tone window's three pages as a headless model: the grids' cell texts, the
// floating editors with the cell each was opened on, the lists, the 27 option boxes and
// the hidden reply controls, with the handlers the window forwards to. The encoder
// (Form_To_Image), the decoder (Show_Read_Blocks) and the defaults work on this model.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "editors/five_tone/five_tone_codec.h"
#include "editors/five_tone/five_tone_rules.h"
#include "editors/signalling/dec_option_panel.h"
#include "kit/floating_editor_model.h"
#include "kit/form_controls.h"
#include "kit/form_sink.h"
#include "kit/pick_only.h"
#include "shared/program_state.h"

namespace torven::five_tone {

inline constexpr int kGridRows = 16;  // row 0 is the header, rows 1..15 the entries
template <std::size_t Cols>
using Cells = std::array<std::array<std::string, Cols>, kGridRows>;

struct StandardsPage {
  Cells<4> MSF_Chann;  // name, period (ms), group digit, repeat digit
  PickList Combo_stxh;
  std::array<std::string, 16> Label_freq;
  FloatingListModel Combo_edit;
};

struct EncodePage {
  Cells<6> MSF_Encode;  // code, frames 1..3, acknowledge, standard
  FloatingTextModel Text_Encode;
  FloatingListModel Combo_Encode;
  std::array<PickList, 4> Combo_Enc_ys;  // Combo_Enc_ys1 .. Combo_Enc_ys4
};

struct DecodePage {
  Cells<9> MSF_Decode;  // code, standard, frame 1, function 1, ..., reply
  FloatingTextModel Text_Decode;
  FloatingListModel Combo_Decode;
  signalling::DecOptionPanel options;  // the 27 boxes
  PickList Combo_Dec_Res_Time;
  CheckBox Check_Dec_back;       // never shown
  CheckBox Check_Dec_Bcl;        // never shown
  PickList Combo_Dec_Back_Time;  // never shown
  bool Label8_Enabled = false;
  std::string Frame_Dec_xx;
};

class FiveToneForm {
 public:
  // `kept` lives for the whole run: the window's close and reopen keep it.
  FiveToneForm(ProgramState& state, Kept& kept, FormSink sink);
  FiveToneForm(const FiveToneForm&) = delete;
  FiveToneForm& operator=(const FiveToneForm&) = delete;

  // Every page to its defaults; fills the standard tables. Closes every floating editor.
  void Load_Defaults();
  // The 144 lines from the pages, the tables, the option table and the kept lines. Fills
  // the standard tables first if nothing has yet.
  Area image();
  // Stages the 144 lines and puts them into Sig_Image lines 0..143.
  void Form_To_Image(Lines& staged);
  // The pages from rows 2..21 of a receive table; closes every floating editor.
  void Show_Read_Blocks(const RxTable& rx);
  void Show_Lines(const ReadLines& lines);
  // A signalling file taken: its lines 0..143 staged, 64..143 laid out in `rx` as a
  // read lays them out, then shown.
  void Open_Sig_Lines(const SigImage& sig, Lines& staged, RxTable& rx);
  // Fresh data (the defaults, a read, a file): every floating editor closes and empties its
  // text; nothing is committed.
  void discard_editors();

  // Tab 1..3: tab 3 makes code 1 current. Open floating editors stay open with their page.
  void TabStrip1_Click(int index);
  int Page = 1;

  // Standards page.
  void MSF_Chann_Click(int row, int col);
  void Edit_Chann_Cell(int row, int col);
  void MSF_Chann_LeaveCell();
  void Show_Std_Freqs();
  void Fill_Std_Grid();

  // Encode page.
  void MSF_Encode_Click(int row, int col);
  void Edit_Encode_Cell(int row, int col);
  void MSF_Encode_LeaveCell();
  void MSF_Encode_DblClick(int row, int col);
  void Clear_Encode_Row(int row);

  // Decode page.
  void MSF_Decode_Click(int row, int col);
  void Edit_Decode_Cell(int row, int col);
  void MSF_Decode_LeaveCell();
  void MSF_Decode_DblClick(int row, int col);
  void Clear_Decode_Row(int row);
  void Show_Dec_Options(int code);
  void Store_Dec_Options(int code);
  void Fill_Dec_Time_Lists();

  // Lookup by objectName; nullptr when there is no such control.
  PickList* list(std::string_view name);
  TextBox* text(std::string_view name);
  CheckBox* check(std::string_view name);                   // Check_Dec_back, Check_Dec_Bcl
  CheckBox* option_box(std::string_view array, int group);  // decode.options.box

  StandardsPage standards;
  EncodePage encode;
  DecodePage decode;
  int Five_Cur_Code = 0;

  const Kept& kept() const { return kept_; }

 private:
  void pick_only(PickList& list, bool store_on_click);
  void open_list(FloatingListModel& ed, int row, int col, std::vector<std::string> items,
                 const std::string& cell, const std::string& focus_name);
  void open_text(FloatingTextModel& ed, int row, int col, const std::string& cell,
                 const std::string& focus_name);
  // The list's text, when the pick-only rule leaves it an item or the cell's own text.
  static bool list_text_ok(const FloatingListModel& ed);
  void Check_Dec_back_Click();
  void Text_Encode_Change();
  void Text_Decode_Change();
  void show_code_caption(int code);
  void message(FiveMessage m);
  void focus(const std::string& control);

  ProgramState& state_;
  Kept& kept_;
  FormSink sink_;
  std::map<const PickList*, PickOnlyRule> pick_;  // each list's own fallback text
};

// Position of a list's selection, else of the item its text names, else `fallback`.
int list_index(const PickList& list, int fallback);

}  // namespace torven::five_tone
