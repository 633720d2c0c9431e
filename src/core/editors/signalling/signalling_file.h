// The signalling file (.sig): radio memory 0x2000..0x2FFF as 256 lines of 16 numbers, shared
// by the five-tone, DTMF and two-tone editors. Each editor opens and saves the whole file but
// takes out and puts in only its own lines, described by its SigArea; the program-wide
// Sig_Image keeps every editor's last lines, so one file carries all three tables.
//
//   lines      radio            editor     staged lines   read area (receive rows 2..)
//   0..143     0x2000..0x28FF   five-tone  0..143         lines 64..143, 20 blocks
//   144..207   0x2900..0x2CFF   DTMF       0..63          lines 144..207, 16 blocks
//   208..255   0x2D00..0x2FFF   two-tone   0..47          lines 208..255, 12 blocks
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>

#include "link/link_profile.h"
#include "link/protocol.h"
#include "shared/number_file.h"
#include "shared/program_state.h"

namespace torven::signalling {

inline constexpr uint16_t kSigRegionBase = 0x2000;
inline constexpr int kSigLines = 256;
inline constexpr int kSigLineValues = 16;
inline constexpr int kSigValues = kSigLines * kSigLineValues;  // 4096
inline constexpr int kSigFirstRxRow = 2;                       // a read's block k goes to row k + 2

using SigImage = Table<int16_t, kSigLines, kSigLineValues>;
static_assert(std::is_same_v<SigImage, decltype(ProgramState::Sig_Image)>);

// One editor's part of the signalling region.
struct SigArea {
  int first_line;   // staged line r is Sig_Image line first_line + r
  int line_count;   // staged lines, all of them written to the radio
  int read_first;   // first line its radio read fetches
  int read_blocks;  // blocks of 4 lines; block k lands in receive row k + 2

  constexpr int read_lines() const { return 4 * read_blocks; }
  constexpr uint16_t first_address() const {
    return static_cast<uint16_t>(kSigRegionBase + 16 * first_line);
  }
  constexpr uint16_t read_address() const {
    return static_cast<uint16_t>(kSigRegionBase + 16 * read_first);
  }
};

inline constexpr SigArea kFiveToneSig{0, 144, 64, 20};
inline constexpr SigArea kDtmfSig{144, 64, 144, 16};
inline constexpr SigArea kTwoToneSig{208, 48, 208, 12};

// Every signalling file: exactly 4096 values 0..255 are read, line breaks carry no meaning
// and whatever follows the 4096th value is not read.
extern const EditorFile<SigImage> kSigFile;

// The editor's staged lines as the image holds them.
Lines sig_lines(const SigImage& image, const SigArea& area);
// The editor's encoded lines into its lines of the image; nothing else changes.
void put_sig_lines(SigImage& image, const SigArea& area, std::span<const Line> lines);
// Lines first .. first + count - 1 of `lines` (rows of 16 values) laid out as a radio read
// stores them: line first + 4k + j as record j of row k + 2. The replies' headers and other
// rows keep their values.
template <class Rows>
void lay_out_read_lines(const Rows& lines, int first, int count, RxTable& rx) {
  for (int j = 0; j < count; ++j) {
    const auto& line = lines[static_cast<std::size_t>(first + j)];
    std::ranges::copy(
        line, reply_record(rx[kSigFirstRxRow + j / kReplyRecords], j % kReplyRecords).begin());
  }
}
// The editor's read area of the image laid out so.
void lay_out_read_area(const SigImage& image, const SigArea& area, RxTable& rx);
// The other way: the records of receive rows n..n+3 into the 16 lines of sig_data, leaving n
// increased by 3. An n outside 0..67 changes nothing.
void Get_Sig_Blocks(const RxTable& rx, Table<int16_t, 16, 16>& sig_data, int16_t& n);

// Open_File, the file part: reads the whole file and checks it; only then sig_image takes
// all 256 lines, `lines` the editor's staged lines and `rx` its read area, ready for the
// editor's Show_Read_Blocks. On failure nothing changes and `failure` says why.
bool open_sig_file(const std::string& path, const SigArea& area, SigImage& sig_image, Lines& lines,
                   RxTable& rx, FileFailure& failure, int lang_chn);

// Save_File, the file part, with the editor's freshly encoded lines: an existing file is read
// whole first and keeps its other lines; a new file takes them from sig_image. The file is
// replaced atomically; on success sig_image holds what was written. An existing file that
// cannot be read or is not a signalling file refuses the save: the file and sig_image stay
// as they were.
bool save_sig_file(const std::string& path, const SigArea& area, std::span<const Line> lines,
                   SigImage& sig_image, FileFailure& failure, int lang_chn);

}  // namespace torven::signalling
