// Every text of the FM window, in both languages, exactly as shown: captions, the grid
// header, the demo presets of the load, the band box messages, and the exchange and file
// texts. The window shares the channel grid's entry and file texts and the signalling
// editors' write texts.
#pragma once

#include <array>
#include <string>

#include "editors/signalling/signalling_texts.h"
#include "kit/channel_grid_texts.h"
#include "kit/frame_texts.h"
#include "link/link_texts.h"
#include "shared/lang_text.h"
#include "shared/number_file.h"

namespace torven::fm::texts {

// Captions, set once at the load.
inline const LangText kCaption{"FM 收音机频道编辑", "ФМ-Радио Информация"};
inline const LangText kRangeLabel{" FM 收音频率范围", "Диапаз. ФМ Частот"};  // Lb_range
inline const LangText kTo{"到", "TO"};  // Lb_TO_FM, LB_TO_A, LB_TO_B
inline const LangText kLabelA{" A 段频率范围 ", "Диапазон частот группы A"};  // Latin A
inline const LangText kLabelB{" B 段频率范围 ", "Диапазон частот группы В"};  // Cyrillic В
inline const LangText kMhz = both("MHZ");                                     // Label1..Label3
inline const EditorTexts kFrameTexts =
    refusing_editor_texts(kCaption, frame_texts::buttons_with(frame_texts::kClear));
// The grid's format text: three centred columns.
inline const LangText kHeader{
    "^FM 频 道 号|^  接  收  频  率 (MHZ)  |^     电    台    名    称    ",
    "^ФМ  Канал|^ Частота приёма (MГц)|^ Имя ФМ-станции"};

// The FM range boxes.
inline constexpr const char* kFmLowText = "87.00000";
inline constexpr const char* kFmHighText = "108.00000";

// The presets a newly loaded window shows; the other rows stay blank.
struct DemoPreset {
  int row;
  const char* freq;
  const char* name;
};
inline constexpr std::array<DemoPreset, 9> kDemoPresets{{
    {1, "88.90000", "DLNEW"},
    {2, "90.40000", "CCTV1"},
    {4, "92.30000", "JTZS2"},
    {6, "95.50000", "DLBBC"},
    {8, "96.90000", "CCTV4"},
    {10, "98.30000", "FJQX"},
    {12, "103.90000", "CCTV6"},
    {14, "100.70000", "DNZS3"},
    {16, "105.90000", "CCTV9"},
}};

// Band box messages (the grid's are the channel grid's).
inline const BoxText kLowARange{
    {" A 段下限频率超出范围 ！", "Частота группы А ниже допустимого предела."},
    {kTitleChn, kTitleRusLower}};
inline const BoxText kHighARange{
    {" A 段上限频率超出范围 ！", "Частота группы А превышает верхний лимит частот."},
    {kTitleChn, kTitleRusLower}};
inline const BoxText kLowBRange{
    {" B 段下限频率超出范围 ！", "Частота группы В ниже допустимого лимита частот."},
    {kTitleChn, kTitleRusLower}};
inline const BoxText kHighBRange{
    {" B 段上限频率超出范围 ！", "Частота группы В выше допустимого лимита чатот."},
    {kTitleChn, kTitleRusLower}};
inline const BoxText kLowerAboveUpper{
    {"下限频率不可大于上限频率！", "Нижний лимит частоты не может быть больше верхнего лимита."},
    {kTitleChn, kTitleRusLower}};
inline const BoxText kUpperBelowLower{
    {"上限频率不可小于下限频率！", "Верхний лимит частоты не может быть меньше нижнего лимита."},
    {kTitleChn, kTitleRusLower}};

// A band box text longer than 9 characters: before + low limit + middle + high limit + end.
struct BandRangeText {
  LangText before;
  LangText middle;
  LangText end;
};
inline const BandRangeText kBandARange{
    {"A 段频率的有效范围从 ", "Доступный диапазон частот группы A начинается с"},
    {"MHZ 到 ", "MГц до "},
    {"MГц   ", "MГц   "}};
inline const BandRangeText kBandBRange{
    {"B 段频率的有效范围从 ", "Допустимый диапазон частот группы В должен быть от"},
    {"MHZ 到 ", "MГц до "},
    {"MГц   ", "MГц   "}};
inline const LangText kBandRangeTitle{kTitleChn, kTitleRusLower};

// Exchange (its write texts are the signalling editors').
inline const LangText kReadDoneLabel{" FM 收音机参数读出正常 ！", std::string(34, ' ')};

// File: the channel file's texts, but for a file that cannot be read.
inline const BoxText kOpenFailed{
    {"信道参数文件无法读取 ！", "Не удалось прочитать файл параметров канала"},
    {kTitleChn, kTitleRusLower}};
inline const FileTexts kFile{kOpenFailed, channel_grid_texts::kOpenFailed,
                             channel_grid_texts::kSaveFailed};

}  // namespace torven::fm::texts
