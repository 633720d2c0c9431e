// A read reply as the radio sends it, laid into a receive-table row as a read stores it:
// 'W', 0, the echoed address (high, low), the length, then the block's 64 data bytes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "link/protocol.h"
#include "shared/program_state.h"

namespace torven::fuzz {

inline constexpr uint8_t kReplyCommand = 0x57;  // 'W'

// `byte_at(i)`: data byte i (0..63) of the block at `address`.
template <class ByteAt>
void lay_read_reply(RxTable::value_type& row, uint16_t address, ByteAt byte_at) {
  row[0] = kReplyCommand;
  row[1] = 0x00;
  row[kReplyAddrHigh] = high_byte(address);
  row[kReplyAddrLow] = low_byte(address);
  row[4] = kReadLength;
  for (std::size_t i = 0; i < kReadLength; ++i)
    row[kReplyData + i] = static_cast<int16_t>(byte_at(i));
}

}  // namespace torven::fuzz
