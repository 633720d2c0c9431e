// A read and a write of the settings area through the Qt serial adapter against radio-sim,
// beside the bound of its Byte_Pace: the sender delays (15 ms before each frame, 10 ms before
// each further byte), and against the paced peer the line time of every byte besides, that
// of a frame's bytes overlapping those gaps but for its last byte.
#include <vector>

#include "editors/settings/settings_codec.h"
#include "editors/settings/settings_form.h"
#include "editors/settings/settings_profile.h"
#include "frame_exchange_bench.h"
#include "shared/tables.h"

using namespace torven;
using namespace torven::settings;

namespace {

double byte_pace_bound_ms(const std::vector<int>& frames, int direct, int received, bool instant) {
  const double byte_ms = instant ? 0 : 10.0 / 9600 * 1000;
  double ms = (direct + received) * byte_ms;
  // A byte's line time runs inside the 10 ms gap after it; only the last one adds.
  for (int len : frames) ms += 15 + 10.0 * (len - 1) + byte_ms;
  return ms;
}

}  // namespace

int main(int argc, char** argv) {
  ProgramState state;
  Init_Tone_Tables(state);
  SettingsForm form(state, {});
  form.Load_Defaults();
  constexpr int kBlocks = 5;
  std::vector<int> write_frames{8};
  for (int n = 0; n < kWriteLines; ++n) write_frames.push_back(21);
  const bench::ExchangeBounds bounds{
      [](bool instant) {
        return byte_pace_bound_ms({8, 5, 4, 4, 4, 4}, kBlocks, 50 + kBlocks * 69, instant);
      },
      [&](bool instant) { return byte_pace_bound_ms(write_frames, 0, 50 + kWriteLines, instant); }};
  return bench::run_frame_exchange_bench(
      argc, argv, state,
      {"settings", kBlocks, kWriteLines,
       [&](LinkEngine*& engine) {
         LinkProfile p = make_settings_profile();
         p.decode = [&](ExchangeBase) { form.Show_Read_Blocks(engine->rx()); };
         return p;
       },
       nullptr,
       [&] {
         const WriteLines lines = form.Form_To_Image();
         return std::optional<Lines>(Lines(lines.begin(), lines.end()));
       }},
      bounds);
}
