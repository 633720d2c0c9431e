/*
 * Converts channel lines to the channel file's number text and back. Both directions keep channel
 * r at index r, and parsing returns a result only after the last value has passed its check.
 */
#include "editors/channels/channel_file.h"

#include <array>

#include "shared/num_text_format.h"

namespace torven {

std::string chann_file_text(const std::vector<ChannLine>& lines, int count) {
  std::string text;
  const int n = count;
  text += format_number_line(std::span<const int>(&n, 1));
  std::array<int, 22> values{};
  for (int r = 1; r <= count && r < static_cast<int>(lines.size()); ++r) {
    const auto& line = lines[static_cast<std::size_t>(r)];
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = line[i];
    text += format_number_line(values);
  }
  return text;
}

std::optional<ChannFile> parse_chann_file(std::string_view text, std::string& reason,
                                          int lang_chn) {
  NumberReader reader(text);
  // Checked first, since the count sizes the table below.
  const auto count = reader.next(1, kMaxChannels);
  if (!count) {
    reason = describe(reader.error(), lang_chn);
    return std::nullopt;
  }
  ChannFile file;
  file.count = *count;
  // One extra entry lets channel numbers index directly; entry 0 is filled with 255.
  file.lines.resize(static_cast<std::size_t>(file.count) + 1);
  file.lines[0].fill(255);
  for (int r = 1; r <= file.count; ++r) {
    for (auto& value : file.lines[static_cast<std::size_t>(r)]) {
      const auto v = reader.next(0, 255);
      if (!v) {
        reason = describe(reader.error(), lang_chn);
        return std::nullopt;
      }
      // The reader's 0..255 range makes this narrowing lossless.
      value = static_cast<uint8_t>(*v);
    }
  }
  return file;
}

}  // namespace torven
