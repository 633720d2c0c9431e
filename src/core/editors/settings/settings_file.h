// The settings file (".menu"): 13 lines of 16 numbers, the write rows 0..12, and nothing
// after them. Opening reads the file whole and checks it before anything changes; saving
// replaces the file atomically.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "editors/settings/settings_layout.h"
#include "shared/number_file.h"

namespace torven {

inline constexpr NumberFileLayout kSettingsFileLayout{
    .count_line = false,
    .min_records = kFileRows,
    .max_records = kFileRows,
    .values_per_record = static_cast<int>(std::tuple_size_v<Line>),
    .surplus_allowed = false,
};
inline constexpr int kSettingsFileValues =
    kSettingsFileLayout.max_records * kSettingsFileLayout.values_per_record;  // 208

std::string format_settings_file(const FileRows& rows);
// The rows of a file text holding exactly 208 whole numbers 0..255.
std::optional<FileRows> parse_settings_file(std::string_view text, FileFailure& failure);

std::optional<FileRows> open_settings_file(const std::string& path, FileFailure& failure,
                                           int lang_chn);
bool save_settings_file(const std::string& path, const FileRows& rows, FileFailure& failure,
                        int lang_chn);

// The file rows of the write lines (rows 0..12).
FileRows file_rows(const WriteLines& lines);

}  // namespace torven
