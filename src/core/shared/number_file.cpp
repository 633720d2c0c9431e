/*
 * Turns record files into text and back and reports failures as a FileFailure. Opening reads the
 * whole text, then parse_number_file checks it value by value and returns a NumberFile only when
 * everything fits; saving formats everything first and then writes it in one call. Each failure
 * path fills the box together with the one detail that applies, which FileFailure::text appends
 * below it.
 */
#include "shared/number_file.h"

#include "shared/text_file.h"

namespace torven {

std::string FileFailure::text(int lang_chn) const {
  std::string out = box.text.pick(lang_chn);
  if (error.kind != NumberError::Kind::None) out += "\n" + describe(error, lang_chn);
  if (surplus_after > 0) {
    const std::string n = std::to_string(surplus_after);
    out += lang_chn != 0 ? "\n文件数据多于 " + n + " 个" : "\nВ файле больше " + n + " значений";
  }
  if (!reason.empty()) out += "\n" + reason;
  return out;
}

std::string format_number_file(const NumberFileLayout& layout, const NumberFile& file) {
  std::string out;
  if (layout.count_line) {
    const int n = file.count;
    out += format_number_line(std::span<const int>(&n, 1));
  }
  std::vector<int> values(static_cast<std::size_t>(layout.values_per_record));
  for (int r = 0; r < file.count && r < static_cast<int>(file.records.size()); ++r) {
    const auto& record = file.records[static_cast<std::size_t>(r)];
    // A record shorter than the layout is filled up with zeros and a longer one is cut, so each
    // line has values_per_record values.
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = i < record.size() ? record[i] : 0;
    out += format_number_line(values);
  }
  return out;
}

std::optional<NumberFile> parse_number_file(std::string_view text, const NumberFileLayout& layout,
                                            const FileTexts& texts, FileFailure& failure) {
  NumberReader reader(text);
  NumberFile file;
  if (layout.count_line) {
    const auto count = reader.next(layout.min_records, layout.max_records);
    if (!count) {
      failure = {texts.bad_file, reader.error(), 0, {}};
      return std::nullopt;
    }
    file.count = *count;
  } else {
    // Without a count line, max_records is the fixed count and min_records is not consulted.
    file.count = layout.max_records;
  }
  file.records.assign(static_cast<std::size_t>(file.count),
                      std::vector<uint8_t>(static_cast<std::size_t>(layout.values_per_record)));
  for (auto& record : file.records) {
    for (auto& value : record) {
      const auto v = reader.next(layout.lo, layout.hi);
      if (!v) {
        failure = {texts.bad_file, reader.error(), 0, {}};
        return std::nullopt;
      }
      // The cast loses nothing as long as the layout's lo and hi stay within 0..255.
      value = static_cast<uint8_t>(*v);
    }
  }
  if (!layout.surplus_allowed && !reader.at_end()) {
    // The count value itself is included: 3 records of 16 values with a count line give 49.
    const int expected = file.count * layout.values_per_record + (layout.count_line ? 1 : 0);
    failure = {texts.bad_file, {}, expected, {}};
    return std::nullopt;
  }
  return file;
}

std::optional<NumberFile> open_number_file(const std::string& path, const NumberFileLayout& layout,
                                           const FileTexts& texts, FileFailure& failure,
                                           int lang_chn) {
  std::string error;
  const auto text = read_text_file(path, error, lang_chn);
  if (!text) {
    failure = {texts.open_failed, {}, 0, error};
    return std::nullopt;
  }
  return parse_number_file(*text, layout, texts, failure);
}

bool save_number_file(const std::string& path, const NumberFileLayout& layout,
                      const NumberFile& file, const FileTexts& texts, FileFailure& failure,
                      int lang_chn) {
  std::string error;
  if (write_text_file_atomic(path, format_number_file(layout, file), error, lang_chn)) return true;
  failure = {texts.save_failed, {}, 0, error};
  return false;
}

}  // namespace torven
