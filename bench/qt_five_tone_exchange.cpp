// A read and a write of the five-tone area through the Qt serial adapter against radio-sim
// on a pseudo-terminal at 9600 baud, beside the bound: the line time of every byte plus the
// Frame_Pace sender delay of 15 ms before each frame. The read fetches 20 blocks from
// 0x2400, the write sends 144 lines from 0x2000.

#include <QCoreApplication>
#include <cstdio>
#include <functional>
#include <vector>

#include "editors/five_tone/five_tone_area.h"
#include "editors/five_tone/five_tone_form.h"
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
  five::Kept kept;
  five::FiveToneForm form(state, kept, {});
  form.Load_Defaults();
  QtPlatform platform;
  bench::CompletionView view;
  auto port = platform.make_port();
  auto t1 = platform.make_timer(), t2 = platform.make_timer(), t3 = platform.make_timer();
  LinkProfile profile = signalling_profile(kFiveToneSig);
  LinkEngine* engine_ptr = nullptr;
  profile.decode = [&](ExchangeBase) { form.Show_Read_Blocks(engine_ptr->rx()); };
  LinkEngine engine(state, std::move(profile), *port, *t1, *t2, *t3, view, view);
  engine_ptr = &engine;

  auto timed = [&](const std::function<void()>& start) {
    return bench::time_exchange(engine, view, start);
  };

  std::vector<int> read_frames{8, 5};
  for (int k = 1; k < five::kReadBlocks; ++k) read_frames.push_back(4);
  const double read_bound = bound_ms(read_frames, five::kReadBlocks, 50 + 69 * five::kReadBlocks);
  std::vector<int> write_frames{8};
  for (int n = 0; n < five::kWriteLines; ++n) write_frames.push_back(21);
  const double write_bound = bound_ms(write_frames, 0, 50 + five::kWriteLines);

  std::printf("%-18s %10s %10s %7s\n", "exchange", "ms", "bound ms", "ratio");
  for (int run = 0; run < 3; ++run) {
    const double r = timed([&] { engine.read_button(); });
    std::printf("%-18s %10.1f %10.1f %7.3f\n", "five-tone read", r, read_bound, r / read_bound);
    Lines lines;
    form.Form_To_Image(lines);
    const double w = timed([&] { engine.write_button(lines); });
    std::printf("%-18s %10.1f %10.1f %7.3f\n", "five-tone write", w, write_bound, w / write_bound);
  }
  return 0;
}
