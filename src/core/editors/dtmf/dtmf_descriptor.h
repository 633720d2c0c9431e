// The DTMF editor as data: its window's frame, the texts of its exchange, and the bytes its
// rules rewrite when the radio holds them beyond their range.
#pragma once

#include "kit/editor_descriptor.h"

namespace torven::dtmf {

const EditorDescriptor& dtmf_descriptor();

}  // namespace torven::dtmf
