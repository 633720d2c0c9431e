// The texts the three signalling editors share: the status line and boxes of an exchange,
// the decode option panel and the signalling file's boxes. Each editor's window uses these
// beside its own texts table; the frame's buttons and busy boxes are the kit's.
#pragma once

#include <array>
#include <string>

#include "link/link_texts.h"
#include "shared/lang_text.h"
#include "shared/number_file.h"

namespace torven::signalling::texts {

// The title of the pages' messages: the usual Russian one with a straight double quote.
inline const LangText kPageTitle{kTitleChn, std::string(kTitleRusUpper) + "\""};

// Status line (Label_tr_count) and boxes of an exchange.
inline const LangText kReadDoneLabel{"信令参数读出正常 ！", "Загрузка парам. сигнала в уст-во"};
inline const LangText kWriteDoneLabel{"信令参数写入完毕 ！", std::string(34, ' ')};
inline const BoxText kWriteDone{
    {"向对讲机写入信令参数完毕 ！", "Параметры сигнала успешно записаны в устройство"},
    {kTitleChn, kTitleRusUpper}};

// The decode option panel of the DTMF and five-tone pages.
inline const LangText kDecFrameAtLoad{" 1 信息码各组编码成功解码后执行操作  ",
                                      "Запуск после Код 1 Декодир.Успешно  "};
inline const NumberText kDecFrame{{"", "Запуск после кодир."},
                                  {" 信息码各组编码成功解码后执行操作", " Декодир. успешно"}};
inline const LangText kDisp{"屏幕显示", "DISP"};
inline const LangText kLed{"指示灯", "LED"};
inline const LangText kCtrl{"控制输出", "CTRL"};
inline const LangText kTishi{"提示音", "ВЫЗОВ"};
inline const LangText kResetTime{"复位时间（MS）", "СбросВрем.(мс)"};
// Label16..Label20 over the position boxes.
inline const std::array<LangText, 5> kPositions{both("1"), both("2"), both("3"), both("4"),
                                                both("5")};
// Hidden controls keep their Chinese captions in both languages.
inline const LangText kGroupCall = both("组呼位");              // Label9
inline const LangText kBackDelay = both("回复延迟时间（MS）");  // Label8
inline const LangText kDecBcl = both("信道空闲时回复");         // Check_Dec_Bcl

// Signalling file.
inline const BoxText kSaved{{"信令参数保存完毕 ！", "Параметры сигнала сохранены."},
                            {kTitleChn, kTitleRusUpper}};
inline const BoxText kOpened{{"信令参数从文件调入成功 ！", "Парам.Сигнала загружены из файла"},
                             {kTitleChn, kTitleRusUpper}};
// Our own wording, in the editors' style, for files that cannot be taken or written.
inline const BoxText kOpenFailed{
    {"信令参数文件无法打开 ！", "Ошибка открытия файла параметров сигнала"},
    {kTitleChn, kTitleRusUpper}};
inline const BoxText kBadFile{
    {"信令参数文件错误，未调入 ！", "Ошибка файла параметров сигнала. Не загружено"},
    {kTitleChn, kTitleRusUpper}};
inline const BoxText kSaveFailed{{"信令参数保存失败 ！", "Ошибка сохранения параметров сигнала"},
                                 {kTitleChn, kTitleRusUpper}};
inline const BoxText kExistingUnreadable{
    {"原信令参数文件无法读取，未保存 ！", "Файл параметров сигнала не читается. Не сохранено"},
    {kTitleChn, kTitleRusUpper}};
inline const BoxText kExistingBad{
    {"原信令参数文件错误，未保存 ！", "Ошибка файла параметров сигнала. Не сохранено"},
    {kTitleChn, kTitleRusUpper}};

// The failure boxes of an open, and of a save (whose existing file is read first).
inline const FileTexts kFile{kOpenFailed, kBadFile, kSaveFailed};
inline const FileTexts kSaveFile{kExistingUnreadable, kExistingBad, kSaveFailed};

}  // namespace torven::signalling::texts
