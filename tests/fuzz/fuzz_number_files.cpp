// Every file kind's reader on arbitrary text. The first byte picks the kind, the rest is
// the file. Invariants: every value an accepted file gives is the number written at its
// place in the text (values are taken one after another, blanks, commas and line ends
// between them), within its range, with nothing but separators after the last one unless
// the kind ignores surplus values; and an accepted file formats and parses back to the same
// records.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
using namespace torven::channels;

namespace {

// The numbers written in a text, in order: each whitespace-, comma- or line-separated word
// as the whole number it spells (an optional "-", then digits), nullopt for a word that
// spells none. Numbers of more than nine digits are nullopt too: no file value is that big.
std::vector<std::optional<long long>> written_numbers(std::string_view text) {
  std::vector<std::optional<long long>> out;
  auto separator = [](char c) { return c == ' ' || c == ',' || c == '\r' || c == '\n'; };
  std::size_t i = 0;
  while (i < text.size()) {
    if (separator(text[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && !separator(text[end])) ++end;
    std::string_view word = text.substr(i, end - i);
    i = end;
    const bool negative = word.front() == '-';
    if (negative) word.remove_prefix(1);
    bool digits = !word.empty();
    for (const char c : word) digits = digits && c >= '0' && c <= '9';
    while (word.size() > 1 && word.front() == '0') word.remove_prefix(1);
    if (!digits || word.size() > 9) {
      out.emplace_back();
      continue;
    }
    const long long magnitude = std::stoll(std::string(word));
    out.emplace_back(negative ? -magnitude : magnitude);
  }
  return out;
}

// Value `index` of the text is `value`.
void written_at(const std::vector<std::optional<long long>>& numbers, std::size_t index,
                long long value) {
  FUZZ_CHECK(index < numbers.size());
  FUZZ_CHECK(numbers[index].has_value() && *numbers[index] == value);
}

// The one reader under every kind: accepted text re-formats to the same records.
std::optional<NumberFile> round_trip(std::string_view text, const NumberFileLayout& layout,
                                     const FileTexts& texts) {
  FileFailure failure;
  auto file = parse_number_file(text, layout, texts, failure);
  if (!file) return std::nullopt;
  FUZZ_CHECK(static_cast<int>(file->records.size()) == file->count);
  const auto numbers = written_numbers(text);
  std::size_t n = 0;
  if (layout.count_line) written_at(numbers, n++, file->count);
  for (const auto& record : file->records)
    for (const auto v : record) written_at(numbers, n++, v);
  if (!layout.surplus_allowed) FUZZ_CHECK(n == numbers.size());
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

void channel_file(std::string_view text) {
  const auto generic = round_trip(text, kChannFile.layout, channels::texts::kFile);
  FileFailure failure;
  const auto file = kChannFile.parse(text, failure);
  FUZZ_CHECK(file.has_value() == generic.has_value());
  if (!file) return;
  const auto numbers = written_numbers(text);
  written_at(numbers, 0, file->count);
  for (int c = 1; c <= file->count; ++c)
    for (std::size_t k = 0; k < std::tuple_size_v<ChannLine>; ++k)
      written_at(numbers, 1 + static_cast<std::size_t>(c - 1) * std::tuple_size_v<ChannLine> + k,
                 file->lines.at(static_cast<std::size_t>(c))[k]);
  FileFailure again_failure;
  const auto again = kChannFile.parse(kChannFile.format({file->count, file->lines}), again_failure);
  FUZZ_CHECK(again.has_value());
  FUZZ_CHECK(again->count == file->count);
  for (int c = 1; c <= file->count; ++c)
    FUZZ_CHECK(again->lines.at(static_cast<std::size_t>(c)) ==
               file->lines.at(static_cast<std::size_t>(c)));
}

void settings_file(std::string_view text) {
  const FileTexts texts{};
  const auto generic = round_trip(text, settings::kSettingsFile.layout, texts);
  FileFailure failure;
  const auto rows = settings::kSettingsFile.parse(text, failure);
  FUZZ_CHECK(rows.has_value() == generic.has_value());
  if (!rows) return;
  const auto numbers = written_numbers(text);
  std::size_t n = 0;
  for (const auto& row : *rows)
    for (const auto v : row) written_at(numbers, n++, v);
  FileFailure again_failure;
  const auto again =
      settings::kSettingsFile.parse(settings::kSettingsFile.format(*rows), again_failure);
  FUZZ_CHECK(again.has_value());
  FUZZ_CHECK(*again == *rows);
}

void signalling_file(std::string_view text) {
  FileFailure failure;
  const auto image = signalling::kSigFile.parse(text, failure);
  if (!image) return;
  const auto numbers = written_numbers(text);
  std::size_t n = 0;
  for (const auto& line : *image)
    for (const auto v : line) {
      FUZZ_CHECK(v >= 0 && v <= 255);
      written_at(numbers, n++, v);
    }
  FileFailure again_failure;
  const auto again = signalling::kSigFile.parse(signalling::kSigFile.format(*image), again_failure);
  FUZZ_CHECK(again.has_value());
  FUZZ_CHECK(*again == *image);
}

void alignment_file(std::string_view text) {
  const auto file = round_trip(text, alignment::kAdjFile.layout, alignment::texts::kFile);
  if (!file) return;
  // Through the editor's image and back: the file's lines come out as they went in.
  alignment::AdjImage image;
  alignment::apply_adj_file(image, *file);
  const auto records = alignment::adj_file_records(image);
  FUZZ_CHECK(records.records == file->records);
}

void fm_presets(std::string_view text) {
  const auto generic = round_trip(text, fm::kFmFile.layout, fm::texts::kFile);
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
      channel_file(text);
      break;
    case 1:
      settings_file(text);
      break;
    case 2:
      signalling_file(text);
      break;
    case 3:
      alignment_file(text);
      break;
    case 4:
      fm_presets(text);
      break;
  }
  return 0;
}
