// The program-wide state every window shares: one object, passed by reference.
// Windows stage their own lines and receive tables (see LinkEngine); what is here
// is what the windows genuinely share.
#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeinfo>

#include "shared/file_request.h"

namespace torven {

template <typename T, std::size_t Rows, std::size_t Cols>
using Table = std::array<std::array<T, Cols>, Rows>;

// Rx_Data shape: block 0..70, byte 0..70.
using RxTable = Table<int16_t, 71, 71>;

struct ProgramState {
  // Signalling image, lines 0..255 of 16 bytes (radio 0x2000..0x2FFF), shared by the
  // three signalling editors, each owning its range of lines.
  Table<int16_t, 256, 16> Sig_Image{};

  FileRequests files;  // File_Name and the four request flags, with their requesters

  int16_t Com_Port = 1;
  int16_t Port_Err = 0;
  int16_t Lang_Chn = 0;  // -1 Chinese, 0 Russian
  int16_t Model_Index = 3;
  double Band_Low = 400;
  double Band_High = 471;
  double BandA_Low = 0, BandA_High = 0, BandB_Low = 0, BandB_High = 0;
  int16_t Chann_Total = 200;
  double Tone_Clk_K = 0.000434028;

  // Constant tables, filled at start-up (tables.h) or by the five-tone editor (five_tone_codec.h).
  std::array<std::string, 261> Tone_Name{};
  std::array<std::string, 11> Model_Name{};
  Table<int16_t, 11, 2> Model_Band{};
  std::array<uint8_t, 10> Maker_Code{};
  Table<std::string, 16, 16> Std_Tone_Name{};
  Table<int16_t, 16, 16> Std_Freq_L{}, Std_Freq_H{}, Std_Cnt_L{}, Std_Cnt_H{};

  // Texts filled by Load_Texts for the language in force.
  std::string Txt_About_Title, Txt_About_Copy, Txt_About_Maker, Txt_About_Warn;
  std::string Txt_Ok, Txt_SysInfo;
  std::array<std::string, 4> Txt_Resp{};  // Txt_Resp_0 .. Txt_Resp_3
  std::array<std::string, 9> Txt_Func{};  // Txt_Func_0 .. Txt_Func_8

  // What an editor keeps for the rest of the run across a close and a reopen of its
  // window, by the window's name (editor_keep below).
  std::map<std::string, std::any, std::less<>> Editor_Keep;

  bool chinese() const { return Lang_Chn != 0; }
};

// The editor's kept state, made empty on first use; it lives as long as `state`.
template <typename T>
T& editor_keep(ProgramState& state, std::string_view window) {
  auto it = state.Editor_Keep.find(window);
  if (it == state.Editor_Keep.end()) it = state.Editor_Keep.emplace(std::string(window), T{}).first;
  if (it->second.type() != typeid(T)) it->second.emplace<T>();
  return *std::any_cast<T>(&it->second);
}

}  // namespace torven
