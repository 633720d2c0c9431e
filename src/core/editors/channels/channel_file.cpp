/*
 * Converts between the channel list, indexed from 1, and the general number file, whose records
 * start at 0. The exported constant joins the two converters with the layout and texts that the
 * shared file code works from.
 */
#include "editors/channels/channel_file.h"

#include <algorithm>

#include "editors/channels/channel_texts.h"

namespace torven::channels {

namespace {

NumberFile number_file(const ChannFile& chann) {
  const auto& [count, lines] = chann;
  NumberFile file{count, {}};
  file.records.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (int r = 1; r <= count; ++r) {
    ChannLine line;
    line.fill(255);  // an empty channel
    // Lines shorter than the count still give a full file: count 3 with lines for 1 and 2 writes
    // channel 3 as 22 values of 255.
    if (r < static_cast<int>(lines.size())) line = lines[static_cast<std::size_t>(r)];
    file.records.emplace_back(line.begin(), line.end());
  }
  return file;
}

ChannFile chann_file(const NumberFile& file) {
  ChannFile out;
  out.count = file.count;
  // One extra line for the unused index 0, so record 0 becomes channel 1.
  out.lines.resize(file.records.size() + 1);
  out.lines[0].fill(255);
  for (std::size_t r = 0; r < file.records.size(); ++r)
    std::copy_n(file.records[r].begin(), out.lines[r + 1].size(), out.lines[r + 1].begin());
  return out;
}

}  // namespace

constinit const EditorFile<ChannFile> kChannFile{
    .layout = {.count_line = true,
               .min_records = 1,
               .max_records = kMaxChannels,
               .values_per_record = static_cast<int>(std::tuple_size_v<ChannLine>),
               .surplus_allowed = true},
    .texts = &texts::kFile,
    .records = number_file,
    .opened = chann_file,
};

}  // namespace torven::channels
