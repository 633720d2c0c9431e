// What the DTMF editor's tests share: a loaded form with its message recorder, the
// default area as written line by line, and areas as a read delivers them.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "editors/dtmf/dtmf_form.h"
#include "shared/tables.h"

namespace torven::dtmf_test {

// "01 02 FF" and so on, sixteen bytes.
inline Line hex(const char* text) {
  Line line{};
  unsigned v = 0;
  int n = 0, used = 0;
  while (n < 16 && std::sscanf(text, " %x%n", &v, &used) == 1) {
    line[n++] = static_cast<uint8_t>(v);
    text += used;
  }
  return line;
}

// The default area as encoded right after the window's load.
inline dtmf::DtmfImage default_area() {
  dtmf::DtmfImage a{};
  a[0] = hex("01 02 03 FF FF FF FF FF FF FF FF FF FF FF FF FF");
  for (int l = 1; l <= 15; ++l) a[l].fill(0xFF);
  a[16] = hex("05 06 07 FF FF 00 00 00 00 00 00 00 00 00 00 00");
  for (int l = 17; l <= 30; ++l) a[l] = hex("FF FF FF FF FF 00 00 00 00 00 00 00 00 00 00 00");
  a[31] = hex("03 03 14 0B 00 10 05 00 00 00 00 00 00 00 00 00");
  a[32] = hex("01 02 03 FF FF FF FF FF FF FF FF FF FF FF FF 00");
  for (int l = 33; l <= 46; ++l) a[l] = hex("FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF 00");
  a[48] = hex("05 06 07 FF FF 01 00 00 0F 00 00 00 00 00 00 00");
  for (int l = 49; l <= 62; ++l) a[l] = hex("FF FF FF FF FF 00 00 00 00 00 00 00 00 00 00 00");
  a[63] = hex("3B 00 00 05 00 00 00 00 00 00 00 00 00 00 00 00");
  return a;
}

// The area as a read stores it: block k in row k + 2, data bytes 5..68.
inline RxTable rx_of(const dtmf::DtmfImage& area) {
  RxTable rx{};
  for (int k = 0; k < 16; ++k) {
    for (int h = 0; h < 5; ++h) rx[k + 2][h] = static_cast<int16_t>(0x40 + h);
    for (int j = 0; j < 4; ++j)
      for (int b = 0; b < 16; ++b) rx[k + 2][5 + 16 * j + b] = area[4 * k + j][b];
  }
  return rx;
}

inline dtmf::DtmfImage image_of(const Lines& lines) {
  dtmf::DtmfImage a{};
  for (std::size_t l = 0; l < a.size() && l < lines.size(); ++l) a[l] = lines[l];
  return a;
}

// `area` with every byte the editor does not manage set to a random value.
inline dtmf::DtmfImage with_random_unmanaged(dtmf::DtmfImage area, unsigned seed) {
  std::mt19937 rng(seed);
  for (int l = 0; l < dtmf::kDtmfLines; ++l)
    for (int b = 0; b < 16; ++b)
      if (!dtmf::is_managed(l, b)) area[l][b] = static_cast<uint8_t>(rng() & 0xFF);
  return area;
}

inline std::string where(int line, int byte) {
  return "line " + std::to_string(line) + " byte " + std::to_string(byte);
}

class DtmfFormTest : public testing::Test {
 protected:
  explicit DtmfFormTest(int16_t lang = -1) {
    state.Lang_Chn = lang;
    Load_Texts(state);
    form.Form_Load();
    messages.clear();
    focused.clear();
    status_cleared = 0;
  }

  dtmf::DtmfImage encoded() { return image_of(form.Form_To_Image()); }
  void read(const dtmf::DtmfImage& area) { form.Show_Read_Blocks(rx_of(area)); }
  // The user types `text` one character at a time.
  static void type(TextBox& box, const std::string& text) {
    box.set("");
    for (std::size_t i = 1; i <= text.size(); ++i) box.set(text.substr(0, i));
  }

  ProgramState state;
  std::vector<std::string> messages;  // Chinese texts of the boxes shown
  std::vector<std::string> focused;
  int status_cleared = 0;
  dtmf::DtmfForm form{
      state,
      {[this](const BoxText& b) { messages.push_back(b.text.chn); },
       [this](const std::string& c) { focused.push_back(c); }, [this] { ++status_cleared; }}};
};

}  // namespace torven::dtmf_test
