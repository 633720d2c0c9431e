// The five-tone area of radio memory, 0x2000..0x28FF (144 lines of 16 bytes):
//
//   lines     radio          record
//   0..15     0x2000..0x20FF tone plane 0: frequency low byte, line = standard, byte = digit
//   16..31    0x2100..0x21FF tone plane 1: frequency high byte
//   32..47    0x2200..0x22FF tone plane 2: tone count low byte
//   48..63    0x2300..0x23FF tone plane 3: tone count high byte
//   64..78    0x2400..0x24EF standard s (64 + s): period / 10 ms, group digit, repeat digit
//   80..94    0x2500..0x25EF encode code n (79 + n): frames 1..3 (5 digits each), standard
//   96..110   0x2600..0x26EF acknowledge code of encode code n (95 + n), bytes 0..4
//   111       0x26F0         encode timings: delays before frames 1..3, first-tone extension
//   112..126  0x2700..0x27EF decode code n (111 + n): frames 1..3, standard
//   128..142  0x2800..0x28EF decode action n (127 + n): reply, functions 1..3, Row_Flags
//   143       0x28F0         decode timings: reset time, reply after all, only if free, delay
//
// A write sends all 144 lines from 0x2000; a read fetches only lines 64..143 from 0x2400
// (kFiveToneSig, the area the window's link profile is made from).
// Lines 79, 95, 127 and every byte no control sets go back as last read or opened.
//
// Here too the fifteen standards (their names and the tone tables lines 0..63 are built
// from) and the cell converters of the pages, both ways: tone digits (0-9, A-F) and codes
// of five digits, function cells, tone periods, list positions, and the pages' item lists.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "editors/signalling/row_flags.h"
#include "editors/signalling/signalling_cells.h"
#include "link/link_profile.h"
#include "shared/program_state.h"

namespace torven::five_tone {

inline constexpr uint16_t kAreaBase = 0x2000;
inline constexpr int kAreaLines = 144;

// Line numbers.
inline constexpr int kPlaneFreqLow = 0;
inline constexpr int kPlaneFreqHigh = 16;
inline constexpr int kPlaneCountLow = 32;
inline constexpr int kPlaneCountHigh = 48;
inline constexpr int kStdLine = 64;  // + standard 0..14
inline constexpr int kEncLine = 79;  // + code 1..15
inline constexpr int kAckLine = 95;  // + code 1..15
inline constexpr int kEncTimingLine = 111;
inline constexpr int kDecLine = 111;        // + code 1..15
inline constexpr int kDecActionLine = 127;  // + code 1..15
inline constexpr int kDecTimingLine = 143;

// Byte numbers.
inline constexpr int kStdPeriod = 0, kStdGroup = 1, kStdRepeat = 2;
inline constexpr int kFrameByte[3] = {0, 5, 10};
inline constexpr int kCodeStd = 15;
inline constexpr int kFuncByte[3] = {5, 6, 7};
inline constexpr int kFlagsByte = 8;  // Row_Flags bytes 8..13
inline constexpr int kResetTime = 0, kReplyAfterAll = 1, kReplyIfFree = 2, kReplyDelay = 3;
inline constexpr uint8_t kReplyIfFreeOn = 2;  // not 1
inline constexpr uint8_t kNoDigit = 255;
inline constexpr uint8_t kNoFunction = 255;
inline constexpr uint8_t kNoStandard = 255;

// The read covers lines 64..143.
inline constexpr int kReadFirstLine = 64;
inline constexpr int kReadLines = 80;
inline constexpr int kFirstBlockRow = 2;  // block k is received into row k + 2

// The signalling file's lines of this editor.
inline constexpr int kSigFirstLine = 0;
inline constexpr int kSigLineCount = 144;

using Area = std::array<Line, kAreaLines>;
using ReadLines = std::array<Line, kReadLines>;  // lines 64..143
using SigImage = decltype(ProgramState::Sig_Image);

// What the editor keeps for the whole run, across a close and a reopen of its window: the
// option table and its own copy of the lines last read or opened.
struct Kept {
  signalling::RowFlagsTable Five_Dec_Opt{};
  ReadLines Five_Area_Copy{};
};

// True once Init_Std_Tables has filled the standard tables.
bool std_tables_filled(const ProgramState& s);
// Lines 0..63 from the standard tables (line 15 of each plane stays zero). Tables that
// are not filled yet give zero lines.
void put_tone_planes(const ProgramState& s, Area& area);

// Lines 64..143 as a read receives them: block k in row k + 2, data bytes 5..68.
ReadLines lines_from_blocks(const RxTable& rx);
// The reverse: lines 64..143 laid out in rows 2..21, bytes 5..68; other bytes kept.
void lay_out_blocks(const ReadLines& lines, RxTable& rx);

// The signalling file's lines 0..143: as staged lines, and lines 64..143 laid out as the
// read lays them out. Values are taken as bytes (the file is checked before it is taken).
Lines staged_from_sig(const SigImage& sig);
ReadLines read_lines_from_sig(const SigImage& sig);
// Lines 0..143 of the image from an encoded area.
void put_sig_lines(const Area& area, SigImage& sig);

// ---- the standards ----
inline constexpr int kStdCount = 15;  // standards 0..14; row 15 stays empty
inline constexpr int16_t kNoStd = 255;

// Std_Tone_Name, Std_Freq_L/H and Std_Cnt_L/H for standards 0..14, digits 0..15.
void Init_Std_Tables(ProgramState& s);
// Trims the caller's text in place; the standard whose name equals it exactly, else 255.
int16_t Std_Index(std::string& name);
// Name of standard 0..14, empty for any other value.
std::string Std_Name(int n);

// ---- cells ----
// One character "0".."9" or "A".."F" (upper case only).
bool is_code_char(std::string_view ch);

// Digit_Byte of one character: "0".."9" 0..9, "A".."F" 10..15, anything else 255.
uint8_t Char_To_Code(std::string_view ch);
// "0".."9", "A".."F"; one blank above 15; the empty text below 0.
std::string Code_To_Char(int code);
// The five digits at first..first+4 of a line as exactly five characters.
std::string Codes_To_Text(const Line& line, int first);
// A code cell as five Digit_Bytes (a blank is no digit): a cell of exactly five characters
// position by position; any other cell trimmed, blank-filled to five characters, and
// characters after the fifth ignored.
std::array<uint8_t, 5> Code_Cell_To_Bytes(std::string_view cell);
void put_code(Line& line, int first, std::string_view cell);

// A function cell ("0.通话" .. "8.Revive"): the number it begins with, 255 when the cell is
// empty or names no function 0..8.
uint8_t Func_Cell_To_Byte(std::string_view cell);

// A period cell in ms: Int(value / 10), kept within a byte (an empty cell gives 0).
uint8_t period_byte(std::string_view cell);
// A period byte shown as ten times its value ("100" for 10).
std::string period_text(uint8_t period);

// Item lists (positions from the radio: list_position).
std::vector<std::string> std_names();         // CCIR1 .. MODAT
std::vector<std::string> period_items();      // "20" .. "200", step 10
std::vector<std::string> digit_items();       // "0" .. "9", "A" .. "F"
std::vector<std::string> delay_items();       // "0" .. "1000", step 10
std::vector<std::string> reset_time_items();  // "100" .. "8000", step 100
std::vector<std::string> back_time_items();   // "500" .. "2500", step 100

}  // namespace torven::five_tone
