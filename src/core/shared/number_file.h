// The editors' data files as one shape: an optional count line, then records of a fixed
// number of values 0..255 in the number-text convention. One reader, one writer and one
// failure type serve every editor's file, and every editor declares its file as one
// EditorFile; a file is read whole and checked before any caller changes anything.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/lang_text.h"
#include "shared/num_text_format.h"

namespace torven {

struct NumberFileLayout {
  bool count_line = false;  // the first value is the record count
  int min_records = 1;      // with a count line: its range; without: the count
  int max_records = 1;
  int values_per_record = 16;
  bool surplus_allowed = false;  // values after the last record are ignored
  int lo = 0, hi = 255;          // every record value
};

struct NumberFile {
  int count = 0;
  std::vector<std::vector<uint8_t>> records;  // count records of values_per_record values
};

// The boxes of one editor's file failures.
struct FileTexts {
  BoxText open_failed;  // missing or unreadable file
  BoxText bad_file;     // not a file of this kind
  BoxText save_failed;  // cannot be written
};

// Why a file was refused or not written: the box, and what was found (the number
// reader's error, surplus values, or the file system's reason), shown below its text.
struct FileFailure {
  BoxText box;
  NumberError error;
  int surplus_after = 0;  // > 0: more values than this count
  std::string reason;     // the file system's reason, in the language of the moment
  std::string text(int lang_chn) const;
};

std::string format_number_file(const NumberFileLayout& layout, const NumberFile& file);
std::optional<NumberFile> parse_number_file(std::string_view text, const NumberFileLayout& layout,
                                            const FileTexts& texts, FileFailure& failure);

std::optional<NumberFile> open_number_file(const std::string& path, const NumberFileLayout& layout,
                                           const FileTexts& texts, FileFailure& failure,
                                           int lang_chn);
// Atomic: the target is replaced whole or left as it was.
bool save_number_file(const std::string& path, const NumberFileLayout& layout,
                      const NumberFile& file, const FileTexts& texts, FileFailure& failure,
                      int lang_chn);

// One editor's file: its layout, its failure boxes and the conversions between the file's
// records and what the editor saves (Saved) and is given by an open (Opened).
template <class Saved, class Opened = Saved>
struct EditorFile {
  NumberFileLayout layout;
  const FileTexts* texts;
  NumberFile (*records)(const Saved&);
  Opened (*opened)(const NumberFile&);

  std::string format(const Saved& data) const { return format_number_file(layout, records(data)); }
  std::optional<Opened> parse(std::string_view text, FileFailure& failure) const {
    return take(parse_number_file(text, layout, *texts, failure));
  }
  std::optional<Opened> open(const std::string& path, FileFailure& failure, int lang_chn) const {
    return take(open_number_file(path, layout, *texts, failure, lang_chn));
  }
  bool save(const std::string& path, const Saved& data, FileFailure& failure, int lang_chn) const {
    return save_number_file(path, layout, records(data), *texts, failure, lang_chn);
  }

 private:
  std::optional<Opened> take(const std::optional<NumberFile>& file) const {
    if (!file) return std::nullopt;
    return opened(*file);
  }
};

// The conversion of an editor that saves or is given the records themselves.
inline NumberFile as_records(const NumberFile& file) {
  return file;
}

}  // namespace torven
