// The link engine's receive path on arbitrary bytes at arbitrary moments of a read or a
// write. Input: a selector byte (bits 0..2 the window's profile, bit 6 answers, bit 7 a
// write), then chunks of [gap][length][bytes]. Without bit 6 each chunk comes its gap in
// 20 ms units after the one before, from the click on. With it the chunks are answers, as
// from a radio that keeps no line time: each write to the port is answered by the next
// chunk, its gap in ms after that write (0: at once). Invariant: the engine sends only
// handshakes, read requests, acks and write frames; every request or frame addresses a
// step of its window's plan, a write frame carries the line staged for it, a read sends no
// write frame; and the exchange ends once the line falls silent.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "editors/fm/fm_profile.h"
#include "editors/settings/settings_profile.h"
#include "editors/signalling/signalling_file.h"
#include "editors/signalling/signalling_profile.h"
#include "fake_serial_port.h"
#include "frame_decoder.h"
#include "fuzz_check.h"
#include "link/link_engine.h"
#include "recording_view.h"
#include "virtual_clock.h"

using namespace torven;
using test::SentFrame;

namespace {

LinkProfile pick_profile(int which) {
  switch (which % 5) {
    case 0:
      return signalling_profile(kFiveToneSig);
    case 1:
      return signalling_profile(kDtmfSig);
    case 2:
      return signalling_profile(kTwoToneSig);
    case 3:
      return make_settings_profile();
    default:
      return fm::make_fm_profile();
  }
}

// The plan the engine must keep to: the profile's own, on the profile's base.
Plan expected_plan(const LinkProfile& p, Direction dir) {
  const bool write = dir == Direction::Write;
  const int last = write ? p.write_last() : p.read_blocks();
  const ExchangeBase base{write ? p.write_base : p.read_base, 0};
  return p.plan ? p.plan(p, dir, last, base) : blocks_plan(p, dir, last, base);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const bool write = (data[0] & 0x80) != 0;
  const bool answers = (data[0] & 0x40) != 0;
  const Direction dir = write ? Direction::Write : Direction::Read;

  test::VirtualClock clock;
  test::FakePorts ports;
  test::FakeSerialPort port(ports);
  auto t1 = clock.make_timer(), t2 = clock.make_timer(), t3 = clock.make_timer();
  test::RecordingView view([&clock] { return clock.now_ms(); });
  ProgramState state;
  state.Com_Port = 3;
  LinkProfile profile = pick_profile(data[0] & 0x07);
  const Plan plan = expected_plan(profile, dir);
  LinkEngine engine(state, profile, port, *t1, *t2, *t3, view, view);

  struct Chunk {
    int64_t gap_us;
    std::vector<uint8_t> bytes;
  };
  std::deque<Chunk> chunks;
  for (size_t i = 1; i + 1 < size;) {
    const size_t len = std::min<size_t>(data[i + 1], size - i - 2);
    chunks.push_back({static_cast<int64_t>(data[i]) * (answers ? 1'000 : 20'000),
                      std::vector<uint8_t>(data + i + 2, data + i + 2 + len)});
    i += 2 + len;
  }
  // Chunks of the input at their moments, from the click on, or as answers to writes.
  int64_t at_us = 0;
  if (answers) {
    port.on_written = [&](std::span<const uint8_t>) {
      if (chunks.empty()) return;
      Chunk next = std::move(chunks.front());
      chunks.pop_front();
      at_us = clock.now_us() + next.gap_us;
      clock.at(at_us, [&port, bytes = std::move(next.bytes)] { port.deliver(bytes); });
    };
  } else {
    for (Chunk& chunk : chunks) {
      at_us += chunk.gap_us;
      clock.at(at_us, [&port, bytes = std::move(chunk.bytes)] { port.deliver(bytes); });
    }
  }

  Lines staged;
  if (write) {
    for (const Step& s : plan) {
      if (static_cast<std::size_t>(s.row) >= staged.size())
        staged.resize(static_cast<std::size_t>(s.row) + 1);
    }
    for (std::size_t n = 0; n < staged.size(); ++n)
      for (std::size_t b = 0; b < 16; ++b) staged[n][b] = static_cast<uint8_t>(n * 16 + b);
    if (!engine.write_button(staged)) return 0;
  } else {
    if (!engine.read_button()) return 0;
  }
  // Past the last chunk the line is silent: the engine must give up or finish.
  const bool ended = clock.run_until([&] { return !engine.busy() && clock.now_us() > at_us; },
                                     static_cast<double>(at_us) / 1000.0 + 600'000);
  FUZZ_CHECK(ended);

  // Some profiles send several lines to one address (the last one stays): a frame must
  // carry the line of one of the steps at its address.
  std::multimap<uint16_t, const Step*> steps;
  for (const Step& s : plan) steps.emplace(s.address, &s);
  for (const SentFrame& f : test::decode_sent(port.written)) {
    switch (f.kind) {
      case SentFrame::Kind::Handshake:
      case SentFrame::Kind::Ack:
        break;
      case SentFrame::Kind::Read:
        FUZZ_CHECK(!write);
        FUZZ_CHECK(steps.count(f.address) > 0);
        break;
      case SentFrame::Kind::Write: {
        FUZZ_CHECK(write);
        const auto [first, last] = steps.equal_range(f.address);
        FUZZ_CHECK(first != last);
        bool staged_here = false;
        for (auto it = first; it != last; ++it)
          staged_here |= f.data == staged.at(static_cast<std::size_t>(it->second->row));
        FUZZ_CHECK(staged_here);
        break;
      }
      case SentFrame::Kind::Unknown:
        FUZZ_CHECK(!"a byte outside every frame");
        break;
    }
  }
  return 0;
}
