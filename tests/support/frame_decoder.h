// What the program sent, as frames: the handshake, read requests (with or without the ack
// in front) and write frames; a lone ack acknowledges a read reply. Tests check addresses
// and data against it instead of parsing bytes themselves.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "link/link_profile.h"

namespace torven::test {

struct SentFrame {
  enum class Kind { Handshake, Read, Write, Ack, Unknown } kind = Kind::Unknown;
  uint16_t address = 0;  // Read, Write
  Line data{};           // Write
};

std::vector<SentFrame> decode_sent(std::span<const uint8_t> bytes);
// The frames of one kind only.
std::vector<SentFrame> sent_of(std::span<const uint8_t> bytes, SentFrame::Kind kind);

}  // namespace torven::test
