// Every text of the FM window, in both languages, exactly as shown: captions, the grid
// header, the demo presets of the load, the entry messages, and the exchange and file texts.
#pragma once

#include <array>
#include <string>

#include "link/link_texts.h"
#include "shared/lang_text.h"

namespace torven::fm_texts {

// Captions, set once at the load.
inline const LangText kCaption{"FM 收音机频道编辑", "ФМ-Радио Информация"};
inline const LangText kRangeLabel{" FM 收音频率范围", "Диапаз. ФМ Частот"};  // Lb_range
inline const LangText kTo{"到", "TO"};  // Lb_TO_FM, LB_TO_A, LB_TO_B
inline const LangText kLabelA{" A 段频率范围 ", "Диапазон частот группы A"};  // Latin A
inline const LangText kLabelB{" B 段频率范围 ", "Диапазон частот группы В"};  // Cyrillic В
inline constexpr const char* kMhz = "MHZ";  // Label1..Label3, both languages
inline const LangText kRead{"读 取", "Чтен"};
inline const LangText kWrite{"写  入", "Зап."};
inline const LangText kClear{"清  除", "Очист"};
inline const LangText kSave{"保  存", "Сохр"};
inline const LangText kOpen{"打  开", "Откр"};
inline const LangText kClose{"关  闭", "Закр."};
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

// Grid and band box messages.
inline const BoxText kFreqRange{{"接收频率超出范围 ！", "Частота приёмника за пределами диапаз"},
                                {kTitleChn, kTitleRusLower}};
inline const BoxText kNameLength{
    {"信道名称的字符个数最大为 6 位 ！", "Имя канала должно быть макимум 6 бит. "},
    {kTitleChn, kTitleRusUpper}};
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

// Refusals while an exchange runs.
inline const BoxText& kBusy = link_texts::kBusyBox;
inline const BoxText& kBusyClear = link_texts::kBusyClear;
inline const BoxText& kBusyCloseButton = link_texts::kBusyCloseButton;
inline const BoxText& kBusyCloseFrame = link_texts::kBusyCloseFrame;

// Exchange.
inline const BoxText& kPortError = link_texts::kPortErrorB;
inline const LangText& kStarted = link_texts::kStartLabel;
inline const NumberText kWriteProgress{{"正在写入  ", "Запись"}, {"  数据块", "  Data Block"}};
inline const BoxText kWriteDone{
    {"向对讲机写入信令参数完毕 ！", "Параметры сигнала успешно записаны в устройство"},
    {kTitleChn, kTitleRusUpper}};
inline const LangText kWriteDoneLabel{"信令参数写入完毕 ！", std::string(34, ' ')};
inline const NumberText kReadProgress{{"正在读取 ", std::string(8, ' ')},
                                      {" 数据块", std::string(11, ' ')}};
inline const LangText kReadDoneLabel{" FM 收音机参数读出正常 ！", std::string(34, ' ')};
inline const BoxText kReadDone{
    {"从对讲机中读取数据完毕 ！", "Чтение данных из устройства завершено."},
    {kTitleChn, kTitleRusUpper}};
inline const BoxText& kGiveUp = link_texts::kGiveUpBox;
inline const LangText& kGiveUpLabel = link_texts::kGiveUpLabel;

// File.
inline const LangText kSaving{"正在保存信道参数。。。", "Сохранение параметров канала..."};
inline const LangText kSavedLabel{"保存信道参数正常 ！", std::string(32, ' ')};
inline const BoxText kSaved{{"信道参数保存完毕 ！", "Парам. канала сохранены успешно"},
                            {kTitleChn, kTitleRusLower}};
inline const BoxText kOpened{{"信道参数从文件调入成功 ！", "Загрузка параметров канала успешна."},
                             {kTitleChn, kTitleRusLower}};
// Our own wording, in the window's style, for file failures.
inline const BoxText kOpenFailed{
    {"信道参数文件无法读取 ！", "Не удалось прочитать файл параметров канала"},
    {kTitleChn, kTitleRusLower}};
inline const BoxText kBadFile{
    {"信道参数文件错误，未调入 ！", "Ошибка файла параметров канала. Не загружено"},
    {kTitleChn, kTitleRusLower}};
inline const BoxText kSaveFailed{{"信道参数保存失败 ！", "Ошибка сохранения параметров канала"},
                                 {kTitleChn, kTitleRusLower}};

}  // namespace torven::fm_texts
