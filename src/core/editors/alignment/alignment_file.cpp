#include "editors/alignment/alignment_file.h"

#include "editors/alignment/alignment_texts.h"

namespace torven::alignment {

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
    // A short record replaces only the values it has, yet the line counts as filled.
    for (std::size_t j = 0; j < image.lines[n].size() && j < record.size(); ++j)
      image.lines[n][j] = record[j];
    image.filled[n] = true;
  }
}

constinit const EditorFile<AdjImage, NumberFile> kAdjFile{
    .layout = {.min_records = kAdjFileLines,
               .max_records = kAdjFileLines,
               .values_per_record = kAdjValues},
    .texts = &texts::kFile,
    .records = adj_file_records,
    .opened = as_records,
};

}  // namespace torven::alignment
