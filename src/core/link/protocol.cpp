/*
 * Builds the frames sent to the radio and interprets its identification reply. Block and line
 * numbers become 16-bit addresses, which the frame builders split again into high and low bytes. A
 * reply is first checked for acceptance, then cut by fixed offsets into display texts and band
 * limits. The functions share no state.
 */
#include "link/protocol.h"

#include <algorithm>

#include "shared/radio_text.h"

namespace torven {

uint16_t read_block_address(int k, uint8_t hi_base, uint8_t lo_base) {
  // A negative k counts as block 0. On zero bases k = 5 gives high 1 and low 320 - 256 = 64, so
  // 0x0140; with lo_base 0xC0 the low byte wraps to 0 and the address is 0x0100.
  const unsigned u = static_cast<unsigned>(std::max(k, 0));
  return make_address(static_cast<uint8_t>(u / 4 + hi_base),
                      static_cast<uint8_t>(64 * u - 256 * (u / 4) + lo_base));
}

uint16_t write_line_address(int k, uint8_t hi_base, uint8_t lo_base) {
  // Sixteen lines fill one high-byte step: k = 18 on zero bases gives 0x0120.
  const unsigned u = static_cast<unsigned>(std::max(k, 0));
  return make_address(static_cast<uint8_t>(u / 16 + hi_base),
                      static_cast<uint8_t>(16 * u - 256 * (u / 16) + lo_base));
}

uint16_t based_address(uint16_t address, uint8_t hi_base, uint8_t lo_base) {
  return make_address(static_cast<uint8_t>(high_byte(address) + hi_base),
                      static_cast<uint8_t>(low_byte(address) + lo_base));
}

std::array<uint8_t, 4> read_request(uint16_t address) {
  return {kReadCommand, high_byte(address), low_byte(address), kReadLength};
}

std::array<uint8_t, 5> first_read_request(uint16_t address) {
  return {Ack_Byte, kReadCommand, high_byte(address), low_byte(address), kReadLength};
}

std::array<uint8_t, kWriteFrameLen> write_frame(uint16_t address, const Line& data) {
  std::array<uint8_t, kWriteFrameLen> frame{Ack_Byte, kWriteCommand, high_byte(address),
                                            low_byte(address), kWriteLength};
  std::copy(data.begin(), data.end(), frame.begin() + 5);
  return frame;
}

bool id_accepted(std::span<const uint8_t> reply, std::span<const uint8_t, 4> maker_code) {
  // The length test must come first, because the checks below index up to byte 49.
  if (reply.size() < kIdReplyLen) return false;
  for (std::size_t i = 0; i < 4; ++i) {
    if (reply[13 + i] != maker_code[i]) return false;
  }
  return reply[49] == kIdEndByte;
}

int band_limit(uint8_t d1, uint8_t d2, uint8_t d3) {
  // The bytes are digit values, not ASCII characters: 4, 7, 0 gives 470.
  return 100 * d1 + 10 * d2 + d3;
}

std::string band_text(int low, int high) {
  // A number that is not negative is written with one leading blank.
  auto number = [](int n) { return (n < 0 ? "" : " ") + std::to_string(n); };
  return number(low) + "--" + number(high) + " MГц";
}

IdValues id_values(std::span<const uint8_t> reply) {
  // Copying into a zeroed 50-byte array keeps every fixed offset below in bounds when the reply is
  // short.
  std::array<uint8_t, kIdReplyLen> r{};
  std::copy_n(reply.begin(), std::min(reply.size(), r.size()), r.begin());
  auto text = [&r](std::size_t first, std::size_t count) {
    return radio_text(std::span<const uint8_t>(r).subspan(first, count));
  };
  IdValues v;
  v.model = text(17, 6);
  v.serial = text(33, 6) + "--" + text(39, 6) + "--" + text(45, 4);
  v.firmware = text(23, 2) + "." + text(25, 2) + "." + text(27, 1) + "." + text(28, 1);
  v.band_a_low = band_limit(r[1], r[2], r[3]);
  v.band_a_high = band_limit(r[4], r[5], r[6]);
  v.band_b_low = band_limit(r[7], r[8], r[9]);
  v.band_b_high = band_limit(r[10], r[11], r[12]);
  v.band_a = band_text(v.band_a_low, v.band_a_high);
  v.band_b = band_text(v.band_b_low, v.band_b_high);
  return v;
}

}  // namespace torven
