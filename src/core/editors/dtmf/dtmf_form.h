// The DTMF editor's two pages as a headless model: the grids' cell texts, the floating cell
// editors, the lists, the separation options and the 27 option boxes, with the handlers the
// window forwards its events to; the editor's own image of the area with its not-managed
// bytes, the encoder Form_To_Image, the decoder Show_Read_Blocks and Load_Defaults. The
// window shows a widget for each control and mirrors this model.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "editors/dtmf/dtmf_codec.h"
#include "editors/dtmf/dtmf_rules.h"
#include "editors/signalling/dec_option_panel.h"
#include "editors/signalling/encode_decode_pages.h"
#include "kit/floating_editor_model.h"
#include "kit/form_controls.h"
#include "kit/form_sink.h"
#include "kit/pick_only.h"
#include "shared/lang_text.h"
#include "shared/program_state.h"

namespace torven::dtmf {

// Grid cell texts, TextMatrix(row, col); row 0 and column 0 are the fixed ones.
using EncodeGrid = Table<std::string, kDtmfEntries + 1, 5>;  // entry, groups 1..3, acknowledge
using DecodeGrid = Table<std::string, kDtmfEntries + 1, 8>;  // entry, (group, function) x 3, reply

// The encode page's controls (Frame_encode).
struct DtmfEncodePage {
  EncodeGrid MSF_Encode;
  FloatingTextModel Text_Encode;
  PickList Combo_Enc_ys1, Combo_Enc_ys2, Combo_Enc_ys3;  // pick-only
  PickList Combo_Enc_qh, Combo_Enc_cd, Combo_Enc_td;     // take typing
  OptionButton Option_Enc_cd, Option_Enc_td;
  bool Option_Enc_td_Enabled = false;  // never enabled
  bool Label_Enc_cd_Enabled = true;
  bool Label_Enc_td_Enabled = false;
};

// The decode page's controls (Frame_decode).
struct DtmfDecodePage {
  DecodeGrid MSF_Decode;
  FloatingTextModel Text_Decode;
  FloatingListModel Combo_Decode;                    // pick-only
  std::string Frame_Dec_xx;                          // caption naming the current entry
  signalling::DecOptionPanel options;                // the 27 boxes
  PickList Combo_Dec_Res_Time, Combo_Dec_Back_Time;  // pick-only
  CheckBox Check_Dec_back, Check_Dec_Bcl;            // never shown
  bool Label8_Enabled = false;
};

class DtmfForm : public signalling::EncodeDecodePages {
 public:
  DtmfForm(ProgramState& state, FormSink sink);
  DtmfForm(const DtmfForm&) = delete;
  DtmfForm& operator=(const DtmfForm&) = delete;

  // ---- frame ----
  // The window's load: entry 1 current and named, Load_Defaults, Form_To_Image.
  void Form_Load();
  // Tab 1 shows the encode page, tab 2 the decode page with entry 1 current.
  void TabStrip1_Click(int index);

  // ---- area ----
  // Lists, default tables and a zeroed image; floating editors emptied; the boxes show the
  // current entry's options. Leaves the separation option, the reply boxes and the current
  // entry alone.
  void Load_Defaults();
  // Encodes both pages into the image's managed bytes and hands the image on: the staged
  // lines (what a write sends) and Sig_Image lines 144..207.
  const Lines& Form_To_Image();
  // Received blocks in rows 2..17 (data bytes 5..68) into the image and both pages.
  void Show_Read_Blocks(const RxTable& rx);
  const DtmfImage& Dtmf_Image() const { return image_; }
  // The 64 lines last encoded, or taken from a file by the caller.
  const Lines& staged() const { return staged_; }
  Lines& staged() { return staged_; }

  signalling::RowFlagsTable Dtmf_Dec_Opt{};
  int Dtmf_Cur_Code = 0;  // the current decode entry, 0..14

  // ---- encode page ----
  DtmfEncodePage enc;
  void MSF_Encode_Click(CellPos mouse, CellPos current);
  void MSF_Encode_LeaveCell(CellPos current);
  void Text_Encode_Change();
  // The user (or a read) selected an option.
  void Option_Enc_cd_Click();
  void Option_Enc_td_Click();

  // ---- decode page ----
  DtmfDecodePage dec;
  void MSF_Decode_Click(CellPos mouse, CellPos current);
  void MSF_Decode_LeaveCell(CellPos current);
  void Text_Decode_Change();
  void Show_Dec_Options(int c);
  void Store_Dec_Options(int c);

  // Dtmf_Pick_Text: one remembered text for every pick-only list of the window.
  PickOnlyRule pick;

  // Lookup by objectName; nullptr when there is no such control (the 27 option boxes:
  // dec.options.box).
  PickList* list(std::string_view name);
  CheckBox* check(std::string_view name);

 private:
  void Edit_Encode_Cell(CellPos mouse, CellPos current);
  void Edit_Decode_Cell(CellPos mouse, CellPos current);
  void Check_Dec_back_Click();
  void name_entry(int row);
  // Fresh data (the defaults, a read): every cell editor closes without committing.
  void discard_editors();
  void fill_lists();
  // A typed group-call or separator digit: one character is stored as a pick is.
  void store_typed_digit(PickList& box, uint8_t& code);
  // The boxes that take typing show what the next encode writes: a text that stores nothing
  // (two or more characters; a pause that is no item) gives way to the stored value.
  void show_stored_values();
  void show_encode_entry(int n);
  void show_decode_entry(int n);
  void select_code(PickList& box, uint8_t byte, uint8_t& code);
  uint8_t position_byte(const PickList& box, int line, int byte) const;
  void message(DtmfMessage m);
  void focus(const std::string& control);

  ProgramState& state_;
  FormSink sink_;
  DtmfImage image_{};
  Lines staged_;
  // The digits the group-call and separator boxes store and the separator pause position:
  // the last item picked, digit typed, pause typed exactly, or value read.
  uint8_t qh_code_ = 11;
  uint8_t cd_code_ = 16;
  int td_position_ = 5;
  std::vector<PickList*> lists_;
};

}  // namespace torven::dtmf
