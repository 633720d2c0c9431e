// Every file kind's reader on arbitrary text. The first byte picks the kind, the rest is
// the file. Invariant: an accepted file formats and parses back to the same records, and
// every value it gives is 0..255.
#include <cstdint>
#include <string>
#include <string_view>

#include "editors/alignment/alignment_file.h"
#include "editors/alignment/alignment_texts.h"
#include "editors/channels/channel_file.h"
#include "editors/channels/channel_texts.h"
#include "editors/fm/fm_file.h"
#include "editors/fm/fm_texts.h"
#include "editors/settings/settings_file.h"
#include "editors/signalling/signalling_file.h"
#include "fuzz_check.h"
#include "shared/number_file.h"

using namespace torven;

namespace {

// The one reader under every kind: accepted text re-formats to the same records.
std::optional<NumberFile> round_trip(std::string_view text, const NumberFileLayout& layout,
                                     const FileTexts& texts) {
  FileFailure failure;
  auto file = parse_number_file(text, layout, texts, failure);
  if (!file) return std::nullopt;
  FUZZ_CHECK(static_cast<int>(file->records.size()) == file->count);
  if (layout.count_line) {
    FUZZ_CHECK(file->count >= layout.min_records && file->count <= layout.max_records);
  } else {
    FUZZ_CHECK(file->count == layout.max_records);
  }
  for (const auto& record : file->records) {
    FUZZ_CHECK(static_cast<int>(record.size()) == layout.values_per_record);
    for (const auto v : record) FUZZ_CHECK(v >= layout.lo && v <= layout.hi);
  }
  FileFailure again_failure;
  const auto again =
      parse_number_file(format_number_file(layout, *file), layout, texts, again_failure);
  FUZZ_CHECK(again.has_value());
  FUZZ_CHECK(again->count == file->count);
  FUZZ_CHECK(again->records == file->records);
  return file;
}

void channels(std::string_view text) {
  const auto generic = round_trip(text, kChannFile.layout, chann_texts::kFile);
  FileFailure failure;
  const auto file = kChannFile.parse(text, failure);
  FUZZ_CHECK(file.has_value() == generic.has_value());
  if (!file) return;
  FileFailure again_failure;
  const auto again = kChannFile.parse(kChannFile.format({file->count, file->lines}), again_failure);
  FUZZ_CHECK(again.has_value());
  FUZZ_CHECK(again->count == file->count);
  for (int c = 1; c <= file->count; ++c)
    FUZZ_CHECK(again->lines.at(static_cast<std::size_t>(c)) ==
               file->lines.at(static_cast<std::size_t>(c)));
}

void settings(std::string_view text) {
  const FileTexts texts{};
  const auto generic = round_trip(text, kSettingsFile.layout, texts);
  FileFailure failure;
  const auto rows = kSettingsFile.parse(text, failure);
  FUZZ_CHECK(rows.has_value() == generic.has_value());
  if (!rows) return;
  FileFailure again_failure;
  const auto again = kSettingsFile.parse(kSettingsFile.format(*rows), again_failure);
  FUZZ_CHECK(again.has_value());
  FUZZ_CHECK(*again == *rows);
}

void signalling(std::string_view text) {
  FileFailure failure;
  const auto image = kSigFile.parse(text, failure);
  if (!image) return;
  for (const auto& line : *image)
    for (const auto v : line) FUZZ_CHECK(v >= 0 && v <= 255);
  FileFailure again_failure;
  const auto again = kSigFile.parse(kSigFile.format(*image), again_failure);
  FUZZ_CHECK(again.has_value());
  FUZZ_CHECK(*again == *image);
}

void alignment(std::string_view text) {
  const auto file = round_trip(text, kAdjFile.layout, adj_texts::kFile);
  if (!file) return;
  // Through the editor's image and back: the file's lines come out as they went in.
  AdjImage image;
  apply_adj_file(image, *file);
  const auto records = adj_file_records(image);
  FUZZ_CHECK(records.records == file->records);
}

void fm_presets(std::string_view text) {
  const auto generic = round_trip(text, fm::kFmFile.layout, fm_texts::kFile);
  FileFailure failure;
  const auto rows = fm::kFmFile.parse(text, failure);
  FUZZ_CHECK(rows.has_value() == generic.has_value());
  if (!rows) return;
  // A row's frequency is either empty or the eight-digit form with its point.
  for (const auto& row : *rows) {
    if (row.freq.empty()) continue;
    FUZZ_CHECK(row.freq.size() == 8 || row.freq.size() == 9);
    FUZZ_CHECK(row.freq[row.freq.size() - 6] == '.');
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  switch (data[0] % 5) {
    case 0:
      channels(text);
      break;
    case 1:
      settings(text);
      break;
    case 2:
      signalling(text);
      break;
    case 3:
      alignment(text);
      break;
    case 4:
      fm_presets(text);
      break;
  }
  return 0;
}
