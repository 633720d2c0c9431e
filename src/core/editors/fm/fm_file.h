// The FM window's file: the channel file layout (".chann"), the count and one line of 22
// values per preset: the 16 record bytes and the six File_Name_Code values of the name.
// Files of the channel editor open alike. A file is read whole and checked before
// anything changes; a save replaces the file whole or leaves it as it was.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "editors/fm/fm_codec.h"
#include "shared/number_file.h"

namespace torven::fm {

inline constexpr int kFileValues = 22;
inline constexpr int kMaxFileLines = 200;

// Channels 1..16 as the grid shows them (index 0 is channel 1).
using FileRows = std::array<FmRow, kChannels>;

// A save writes the records it is given; an open gives the first 16 lines of a checked
// file, channels the file does not hold as empty rows.
extern const EditorFile<NumberFile, FileRows> kFmFile;

// The line of a preset: its record and the file codes of its name (255 x6 without a
// station).
std::vector<uint8_t> file_line(const FM_Channel_Record& record, const FmRow& row);
// The row a file line shows: an empty row when its frequency bytes are all 0 or hold a
// value above 9, else the frequency and the name spelt by values 17..22.
FmRow file_row(std::span<const uint8_t, kFileValues> values);

}  // namespace torven::fm
