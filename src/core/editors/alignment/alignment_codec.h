// The alignment editor's memory as it sees it, and the frequency points of its grid.
//
// Line n is the 16-byte radio line at 0x3C00 + 16 n; the editor keeps 48 of them, each with
// six further values that exist only in the alignment file.
//
// | radio range   | lines            | content                                           |
// |---------------|------------------|---------------------------------------------------|
// | 0x3C00-0x3D5F | 0-21             | Adj_Area items: line n = grid row n + 1, byte k =  |
// |               |                  | frequency point k + 1; rebuilt from the grid       |
// | 0x3D60-0x3DFF | 22-31            | Adj_Area lines not shown; sent back unchanged      |
// | 0x3E00-0x3EFF | 32-47            | the settings area: read whole, only line 36 used   |
// | 0x3E40-0x3E4F | 36 read, 32 sent | Adj_Param_Block: bytes 0-8 written 0, 9-15 the     |
// |               |                  | seven settings                                     |
//
// Line 32 is staged with the parameter block and goes out to 0x3E40; line 33 holds radio
// line 0x3E10 as last read (or as the file held it) and is only carried by the file.
//
// The editor keeps its own image of these lines: what its last read brought, its last
// opened file held or its encoder last built, whichever came last, and which lines hold
// such data at all. A write or a save sends only this, never another window's bytes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "link/link_profile.h"
#include "shared/program_state.h"

namespace torven::alignment {

inline constexpr uint16_t kAdjAreaBase = 0x3C00;
inline constexpr int kAdjLines = 48;        // 0x3C00..0x3EFF
inline constexpr int kAdjValues = 22;       // 16 line bytes, then 6 file-only values
inline constexpr int kAdjItems = 22;        // lines 0..21, grid rows 1..22
inline constexpr int kAdjFirstHidden = 22;  // lines 22..31: carried, never shown
inline constexpr int kAdjLastHidden = 31;
inline constexpr int kAdjParamWriteLine = 32;    // staged parameter block, sent to 0x3E40
inline constexpr int kAdjCarriedLine = 33;       // 0x3E10 as last read; file only
inline constexpr int kAdjParamReadLine = 36;     // 0x3E40 as read
inline constexpr int kAdjParamFirstSetting = 9;  // bytes 9..15 of the block
inline constexpr int kAdjLineBytes = 16;         // points stored per item line
inline constexpr int kAdjMaxPoints = 18;         // a 17 MHz span gives 18 points

using AdjLine = std::array<uint8_t, kAdjValues>;

// One grid row: its value range (the list editor offers 0..top) and its default.
struct AdjItem {
  int top;
  int def;
};
inline constexpr std::array<AdjItem, kAdjItems> kAdjItemTable{{
    {255, 100}, {255, 110}, {255, 120}, {255, 130}, {255, 140}, {255, 150}, {255, 160}, {255, 170},
    {255, 180}, {255, 190}, {7, 6},     {255, 128}, {7, 3},     {255, 128}, {255, 100}, {255, 100},
    {7, 6},     {255, 80},  {7, 3},     {255, 80},  {255, 255}, {255, 128},
}};

// The seven selection boxes, in the order of the parameter block's bytes 9..15. Each lists
// "0".."top"; its list index is the byte.
struct AdjSetting {
  const char* box;
  int top;
  int def;
};
inline constexpr std::array<AdjSetting, 7> kAdjSettings{{
    {"Combo_A_tg", 7, 5},
    {"Combo_w_rg", 7, 6},
    {"Combo_w_rf", 255, 128},
    {"Combo_n_rg", 7, 3},
    {"Combo_n_rf", 255, 80},
    {"Combo_A_mod2", 7, 6},
    {"Combo_A_tone", 255, 255},
}};

// The frequency points across band A, in whole MHz; point k (1-based) is grid column k.
struct FreqPoints {
  int step = 0;          // 0 when there are no points
  std::vector<int> mhz;  // increasing
  int count() const { return static_cast<int>(mhz.size()); }
  bool empty() const { return mhz.empty(); }
};

// From BandA_Low and BandA_High (the reported upper limit plus 1): step Int(span / 16 + 0.9),
// at least 1, points from the low limit while not above the high one. No points without a
// band: both limits 0 (no identification yet), a high limit not above the low one, or
// limits that are not finite or not plausible.
FreqPoints freq_points(double band_low, double band_high);

// Point columns of the grid: 16, or the point count when the band gives 17 or 18.
int point_columns(const FreqPoints& points);

// "400MГц" for the point 400.
std::string point_header(int mhz, int lang_chn);

// The header row for the points in force: the label column's header, then one header per
// point column (blank beyond the last point).
std::vector<std::string> column_headers(const FreqPoints& points, int lang_chn);

// "0".."top".
std::vector<std::string> number_list(int top);

// ---- the editor's image ----
struct AdjImage {
  std::array<AdjLine, kAdjLines> lines{};
  // Set for a line once a read, a file or the encoder gave it values of this editor's own.
  std::array<bool, kAdjLines> filled{};

  bool all_filled(int first, int last) const;
};

// The first line of a reply echoing the address hi, lo: 16 (hi - 0x3C) + lo / 16; none when
// lo is not a multiple of 16 (no whole line starts there).
std::optional<int> reply_first_line(int hi, int lo);

// Unpack_Rx_Line: bytes first..first+15 of receive row `rx_row` into line `line`, values
// 0..15. A line outside 0..47, or bytes outside the row, are not taken.
void Unpack_Rx_Line(AdjImage& image, const RxTable& rx, int rx_row, int line, int first);

// The placing half of Show_Read_Blocks: each reply of rows 2..13 gives four lines from the
// line its echoed address names, whatever order the replies came in.
void place_read_blocks(AdjImage& image, const RxTable& rx);

// What a write sends: lines 0..32, bytes 0..15 (line 32 goes to 0x3E40).
Lines write_lines(const AdjImage& image);

}  // namespace torven::alignment
