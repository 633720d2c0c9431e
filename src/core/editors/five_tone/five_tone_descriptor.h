// The five-tone editor as data: its window's frame, the texts of its exchange, and the bytes
// it writes without reading them or rewrites when they lie beyond its lists.
#pragma once

#include "kit/editor_descriptor.h"

namespace torven::five_tone {

const EditorDescriptor& five_tone_descriptor();

}  // namespace torven::five_tone
