/*
 * Turns 13 rows of 16 bytes into text and back. Saving formats the rows and hands the text to the
 * atomic writer; opening reads the text, then parses it into fresh rows that are returned just
 * when the count and the ranges fit. Each refusal fills the failure record and returns an empty
 * result or false.
 */
#include "editors/settings/settings_file.h"

#include <algorithm>
#include <array>

#include "editors/settings/settings_profile.h"
#include "shared/text_file.h"

namespace torven {

std::string SettingsFileFailure::text(int lang_chn) const {
  std::string out = box.text.pick(lang_chn);
  if (error.kind != NumberError::Kind::None) out += "\n" + describe(error, lang_chn);
  if (surplus) out += lang_chn != 0 ? "\n文件数据多于 208 个" : "\nВ файле больше 208 значений";
  return out;
}

std::string format_settings_file(const FileRows& rows) {
  std::string out;
  for (const Line& row : rows) {
    // Bytes are widened to int here, so they are formatted as numbers and not as characters.
    std::array<int, 16> values{};
    std::copy(row.begin(), row.end(), values.begin());
    out += format_number_line(values);
  }
  return out;
}

std::optional<FileRows> parse_settings_file(std::string_view text, SettingsFileFailure& failure) {
  NumberReader reader(text);
  FileRows rows{};
  for (int i = 0; i < kSettingsFileValues; ++i) {
    const auto v = reader.next(0, 255);
    if (!v) {
      failure = {SettingsTexts::bad_file, reader.error(), false, {}};
      return std::nullopt;
    }
    // Values run row by row: value 17, counted from 0, goes to row 1, column 1. The reader's
    // limits of 0 and 255 make the narrowing lossless.
    rows[i / 16][i % 16] = static_cast<uint8_t>(*v);
  }
  // Without this test, a longer file would be accepted with its tail ignored.
  if (!reader.at_end()) {
    failure = {SettingsTexts::bad_file, {}, true, {}};
    return std::nullopt;
  }
  return rows;
}

std::optional<FileRows> open_settings_file(const std::string& path, SettingsFileFailure& failure,
                                           int lang_chn) {
  std::string error;
  const auto text = read_text_file(path, error, lang_chn);
  if (!text) {
    failure = {SettingsTexts::open_failed, {}, false, error};
    return std::nullopt;
  }
  return parse_settings_file(*text, failure);
}

bool save_settings_file(const std::string& path, const FileRows& rows, SettingsFileFailure& failure,
                        int lang_chn) {
  std::string error;
  if (write_text_file_atomic(path, format_settings_file(rows), error, lang_chn)) return true;
  failure = {SettingsTexts::save_failed, {}, false, error};
  return false;
}

FileRows file_rows(const WriteLines& lines) {
  FileRows rows{};
  std::copy_n(lines.begin(), kFileRows, rows.begin());
  return rows;
}

}  // namespace torven
