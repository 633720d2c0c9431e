#include "editors/fm/fm_file.h"

#include <algorithm>

#include "editors/channels/channel_name.h"
#include "editors/fm/fm_texts.h"
#include "shared/numbers.h"

namespace torven::fm {

namespace {

FileRows rows_of(const NumberFile& file) {
  FileRows rows{};
  const std::size_t n = std::min(file.records.size(), rows.size());
  for (std::size_t i = 0; i < n; ++i) {
    rows[i] = file_row(std::span<const uint8_t, kFileValues>(file.records[i].data(), kFileValues));
  }
  return rows;
}

}  // namespace

NumberFileLayout file_layout() {
  NumberFileLayout layout;
  layout.count_line = true;
  layout.min_records = 1;
  layout.max_records = kMaxFileLines;
  layout.values_per_record = kFileValues;
  return layout;
}

std::vector<uint8_t> file_line(const FM_Channel_Record& record, const FmRow& row) {
  std::vector<uint8_t> line(record.begin(), record.end());
  std::array<uint8_t, 6> codes;
  codes.fill(255);
  if (!is_blank(row.freq)) codes = File_Name_Code(row.name);
  line.insert(line.end(), codes.begin(), codes.end());
  return line;
}

FmRow file_row(std::span<const uint8_t, kFileValues> values) {
  std::array<int16_t, 8> freq{};
  std::copy_n(values.begin(), freq.size(), freq.begin());
  if (!holds_station(freq)) return {};
  Digit_Freq digits{};
  std::copy_n(values.begin(), digits.size(), digits.begin());
  return {Cov_Freq(digits), File_Name_Text(values.data() + 16)};
}

std::optional<FileRows> parse_fm_file(std::string_view text, FileFailure& failure) {
  const auto file = parse_number_file(text, file_layout(), fm_texts::kFile, failure);
  if (!file) return std::nullopt;
  return rows_of(*file);
}

std::optional<FileRows> open_fm_file(const std::string& path, FileFailure& failure, int lang_chn) {
  const auto file = open_number_file(path, file_layout(), fm_texts::kFile, failure, lang_chn);
  if (!file) return std::nullopt;
  return rows_of(*file);
}

bool save_fm_file(const std::string& path, const NumberFile& file, FileFailure& failure,
                  int lang_chn) {
  return save_number_file(path, file_layout(), file, fm_texts::kFile, failure, lang_chn);
}

}  // namespace torven::fm
