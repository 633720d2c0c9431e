// The settings file (".menu"): 13 lines of 16 numbers, the write rows 0..12. Opening reads
// the file whole and checks it before anything changes; saving replaces the file atomically.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "editors/settings/settings_layout.h"
#include "shared/lang_text.h"
#include "shared/num_text_format.h"

namespace torven {

inline constexpr int kSettingsFileValues = kFileRows * 16;  // 208

// Why a file was refused: the box, and what the reader found (shown below the box text).
struct SettingsFileFailure {
  BoxText box;
  NumberError error;
  bool surplus = false;  // more than 208 values
  std::string reason;    // the file system's reason, in the language of the moment
  std::string text(int lang_chn) const;
};

std::string format_settings_file(const FileRows& rows);
// The rows of a file text holding exactly 208 whole numbers 0..255.
std::optional<FileRows> parse_settings_file(std::string_view text, SettingsFileFailure& failure);

std::optional<FileRows> open_settings_file(const std::string& path, SettingsFileFailure& failure,
                                           int lang_chn);
bool save_settings_file(const std::string& path, const FileRows& rows, SettingsFileFailure& failure,
                        int lang_chn);

// The file rows of the write lines (rows 0..12).
FileRows file_rows(const WriteLines& lines);

}  // namespace torven
