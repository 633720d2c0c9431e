// A read and a write of the alignment area through the Qt serial adapter against radio-sim,
// beside the bound.
#include "editors/alignment/alignment_form.h"
#include "editors/alignment/alignment_profile.h"
#include "frame_exchange_bench.h"

using namespace torven;
using namespace torven::alignment;

int main(int argc, char** argv) {
  ProgramState state;
  AlignmentForm form(state, {});
  form.Load_Defaults();
  return bench::run_frame_exchange_bench(
      argc, argv, state,
      {"alignment", kAdjReadBlocks, kAdjWriteLines,
       [&](LinkEngine*& engine) {
         return make_alignment_profile(form, [&]() -> const RxTable& { return engine->rx(); });
       },
       nullptr,
       [&]() -> std::optional<Lines> {
         const AdjWrite lines = form.Write_Lines();
         if (lines.refusal) return std::nullopt;
         return lines.lines;
       }});
}
