// The channel file (.chann): the count line, then one line of 22 values per channel (the
// record and the six file name codes). Values after the last channel are ignored. A file is
// read whole and checked before anything changes; a save replaces the file atomically.
#pragma once

#include <vector>

#include "editors/channels/channel_codec.h"
#include "shared/number_file.h"

namespace torven::channels {

inline constexpr int kMaxChannels = 200;

struct ChannFile {
  int count = 0;
  std::vector<ChannLine> lines;  // index 1..count; index 0 unused
};

// A save writes channels 1..count of `lines` (index = channel); a channel beyond the end of
// `lines` is written empty.
extern const EditorFile<ChannFile> kChannFile;

}  // namespace torven::channels
