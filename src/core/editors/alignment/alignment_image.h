// The alignment editor's own image of its 48 lines: what its last read brought, its last
// opened file held or its encoder last built, whichever came last, and which lines hold
// such data at all. A write or a save sends only this, never another window's bytes.
#pragma once

#include <array>
#include <optional>

#include "editors/alignment/alignment_layout.h"
#include "link/link_profile.h"
#include "shared/program_state.h"

namespace torven {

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

}  // namespace torven
