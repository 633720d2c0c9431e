// A read and a write of the five-tone area through the Qt serial adapter against radio-sim,
// beside the bound.
#include "editors/five_tone/five_tone_form.h"
#include "editors/signalling/signalling_profile.h"
#include "frame_exchange_bench.h"
#include "shared/tables.h"

using namespace torven;

int main(int argc, char** argv) {
  ProgramState state;
  Load_Texts(state);
  five_tone::Kept kept;
  five_tone::FiveToneForm form(state, kept, {});
  form.Load_Defaults();
  return bench::run_frame_exchange_bench(
      argc, argv, state,
      {"five-tone", signalling::kFiveToneSig.read_blocks, signalling::kFiveToneSig.line_count,
       [&](LinkEngine*& engine) {
         LinkProfile p = signalling::signalling_profile(signalling::kFiveToneSig);
         p.decode = [&](ExchangeBase) { form.Show_Read_Blocks(engine->rx()); };
         return p;
       },
       nullptr,
       [&] {
         Lines lines;
         form.Form_To_Image(lines);
         return std::optional<Lines>(lines);
       }});
}
