// Virtual-time duration of a read and a write of 200 channels against the simulated radio
// at 9600 baud, beside the bound: the line time of every byte plus 15 ms before each frame.
#include <cstdio>
#include <vector>

#include "editors/channels/channel_profile.h"
#include "link/link_engine.h"
#include "recording_view.h"
#include "shared/tables.h"
#include "sim_platform.h"

using namespace torven;
using namespace torven::channels;

// Drives one 200-channel read and then one write through a link engine on the simulated platform,
// and prints each virtual duration beside its computed bound. The frame lists hold what the engine
// sends: with 51 block pairs a read has 102 requests, so the 8-byte handshake, one 5-byte request
// and 101 of 4 bytes, 103 frames and 1545 ms of delays alone. The engine is built from a profile
// whose hooks need that same engine, so they go through a pointer that is set only after
// construction; no hook may run before then. Both exchanges share one engine and one table, and
// the count is captured before each start.
int main() {
  constexpr double kByteMs = test::SimPlatform::kByteTimeNs / 1e6;
  auto bound_ms = [&](const std::vector<int>& frames, int direct, int received) {
    double ms = (direct + received) * kByteMs;
    for (int len : frames) ms += len * kByteMs + 15;
    return ms;
  };
  ProgramState state;
  Init_Tone_Tables(state);
  state.Com_Port = 3;
  test::SimPlatform platform;
  test::RecordingView view;
  ChannelTable table(201);
  ChannelExchange exchange(state, table);
  auto port = platform.make_port();
  auto t1 = platform.make_timer(), t2 = platform.make_timer(), t3 = platform.make_timer();
  LinkEngine* engine_ptr = nullptr;
  LinkEngine engine(state,
                    exchange.profile([&]() -> const RxTable& { return engine_ptr->rx(); },
                                     [&]() -> const RxTable& { return engine_ptr->rx2(); }),
                    *port, *t1, *t2, *t3, view, view);
  engine_ptr = &engine;
  auto timed = [&](auto start) {
    const double t0 = platform.clock().now_ms();
    exchange.capture_count();
    start();
    platform.clock().run_until([&] { return !engine.busy(); }, 1e7);
    return platform.clock().now_ms() - t0;
  };
  const int blocks = chann_block_pairs(200);
  std::vector<int> read_frames{8, 5};
  for (int k = 1; k < 2 * blocks; ++k) read_frames.push_back(4);
  std::vector<int> write_frames{8};
  for (int n = 0; n < 400; ++n) write_frames.push_back(21);
  const double rb = bound_ms(read_frames, 2 * blocks, 50 + 69 * 2 * blocks);
  const double wb = bound_ms(write_frames, 0, 50 + 400);
  const double r = timed([&] { engine.read_button(); });
  const double w = timed([&] { engine.write_button({}); });
  std::printf("%-20s %10s %10s %7s   (virtual time)\n", "exchange", "ms", "bound ms", "ratio");
  std::printf("%-20s %10.1f %10.1f %7.3f\n", "200 channels read", r, rb, r / rb);
  std::printf("%-20s %10.1f %10.1f %7.3f\n", "200 channels write", w, wb, w / wb);
  return 0;
}
