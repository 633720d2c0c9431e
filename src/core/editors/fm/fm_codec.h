// The FM presets and the band-limit block in radio memory, and their conversions to and
// from the grid's texts and the band boxes.
//
//   0x3000 + 16(n-1)  FM_Channel_Record of preset n (1..16)
//     bytes 0..7      Digit_Freq: DDD.DDDDD MHz without its point, one digit 0..9 a byte
//     bytes 8..15     name run (up to 6 characters) from the byte its length fixes; 0xFF around
//   0x3F80            Band_Limit_Block
//     bytes 0..11     band A low, A high, B low, B high: three digits of whole MHz each
//     bytes 12..15    not ours: written back as the radio last sent them
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace torven::fm {

inline constexpr int kChannels = 16;

using FM_Channel_Record = std::array<uint8_t, 16>;
using Band_Limit_Block = std::array<uint8_t, 16>;
using Digit_Freq = std::array<uint8_t, 8>;

namespace rec {
inline constexpr std::size_t kFreq = 0;  // 8 digit bytes
inline constexpr std::size_t kName = 8;  // 8 name bytes
inline constexpr std::size_t kNameBytes = 8;
inline constexpr std::size_t kMaxName = 6;  // characters
inline constexpr uint8_t kNoChar = 0xFF;
}  // namespace rec

// The first name byte of a name of `length` characters (1..6); 0 for any other length.
constexpr std::size_t name_first_byte(std::size_t length) {
  constexpr std::array<std::size_t, 7> kFirst{0, 11, 11, 10, 10, 9, 8};
  return length < kFirst.size() ? kFirst[length] : 0;
}

// One grid row: column 1 the frequency text, column 2 the name.
struct FmRow {
  std::string freq;
  std::string name;
  bool operator==(const FmRow&) const = default;
};

// The frequency text of eight digits: DD.DDDDD below 100 MHz, DDD.DDDDD from 100 MHz
// ("88.90000", "105.90000"). Empty when a digit is above 9.
std::string Cov_Freq(const Digit_Freq& digits);
// The digits of a frequency cell: a value below 100 gets its leading 0 digit, the point
// is skipped, a missing or non-digit character gives 0.
Digit_Freq freq_digits(std::string_view freq_cell);
// True when the eight values are digits 0..9 and not all 0: a record with a station.
bool holds_station(std::span<const int16_t, 8> freq_bytes);

// Name bytes 8..15 of a name cell: the trimmed name's first six characters, one Windows-1251
// byte each, from the byte its length fixes; 0xFF elsewhere. A control character or one
// without a Windows-1251 byte goes out as "?".
std::array<uint8_t, 8> name_bytes(std::string_view name_cell);
// The name a received record's name bytes spell: codes 33..127 in byte order, the rest
// skipped.
std::string name_text(std::span<const int16_t, 8> name_bytes);

// The record of a grid row. A row without frequency is the empty record (0 x8, 0xFF x8),
// whatever its name.
FM_Channel_Record encode_record(const FmRow& row);
// The row a received record shows: an empty row when its frequency bytes are all 0 or
// hold a value that is no digit.
FmRow decode_record(std::span<const int16_t, 16> bytes);

// Mode 0: the leading number of `text` rounded to a whole number (halves to even) and
// followed by ".00000". The whole number is clamped to -32768..32767.
std::string Fmt_Freq5(const std::string& text, int16_t mode);

enum class BandBox { A_Low, A_High, B_Low, B_High };  // Text_pvfo1_A .. Text_pvfo2_B
inline constexpr std::array<BandBox, 4> kBandBoxes{BandBox::A_Low, BandBox::A_High, BandBox::B_Low,
                                                   BandBox::B_High};
constexpr std::size_t band_offset(BandBox box) {
  return 3 * static_cast<std::size_t>(box);
}
inline constexpr std::size_t kBandTail = 12;  // bytes 12..15

// The three digits of a band box: its value rounded to whole MHz (halves to even), which
// must lie within 0..999; nullopt otherwise.
std::optional<std::array<uint8_t, 3>> band_digits(std::string_view box_text);
// A box's text for three received band bytes ("087" -> "87.00000"); nullopt when a byte is
// no digit (an erased block reads 0xFF).
std::optional<std::string> band_box_text(std::span<const int16_t, 3> bytes);

}  // namespace torven::fm
