// What the three signalling editors share as data: the frame's third button, file dialogs,
// size and one busy box for every button, and the texts of their exchanges. Each editor
// adds its name, caption, width and what its rules do to a radio's bytes.
#pragma once

#include "kit/editor_descriptor.h"

namespace torven::signalling {

EditorDescriptor signalling_descriptor(const char* name, const LangText& caption,
                                       double width_divisor, RoundTrip round_trip = {});
const LinkTexts& signalling_link_texts();

}  // namespace torven::signalling
