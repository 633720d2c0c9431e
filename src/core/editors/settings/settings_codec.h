// The settings area of radio memory (0x3E00..0x3F3F): where each setting lives, the stage
// rows a read and a file fill, and the radio's default passwords.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "build_config.h"
#include "editors/settings/settings_profile.h"
#include "link/link_profile.h"
#include "link/protocol.h"

namespace torven::settings {

// The radio's factory passwords: the mode-switch password (Text_menu_pwd's default) and the
// range password (Text_Rang_pwd's text when the window loads).
inline constexpr std::string_view kDefaultMenuPassword = build::kDefaultPassword1;
inline constexpr std::string_view kDefaultRangePassword = build::kDefaultPassword2;
inline constexpr std::string_view kDefaultAni = "52451";

// Byte offsets of the settings within the settings image. They never change, so they are
// compile-time constants rather than variables filled at start-up.
inline constexpr int Ofs_tdr = 0;
inline constexpr int Ofs_Rsv_1 = 1;
inline constexpr int Ofs_sql_le = 2;
inline constexpr int Ofs_save = 3;
inline constexpr int Ofs_Rsv_4 = 4;
inline constexpr int Ofs_Rsv_5 = 5;
inline constexpr int Ofs_tot = 6;
inline constexpr int Ofs_vox = 7;
inline constexpr int Ofs_Rsv_8 = 8;
inline constexpr int Ofs_abr = 9;
inline constexpr int Ofs_Rsv_10 = 10;
inline constexpr int Ofs_Rsv_11 = 11;
inline constexpr int Ofs_Rsv_12 = 12;
inline constexpr int Ofs_Rsv_13 = 13;
inline constexpr int Ofs_voice = 14;
inline constexpr int Ofs_Beep = 15;
inline constexpr int Ofs_stdtmf = 16;
inline constexpr int Ofs_toa = 17;
inline constexpr int Ofs_Bcl = 18;
inline constexpr int Ofs_Sc_add = 19;
inline constexpr int Ofs_Pri_Sc = 20;
inline constexpr int Ofs_Pri_Ch = 21;
inline constexpr int Ofs_sc_rev = 22;
inline constexpr int Ofs_Rsv_23 = 23;
inline constexpr int Ofs_Rsv_24 = 24;
inline constexpr int Ofs_ptt_id = 25;
inline constexpr int Ofs_ptt_lt = 26;
inline constexpr int Ofs_Rsv_27 = 27;
inline constexpr int Ofs_emc_tp = 28;
inline constexpr int Ofs_emc_Ch = 29;
inline constexpr int Ofs_ring_m = 30;
inline constexpr int Ofs_ring_t = 31;
inline constexpr int Ofs_Rsv_32 = 32;
inline constexpr int Ofs_Tdr_ab = 33;
inline constexpr int Ofs_ca_mdf = 34;
inline constexpr int Ofs_cb_mdf = 35;
inline constexpr int Ofs_Autolk = 36;
inline constexpr int Ofs_ponmsg = 37;
inline constexpr int Ofs_pf1 = 38;
inline constexpr int Ofs_pf2 = 39;
inline constexpr int Ofs_moni = 40;
inline constexpr int Ofs_wt_led = 41;
inline constexpr int Ofs_rx_led = 42;
inline constexpr int Ofs_tx_led = 43;
inline constexpr int Ofs_Rsv_44 = 44;
inline constexpr int Ofs_Rsv_45 = 45;
inline constexpr int Ofs_Rsv_46 = 46;
inline constexpr int Ofs_Rsv_47 = 47;
inline constexpr int Ofs_Rsv_48 = 48;
inline constexpr int Ofs_ANI_L = 49;
inline constexpr int Ofs_vox_t = 50;
inline constexpr int Ofs_Comp = 51;
inline constexpr int Ofs_52 = 52;
inline constexpr int Ofs_96 = 96;
inline constexpr int Ofs_97 = 97;
inline constexpr int Ofs_98 = 98;
inline constexpr int Ofs_99 = 99;
inline constexpr int Ofs_100 = 100;
inline constexpr int Ofs_102 = 102;
inline constexpr int Ofs_103 = 103;
inline constexpr int Ofs_104 = 104;
inline constexpr int Ofs_105 = 105;
inline constexpr int Ofs_106 = 106;
inline constexpr int Ofs_107 = 107;
inline constexpr int Ofs_128 = 128;
inline constexpr int Ofs_129 = 129;
inline constexpr int Ofs_130 = 130;
inline constexpr int Ofs_131 = 131;
inline constexpr int Ofs_132 = 132;
inline constexpr int Ofs_133 = 133;

inline constexpr uint16_t kOptionAreaBase = 0x3E00;  // Option_Area, 320 bytes
inline constexpr int kFileRows = 13;                 // rows 0..12
inline constexpr int kAreaSize = 320;                // area offsets 0..319

// Area offsets of VFO_Rec A and B (0x3F00, 0x3F20).
inline constexpr int kVfoOffset[2] = {256, 288};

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

// How a control's value sits in the area.
enum class FieldKind : uint8_t {
  List,       // pick list: the selected index; a byte past the list shows its last item
  UseLevel,   // pick list of use levels: item n is kUseLevelByte[n], any other byte item 0
  Check,      // check box: 1 when checked; any nonzero byte checks it
  Bit,        // check box: `bits` set when checked
  BitClear,   // check box: `bits` set when NOT checked
  Choice,     // option button: 1 when selected; the other option button shows the opposite
  Count,      // channel-count text: one byte 1..200
  Digits,     // text of `width` one-digit bytes; a byte above 9 shows nothing
  Numbers,    // text of `width` one-digit bytes; every byte shows in decimal
  Frequency,  // VFO frequency text: eight digit bytes, the point after the megahertz
  Offset,     // VFO offset list: six digit bytes of kHz
  Tone,       // VFO tone list: the two-byte tone pair
};

// A default that leaves the control as it is.
inline constexpr int kKeep = -1;

// One control's place in the area. Defaults: a pick list takes its list's own
// (settings_list_default), Count the channel count of the moment, Frequency the whole
// megahertz of the band limit (VFO A: Band_Low, B: Band_High - 1) followed by `text`.
struct SettingsField {
  std::string control;  // objectName
  FieldKind kind;
  int offset;                  // area offset 0..319
  uint8_t bits = 0;            // Bit, BitClear: the mask
  uint8_t width = 1;           // Digits, Numbers: the byte count
  int initial = 0;             // Check, Bit, BitClear, Choice: the default value, or kKeep
  std::string_view text = {};  // Digits, Numbers: the default text; Frequency: the tail
};

// Every control that carries a setting, in the order they take an image and their
// defaults. The order matters where one control's event changes another:
// Check_chann_syn before Check_tdr, Check_Comp before the VFO scramblers, Text_Ani before
// Combo_ANI_L. VFO A, then VFO B, come last.
const std::vector<SettingsField>& settings_fields();

// The write line (0..13) that carries area offset `offset`, or -1 when no line does.
// Lines 4 and 5 send zeros to line 6's address ahead of it and carry no setting.
int write_line_of(int offset);

// Tone pair of a CTCSS/DCS list row (0..260), and the row a VFO pair selects (0..260).
std::array<uint8_t, 2> tone_pair(int row);
int tone_row(uint8_t first, uint8_t second);

// Stage rows 0..19 from a read: the records of Rx_Data rows 2..6.
template <typename RxRows>
Stage stage_from_blocks(const RxRows& rx) {
  Stage stage{};
  for (int b = 0; b < kReadBlocks; ++b)
    for (int k = 0; k < kReplyRecords; ++k)
      std::ranges::transform(reply_record(rx[b + 2], k), stage[kReplyRecords * b + k].begin(),
                             [](auto v) { return static_cast<uint8_t>(v & 0xFF); });
  return stage;
}

// Stage of an opened file: rows 0..12 as in the file, rows 9..12 copied to 16..19.
Stage stage_from_file(const FileRows& rows);

}  // namespace torven::settings
