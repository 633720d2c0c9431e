// The alignment editor as data: its window's frame, the texts of its exchange, and what its
// rules need of a radio for a read then a write to give every byte back.
#pragma once

#include "kit/editor_descriptor.h"

namespace torven::alignment {

const EditorDescriptor& alignment_descriptor();

}  // namespace torven::alignment
