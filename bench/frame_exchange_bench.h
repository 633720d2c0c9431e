// One editor's read and write through the Qt serial adapter against radio-sim on a
// pseudo-terminal at 9600 baud, three times each, beside the bound: the line time of every
// byte plus the Frame_Pace sender delay of 15 ms before each frame. Each benchmark gives
// only its profile, its counts and what its write sends.
#pragma once

#include <QCoreApplication>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "exchange_timing.h"
#include "link/link_engine.h"
#include "link/qt_platform.h"
#include "radio_sim_process.h"

namespace torven::bench {

struct FrameExchangeCase {
  std::string name;   // "DTMF"
  int read_requests;  // read requests after the handshake (blocks, or blocks and name blocks)
  int write_frames;   // write frames after the handshake
  // The profile; `engine` is set before any of its hooks can run.
  std::function<LinkProfile(LinkEngine*& engine)> profile;
  // Before each read and each write (a count taken at the button, say).
  std::function<void()> before_button;
  // What a write sends; nullopt: the window would refuse it.
  std::function<std::optional<Lines>()> write_lines;
};

// The bound of a frame-pace exchange: the handshake, the first request with its lead byte,
// then 4-byte requests, each reply (and every byte received) on the line, one ack per reply.
inline double frame_read_bound_ms(int requests) {
  constexpr double kByteMs = 10.0 / 9600 * 1000;
  double ms = (requests + 50 + 69 * requests) * kByteMs;  // acks and what comes back
  ms += 8 * kByteMs + 15 + 5 * kByteMs + 15;
  ms += (requests - 1) * (4 * kByteMs + 15);
  return ms;
}
inline double frame_write_bound_ms(int frames) {
  constexpr double kByteMs = 10.0 / 9600 * 1000;
  return (50 + frames) * kByteMs + 8 * kByteMs + 15 + frames * (21 * kByteMs + 15);
}

inline int run_frame_exchange_bench(int argc, char** argv, ProgramState& state,
                                    const FrameExchangeCase& c) {
  QCoreApplication app(argc, argv);
  test::RadioSimProcess sim;
  if (!sim.start({}, 3, false)) {
    std::fprintf(stderr, "radio-sim did not start\n");
    return 1;
  }
  sim.export_port_dir();
  state.Com_Port = 3;
  QtPlatform platform;
  CompletionView view;
  auto port = platform.make_port();
  auto t1 = platform.make_timer(), t2 = platform.make_timer(), t3 = platform.make_timer();
  LinkEngine* engine_ptr = nullptr;
  LinkEngine engine(state, c.profile(engine_ptr), *port, *t1, *t2, *t3, view, view);
  engine_ptr = &engine;

  const double read_bound = frame_read_bound_ms(c.read_requests);
  const double write_bound = frame_write_bound_ms(c.write_frames);
  const std::string read = c.name + " read", write = c.name + " write";
  std::printf("%-22s %10s %10s %7s\n", "exchange", "ms", "bound ms", "ratio");
  for (int run = 0; run < 3; ++run) {
    if (c.before_button) c.before_button();
    const double r = time_exchange(engine, view, [&] { engine.read_button(); });
    std::printf("%-22s %10.1f %10.1f %7.3f\n", read.c_str(), r, read_bound, r / read_bound);
    if (c.before_button) c.before_button();
    const std::optional<Lines> lines = c.write_lines();
    if (!lines) {
      std::fprintf(stderr, "the read left nothing to write\n");
      return 1;
    }
    const double w = time_exchange(engine, view, [&] { engine.write_button(*lines); });
    std::printf("%-22s %10.1f %10.1f %7.3f\n", write.c_str(), w, write_bound, w / write_bound);
  }
  return view.last_box.empty() ? 1 : 0;
}

}  // namespace torven::bench
