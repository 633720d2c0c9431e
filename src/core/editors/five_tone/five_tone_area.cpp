/*
 * Moves the five-tone lines between the standard tables, received rows, the signalling image and
 * byte arrays. Values from the int16_t tables are cut to their low byte on the way.
 * put_tone_planes fills part of an area from the tables, lines_from_blocks gathers received rows
 * into lines, and lay_out_blocks is its reverse.
 */
#include "editors/five_tone/five_tone_area.h"

#include "editors/signalling/signalling_file.h"
#include "shared/five_tone.h"

namespace torven::five {

static_assert(kFiveToneSig.first_line == kSigFirstLine &&
              kFiveToneSig.line_count == kSigLineCount &&
              kFiveToneSig.read_first == kReadFirstLine &&
              kFiveToneSig.read_lines() == kReadLines && kFirstBlockRow == kSigFirstRxRow);

namespace {
uint8_t byte_of(int16_t v) {
  // Keeps the low eight bits, so 300 becomes 44 and -1 becomes 255.
  return static_cast<uint8_t>(v & 0xFF);
}
}  // namespace

bool std_tables_filled(const ProgramState& s) {
  // The label of digit 0 stands for the whole standard; one empty label means the tables still
  // have to be filled.
  for (int k = 0; k < kStdCount; ++k)
    if (s.Std_Tone_Name[k][0].empty()) return false;
  return true;
}

void put_tone_planes(const ProgramState& s, Area& area) {
  for (int k = 0; k < 16; ++k) {
    for (int d = 0; d < 16; ++d) {
      area[kPlaneFreqLow + k][d] = byte_of(s.Std_Freq_L[k][d]);
      area[kPlaneFreqHigh + k][d] = byte_of(s.Std_Freq_H[k][d]);
      area[kPlaneCountLow + k][d] = byte_of(s.Std_Cnt_L[k][d]);
      area[kPlaneCountHigh + k][d] = byte_of(s.Std_Cnt_H[k][d]);
    }
  }
}

ReadLines lines_from_blocks(const RxTable& rx) {
  ReadLines lines{};
  Table<int16_t, 16, 16> page{};
  for (int p = 0; p < kReadLines / 16; ++p) {
    // A page of 16 lines spans four rows, so page 1 starts at kFirstBlockRow + 4.
    int16_t row = static_cast<int16_t>(kFirstBlockRow + 4 * p);
    Get_Sig_Blocks(rx, page, row);
    for (int i = 0; i < 16; ++i)
      for (int b = 0; b < 16; ++b) lines[16 * p + i][b] = byte_of(page[i][b]);
  }
  return lines;
}

void lay_out_blocks(const ReadLines& lines, RxTable& rx) {
  lay_out_read_lines(lines, 0, kReadLines, rx);
}

Lines staged_from_sig(const SigImage& sig) {
  Lines staged(kSigLineCount);
  for (int l = 0; l < kSigLineCount; ++l)
    for (int b = 0; b < 16; ++b) staged[l][b] = byte_of(sig[kSigFirstLine + l][b]);
  return staged;
}

ReadLines read_lines_from_sig(const SigImage& sig) {
  ReadLines lines{};
  for (int l = 0; l < kReadLines; ++l)
    for (int b = 0; b < 16; ++b) lines[l][b] = byte_of(sig[kSigFirstLine + kReadFirstLine + l][b]);
  return lines;
}

void put_sig_lines(const Area& area, SigImage& sig) {
  torven::put_sig_lines(sig, kFiveToneSig, area);
}

}  // namespace torven::five
