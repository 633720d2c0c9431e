#include "editors/settings/settings_file.h"

#include <algorithm>

#include "editors/settings/settings_texts.h"

namespace torven {

namespace {

NumberFile number_file(const FileRows& rows) {
  NumberFile file{kFileRows, {}};
  for (const Line& row : rows) file.records.emplace_back(row.begin(), row.end());
  return file;
}

FileRows file_rows(const NumberFile& file) {
  FileRows rows{};
  for (std::size_t r = 0; r < rows.size(); ++r)
    std::copy_n(file.records[r].begin(), rows[r].size(), rows[r].begin());
  return rows;
}

}  // namespace

std::string format_settings_file(const FileRows& rows) {
  return format_number_file(kSettingsFileLayout, number_file(rows));
}

std::optional<FileRows> parse_settings_file(std::string_view text, FileFailure& failure) {
  const auto file = parse_number_file(text, kSettingsFileLayout, settings_texts::kFile, failure);
  if (!file) return std::nullopt;
  return file_rows(*file);
}

std::optional<FileRows> open_settings_file(const std::string& path, FileFailure& failure,
                                           int lang_chn) {
  const auto file =
      open_number_file(path, kSettingsFileLayout, settings_texts::kFile, failure, lang_chn);
  if (!file) return std::nullopt;
  return file_rows(*file);
}

bool save_settings_file(const std::string& path, const FileRows& rows, FileFailure& failure,
                        int lang_chn) {
  return save_number_file(path, kSettingsFileLayout, number_file(rows), settings_texts::kFile,
                          failure, lang_chn);
}

FileRows file_rows(const WriteLines& lines) {
  FileRows rows{};
  std::copy_n(lines.begin(), kFileRows, rows.begin());
  return rows;
}

}  // namespace torven
