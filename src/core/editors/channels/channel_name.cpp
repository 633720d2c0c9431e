#include "editors/channels/channel_name.h"

#include "shared/radio_text.h"

namespace torven {

std::u32string cell_chars(std::string_view text) {
  std::u32string out;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto b = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t cp = b;
    if (b >= 0xF0 && b < 0xF8) {
      extra = 3;
      cp = b & 0x07;
    } else if (b >= 0xE0) {
      extra = b < 0xF0 ? 2 : 0;
      cp = b & 0x0F;
    } else if (b >= 0xC0) {
      extra = 1;
      cp = b & 0x1F;
    }
    if (b >= 0x80 && extra == 0) {  // a stray or unsupported byte: one replacement character
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    std::size_t j = 1;
    for (; j <= static_cast<std::size_t>(extra); ++j) {
      if (i + j >= text.size()) break;
      const auto c = static_cast<unsigned char>(text[i + j]);
      if ((c & 0xC0) != 0x80) break;
      cp = (cp << 6) | (c & 0x3F);
    }
    if (j <= static_cast<std::size_t>(extra)) {
      out.push_back(U'\uFFFD');
      i += j;
      continue;
    }
    out.push_back(cp);
    i += j;
  }
  return out;
}

std::string cell_text(std::u32string_view chars) {
  std::string out;
  for (const char32_t cp : chars) append_utf8(out, cp);
  return out;
}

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

std::array<uint8_t, 6> File_Name_Code(std::string_view name_cell) {
  std::array<uint8_t, 6> codes;
  codes.fill(255);
  const std::u32string t = cell_chars(trim_blanks(name_cell));
  for (std::size_t i = 0; i < t.size() && i < kNameChars; ++i) {
    const char32_t ch = t[i];
    if (ch >= U'0' && ch <= U'9') {
      codes[i] = static_cast<uint8_t>(ch - U'0');
    } else if (ch >= U'A' && ch <= U'Z') {
      codes[i] = static_cast<uint8_t>(ch - 55);
    } else if (ch == U'?') {
      codes[i] = 36;
    } else if (ch == U'+') {
      codes[i] = 37;
    }
  }
  return codes;
}

std::string File_Name_Text(const uint8_t* codes6) {
  std::string name;
  for (std::size_t k = 0; k < kNameChars; ++k) {
    const uint8_t code = codes6[k];
    if (code <= 9) {
      name.push_back(static_cast<char>('0' + code));
    } else if (code <= 35) {
      name.push_back(static_cast<char>(code + 55));
    } else if (code == 36) {
      name.push_back('?');
    } else if (code == 37) {
      name.push_back('+');
    }
  }
  return name;
}

void Image_To_Row(ChannRow& row, const ChannLine& line, const ToneLabels& tones) {
  Chann_Rec rec;
  for (std::size_t k = 0; k < rec.size(); ++k) rec[k] = line[k];
  Show_Chann_Rec(row, rec, tones);
  if (rec[0] == 255) return;  // an empty channel: its name codes are not read
  row[chann_col::kName] = File_Name_Text(line.data() + 16);
}

}  // namespace torven
