// The settings area of radio memory (0x3E00..0x3F3F): where each setting lives, the stage
// rows a read and a file fill, and the addresses of the 14 write lines.
#pragma once

#include <array>
#include <cstdint>

#include "link/link_profile.h"
#include "shared/settings_offsets.h"

namespace torven {

inline constexpr uint16_t kOptionAreaBase = 0x3E00;  // Option_Area, 320 bytes
inline constexpr uint8_t kOptionBaseHigh = 0x3E;
inline constexpr int kReadBlocks = 5;   // 0x3E00, 0x3E40, 0x3E80, 0x3EC0, 0x3F00
inline constexpr int kWriteLines = 14;  // lines 0..13 (Wr_Last 13, a last index)
inline constexpr int kFileRows = 13;    // rows 0..12

// Stage rows (one 16-byte line each).
inline constexpr int kStageRows = 20;            // after a read: 0..15 settings, 16..19 the VFOs
inline constexpr int kReadVfoRow[2] = {16, 18};  // VFO_Rec A, B after a read or an open
inline constexpr int kWriteVfoRow[2] = {9, 11};  // VFO_Rec A, B in the write and file rows

// The alignment editor's bytes inside the area; this editor never writes them.
inline constexpr uint16_t kAlignmentFirst = 0x3E40;
inline constexpr uint16_t kAlignmentLast = 0x3E5F;

// Offset 132, bit by bit.
inline constexpr uint8_t kBitChannMenu = 0x01;
inline constexpr uint8_t kBitChannInit = 0x02;
inline constexpr uint8_t kBitChannSynOff = 0x04;  // set when synchronous display is NOT checked
inline constexpr uint8_t kBitRadio = 0x80;

// Offset 128: the byte of each use level.
inline constexpr uint8_t kUseLevelByte[3] = {0, 6, 7};

// VFO_Rec byte numbers.
namespace vfo {
inline constexpr int kFreq = 0;      // 8 digits, Digit_Freq
inline constexpr int kOffset = 8;    // 6 digits of kHz, byte 8 always 0
inline constexpr int kRxTone = 16;   // tone pair
inline constexpr int kTxTone = 18;   // tone pair
inline constexpr int kSigInfo = 20;  // then spmute, optsig, scr, wn, txp, sft_d, step (20..27)
inline constexpr int kSize = 32;
}  // namespace vfo

using Stage = std::array<Line, kStageRows>;
using WriteLines = std::array<Line, kWriteLines>;
using FileRows = std::array<Line, kFileRows>;

// The stage row and column of a settings offset 0..255.
inline constexpr int offset_row(int offset) {
  return offset / 16;
}
inline constexpr int offset_col(int offset) {
  return offset % 16;
}

// Radio address of write line n (0..13): 0x3E00 + 16 n, except lines 4 and 5 (0x3E60) and
// the VFO lines 9..12 (0x3F00..0x3F30).
uint16_t write_line_address(int n);
// The write Address_Override: a computed address 0x3E00 + 16 n becomes line n's address.
uint16_t override_write_address(uint16_t computed);

// Tone pair of a CTCSS/DCS list row (0..260), and the row a VFO pair selects (0..260).
std::array<uint8_t, 2> tone_pair(int row);
int tone_row(uint8_t first, uint8_t second);

// Stage rows 0..19 from a read: Rx_Data rows 2..6, data bytes 5..68.
template <typename RxRows>
Stage stage_from_blocks(const RxRows& rx) {
  Stage stage{};
  for (int b = 0; b < kReadBlocks; ++b)
    for (int k = 0; k < 4; ++k)
      for (int j = 0; j < 16; ++j)
        stage[4 * b + k][j] = static_cast<uint8_t>(rx[b + 2][5 + 16 * k + j] & 0xFF);
  return stage;
}

// Stage of an opened file: rows 0..12 as in the file, rows 9..12 copied to 16..19.
Stage stage_from_file(const FileRows& rows);

}  // namespace torven
