// A read and a write of the DTMF area through the Qt serial adapter against radio-sim,
// beside the bound.
#include "editors/dtmf/dtmf_form.h"
#include "editors/signalling/signalling_profile.h"
#include "frame_exchange_bench.h"
#include "shared/tables.h"

using namespace torven;
using namespace torven::dtmf;

int main(int argc, char** argv) {
  ProgramState state;
  Load_Texts(state);
  DtmfForm form(state, {});
  form.Form_Load();
  return bench::run_frame_exchange_bench(
      argc, argv, state,
      {"DTMF", signalling::kDtmfSig.read_blocks, signalling::kDtmfSig.line_count,
       [&](LinkEngine*& engine) {
         LinkProfile p = signalling::signalling_profile(signalling::kDtmfSig);
         p.decode = [&](ExchangeBase) { form.Show_Read_Blocks(engine->rx()); };
         return p;
       },
       nullptr, [&] { return std::optional<Lines>(form.Form_To_Image()); }});
}
