/*
 * Overwrites rows 0..65 of both receive tables with 255, so each needs at least 66 rows.
 */
#include "editors/alignment/alignment_exchange.h"

namespace torven {

void fill_receive_tables(RxTable& rx, RxTable& rx2) {
  for (RxTable* table : {&rx, &rx2})
    for (int r = 0; r <= 65; ++r) (*table)[static_cast<std::size_t>(r)].fill(255);
}

}  // namespace torven
