#include "editors/signalling/signalling_file.h"

#include <algorithm>

#include "editors/signalling/signalling_texts.h"
#include "shared/text_file.h"

namespace torven {

namespace {

uint8_t byte_of(int16_t v) {
  return static_cast<uint8_t>(std::clamp<int>(v, 0, 255));
}

NumberFile to_number_file(const SigImage& image) {
  NumberFile file;
  file.count = kSigLines;
  file.records.reserve(kSigLines);
  for (const auto& line : image) {
    std::vector<uint8_t> record(kSigLineValues);
    std::transform(line.begin(), line.end(), record.begin(), byte_of);
    file.records.push_back(std::move(record));
  }
  return file;
}

SigImage to_image(const NumberFile& file) {
  SigImage image{};
  for (int i = 0; i < kSigLines; ++i)
    std::copy(file.records[i].begin(), file.records[i].end(), image[i].begin());
  return image;
}

std::optional<SigImage> read_sig_file(const std::string& path, const FileTexts& texts,
                                      FileFailure& failure, int lang_chn) {
  const auto file = open_number_file(path, sig_file_layout(), texts, failure, lang_chn);
  if (!file) return std::nullopt;
  return to_image(*file);
}

}  // namespace

NumberFileLayout sig_file_layout() {
  NumberFileLayout layout;
  layout.count_line = false;
  layout.min_records = kSigLines;
  layout.max_records = kSigLines;
  layout.values_per_record = kSigLineValues;
  layout.surplus_allowed = true;
  return layout;
}

std::string format_sig_file(const SigImage& image) {
  return format_number_file(sig_file_layout(), to_number_file(image));
}

std::optional<SigImage> parse_sig_file(std::string_view text, const FileTexts& texts,
                                       FileFailure& failure) {
  const auto file = parse_number_file(text, sig_file_layout(), texts, failure);
  if (!file) return std::nullopt;
  return to_image(*file);
}

Lines sig_lines(const SigImage& image, const SigArea& area) {
  Lines lines(static_cast<std::size_t>(area.line_count));
  for (int r = 0; r < area.line_count; ++r)
    std::transform(image[area.first_line + r].begin(), image[area.first_line + r].end(),
                   lines[r].begin(), byte_of);
  return lines;
}

void put_sig_lines(SigImage& image, const SigArea& area, std::span<const Line> lines) {
  const int n = std::min(area.line_count, static_cast<int>(lines.size()));
  for (int r = 0; r < n; ++r)
    std::copy(lines[r].begin(), lines[r].end(), image[area.first_line + r].begin());
}

void lay_out_read_area(const SigImage& image, const SigArea& area, RxTable& rx) {
  lay_out_read_lines(image, area.read_first, area.read_lines(), rx);
}

bool open_sig_file(const std::string& path, const SigArea& area, SigImage& sig_image, Lines& lines,
                   RxTable& rx, FileFailure& failure, int lang_chn) {
  const auto image = read_sig_file(path, sig_texts::kFile, failure, lang_chn);
  if (!image) return false;
  sig_image = *image;
  lines = sig_lines(sig_image, area);
  lay_out_read_area(sig_image, area, rx);
  return true;
}

bool save_sig_file(const std::string& path, const SigArea& area, std::span<const Line> lines,
                   SigImage& sig_image, FileFailure& failure, int lang_chn) {
  SigImage image = sig_image;
  if (!path_missing(path)) {
    // The other editors' lines of an existing file survive the save, so it must be read.
    const auto read = read_sig_file(path, sig_texts::kSaveFile, failure, lang_chn);
    if (!read) return false;
    image = *read;
  }
  put_sig_lines(image, area, lines);
  if (!save_number_file(path, sig_file_layout(), to_number_file(image), sig_texts::kSaveFile,
                        failure, lang_chn))
    return false;
  sig_image = image;
  return true;
}

}  // namespace torven
