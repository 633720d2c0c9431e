// The FM window's link profile: base 0x3000 both ways, five read blocks, seventeen written
// lines (a count), the band block moved to 0x3F80, and the window's exchange texts. The
// window adds its decode hook.
#pragma once

#include "link/link_profile.h"

namespace torven::fm {

LinkProfile make_fm_profile();

}  // namespace torven::fm
