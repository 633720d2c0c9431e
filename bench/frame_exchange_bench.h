// One editor's read and write through the Qt serial adapter against radio-sim on a
// pseudo-terminal, three times each against each peer, beside the bound: paced at 9600
// baud, the line time of every byte plus the sender delays the engine prescribes (Frame_Pace:
// 15 ms before each frame); instant, those delays alone. Each benchmark gives only its
// profile, its counts, what its write sends and, under another pace, its bounds.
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

// The bounds of an exchange against the paced (false) and the instant (true) peer; empty:
// those of a Frame_Pace exchange of the case's counts.
struct ExchangeBounds {
  std::function<double(bool instant)> read, write;
};

// The bound of a frame-pace exchange: the handshake, the first request with its lead byte,
// then 4-byte requests, each reply (and every byte received) on the line, one ack per reply;
// against an instant peer no byte takes line time and 15 ms per frame step is all.
inline double frame_read_bound_ms(int requests, bool instant) {
  const double byte_ms = instant ? 0 : 10.0 / 9600 * 1000;
  double ms = (requests + 50 + 69 * requests) * byte_ms;  // acks and what comes back
  ms += 8 * byte_ms + 15 + 5 * byte_ms + 15;
  ms += (requests - 1) * (4 * byte_ms + 15);
  return ms;
}
inline double frame_write_bound_ms(int frames, bool instant) {
  const double byte_ms = instant ? 0 : 10.0 / 9600 * 1000;
  return (50 + frames) * byte_ms + 8 * byte_ms + 15 + frames * (21 * byte_ms + 15);
}

// The peers every exchange benchmark runs against, as radio-sim's --speed.
inline const char* const kPeers[] = {"paced", "instant"};

inline int run_frame_exchange_bench(int argc, char** argv, ProgramState& state,
                                    const FrameExchangeCase& c, const ExchangeBounds& bounds = {}) {
  QCoreApplication app(argc, argv);
  state.Com_Port = 3;
  QtPlatform platform;
  CompletionView view;
  auto port = platform.make_port();
  auto t1 = platform.make_timer(), t2 = platform.make_timer(), t3 = platform.make_timer();
  LinkEngine* engine_ptr = nullptr;
  LinkEngine engine(state, c.profile(engine_ptr), *port, *t1, *t2, *t3, view, view);
  engine_ptr = &engine;

  const std::string read = c.name + " read", write = c.name + " write";
  std::printf("%-22s %-8s %10s %10s %7s %9s\n", "exchange", "peer", "ms", "bound ms", "ratio",
              "ms/step");
  for (const char* peer : kPeers) {
    const bool instant = std::string(peer) == "instant";
    test::RadioSimProcess sim;
    if (!sim.start({"--speed", peer}, 3, false)) {
      std::fprintf(stderr, "radio-sim did not start\n");
      return 1;
    }
    sim.export_port_dir();
    const double read_bound =
        bounds.read ? bounds.read(instant) : frame_read_bound_ms(c.read_requests, instant);
    const double write_bound =
        bounds.write ? bounds.write(instant) : frame_write_bound_ms(c.write_frames, instant);
    for (int run = 0; run < 3; ++run) {
      if (c.before_button) c.before_button();
      const double r = time_exchange(engine, view, [&] { engine.read_button(); });
      std::printf("%-22s %-8s %10.1f %10.1f %7.3f %9.2f\n", read.c_str(), peer, r, read_bound,
                  r / read_bound, r / (1 + c.read_requests));
      if (c.before_button) c.before_button();
      const std::optional<Lines> lines = c.write_lines();
      if (!lines) {
        std::fprintf(stderr, "the read left nothing to write\n");
        return 1;
      }
      if (!view.completed()) return 1;
      const double w = time_exchange(engine, view, [&] { engine.write_button(*lines); });
      std::printf("%-22s %-8s %10.1f %10.1f %7.3f %9.2f\n", write.c_str(), peer, w, write_bound,
                  w / write_bound, w / (1 + c.write_frames));
      if (!view.completed()) return 1;
    }
  }
  return 0;
}

}  // namespace torven::bench
