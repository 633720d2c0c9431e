// Every text of the alignment window, exactly as shown, in both languages: captions, the
// grid's headers and item labels are Chinese in both language modes; messages and status
// texts have their own Russian.
#pragma once

#include <array>
#include <string>

#include "kit/frame_texts.h"
#include "link/link_texts.h"
#include "shared/lang_text.h"
#include "shared/number_file.h"

namespace torven::alignment::texts {

// Captions.
inline const LangText kCaption = both("调试参数编辑");
inline const LangText kFrame1 = both("宽带接收增益调整");
inline const LangText kFrame2 = both("窄带接收增益调整");
inline const LangText kFrame3 = both("其他调整参数");
inline const LangText kLabel_w_rg = both("宽带接收增益粗调");
inline const LangText kLabel_w_rf = both("宽带接收增益微调");
inline const LangText kLabel_n_rg = both("窄带接收增益粗调");
inline const LangText kLabel_n_rf = both("窄带接收增益细调");
inline const LangText kLabel_A_tg = both("话筒发送增益");
inline const LangText kLabel_A_mod2 = both("哑音调制输出");
inline const LangText kLabel_A_tone = both("2音5音信令幅度");
inline const LangText kNoteTone = both("注：该项参数影响提示音大小");
inline const LangText kNoteDefault = both("建议采用默认值 255");
inline const LangText kRead = both("读  取");
inline const LangText kWrite = both("写  入");
inline const LangText kDefault = both("默  认");
inline const LangText kClear = both("清  除");
inline const LangText kSave = both("保  存");
inline const LangText kOpen = both("打  开");
inline const LangText kClose = both("关  闭");
// Command_def refuses with the clear box while the exchange runs.
inline const EditorTexts kFrameTexts =
    refusing_editor_texts(kCaption, {kRead, kWrite, kDefault, kSave, kOpen, kClose});

// Grid: the label column's header, the suffix of a point's header (Latin M, Cyrillic Г
// and ц), and the item labels of rows 1..22 (labels 1..10 end in a blank, 13 begins with one).
inline const LangText kLabelHeader = both("   调    试   项    目   ");
inline const LangText kPointSuffix = both("MГц");
inline const std::array<LangText, 22> kItemLabels{
    both("发射功率 01 "),  both("发射功率 02 "), both("发射功率 03 "), both("发射功率 04 "),
    both("发射功率 05 "),  both("发射功率 06 "), both("发射功率 07 "), both("发射功率 08 "),
    both("发射功率 09 "),  both("发射功率 10 "), both("宽带调制输出"), both("宽带调制微调"),
    both(" 窄带调制输出"), both("窄带调制微调"), both("模拟哑音幅度"), both("数字哑音幅度"),
    both("宽带信令调制"),  both("宽带信令微调"), both("窄带信令调制"), both("窄带信令微调"),
    both("宽带接收电调"),  both("窄带接收电调")};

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
inline const LangText kReadDoneLabel{"调整参数读出正常 ！", std::string(30, ' ')};
inline const LangText kWriteDoneLabel{"调整参数写入完毕 ！", std::string(31, ' ')};
inline const BoxText kWriteDone{
    {"向对讲机写入调整参数完毕 ！", "Параметры регулировки успешно записаны в радиостанцию."},
    {kTitleChn, kTitleRusUpper}};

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
inline const FileTexts kFile{kOpenFailed, kBadFile, kSaveFailed};

}  // namespace torven::alignment::texts

namespace torven::alignment {

// Why the alignment editor refuses to encode, write or save.
enum class AdjMessage { NoPoints, FirstCellBlank, FirstColumnBlank, CellValue, NotFilled };

inline const BoxText& adj_message_box(AdjMessage m) {
  switch (m) {
    case AdjMessage::NoPoints:
      return texts::kNoPoints;
    case AdjMessage::FirstCellBlank:
      return texts::kFirstCellBlank;
    case AdjMessage::FirstColumnBlank:
      return texts::kFirstColumnBlank;
    case AdjMessage::CellValue:
      return texts::kCellValue;
    case AdjMessage::NotFilled:
      break;
  }
  return texts::kNotFilled;
}

}  // namespace torven::alignment
