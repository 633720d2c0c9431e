// The two-tone area of radio memory, 0x2D00..0x2FFF (48 lines of 16 bytes), its exchange
// parameters, its lines of the signalling file, and the codings of its values: tone words,
// period words and the three bytes of each decoder.
//
//   line   record                 bytes
//   0..14  encode row n = line+1  0-1 first tone (Hz word), 8-9 second tone; rest 0
//   15     encode timing          0 first tone, 1 second tone, 2 gap (ms / 10); rest 0
//   16..30 decode row n = line-15 decoder d: 3d pair, 3d+1 response, 3d+2 alert; 12-15 0
//   31     -                      all 0
//   32..46 tone set of decode row  0-7 tones A..D (Hz words), 8-15 their period words
//   47     decoder reset          0 reset time index (100 ms steps from 100); rest 0
//
// Words are unsigned 16-bit, low byte first.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "link/link_profile.h"
#include "shared/program_state.h"

namespace torven::two_tone {

// ---- the area and its exchange ----
inline constexpr uint16_t kAreaBase = 0x2D00;
inline constexpr uint8_t kBaseHigh = 0x2D;  // Addr_Hi_Base, both directions
inline constexpr uint8_t kBaseLow = 0x00;   // Addr_Lo_Base
inline constexpr int kAreaLines = 48;
inline constexpr int kReadBlocks = 12;  // Rd_Last: 64-byte blocks from kAreaBase
inline constexpr int kWriteLines = 48;  // Wr_Last: lines 0..47 to kAreaBase + 16 n
// The write is complete when the acknowledged count reaches kWriteLines (Blk_No >= Wr_Last).
inline constexpr WriteEnd kWriteEnd = WriteEnd::Count;
inline constexpr int kRetryPauseMs = 3000;
inline constexpr int kFirstRxRow = 2;  // block k is received into row k + 2
inline constexpr int kRxDataByte = 5;  // a block's data bytes are 5..68 of its row
static_assert(kReadBlocks * 64 == kAreaLines * 16 && kWriteLines == kAreaLines);

// ---- the signalling file: this editor's lines 208..255 ----
inline constexpr int kSigFirstLine = 208;
inline constexpr int kSigLineCount = kAreaLines;
using SigTable = decltype(ProgramState::Sig_Image);
static_assert(kSigFirstLine + kSigLineCount == std::tuple_size_v<SigTable>);

// ---- lines and bytes ----
inline constexpr int kRows = 15;  // encode rows and decode rows, 1..15
inline constexpr int kEncodeLine = 0;
inline constexpr int kTimingLine = 15;
inline constexpr int kDecodeLine = 16;
inline constexpr int kToneSetLine = 32;
inline constexpr int kResetLine = 47;
inline constexpr int kFirstToneByte = 0;
inline constexpr int kSecondToneByte = 8;
inline constexpr int kPeriodByte = 8;  // tone k's word at 2k, its period word at 8 + 2k
inline constexpr int kDecoders = 4;

// List sizes; a read index beyond a list shows its last item.
inline constexpr int kTimingItems = 101;  // 0, 10, ..., 1000 ms
inline constexpr int kResetItems = 80;    // 100, 200, ..., 8000 ms (kResetTimeScale)
inline constexpr int kAlertItems = 16;    // 1..16
inline constexpr uint8_t kEmpty = 255;    // an empty decode cell

// The tone range the pages admit, limits included.
inline constexpr double kToneMin = 300;
inline constexpr double kToneMax = 3000;
inline bool in_tone_range(double hz) {
  return hz >= kToneMin && hz <= kToneMax;
}

// Two_Hz_Word: the integer part of f + 0.5; none when that does not fit 16 bits.
std::optional<uint16_t> Two_Hz_Word(double hz);
// Period_Word: the integer part of P + 0.5, P = ((1 / f) * 1000) / clk_k, the tone's period
// in ticks of the tone clock; none for f <= 0 and below about 35 Hz, where it no longer
// fits 16 bits.
std::optional<uint16_t> Period_Word(double hz, double clk_k);
// The tone in Hz that a period word stands for (for checks; the editor never shows it).
double period_hz(uint16_t period, double clk_k);

inline uint16_t word_at(const Line& line, int at) {
  return static_cast<uint16_t>(line[at] | line[at + 1] << 8);
}
inline void put_word(Line& line, int at, uint16_t w) {
  line[at] = static_cast<uint8_t>(w & 0xFF);
  line[at + 1] = static_cast<uint8_t>(w >> 8);
}

// Text of a read tone word in an encode cell: 300..3000 as "1981.0", anything else empty.
std::string encode_cell_text(uint16_t w);
// Text of a stored tone word in a tone box: 0 and 0x8000 and above empty, any other word
// as it is ("4660.0").
std::string tone_box_text(uint16_t w);

// ---- decode cells ----
inline constexpr std::array<const char*, 12> kPairTexts{"A-B", "A-C", "A-D", "B-A", "B-C", "B-D",
                                                        "C-A", "C-B", "C-D", "D-A", "D-B", "D-C"};

enum class DecodeColumn { None, Pair, Response, Alert };
// Columns 1..12: decoder (col - 1) / 3, kinds pair, response, alert in turn.
DecodeColumn decode_column(int col);
inline int pair_column_of(int col) {
  return col - (col - 1) % 3;
}

uint8_t Pair_Cell_To_Byte(std::string_view cell);
uint8_t Response_Cell_To_Byte(std::string_view cell);
uint8_t Alert_Cell_To_Byte(std::string_view cell);
std::string Pair_Byte_To_Text(uint8_t b);
// 255 empty, 0..3 Txt_Resp_0..3, 4..254 Txt_Resp_0.
std::string Response_Byte_To_Text(const ProgramState& s, uint8_t b);
std::string Alert_Byte_To_Text(uint8_t b);

// ---- blocks and file lines ----
// A received or file value as a byte; a value that is no byte reads as erased memory.
inline uint8_t stored_byte(int v) {
  return v >= 0 && v <= 255 ? static_cast<uint8_t>(v) : 0xFF;
}
// Lines 0..47 into receive rows 2..13, data bytes 5..68, as a read stores them; bytes 0..4
// and all other rows keep their values.
void lines_to_blocks(const Lines& lines, RxTable& rx);
// This editor's 48 lines of a signalling image; none when a value is not a byte.
std::optional<Lines> lines_from_sig(const SigTable& sig);
// The 48 lines into the image's lines 208..255; the other lines keep their values.
void lines_to_sig(const Lines& lines, SigTable& sig);

}  // namespace torven::two_tone
