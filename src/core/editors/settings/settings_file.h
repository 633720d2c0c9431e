// The settings file (".menu"): 13 lines of 16 numbers, the write rows 0..12, and nothing
// after them. Opening reads the file whole and checks it before anything changes; saving
// replaces the file atomically.
#pragma once

#include "editors/settings/settings_codec.h"
#include "shared/number_file.h"

namespace torven::settings {

inline constexpr int kSettingsFileValues =
    kFileRows * static_cast<int>(std::tuple_size_v<Line>);  // 208

// Its rows are those of a file holding exactly 208 whole numbers 0..255.
extern const EditorFile<FileRows> kSettingsFile;

// The file rows of the write lines (rows 0..12).
FileRows file_rows(const WriteLines& lines);

}  // namespace torven::settings
