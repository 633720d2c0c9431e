// The channel file (.chann): the count line, then one line of 22 values per channel (the
// record and the six file name codes). A file is read whole and checked before anything
// changes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editors/channels/channel_record.h"

namespace torven {

inline constexpr int kMaxChannels = 200;

// The file's text for channels 1..count of `lines` (index = channel).
std::string chann_file_text(const std::vector<ChannLine>& lines, int count);

struct ChannFile {
  int count = 0;
  std::vector<ChannLine> lines;  // index 1..count; index 0 unused
};

// The channels of a file's text, or nullopt with a reason (in the language of lang_chn)
// when the count is outside 1..200, a value is missing, is not an integer or lies outside
// 0..255.
std::optional<ChannFile> parse_chann_file(std::string_view text, std::string& reason, int lang_chn);

}  // namespace torven
