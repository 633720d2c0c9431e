// The FM editor as data: its window's frame and the texts of its exchange.
#pragma once

#include "kit/editor_descriptor.h"

namespace torven::fm {

const EditorDescriptor& fm_descriptor();

}  // namespace torven::fm
