// The channel name in its two codings: the radio's 16-byte name record (ASCII digits and
// capitals, 255 padding) and the six File_Name_Code values of the channel file; and the
// file row decoder, which shows a staged file line in a grid row.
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
// The six file codes of a name cell.
std::array<uint8_t, 6> File_Name_Code(std::string_view name_cell);
// The name of six file codes.
std::string File_Name_Text(const uint8_t* codes6);

// Shows a staged file line (record and name codes) in a row.
void Image_To_Row(ChannRow& row, const ChannLine& line, const ToneLabels& tones);

// UTF-8 helpers for cell texts: characters (code points) of a text, and back.
std::u32string cell_chars(std::string_view text);
std::string cell_text(std::u32string_view chars);

}  // namespace torven
