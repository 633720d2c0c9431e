// Every text of the alignment window, exactly as shown. Captions are Chinese in both
// language modes; messages and status texts exist in both languages.
#pragma once

#include <array>
#include <string>

#include "link/link_texts.h"
#include "shared/lang_text.h"

namespace torven::adj_texts {

// Captions (Chinese only).
inline constexpr const char* kCaption = "调试参数编辑";
inline constexpr const char* kFrame1 = "宽带接收增益调整";
inline constexpr const char* kFrame2 = "窄带接收增益调整";
inline constexpr const char* kFrame3 = "其他调整参数";
inline constexpr const char* kLabel_w_rg = "宽带接收增益粗调";
inline constexpr const char* kLabel_w_rf = "宽带接收增益微调";
inline constexpr const char* kLabel_n_rg = "窄带接收增益粗调";
inline constexpr const char* kLabel_n_rf = "窄带接收增益细调";
inline constexpr const char* kLabel_A_tg = "话筒发送增益";
inline constexpr const char* kLabel_A_mod2 = "哑音调制输出";
inline constexpr const char* kLabel_A_tone = "2音5音信令幅度";
inline constexpr const char* kNoteTone = "注：该项参数影响提示音大小";
inline constexpr const char* kNoteDefault = "建议采用默认值 255";
inline constexpr const char* kRead = "读  取";
inline constexpr const char* kWrite = "写  入";
inline constexpr const char* kDefault = "默  认";
inline constexpr const char* kClear = "清  除";
inline constexpr const char* kSave = "保  存";
inline constexpr const char* kOpen = "打  开";
inline constexpr const char* kClose = "关  闭";

// Grid: the label column's header, the suffix of a point's header (Latin M, Cyrillic Г
// and ц), and the item labels of rows 1..22 (labels 1..10 end in a blank, 13 begins with one).
inline constexpr const char* kLabelHeader = "   调    试   项    目   ";
inline constexpr const char* kPointSuffix = "MГц";
inline constexpr std::array<const char*, 22> kItemLabels{
    "发射功率 01 ",  "发射功率 02 ", "发射功率 03 ", "发射功率 04 ", "发射功率 05 ", "发射功率 06 ",
    "发射功率 07 ",  "发射功率 08 ", "发射功率 09 ", "发射功率 10 ", "宽带调制输出", "宽带调制微调",
    " 窄带调制输出", "窄带调制微调", "模拟哑音幅度", "数字哑音幅度", "宽带信令调制", "宽带信令微调",
    "窄带信令调制",  "窄带信令微调", "宽带接收电调", "窄带接收电调"};

// Refusals while an exchange of this window runs.
inline const BoxText& kBusy = link_texts::kBusyBox;
inline const BoxText& kBusyClear = link_texts::kBusyClear;
inline const BoxText& kBusyCloseButton = link_texts::kBusyCloseButton;
inline const BoxText& kBusyCloseFrame = link_texts::kBusyCloseFrame;

// Refusals of the encoder, a write and a save. The Russian texts and every text but the
// first are our own, worded as the window's other texts.
inline const BoxText kFirstCellBlank{
    {"待写调整参数不可为空 ！", "Параметры регулир. для записи не могут быть пустыми."},
    {kTitleChn, kTitleRusLower}};
inline const BoxText kFirstColumnBlank{
    {"第一个频点的调整参数不可为空 ！", "Параметр регулир. первой частоты не может быть пустым."},
    {kTitleChn, kTitleRusLower}};
inline const BoxText kCellValue{{"调整参数应为 0 到 255 之间的整数 ！",
                                 "Параметр регулир. должен быть целым числом от 0 до 255."},
                                {kTitleChn, kTitleRusLower}};
inline const BoxText kNoPoints{
    {"未取得对讲机频段，没有调整频点，请先从对讲机读取 ！",
     "Диапазон радиостанции неизвестен, нет частот регулир. Сначала считайте радиостанцию."},
    {kTitleChn, kTitleRusLower}};
inline const BoxText kNotFilled{
    {"请先从对讲机读取或从文件调入调整参数 ！",
     "Сначала считайте параметры регулир. из радиостанции или из файла."},
    {kTitleChn, kTitleRusLower}};

// Exchange.
inline const LangText& kConnecting = link_texts::kStartLabel;
inline const NumberText kReadProgress{{"正在读取 ", std::string(8, ' ')},
                                      {" 数据块", std::string(11, ' ')}};
inline const NumberText kWriteProgress{{"正在写入  ", "Запись"}, {"  数据块", "  Data Block"}};
inline const LangText kReadDoneLabel{"调整参数读出正常 ！", std::string(30, ' ')};
inline const BoxText kReadDone{
    {"从对讲机中读取数据完毕 ！", "Чтение данных из устройства завершено."},
    {kTitleChn, kTitleRusUpper}};
inline const LangText kWriteDoneLabel{"调整参数写入完毕 ！", std::string(31, ' ')};
inline const BoxText kWriteDone{
    {"向对讲机写入调整参数完毕 ！", "Параметры регулировки успешно записаны в радиостанцию."},
    {kTitleChn, kTitleRusUpper}};
inline const LangText& kGiveUpLabel = link_texts::kGiveUpLabel;
inline const BoxText& kGiveUp = link_texts::kGiveUpBox;
inline const BoxText& kPortError = link_texts::kPortErrorB;

// File.
inline const LangText kSaving{"正在保存调整参数。。。", std::string(25, ' ') + "параметр...."};
inline const LangText kSavedLabel{"保存调整参数正常 ！", std::string(30, ' ')};
inline const BoxText kSaved{{"调整参数保存完毕 ！", "Параметры регулир. сохр. успешно"},
                            {kTitleChn, kTitleRusLower}};
inline const BoxText kOpened{
    {"调整参数从文件调入成功 ！", "Параметры регулир. успешно считаны из файла."},
    {kTitleChn, kTitleRusLower}};
// Our own, in the window's style: a file that cannot be read, is not an alignment file,
// or cannot be written.
inline const BoxText kOpenFailed{
    {"调整参数文件打开失败 ！", "Ошибка открытия файла параметров регулир."},
    {kTitleChn, kTitleRusLower}};
inline const BoxText kBadFile{{"调整参数文件格式错误，文件未调入 ！",
                               "Неверный формат файла параметров регулир., файл не загружен."},
                              {kTitleChn, kTitleRusLower}};
inline const BoxText kSaveFailed{{"调整参数保存失败 ！", "Ошибка сохранения параметров регулир."},
                                 {kTitleChn, kTitleRusLower}};

}  // namespace torven::adj_texts

namespace torven {

// Why the alignment editor refuses to encode, write or save.
enum class AdjMessage { NoPoints, FirstCellBlank, FirstColumnBlank, CellValue, NotFilled };

inline const BoxText& adj_message_box(AdjMessage m) {
  switch (m) {
    case AdjMessage::NoPoints:
      return adj_texts::kNoPoints;
    case AdjMessage::FirstCellBlank:
      return adj_texts::kFirstCellBlank;
    case AdjMessage::FirstColumnBlank:
      return adj_texts::kFirstColumnBlank;
    case AdjMessage::CellValue:
      return adj_texts::kCellValue;
    case AdjMessage::NotFilled:
      break;
  }
  return adj_texts::kNotFilled;
}

}  // namespace torven
