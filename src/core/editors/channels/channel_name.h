// The channel name as the radio holds it: a 16-byte name record (ASCII digits and capitals,
// 255 padding); and the file row decoder, which shows a staged file line (its name in
// File_Name_Code values) in a grid row.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "editors/channels/channel_record.h"

namespace torven {

using Chann_Name_Rec = std::array<uint8_t, 16>;

// The name record of a name cell; never more than six characters.
Chann_Name_Rec Get_Chann_Name(std::string_view name_cell);
// The name cell of a received name record's bytes 0..5.
std::string Show_Chann_Name(const uint8_t* bytes6);

// Shows a staged file line (record and name codes) in a row.
void Image_To_Row(ChannRow& row, const ChannLine& line, const ToneLabels& tones);

}  // namespace torven
