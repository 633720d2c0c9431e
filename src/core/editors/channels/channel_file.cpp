#include "editors/channels/channel_file.h"

#include <algorithm>

#include "editors/channels/channel_texts.h"

namespace torven {

namespace {

NumberFile number_file(const std::vector<ChannLine>& lines, int count) {
  NumberFile file{count, {}};
  file.records.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (int r = 1; r <= count; ++r) {
    ChannLine line;
    line.fill(255);  // an empty channel
    if (r < static_cast<int>(lines.size())) line = lines[static_cast<std::size_t>(r)];
    file.records.emplace_back(line.begin(), line.end());
  }
  return file;
}

ChannFile chann_file(const NumberFile& file) {
  ChannFile out;
  out.count = file.count;
  out.lines.resize(file.records.size() + 1);
  out.lines[0].fill(255);
  for (std::size_t r = 0; r < file.records.size(); ++r)
    std::copy_n(file.records[r].begin(), out.lines[r + 1].size(), out.lines[r + 1].begin());
  return out;
}

}  // namespace

std::string chann_file_text(const std::vector<ChannLine>& lines, int count) {
  return format_number_file(kChannFileLayout, number_file(lines, count));
}

std::optional<ChannFile> parse_chann_file(std::string_view text, FileFailure& failure) {
  const auto file = parse_number_file(text, kChannFileLayout, chann_texts::kFile, failure);
  if (!file) return std::nullopt;
  return chann_file(*file);
}

std::optional<ChannFile> open_chann_file(const std::string& path, FileFailure& failure,
                                         int lang_chn) {
  const auto file = open_number_file(path, kChannFileLayout, chann_texts::kFile, failure, lang_chn);
  if (!file) return std::nullopt;
  return chann_file(*file);
}

bool save_chann_file(const std::string& path, const std::vector<ChannLine>& lines, int count,
                     FileFailure& failure, int lang_chn) {
  return save_number_file(path, kChannFileLayout, number_file(lines, count), chann_texts::kFile,
                          failure, lang_chn);
}

}  // namespace torven
