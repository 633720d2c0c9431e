// The link profile of a signalling editor, from its part of the signalling region: frame
// pace, a 3000 ms retry pause, the read and write bases and counts of its area, and the
// signalling status texts. The window adds its decode hook.
#pragma once

#include "editors/signalling/signalling_file.h"
#include "link/link_profile.h"

namespace torven::signalling {

LinkProfile signalling_profile(const SigArea& area);

}  // namespace torven::signalling
