// The two values the program and the radio must agree on (also in docs/protocol.md).
#pragma once

#include <array>
#include <cstdint>

namespace torven {

// Programming-mode entry sequence, the first frame of every attempt.
inline constexpr std::array<uint8_t, 8> Handshake_Frame{0x02, 0x54, 0x52, 0x56,
                                                        0x50, 0x47, 0x4D, 0x03};
// Bytes 13..16 of every identification reply the program accepts ("TRVN").
inline constexpr std::array<uint8_t, 4> kMakerCode{0x54, 0x52, 0x56, 0x4E};

inline constexpr uint8_t Ack_Byte = 0x06;

}  // namespace torven
