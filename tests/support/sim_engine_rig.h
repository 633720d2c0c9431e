// One window's link engine on a SimPlatform (port, three timers, recorded view) and the
// test profiles the engine tests and the exchange benchmark share.
#pragma once

#include <memory>

#include "link/link_engine.h"
#include "link/link_profile.h"
#include "recording_view.h"
#include "shared/program_state.h"
#include "sim_platform.h"

namespace torven::test {

struct SimEngineRig {
  SimEngineRig(SimPlatform& platform, LinkProfile profile)
      : sim(platform),
        view([&platform] { return platform.clock().now_ms(); }),
        port(platform.make_port()),
        timer1(platform.make_timer()),
        timer2(platform.make_timer()),
        timer3(platform.make_timer()),
        engine(state, std::move(profile), *port, *timer1, *timer2, *timer3, view, view) {
    state.Com_Port = static_cast<int16_t>(platform.radio_port);
  }

  // Runs virtual time until the exchange is no longer busy (or `max_ms` passed).
  bool run_until_idle(double max_ms = 120'000) {
    return sim.clock().run_until([this] { return !engine.busy(); }, max_ms);
  }

  SimPlatform& sim;
  ProgramState state;
  RecordingView view;
  std::unique_ptr<SerialPort> port;
  std::unique_ptr<Timer> timer1, timer2, timer3;
  LinkEngine engine;
};

// A read of `blocks` 64-byte blocks from `base`, whole frames per tick.
inline LinkProfile frame_read_profile(uint8_t base, int blocks) {
  LinkProfile p;
  p.pace = Pace::Frame_Pace;
  p.retry_pause_ms = 3000;
  p.read_base = base;
  p.read_blocks = [blocks] { return blocks; };
  return p;
}

// A write from `base` of the lines `last` gives, ended as `end` reads it.
inline LinkProfile write_profile(Pace pace, int retry_pause_ms, uint8_t base, int last,
                                 WriteEnd end) {
  LinkProfile p;
  p.pace = pace;
  p.retry_pause_ms = retry_pause_ms;
  p.write_base = base;
  p.write_last = [last] { return last; };
  p.write_end = end;
  return p;
}

// A write of lines 0..`last` (last-index end test) from `base`, byte by byte.
inline LinkProfile byte_write_profile(uint8_t base, int last) {
  return write_profile(Pace::Byte_Pace, 5000, base, last, WriteEnd::LastIndex);
}

// A write of `count` lines (count end test) from `base`, whole frames per tick.
inline LinkProfile frame_write_profile(uint8_t base, int count) {
  return write_profile(Pace::Frame_Pace, 3000, base, count, WriteEnd::Count);
}

// `count` distinct lines to write.
inline Lines test_lines(int count, uint8_t seed = 0x30) {
  Lines lines(static_cast<std::size_t>(count));
  for (std::size_t n = 0; n < lines.size(); ++n)
    for (std::size_t i = 0; i < 16; ++i) lines[n][i] = static_cast<uint8_t>(seed + n * 16 + i);
  return lines;
}

}  // namespace torven::test
