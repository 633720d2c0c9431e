// A read and a write of the FM area through the Qt serial adapter against radio-sim, beside
// the bound.
#include "editors/fm/fm_form.h"
#include "editors/fm/fm_profile.h"
#include "frame_exchange_bench.h"

using namespace torven;

int main(int argc, char** argv) {
  ProgramState state;
  fm::FmForm editor{FormSink{}};
  editor.load(state);
  return bench::run_frame_exchange_bench(
      argc, argv, state,
      {"FM", fm::kReadBlocks, fm::kWriteLines,
       [&](LinkEngine*& engine) {
         LinkProfile p = fm::make_fm_profile();
         p.decode = [&](ExchangeBase) { editor.Show_Read_Blocks(engine->rx()); };
         return p;
       },
       nullptr, [&] { return std::optional<Lines>(editor.encode_all()); }});
}
