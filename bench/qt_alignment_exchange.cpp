// A read and a write of the alignment area through the Qt serial adapter against radio-sim
// on a pseudo-terminal at 9600 baud, beside the bound: the line time of every byte plus the
// Frame_Pace sender delay of 15 ms before each frame.

#include <QCoreApplication>
#include <cstdio>
#include <string>
#include <vector>

#include "editors/alignment/alignment_exchange.h"
#include "editors/alignment/alignment_form.h"
#include "editors/alignment/alignment_profile.h"
#include "exchange_timing.h"
#include "link/link_engine.h"
#include "link/qt/qt_platform.h"
#include "radio_sim_process.h"

using namespace torven;

namespace {

constexpr double kByteMs = 10.0 / 9600 * 1000;

double bound_ms(const std::vector<int>& frames, int direct, int received) {
  double ms = (direct + received) * kByteMs;
  for (int len : frames) ms += len * kByteMs + 15;
  return ms;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  test::RadioSimProcess sim;
  if (!sim.start({}, 3, false)) {
    std::fprintf(stderr, "radio-sim did not start\n");
    return 1;
  }
  sim.export_port_dir();

  ProgramState state;
  state.Com_Port = 3;
  AdjForm form(state);
  form.Load_Defaults();
  QtPlatform platform;
  bench::CompletionView view;
  auto port = platform.make_port();
  auto t1 = platform.make_timer(), t2 = platform.make_timer(), t3 = platform.make_timer();
  LinkEngine* engine_ptr = nullptr;
  LinkEngine engine(state,
                    make_adj_profile(form, [&]() -> const RxTable& { return engine_ptr->rx(); }),
                    *port, *t1, *t2, *t3, view, view);
  engine_ptr = &engine;

  auto timed = [&](const std::function<void()>& start) {
    return bench::time_exchange(engine, view, start);
  };

  std::vector<int> read_frames{8, 5};
  for (int k = 1; k < kAdjReadBlocks; ++k) read_frames.push_back(4);
  const double read_bound = bound_ms(read_frames, kAdjReadBlocks, 50 + 69 * kAdjReadBlocks);
  std::vector<int> write_frames{8};
  for (int n = 0; n < kAdjWriteLines; ++n) write_frames.push_back(21);
  const double write_bound = bound_ms(write_frames, 0, 50 + kAdjWriteLines);

  std::printf("%-18s %10s %10s %7s\n", "exchange", "ms", "bound ms", "ratio");
  for (int run = 0; run < 3; ++run) {
    const double r = timed([&] { engine.read_button(); });
    std::printf("%-18s %10.1f %10.1f %7.3f\n", "alignment read", r, read_bound, r / read_bound);
    const AdjWrite lines = form.Write_Lines();
    if (lines.refusal) {
      std::fprintf(stderr, "the read left nothing to write\n");
      return 1;
    }
    const double w = timed([&] { engine.write_button(lines.lines); });
    std::printf("%-18s %10.1f %10.1f %7.3f\n", "alignment write", w, write_bound, w / write_bound);
  }
  return 0;
}
