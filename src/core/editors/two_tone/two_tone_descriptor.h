// The two-tone editor as data: its window's frame, the texts of its exchange, and the bytes
// it writes as 0 because no control of it sets them.
#pragma once

#include "kit/editor_descriptor.h"

namespace torven::two_tone {

const EditorDescriptor& two_tone_descriptor();

}  // namespace torven::two_tone
