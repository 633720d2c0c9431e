// The texts the three signalling editors share: the six buttons, the busy and port boxes,
// the status line of an exchange, the decode option panel and the signalling file's boxes. Each
// editor's texts table takes these in beside its own.
#pragma once

#include <string>

#include "link/link_texts.h"
#include "shared/lang_text.h"
#include "shared/number_file.h"

namespace torven::sig_texts {

// Buttons.
inline const LangText kRead{"读 取", "Чтен"};
inline const LangText kWrite{"写  入", "Зап."};
inline const LangText kDef{"默 认", "По умол"};
inline const LangText kSave{"保  存", "Сохр"};
inline const LangText kOpen{"打  开", "Откр"};
inline const LangText kClose{"关  闭", "Закр."};

// Any button while this editor's exchange runs.
inline const BoxText& kBusy = link_texts::kBusyBox;
inline const BoxText& kPortFailed = link_texts::kPortErrorA;

// Status line (Label_tr_count) and boxes of an exchange.
inline const LangText& kLinking = link_texts::kStartLabel;
inline const NumberText kReadProgress{{"正在读取 ", std::string(8, ' ')},
                                      {" 数据块", std::string(11, ' ')}};
inline const NumberText kWriteProgress{{"正在写入  ", "Запись"}, {"  数据块", "  Data Block"}};
inline const LangText kReadDoneLabel{"信令参数读出正常 ！", "Загрузка парам. сигнала в уст-во"};
inline const BoxText kReadDone{
    {"从对讲机中读取数据完毕 ！", "Чтение данных из устройства завершено."},
    {kTitleChn, kTitleRusUpper}};
inline const LangText kWriteDoneLabel{"信令参数写入完毕 ！", std::string(34, ' ')};
inline const BoxText kWriteDone{
    {"向对讲机写入信令参数完毕 ！", "Параметры сигнала успешно записаны в устройство"},
    {kTitleChn, kTitleRusUpper}};
inline const LangText& kGiveUpLabel = link_texts::kGiveUpLabel;
inline const BoxText& kGiveUp = link_texts::kGiveUpBox;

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
inline const FileTexts kOpenFileTexts{kOpenFailed, kBadFile, kSaveFailed};
inline const FileTexts kSaveFileTexts{kExistingUnreadable, kExistingBad, kSaveFailed};

}  // namespace torven::sig_texts
