// A 200-channel read and write through the Qt serial adapter against radio-sim, beside the
// bound.
#include "editors/channels/channel_profile.h"
#include "frame_exchange_bench.h"
#include "shared/tables.h"

using namespace torven;
using namespace torven::channels;

// Gives the shared benchmark runner its counts for 200 channels: two read requests per block pair
// and two write frames per channel. The write passes an empty list, not nullopt, so the runner
// goes ahead with it.
int main(int argc, char** argv) {
  ProgramState state;
  Init_Tone_Tables(state);
  ChannelTable table(201);
  ChannelExchange exchange(state, table);
  const int blocks = chann_block_pairs(200);
  return bench::run_frame_exchange_bench(
      argc, argv, state,
      {"200 channels", 2 * blocks, 2 * 200,
       [&](LinkEngine*& engine) {
         // The engine pointer is still null here, so the hooks read it through a reference when
         // they run.
         return exchange.profile([&]() -> const RxTable& { return engine->rx(); },
                                 [&]() -> const RxTable& { return engine->rx2(); });
       },
       [&] { exchange.capture_count(); }, [] { return std::optional<Lines>(Lines{}); }});
}
