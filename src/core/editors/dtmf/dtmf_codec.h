// The DTMF area of radio memory, 0x2900..0x2CFF: 64 lines of 16 bytes, where each field lives,
// which bytes the editor manages, the digit code and the scales of the time lists.
//
//   line     bytes   content
//   0..14    0-14    encode entry L+1: code groups 1, 2, 3 (five codes each); byte 15 = 255
//   15       0-15    255
//   16..30   0-4     acknowledge group of encode entry L-15
//   31       0-6     digit duration, gap, first-digit delay (positions, 50 + 10p ms),
//                    group-call digit, separation (0 digit, 1 pause), separator digit,
//                    separator pause (position, 500 + 100p ms)
//   32..46   0-14    decode entry L-31: code groups 1, 2, 3
//   48..62   0-4     reply code of decode entry L-47; 5-7 functions of groups 1..3;
//            8-13    the entry's Row_Flags
//   63       0-3     reset time (100 + 100p ms), reply after decode (1), reply only while
//                    the channel is idle (2), reply delay (500 + 100p ms)
// Every other byte is not managed: it goes back exactly as it was read or opened.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "editors/signalling/signalling_cells.h"
#include "editors/signalling/signalling_file.h"
#include "link/link_profile.h"

namespace torven::dtmf {

inline constexpr uint16_t kDtmfAreaBase = 0x2900;
inline constexpr int kDtmfLines = 64;
inline constexpr int kDtmfEntries = 15;  // encode entries and decode entries, 1..15
static_assert(signalling::kDtmfSig.first_address() == kDtmfAreaBase &&
              signalling::kDtmfSig.line_count == kDtmfLines);

using DtmfImage = std::array<Line, kDtmfLines>;

// Lines.
inline constexpr int kEncodeLine = 0;  // encode entry n: line n - 1
inline constexpr int kFixedLine = 15;
inline constexpr int kAckLine = 16;  // encode entry n: line n + 15
inline constexpr int kEncodeSettingsLine = 31;
inline constexpr int kDecodeLine = 32;  // decode entry n: line n + 31
inline constexpr int kUnusedLine = 47;
inline constexpr int kReplyLine = 48;  // decode entry n: line n + 47
inline constexpr int kDecodeSettingsLine = 63;
// Bytes of line 31.
inline constexpr int kOnTime = 0;
inline constexpr int kOffTime = 1;
inline constexpr int kFirstDelay = 2;
inline constexpr int kGroupCall = 3;
inline constexpr int kSeparation = 4;
inline constexpr int kSeparator = 5;
inline constexpr int kSeparatorPause = 6;
// Bytes of a reply line.
inline constexpr int kFunction = 5;  // 5, 6, 7 for groups 1, 2, 3
inline constexpr int kRowFlags = 8;  // 8..13
// Bytes of line 63.
inline constexpr int kResetTime = 0;
inline constexpr int kReplyBack = 1;
inline constexpr int kReplyIdle = 2;
inline constexpr int kReplyDelay = 3;
// Values.
inline constexpr uint8_t kBackOn = 1;
inline constexpr uint8_t kIdleOn = 2;
inline constexpr int kMaxFunction = 8;

// The bytes Form_To_Image sets; every other byte keeps what was read or opened.
bool is_managed(int line, int byte);

// The exchange (the editor kit builds the link profile from these).
inline constexpr uint8_t kDtmfAddrHiBase = 0x29;
inline constexpr uint8_t kDtmfAddrLoBase = 0x00;
inline constexpr int kDtmfReadBlocks = 16;  // 0x2900 + 64k, block k into receive row k + 2
inline constexpr int kDtmfWriteLines = 64;  // 0x2900 + 16n, line n as write frame n
inline constexpr WriteEnd kDtmfWriteEnd = WriteEnd::Count;
inline constexpr int kDtmfRetryPauseMs = 3000;
inline constexpr Pace kDtmfPace = Pace::Frame_Pace;
inline constexpr int kDtmfRetries = 3;
static_assert(kDtmfAddrHiBase << 8 == kDtmfAreaBase &&
              kDtmfReadBlocks == signalling::kDtmfSig.read_blocks);

// DTMF_Code: "0".."9" 0..9, "*" 11, "#" 12, "A".."D" 13..16, 255 no digit.
inline constexpr uint8_t kNoDigit = 255;
using CodeGroup = std::array<uint8_t, 5>;

// The code of a text of at most one character, compared exactly; anything else 255.
uint8_t Char_To_Code(std::string_view text);
// The character of a code; an empty text for codes without one (10, 17..255).
std::string Code_To_Char(int code);
// The digits of a group, codes without a character left out.
std::string Codes_To_Text(const CodeGroup& codes);
// The group of a cell text: trimmed of blanks, filled up with blanks to five characters,
// each character by Char_To_Code (a blank or any other character gives 255).
CodeGroup Text_To_Codes(std::string_view cell);
// The cell of a group: empty when its first code is 255, else its digits.
std::string group_cell(const CodeGroup& codes);

// The time lists (ListScale: item p shows first + step * p ms).
inline constexpr signalling::ListScale kDigitTimeScale{50, 10, 196};        // 50 .. 2000
inline constexpr signalling::ListScale kSeparatorPauseScale{500, 100, 21};  // 500 .. 2500

// Items of the group-call digit and the separator digit.
inline const std::vector<std::string> kDigitItems{"*", "#", "A", "B", "C", "D"};

}  // namespace torven::dtmf
