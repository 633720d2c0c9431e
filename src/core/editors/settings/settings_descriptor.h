// The settings editor as data: its window's frame and the texts of its exchange.
#pragma once

#include "kit/editor_descriptor.h"

namespace torven::settings {

const EditorDescriptor& settings_descriptor();

}  // namespace torven::settings
