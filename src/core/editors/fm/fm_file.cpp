/*
 * Converts between the window's rows and the 22-value lines of its file. On an open, rows_of
 * passes the checked lines through file_row; on a save, the form builds each line with file_line.
 */
#include "editors/fm/fm_file.h"

#include <algorithm>

#include "editors/fm/fm_texts.h"
#include "shared/file_name_code.h"
#include "shared/numbers.h"

namespace torven::fm {

namespace {

FileRows rows_of(const NumberFile& file) {
  FileRows rows{};
  // A file may hold 1 to 200 lines but the grid has 16 rows: with 200 lines the first 16 count,
  // with 3 the rows from index 3 stay empty.
  const std::size_t n = std::min(file.records.size(), rows.size());
  for (std::size_t i = 0; i < n; ++i) {
    rows[i] = file_row(std::span<const uint8_t, kFileValues>(file.records[i].data(), kFileValues));
  }
  return rows;
}

}  // namespace

constinit const EditorFile<NumberFile, FileRows> kFmFile{
    .layout = {.count_line = true,
               .min_records = 1,
               .max_records = kMaxFileLines,
               .values_per_record = kFileValues},
    .texts = &texts::kFile,
    .records = as_records,
    .opened = rows_of,
};

std::vector<uint8_t> file_line(const FM_Channel_Record& record, const FmRow& row) {
  std::vector<uint8_t> line(record.begin(), record.end());
  std::array<uint8_t, 6> codes;
  codes.fill(255);
  // A name without a frequency is not saved, in step with encode_record.
  if (!is_blank(row.freq)) codes = File_Name_Code(row.name);
  line.insert(line.end(), codes.begin(), codes.end());
  return line;
}

FmRow file_row(std::span<const uint8_t, kFileValues> values) {
  std::array<int16_t, 8> freq{};
  std::copy_n(values.begin(), freq.size(), freq.begin());
  if (!holds_station(freq)) return {};
  // From here the values are known to be digits, so Cov_Freq cannot return an empty text:
  // 0,8,8,9,0,0,0,0 gives "88.90000".
  Digit_Freq digits{};
  std::copy_n(values.begin(), digits.size(), digits.begin());
  return {Cov_Freq(digits), File_Name_Text(values.data() + 16)};
}

}  // namespace torven::fm
