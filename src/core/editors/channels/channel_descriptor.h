// The channel editor as data: its window's frame and the texts of its exchange.
#pragma once

#include "kit/editor_descriptor.h"

namespace torven::channels {

const EditorDescriptor& channel_descriptor();

}  // namespace torven::channels
