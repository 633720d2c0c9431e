// What the FM window holds apart from its controls: the grid rows, the grid's floating text
// editor and the band box texts, its own staged lines (presets 1..16, then the band block),
// the band block's last four bytes as the radio last sent them, and Label_chann; with the
// grid's events and the entry rules of the grid and the band boxes (their messages go to
// the sink), the encoding of a row, the decoding of a read and the file contents.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "editors/fm/fm_codec.h"
#include "editors/fm/fm_file.h"
#include "editors/fm/fm_rules.h"
#include "kit/floating_editor_model.h"
#include "kit/form_sink.h"
#include "link/link_profile.h"
#include "shared/number_file.h"
#include "shared/program_state.h"

namespace torven::fm {

// The band boxes' objectNames, in BandBox order.
inline constexpr std::array<const char*, 4> kBandBoxNames{"Text_pvfo1_A", "Text_pvfo2_A",
                                                          "Text_pvfo1_B", "Text_pvfo2_B"};

class FmForm {
 public:
  explicit FmForm(FormSink sink);

  std::array<FmRow, kChannels + 1> rows;  // grid rows 1..16; row 0 is the header
  std::array<std::string, 4> band;        // Text_pvfo1_A, Text_pvfo2_A, Text_pvfo1_B, Text_pvfo2_B
  std::string Label_chann;

  std::string& band_box(BandBox box) { return band[static_cast<std::size_t>(box)]; }

  // The grid's text editor: it commits only into the cell it was opened on. A load, a
  // clear, a read and a file discard it: fresh data is never overwritten by a pending text.
  FloatingTextModel Text_Edit;
  // The grid's events, with its current cell. Click: Edit_Chann_Cell, the editor opened
  // over a preset's frequency or name with the cell's text.
  void MSF_Chann_Click(CellPos current);
  // Leaving `current`: an editor holding a cell commits into it (Commit_Cell), that row and
  // the row left are encoded; the editor closes.
  void MSF_Chann_LeaveCell(CellPos current, const BandLimits& limits);
  // The grid lost the focus: the current row is encoded.
  void MSF_Chann_LostFocus(CellPos current);

  // The load's values: the band boxes from the identified limits (the radio's own upper
  // limits), the demo presets, every other row blank.
  void load(const ProgramState& s);
  // Clear: both columns of rows 1..16 emptied; staged lines and band boxes unchanged.
  void clear_grid();

  // The cell editor's text committed into column `col` of row `row` (1..16).
  void Commit_Cell(int row, int col, std::string_view typed, const BandLimits& limits);
  // A band box's text changed: a text too long for its band is told, and the box keeps the
  // focus.
  void Band_Box_Change(BandBox box, const BandLimits& limits);
  // A band box lost the focus: the range and order checks, then whole MHz with five decimals.
  void Band_Box_LostFocus(BandBox box, const BandLimits& limits);

  // Row_To_Image: grid row r (1..16) into staged line r-1, the band boxes into line 16,
  // then Label_chann. A box whose value does not fit three digits leaves its bytes as they
  // were. Rows outside 1..16 change nothing.
  void Row_To_Image(int r);
  // All 16 rows and the band block, as the write and the save take them.
  const Lines& encode_all();
  const Lines& lines() const { return lines_; }
  const std::array<uint8_t, 4>& band_tail() const { return tail_; }

  // Show_Read_Blocks: the five replies of a read (rows 2..6 of `rx`) into the grid rows
  // their echoed addresses name and the band boxes; the band block's last four bytes kept.
  void Show_Read_Blocks(const RxTable& rx);

  // The save's contents: every row encoded, count 16, one line per preset.
  NumberFile file_content();
  // An opened file's rows into grid rows 1..16.
  void show_file(const FileRows& file);

 private:
  void encode_band();

  FormSink sink_;
  Lines lines_;                  // staged rows 0..16
  std::array<uint8_t, 4> tail_;  // band block bytes 12..15
};

}  // namespace torven::fm
