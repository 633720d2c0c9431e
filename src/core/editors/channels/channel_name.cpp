/*
 * Translates channel names between grid text and the radio's bytes, and fills a grid row from a
 * line of the channel file. The radio's name record and the file's name codes are two different
 * encodings, each with its own path to the name cell.
 */
#include "editors/channels/channel_name.h"

#include "shared/cell_text.h"
#include "shared/file_name_code.h"
#include "shared/numbers.h"
#include "shared/radio_text.h"

namespace torven {

namespace {

// The character a received name code gives, or 0 for none.
char32_t radio_name_char(uint8_t code) {
  if (code <= 9) return U'0' + code;
  if (code >= 17 && code <= 37) return static_cast<char32_t>(code + 48);  // "A".."U"
  if (code >= 48 && code <= 126) return code;
  if (code == 127) return U'?';  // a control character: shown as "?"
  if (code >= 128 && code <= 250) {
    const char32_t c = cp1251_char(code);
    return c != 0 ? c : U'?';
  }
  if (code == 251) return U'+';
  if (code == 253) return U'-';
  // Codes 10 to 16, 38 to 47, 252, 254 and 255 give no character, so padding vanishes from the
  // shown name.
  return 0;
}

constexpr std::size_t kNameChars = 6;

}  // namespace

Chann_Name_Rec Get_Chann_Name(std::string_view name_cell) {
  Chann_Name_Rec rec;
  rec.fill(255);
  const std::u32string t = cell_chars(trim_blanks(name_cell));
  for (std::size_t j = 0; j < t.size() && j < kNameChars; ++j) {
    const char32_t ch = t[j];
    // Other characters keep their place as 255: "AB-1" gives 65, 66, 255, 49, which reads back as
    // "AB1". Small letters are not converted here.
    if ((ch >= U'0' && ch <= U'9') || (ch >= U'A' && ch <= U'Z')) rec[j] = static_cast<uint8_t>(ch);
  }
  return rec;
}

std::string Show_Chann_Name(const uint8_t* bytes6) {
  std::u32string name;
  for (std::size_t k = 0; k < kNameChars; ++k) {
    const char32_t ch = radio_name_char(bytes6[k]);
    if (ch != 0) name.push_back(ch);
  }
  return cell_text(name);
}

void Image_To_Row(ChannRow& row, const ChannLine& line, const ToneLabels& tones) {
  Chann_Rec rec;
  for (std::size_t k = 0; k < rec.size(); ++k) rec[k] = line[k];
  Show_Chann_Rec(row, rec, tones);
  if (rec[0] == 255) return;  // an empty channel: its name codes are not read
  // The record fills values 0 to 15 of the line; the six name codes follow from 16.
  row[chann_col::kName] = File_Name_Text(line.data() + 16);
}

}  // namespace torven
