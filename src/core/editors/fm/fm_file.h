// The FM window's file: the channel file layout (".chann"), the count and one line of 22
// values per preset: the 16 record bytes and the six File_Name_Code values of the name.
// Files of the channel editor open alike. A file is read whole and checked before
// anything changes; a save replaces the file whole or leaves it as it was.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "editors/fm/fm_record.h"
#include "shared/number_file.h"

namespace torven::fm {

inline constexpr int kFileValues = 22;
inline constexpr int kMaxFileLines = 200;

NumberFileLayout file_layout();

// Channels 1..16 as the grid shows them (index 0 is channel 1).
using FileRows = std::array<FmRow, kChannels>;

// The line of a preset: its record and the file codes of its name (255 x6 without a
// station).
std::vector<uint8_t> file_line(const FM_Channel_Record& record, const FmRow& row);
// The row a file line shows: an empty row when its frequency bytes are all 0 or hold a
// value above 9, else the frequency and the name spelt by values 17..22.
FmRow file_row(std::span<const uint8_t, kFileValues> values);

// The first 16 lines of a checked file; channels the file does not hold are empty rows.
std::optional<FileRows> parse_fm_file(std::string_view text, FileFailure& failure);
std::optional<FileRows> open_fm_file(const std::string& path, FileFailure& failure, int lang_chn);
bool save_fm_file(const std::string& path, const NumberFile& file, FileFailure& failure,
                  int lang_chn);

}  // namespace torven::fm
