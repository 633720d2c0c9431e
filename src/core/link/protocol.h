// The radio's programming frames: builders for what the program sends, the address of a
// read block or write line, where a read reply holds its data, and the identification
// reply's check and values.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "link/link_profile.h"
#include "shared/protocol_constants.h"

namespace torven {

inline constexpr std::size_t kIdReplyLen = 50;
inline constexpr std::size_t kReadReplyLen = 69;
inline constexpr std::size_t kWriteFrameLen = 21;
inline constexpr uint8_t kIdEndByte = 0x55;
inline constexpr uint8_t kReadCommand = 0x53;   // 'S'
inline constexpr uint8_t kWriteCommand = 0x58;  // 'X'
inline constexpr uint8_t kReadLength = 0x40;
inline constexpr uint8_t kWriteLength = 0x10;

// A read reply: 'W', 0, the echoed address (high, low), the length, then the block's 64 data
// bytes as four records of 16, each one line of radio memory.
inline constexpr std::size_t kReplyAddrHigh = 2;
inline constexpr std::size_t kReplyAddrLow = 3;
inline constexpr std::size_t kReplyData = 5;
inline constexpr std::size_t kRecordBytes = kWriteLength;
inline constexpr int kReplyRecords = kReadLength / kWriteLength;

// Where data byte `byte` of record `record` stands in a read reply.
constexpr std::size_t reply_at(int record, int byte) {
  return kReplyData + kRecordBytes * static_cast<std::size_t>(record) +
         static_cast<std::size_t>(byte);
}
// The 16 values of record `record` (0..3) of the read reply held in `row` (a receive-table
// row or any row of at least 69 values), to read or to lay out.
template <class Row>
auto reply_record(Row& row, int record) {
  return std::span(row).subspan(reply_at(record, 0)).template first<kRecordBytes>();
}

constexpr uint16_t make_address(uint8_t hi, uint8_t lo) {
  return static_cast<uint16_t>((hi << 8) | lo);
}
constexpr uint8_t high_byte(uint16_t address) {
  return static_cast<uint8_t>(address >> 8);
}
constexpr uint8_t low_byte(uint16_t address) {
  return static_cast<uint8_t>(address & 0xFF);
}

// Address of read block k (64 bytes) and write line k (16 bytes) on the bases. The high
// and low bytes are summed on their own: a low byte never carries into the high one.
uint16_t read_block_address(int k, uint8_t hi_base, uint8_t lo_base);
uint16_t write_line_address(int k, uint8_t hi_base, uint8_t lo_base);
// A plain radio address on the bases, byte by byte (the channel editor's rule).
uint16_t based_address(uint16_t address, uint8_t hi_base, uint8_t lo_base);

// Read_Request: 'S', high, low, 0x40.
std::array<uint8_t, 4> read_request(uint16_t address);
// The first Read_Request of an exchange, with Ack_Byte in front.
std::array<uint8_t, 5> first_read_request(uint16_t address);
// Write_Frame: Ack_Byte, 'X', high, low, 0x10, then the 16 data bytes.
std::array<uint8_t, kWriteFrameLen> write_frame(uint16_t address, const Line& data);

// Bytes 13..16 equal the maker code and byte 49 is 0x55; nothing else is tested.
// A reply shorter than 50 bytes is never accepted.
bool id_accepted(std::span<const uint8_t> reply,
                 std::span<const uint8_t, 4> maker_code = std::span(kMakerCode));

// What an identification reply reports, as the status bar shows it.
struct IdValues {
  std::string model;     // bytes 17..22
  std::string serial;    // bytes 33..48 as "AAAAAA--BBBBBB--CCCC"
  std::string firmware;  // bytes 23..28 as "12.34.5.6"
  std::string band_a;    // " 400-- 470 MГц"
  std::string band_b;
  // Whole MHz as reported; the upper limits are stored plus 1 by the caller.
  int band_a_low = 0, band_a_high = 0, band_b_low = 0, band_b_high = 0;
};
// `reply` must hold at least 50 bytes (missing bytes read as 0).
IdValues id_values(std::span<const uint8_t> reply);

// 100 × d1 + 10 × d2 + d3, the digits not range-tested.
int band_limit(uint8_t d1, uint8_t d2, uint8_t d3);
// " 400-- 470 MГц"
std::string band_text(int low, int high);

}  // namespace torven
