/*
 * Moves signalling data between the file, the 256-line image, an editor's staged lines and the
 * receive rows. Opening runs from file to image, then to staged lines and receive rows; saving
 * merges the editor's lines into a working image and writes that. The caller's image changes only
 * after the file step has succeeded.
 */
#include "editors/signalling/signalling_file.h"

#include <algorithm>

#include "editors/signalling/signalling_texts.h"
#include "shared/numbers.h"
#include "shared/text_file.h"

namespace torven::signalling {

namespace {

NumberFile to_number_file(const SigImage& image) {
  NumberFile file;
  file.count = kSigLines;
  file.records.reserve(kSigLines);
  for (const auto& line : image) {
    // The record gets its full size first because transform writes through its iterator and adds
    // no elements.
    std::vector<uint8_t> record(kSigLineValues);
    std::transform(line.begin(), line.end(), record.begin(), clamped_byte);
    file.records.push_back(std::move(record));
  }
  return file;
}

// Relies on kSigLayout having admitted exactly 256 records of 16 values; the copy itself checks no
// sizes, and a longer record would run past its image line.
SigImage to_image(const NumberFile& file) {
  SigImage image{};
  for (int i = 0; i < kSigLines; ++i)
    std::copy(file.records[i].begin(), file.records[i].end(), image[i].begin());
  return image;
}

constexpr NumberFileLayout kSigLayout{.min_records = kSigLines,
                                      .max_records = kSigLines,
                                      .values_per_record = kSigLineValues,
                                      .surplus_allowed = true};

// The file as a save meets it: an existing file it must read first has boxes of its own.
constinit const EditorFile<SigImage> kSigSaving{.layout = kSigLayout,
                                                .texts = &texts::kSaveFile,
                                                .records = to_number_file,
                                                .opened = to_image};

}  // namespace

constinit const EditorFile<SigImage> kSigFile{
    .layout = kSigLayout, .texts = &texts::kFile, .records = to_number_file, .opened = to_image};

Lines sig_lines(const SigImage& image, const SigArea& area) {
  Lines lines(static_cast<std::size_t>(area.line_count));
  for (int r = 0; r < area.line_count; ++r)
    std::transform(image[area.first_line + r].begin(), image[area.first_line + r].end(),
                   lines[r].begin(), clamped_byte);
  return lines;
}

void put_sig_lines(SigImage& image, const SigArea& area, std::span<const Line> lines) {
  // Surplus lines are cut off before they reach the next editor's area, and a short list leaves
  // the rest of its own area unchanged.
  const int n = std::min(area.line_count, static_cast<int>(lines.size()));
  for (int r = 0; r < n; ++r)
    std::copy(lines[r].begin(), lines[r].end(), image[area.first_line + r].begin());
}

void lay_out_read_area(const SigImage& image, const SigArea& area, RxTable& rx) {
  lay_out_read_lines(image, area.read_first, area.read_lines(), rx);
}

void Get_Sig_Blocks(const RxTable& rx, Table<int16_t, 16, 16>& sig_data, int16_t& n) {
  constexpr int kRows = 16 / kReplyRecords;
  // Four rows are read from n on, so the last valid start lies four rows before the end.
  if (n < 0 || n > static_cast<int>(rx.size()) - kRows) return;
  for (int k = 0; k < kRows; ++k) {
    for (int r = 0; r < kReplyRecords; ++r) {
      std::ranges::copy(reply_record(rx[static_cast<std::size_t>(n + k)], r),
                        sig_data[static_cast<std::size_t>(kReplyRecords * k + r)].begin());
    }
  }
  // n ends on the last row taken, not the one after: from 2 it becomes 5, and a caller that wants
  // row 6 next must add one itself.
  n = static_cast<int16_t>(n + 3);
}

bool open_sig_file(const std::string& path, const SigArea& area, SigImage& sig_image, Lines& lines,
                   RxTable& rx, FileFailure& failure, int lang_chn) {
  const auto image = kSigFile.open(path, failure, lang_chn);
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
    const auto read = kSigSaving.open(path, failure, lang_chn);
    if (!read) return false;
    // For an existing file the other editors' lines come from disk, not from sig_image, which
    // takes them over once the save succeeds.
    image = *read;
  }
  // Must come after the read, which would otherwise replace the editor's new lines with the old
  // ones.
  put_sig_lines(image, area, lines);
  if (!kSigSaving.save(path, image, failure, lang_chn)) return false;
  sig_image = image;
  return true;
}

}  // namespace torven::signalling
