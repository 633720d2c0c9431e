// An editor as data: its window's frame, the texts its link engine shows, and what its own
// rules do to a radio's bytes when it reads them and writes them back. Each editor's core
// has one (editors/<name>/<name>_descriptor.h); its window hands it to the window base.
#pragma once

#include <cstdint>
#include <span>

#include "kit/editor_frame.h"
#include "link/link_profile.h"
#include "shared/program_state.h"

namespace torven {

// The radio's whole memory, 0x0000..0x3FFF.
using RadioMemory = std::span<uint8_t>;

// A read then a write gives the radio back every byte but those the editor's own rules
// rewrite; this says which, and what the editor needs the radio or itself to hold first.
struct RoundTrip {
  // The editor saves and writes only lines a read brought: it reads before anything else.
  bool reads_first = false;
  // What the radio holds before the editor first meets it (and reads it, if it reads first).
  void (*seed)(RadioMemory memory) = nullptr;
  // Before a read then a write: what the radio holds for every byte to come back, such as
  // values in range where the rules rewrite any other.
  void (*prepare)(RadioMemory memory) = nullptr;
  // What the radio holds after the write, from what it held before the read.
  void (*after_write)(RadioMemory memory, const ProgramState& state) = nullptr;
};

struct EditorDescriptor {
  EditorFrame frame;
  LinkTexts link{};  // the texts its link engine shows
  RoundTrip round_trip{};
};

}  // namespace torven
