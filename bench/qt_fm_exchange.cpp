// A read and a write of the FM presets and the band block through the Qt serial adapter
// against radio-sim on a pseudo-terminal at 9600 baud, beside the bound: the line time of
// every byte plus the Frame_Pace sender delay of 15 ms before each frame.

#include <QCoreApplication>
#include <cstdio>
#include <string>
#include <vector>

#include "editors/fm/fm_editor.h"
#include "editors/fm/fm_exchange.h"
#include "editors/fm/fm_profile.h"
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
  fm::FmEditor editor;
  editor.load(state);
  QtPlatform platform;
  bench::CompletionView view;
  auto port = platform.make_port();
  auto t1 = platform.make_timer(), t2 = platform.make_timer(), t3 = platform.make_timer();
  LinkProfile profile = fm::make_fm_profile();
  LinkEngine* engine_ptr = nullptr;
  profile.decode = [&](ExchangeBase) { editor.Show_Read_Blocks(engine_ptr->rx()); };
  LinkEngine engine(state, std::move(profile), *port, *t1, *t2, *t3, view, view);
  engine_ptr = &engine;

  auto timed = [&](const std::function<void()>& start) {
    return bench::time_exchange(engine, view, start);
  };

  // Handshake, the first request behind its ack, then four requests; every reply acked.
  std::vector<int> read_frames{8, 5};
  for (int k = 1; k < fm::kReadBlocks; ++k) read_frames.push_back(4);
  const double read_bound = bound_ms(read_frames, fm::kReadBlocks, 50 + 69 * fm::kReadBlocks);
  std::vector<int> write_frames{8};
  for (int n = 0; n < fm::kWriteLines; ++n) write_frames.push_back(21);
  const double write_bound = bound_ms(write_frames, 0, 50 + fm::kWriteLines);

  std::printf("%-20s %10s %10s %7s\n", "exchange", "ms", "bound ms", "ratio");
  for (int run = 0; run < 3; ++run) {
    const double r = timed([&] { engine.read_button(); });
    std::printf("%-20s %10.1f %10.1f %7.3f\n", "FM read", r, read_bound, r / read_bound);
    const double w = timed([&] { engine.write_button(editor.encode_all()); });
    std::printf("%-20s %10.1f %10.1f %7.3f\n", "FM write", w, write_bound, w / write_bound);
  }
  return view.last_box.empty() ? 1 : 0;
}
