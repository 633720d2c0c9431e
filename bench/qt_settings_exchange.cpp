// A read and a write of the settings area through the Qt serial adapter against radio-sim
// on a pseudo-terminal at 9600 baud, beside the bound: the line time of every byte plus the
// Byte_Pace sender delays (15 ms before each frame, 10 ms before each further byte), the
// line time of a frame's bytes overlapping those gaps but for its last byte.

#include <QCoreApplication>
#include <cstdio>
#include <string>
#include <vector>

#include "editors/settings/settings_form.h"
#include "editors/settings/settings_layout.h"
#include "editors/settings/settings_profile.h"
#include "exchange_timing.h"
#include "link/link_engine.h"
#include "link/qt_platform.h"
#include "radio_sim_process.h"
#include "shared/tables.h"

using namespace torven;

namespace {

constexpr double kByteMs = 10.0 / 9600 * 1000;

double bound_ms(const std::vector<int>& frames, int direct, int received) {
  double ms = (direct + received) * kByteMs;
  // A byte's line time runs inside the 10 ms gap after it; only the last one adds.
  for (int len : frames) ms += 15 + 10.0 * (len - 1) + kByteMs;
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
  Init_Tone_Tables(state);
  SettingsForm form(state, {});
  form.Load_Defaults();
  QtPlatform platform;
  bench::CompletionView view;
  auto port = platform.make_port();
  auto t1 = platform.make_timer(), t2 = platform.make_timer(), t3 = platform.make_timer();
  LinkProfile profile = make_settings_profile();
  LinkEngine* engine_ptr = nullptr;
  profile.decode = [&](ExchangeBase) { form.Show_Read_Blocks(engine_ptr->rx()); };
  LinkEngine engine(state, std::move(profile), *port, *t1, *t2, *t3, view, view);
  engine_ptr = &engine;

  auto timed = [&](const std::function<void()>& start) {
    return bench::time_exchange(engine, view, start);
  };

  const double read_bound = bound_ms({8, 5, 4, 4, 4, 4}, 5, 50 + 5 * 69);
  std::vector<int> write_frames{8};
  for (int n = 0; n < kWriteLines; ++n) write_frames.push_back(21);
  const double write_bound = bound_ms(write_frames, 0, 50 + kWriteLines);

  std::printf("%-16s %10s %10s %7s\n", "exchange", "ms", "bound ms", "ratio");
  for (int run = 0; run < 3; ++run) {
    const double r = timed([&] { engine.read_button(); });
    std::printf("%-16s %10.1f %10.1f %7.3f\n", "settings read", r, read_bound, r / read_bound);
    const WriteLines lines = form.Form_To_Image();
    const double w = timed([&] { engine.write_button(Lines(lines.begin(), lines.end())); });
    std::printf("%-16s %10.1f %10.1f %7.3f\n", "settings write", w, write_bound, w / write_bound);
  }
  return 0;
}
