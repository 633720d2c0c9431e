/*
 * Converts channel names between table cell text, the radio's name bytes and the channel file's
 * name codes. Cell text is UTF-8, so it is decoded to whole characters first and the six-place
 * limit counts characters, not bytes. The radio and the file use different codes for the same
 * letter, hence a separate pair of functions for each. In both, 255 marks a place without a
 * character, and reading skips it.
 */
#include "editors/channels/channel_name.h"

namespace torven {

// Decodes UTF-8 by taking the sequence length from the lead byte and adding six bits per following
// byte: D0 90 gives 0x10, then 0x410. Malformed input yields U+FFFD and decoding goes on.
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
    // j counts the bytes used, lead included; it passes extra only when every expected
    // continuation byte was there.
    std::size_t j = 1;
    for (; j <= static_cast<std::size_t>(extra); ++j) {
      if (i + j >= text.size()) break;
      const auto c = static_cast<unsigned char>(text[i + j]);
      if ((c & 0xC0) != 0x80) break;
      cp = (cp << 6) | (c & 0x3F);
    }
    if (j <= static_cast<std::size_t>(extra)) {
      out.push_back(U'\uFFFD');
      // Skips just the bytes that belonged to the broken sequence, so the byte that ended it is
      // decoded afresh: D0 41 gives U+FFFD and "A".
      i += j;
      continue;
    }
    out.push_back(cp);
    i += j;
  }
  return out;
}

// The reverse of cell_chars, one to four bytes by the size of the code point: 0x410 becomes D0 90.
std::string cell_text(std::u32string_view chars) {
  std::string out;
  for (const char32_t cp : chars) {
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

namespace {

// Windows-1251, bytes 0x80..0xFF; 0 where the code page has no character.
constexpr std::array<char16_t, 128> kCp1251{
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039,
    0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408,
    0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB,
    0x0458, 0x0405, 0x0455, 0x0457, 0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423,
    0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B,
    0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F};

// The character a received name code gives, or 0 for none.
char32_t radio_name_char(uint8_t code) {
  if (code <= 9) return U'0' + code;
  // Letters arrive in two forms: 17 and 65 both give "A".
  if (code >= 17 && code <= 37) return static_cast<char32_t>(code + 48);  // "A".."U"
  if (code >= 48 && code <= 126) return code;
  if (code == 127) return U'?';  // a control character: shown as "?"
  if (code >= 128 && code <= 250) {
    // Code 192 reads entry 64, 0x0410. The range stops at 250 because 251 and 253 stand for signs
    // here, not for their code page letters.
    const char16_t c = kCp1251[code - 128];
    return c != 0 ? c : U'?';
  }
  if (code == 251) return U'+';
  if (code == 253) return U'-';
  // Codes 10..16, 38..47, 252, 254 and 255 give no character.
  return 0;
}

constexpr std::size_t kNameChars = 6;

}  // namespace

// Digits and capitals go out as their ASCII bytes. Any other character leaves 255 in its own place
// and later ones do not move up: "AB-1" gives 65, 66, 255, 49, 255, 255.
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

// Needs six readable bytes. Codes without a character are dropped and the name closes up: 65, 255,
// 66 shows as "AB".
std::string Show_Chann_Name(const uint8_t* bytes6) {
  std::u32string name;
  for (std::size_t k = 0; k < kNameChars; ++k) {
    const char32_t ch = radio_name_char(bytes6[k]);
    if (ch != 0) name.push_back(ch);
  }
  return cell_text(name);
}

// File codes are 0..9 for digits, 10..35 for "A".."Z", 36 for "?" and 37 for "+". "AB?1" gives 10,
// 11, 36, 1, 255, 255.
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

// Undoes File_Name_Code. Codes above 37, the 255 filler among them, add nothing, so a gap inside a
// name is lost.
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
  // Comes after Show_Chann_Rec so that the name from the file, held in entries 16..21 of the line,
  // is the one left in the row.
  row[chann_col::kName] = File_Name_Text(line.data() + 16);
}

}  // namespace torven
