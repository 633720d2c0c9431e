/*
 * Splits a byte stream into frames in one pass, trying the longer shapes at each position before
 * the lone ack and stepping over one unknown byte at a time, so decoding picks up again after
 * junk.
 */
#include "frame_decoder.h"

#include <algorithm>

#include "link/protocol.h"

namespace torven::test {

std::vector<SentFrame> decode_sent(std::span<const uint8_t> b) {
  std::vector<SentFrame> out;
  std::size_t i = 0;
  // Tested before any look past b[i], which keeps those reads inside the span.
  auto has = [&](std::size_t n) { return i + n <= b.size(); };
  while (i < b.size()) {
    if (has(Handshake_Frame.size()) &&
        std::equal(Handshake_Frame.begin(), Handshake_Frame.end(), b.begin() + i)) {
      out.push_back({SentFrame::Kind::Handshake});
      i += Handshake_Frame.size();
    } else if (b[i] == Ack_Byte && has(kWriteFrameLen) && b[i + 1] == kWriteCommand) {
      SentFrame f{SentFrame::Kind::Write, make_address(b[i + 2], b[i + 3])};
      // The byte at i + 4, between address and data, is skipped unchecked.
      std::copy_n(b.begin() + static_cast<std::ptrdiff_t>(i + 5), 16, f.data.begin());
      out.push_back(f);
      i += kWriteFrameLen;
    } else if (b[i] == Ack_Byte && has(5) && b[i + 1] == kReadCommand) {
      out.push_back({SentFrame::Kind::Read, make_address(b[i + 2], b[i + 3])});
      i += 5;
    } else if (b[i] == kReadCommand && has(4)) {
      out.push_back({SentFrame::Kind::Read, make_address(b[i + 1], b[i + 2])});
      i += 4;
    } else if (b[i] == Ack_Byte) {
      // A cut-off frame also ends up here: an ack, a read command and one address byte at the end
      // give an Ack, then an Unknown for the command.
      out.push_back({SentFrame::Kind::Ack});
      i += 1;
    } else {
      out.push_back({SentFrame::Kind::Unknown});
      i += 1;
    }
  }
  return out;
}

std::vector<SentFrame> sent_of(std::span<const uint8_t> bytes, SentFrame::Kind kind) {
  std::vector<SentFrame> out;
  for (const SentFrame& f : decode_sent(bytes)) {
    if (f.kind == kind) out.push_back(f);
  }
  return out;
}

}  // namespace torven::test
