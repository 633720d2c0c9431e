// A read and a write of the two-tone area through the Qt serial adapter against radio-sim,
// beside the bound.
#include "editors/signalling/signalling_profile.h"
#include "editors/two_tone/two_tone_form.h"
#include "frame_exchange_bench.h"
#include "shared/tables.h"

using namespace torven;
using namespace torven::two_tone;

int main(int argc, char** argv) {
  ProgramState state;
  Load_Texts(state);
  Init_Tone_Tables(state);
  TwoToneForm form(state, {});
  form.Load_Defaults();
  return bench::run_frame_exchange_bench(
      argc, argv, state,
      {"two-tone", signalling::kTwoToneSig.read_blocks, signalling::kTwoToneSig.line_count,
       [&](LinkEngine*& engine) {
         LinkProfile p = signalling::signalling_profile(signalling::kTwoToneSig);
         p.decode = [&](ExchangeBase) { form.Show_Read_Blocks(engine->rx()); };
         return p;
       },
       nullptr, [&] { return std::optional<Lines>(form.Form_To_Image()); }});
}
