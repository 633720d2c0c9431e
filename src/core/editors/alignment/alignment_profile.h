// The alignment window's link profile: its bases, counts, override, pace and texts, with
// the grid encoded before every write attempt and the replies decoded after a read.
#pragma once

#include <functional>

#include "editors/alignment/alignment_form.h"
#include "link/link_profile.h"

namespace torven {

// `rx` gives the engine's receive table once the engine exists. A refused encode at a
// retry keeps the lines the last attempt sent.
LinkProfile make_adj_profile(AdjForm& form, std::function<const RxTable&()> rx);

}  // namespace torven
