#include "editors/alignment/alignment_file.h"

#include "editors/alignment/alignment_texts.h"

namespace torven {

const NumberFileLayout& adj_file_layout() {
  static const NumberFileLayout layout{false, kAdjFileLines, kAdjFileLines, kAdjValues, false, 0,
                                       255};
  return layout;
}

NumberFile adj_file_records(const AdjImage& image) {
  NumberFile file;
  file.count = kAdjFileLines;
  for (int i = 0; i < kAdjFileLines; ++i) {
    const AdjLine& line = image.lines[static_cast<std::size_t>(kAdjFileFirstLine + i)];
    file.records.emplace_back(line.begin(), line.end());
  }
  return file;
}

void apply_adj_file(AdjImage& image, const NumberFile& file) {
  for (int i = 0; i < kAdjFileLines && i < static_cast<int>(file.records.size()); ++i) {
    const auto& record = file.records[static_cast<std::size_t>(i)];
    const auto n = static_cast<std::size_t>(kAdjFileFirstLine + i);
    for (std::size_t j = 0; j < image.lines[n].size() && j < record.size(); ++j)
      image.lines[n][j] = record[j];
    image.filled[n] = true;
  }
}

std::string format_adj_file(const AdjImage& image) {
  return format_number_file(adj_file_layout(), adj_file_records(image));
}

std::optional<NumberFile> open_adj_file(const std::string& path, FileFailure& failure,
                                        int lang_chn) {
  return open_number_file(path, adj_file_layout(), adj_texts::kFile, failure, lang_chn);
}

bool save_adj_file(const std::string& path, const AdjImage& image, FileFailure& failure,
                   int lang_chn) {
  return save_number_file(path, adj_file_layout(), adj_file_records(image), adj_texts::kFile,
                          failure, lang_chn);
}

}  // namespace torven
