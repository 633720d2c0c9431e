// The two-tone window's pages as a headless model: both grids as cell texts, the floating
// editors, the tone boxes and the lists, the window's tone sets, and the handlers the window
// forwards its events to. The encoder fills this window's own staged lines and its lines of
// the signalling image; the decoder reads a receive table (this window's own).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "editors/signalling/encode_decode_pages.h"
#include "editors/two_tone/two_tone_codec.h"
#include "editors/two_tone/two_tone_rules.h"
#include "kit/floating_editor_model.h"
#include "kit/form_controls.h"
#include "kit/form_sink.h"
#include "kit/pick_only.h"
#include "link/link_profile.h"
#include "shared/program_state.h"

namespace torven::two_tone {

// Cell texts of a grid, [row][col]; row 0 and column 0 are the fixed header cells.
template <std::size_t Rows, std::size_t Cols>
using GridCells = std::array<std::array<std::string, Cols>, Rows>;

// Two_Tone_Sets: rows 0..14 are the tone-set lines of decode rows 1..15 byte for byte;
// row 15 is area line 47 as last read (its first byte feeds the reset list).
using ToneSets = std::array<std::array<uint8_t, 16>, 16>;

struct TwoToneEncodePage {
  GridCells<16, 3> MSF_Encode;  // column 1 first tone, 2 second tone
  FloatingTextModel Text_Encode;
  PickList Combo_Enc_ys1, Combo_Enc_ys2, Combo_Enc_ys3;  // pick-only, 0..1000 ms
};

struct TwoToneDecodePage {
  GridCells<16, 13> MSF_Decode;    // decoder d: columns 3d+1 pair, 3d+2 response, 3d+3 alert
  FloatingListModel Combo_Decode;  // pick-only
  std::string Frame_Dec_xx;        // caption: the decode row whose tone set the boxes show
  TextBox Text_A, Text_B, Text_C, Text_D;
  PickList Combo_Dec_Res_Time;  // pick-only, 100..8000 ms
};

class TwoToneForm : public signalling::EncodeDecodePages {
 public:
  // The window's load: Frame_Dec_xx gets its load caption in the language of the moment.
  TwoToneForm(ProgramState& state, FormSink sink);
  TwoToneForm(const TwoToneForm&) = delete;
  TwoToneForm& operator=(const TwoToneForm&) = delete;

  // Fills every list and puts the defaults of both pages. Decode rows 3..13 keep their
  // texts while every tone set but the four defaults is zeroed; the boxes end showing the
  // selected decode row's set. Every floating editor is hidden and emptied.
  void Load_Defaults();
  // Encodes both pages into the staged lines and into Sig_Image lines 208..255.
  const Lines& Form_To_Image();
  // Decodes receive rows 2..13 (data bytes 5..68) into both pages and the tone sets.
  void Show_Read_Blocks(const RxTable& rx);
  // A signalling file was read into Sig_Image: lines 208..255 become the staged lines as
  // read (no encode), are laid out in `rx` as a read lays them out, and are decoded. False,
  // with nothing changed, when one of those values is not a byte.
  bool Open_Sig_Lines(RxTable& rx);
  // This window's Mem_Data rows 0..47: what a write sends, line n to 0x2D00 + 16 n.
  const Lines& Mem_Lines() const { return lines_; }
  Lines& Mem_Lines() { return lines_; }

  // Encode page.
  void Edit_Encode_Cell(int row, int col);  // MSF_Encode_Click on (row, col)
  void MSF_Encode_LeaveCell();
  void MSF_Encode_DblClick(int row, int col);
  // Decode page. LeaveCell gets the grid's current cell, the one being left.
  void Edit_Decode_Cell(int row, int col);  // MSF_Decode_Click on (row, col)
  void MSF_Decode_LeaveCell(int row, int col);
  void MSF_Decode_DblClick(int row, int col);
  void Text_Tone_LostFocus(int box);  // 0..3: Text_A..Text_D
  void Store_Tone_Set(int r);
  void Show_Tone_Set(int r);
  // Tab 1 the encode page, tab 2 the decode page (back on decode row 1).
  void TabStrip1_Click(int index);
  // Fresh data (the defaults, a read, a file): Text_Encode and Combo_Decode close without
  // committing.
  void discard_editors();

  TextBox& tone_box(int box);
  PickList* list(std::string_view name);

  TwoToneEncodePage encode;
  TwoToneDecodePage decode;
  ToneSets Two_Tone_Sets{};
  int16_t Two_Dec_Row = 0;
  // Two_Pick_Text: one remembered text for every pick-only list of the window; should it
  // name no item of a list, that list's last pick comes back.
  PickOnlyRule pick;

 private:
  void select_capped(PickList& list, int index);
  void name_decode_row(int n);
  void message(Message m);
  void focus(const std::string& control);

  ProgramState& state_;
  FormSink sink_;
  Lines lines_ = Lines(kAreaLines);
};

}  // namespace torven::two_tone
