// The channel file (.chann): the count line, then one line of 22 values per channel (the
// record and the six file name codes). Values after the last channel are ignored. A file is
// read whole and checked before anything changes; a save replaces the file atomically.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editors/channels/channel_record.h"
#include "shared/number_file.h"

namespace torven {

inline constexpr int kMaxChannels = 200;

inline constexpr NumberFileLayout kChannFileLayout{
    .count_line = true,
    .min_records = 1,
    .max_records = kMaxChannels,
    .values_per_record = static_cast<int>(std::tuple_size_v<ChannLine>),
    .surplus_allowed = true,
};

struct ChannFile {
  int count = 0;
  std::vector<ChannLine> lines;  // index 1..count; index 0 unused
};

// The file's text for channels 1..count of `lines` (index = channel); a channel beyond the
// end of `lines` is written empty.
std::string chann_file_text(const std::vector<ChannLine>& lines, int count);
std::optional<ChannFile> parse_chann_file(std::string_view text, FileFailure& failure);

std::optional<ChannFile> open_chann_file(const std::string& path, FileFailure& failure,
                                         int lang_chn);
bool save_chann_file(const std::string& path, const std::vector<ChannLine>& lines, int count,
                     FileFailure& failure, int lang_chn);

}  // namespace torven
