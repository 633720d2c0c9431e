// A read and a write of the DTMF area through the Qt serial adapter against radio-sim on a
// pseudo-terminal at 9600 baud, beside the bound: the line time of every byte plus the
// Frame_Pace sender delay of 15 ms before each frame.

#include <QCoreApplication>
#include <cstdio>
#include <vector>

#include "editors/dtmf/dtmf_form.h"
#include "editors/signalling/signalling_profile.h"
#include "exchange_timing.h"
#include "link/link_engine.h"
#include "link/qt/qt_platform.h"
#include "radio_sim_process.h"
#include "shared/tables.h"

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
  Load_Texts(state);
  DtmfForm form(state, {});
  form.Form_Load();
  QtPlatform platform;
  bench::CompletionView view;
  auto port = platform.make_port();
  auto t1 = platform.make_timer(), t2 = platform.make_timer(), t3 = platform.make_timer();
  LinkProfile profile = signalling_profile(kDtmfSig);
  LinkEngine* engine_ptr = nullptr;
  profile.decode = [&](ExchangeBase) { form.Show_Read_Blocks(engine_ptr->rx()); };
  LinkEngine engine(state, std::move(profile), *port, *t1, *t2, *t3, view, view);
  engine_ptr = &engine;

  auto timed = [&](const std::function<void()>& start) {
    return bench::time_exchange(engine, view, start);
  };

  // The handshake, the first request with its lead byte, then one request per block; every
  // reply but the last is acknowledged by one byte on its own.
  std::vector<int> read_frames{8, 5};
  for (int k = 1; k < kDtmfReadBlocks; ++k) read_frames.push_back(4);
  const double read_bound = bound_ms(read_frames, kDtmfReadBlocks, 50 + 69 * kDtmfReadBlocks);
  std::vector<int> write_frames{8};
  for (int n = 0; n < kDtmfWriteLines; ++n) write_frames.push_back(21);
  const double write_bound = bound_ms(write_frames, 0, 50 + kDtmfWriteLines);

  std::printf("%-12s %10s %10s %7s\n", "exchange", "ms", "bound ms", "ratio");
  for (int run = 0; run < 3; ++run) {
    const double r = timed([&] { engine.read_button(); });
    std::printf("%-12s %10.1f %10.1f %7.3f\n", "DTMF read", r, read_bound, r / read_bound);
    const Lines lines = form.Form_To_Image();
    const double w = timed([&] { engine.write_button(lines); });
    std::printf("%-12s %10.1f %10.1f %7.3f\n", "DTMF write", w, write_bound, w / write_bound);
  }
  return 0;
}
