/*
 * Converts settings rows to and from the generic number file, and gives that file its fixed shape,
 * texts and conversion functions.
 */
#include "editors/settings/settings_file.h"

#include <algorithm>

#include "editors/settings/settings_texts.h"

namespace torven::settings {

namespace {

NumberFile number_file(const FileRows& rows) {
  NumberFile file{kFileRows, {}};
  for (const Line& row : rows) file.records.emplace_back(row.begin(), row.end());
  return file;
}

FileRows file_rows(const NumberFile& file) {
  FileRows rows{};
  // Needs at least 13 records of 16 values; the layout in kSettingsFile sets exactly that shape.
  for (std::size_t r = 0; r < rows.size(); ++r)
    std::copy_n(file.records[r].begin(), rows[r].size(), rows[r].begin());
  return rows;
}

}  // namespace

constinit const EditorFile<FileRows> kSettingsFile{
    .layout = {.min_records = kFileRows,
               .max_records = kFileRows,
               .values_per_record = static_cast<int>(std::tuple_size_v<Line>)},
    .texts = &texts::kFile,
    .records = number_file,
    .opened = file_rows,
};

FileRows file_rows(const WriteLines& lines) {
  FileRows rows{};
  // The last write line, 13, is left out because the file ends at row 12.
  std::copy_n(lines.begin(), kFileRows, rows.begin());
  return rows;
}

}  // namespace torven::settings
