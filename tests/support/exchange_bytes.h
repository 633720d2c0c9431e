// How many bytes each side puts on the line in an exchange, counted from the protocol's
// frame sizes, for tests that pull the cable at a chosen byte.
#pragma once

#include <tuple>

#include "link/protocol.h"
#include "shared/protocol_constants.h"

namespace torven::test {

struct LineBytes {
  int host = 0;   // what the program sends
  int radio = 0;  // what the radio sends
};

// The handshake and the identification.
constexpr LineBytes identification_bytes() {
  return {static_cast<int>(Handshake_Frame.size()), static_cast<int>(kIdReplyLen)};
}

// Identification, then `blocks` read requests (the first with an acknowledgement in
// front), each reply acknowledged.
constexpr LineBytes read_bytes(int blocks) {
  const LineBytes id = identification_bytes();
  constexpr int kRequest = static_cast<int>(std::tuple_size_v<decltype(read_request(0))>);
  constexpr int kAck = 1;
  return {id.host + kAck + (kRequest + kAck) * blocks,
          id.radio + static_cast<int>(kReadReplyLen) * blocks};
}

// Identification, then `lines` write frames, each acknowledged.
constexpr LineBytes write_bytes(int lines) {
  const LineBytes id = identification_bytes();
  return {id.host + static_cast<int>(kWriteFrameLen) * lines, id.radio + lines};
}

}  // namespace torven::test
