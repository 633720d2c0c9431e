// Every text of the channel window, in both languages, exactly as shown.
#pragma once

#include <array>

#include "link/link_texts.h"
#include "shared/lang_text.h"

namespace torven::chann_texts {

inline const BoxText kRxRange{{"接收频率超出范围 ！", "Частота приёмника за пределами диапаз"},
                              {kTitleChn, kTitleRusLower}};
inline const BoxText kTxWithoutRx{{"请先输入接收频率 ！", "Введите верную част. приёмника"},
                                  {kTitleChn, kTitleRusLower}};
inline const BoxText kTxRange{{"发射频率超出范围 ！", "Част. Передатчика за перделами диапаз."},
                              {kTitleChn, kTitleRusLower}};
inline const BoxText kNameLength{
    {"信道名称的字符个数最大为 6 位 ！", "Имя канала должно быть макимум 6 бит. "},
    {kTitleChn, kTitleRusUpper}};

inline const LangText kCaption{"信道参数编辑", "Информация канала"};
inline const LangText kRead{"读 取", "Чтен"};
inline const LangText kWrite{"写  入", "Зап."};
inline const LangText kClear{"清  除", "Очист"};
inline const LangText kSave{"保  存", "Сохр"};
inline const LangText kOpen{"打  开", "Откр"};
inline const LangText kClose{"关  闭", "Закр."};
inline const LangText kHeader{
    "^信道号|^接收频率(MHZ)|^发射频率(MHZ)|^QT/DQT 解码|^QT/DQT 编码|^发射功率|^信道带宽|^PTT-ID|"
    "可选信令|^静音方式|^繁忙锁定|^压 扩|^预加重|^扫描添加|^扰频|^信令信息|^信道名称",
    "^Канал  |^RX Частота  |^TX Частота  |^CTCSS/DCS Дек|^CTCSS/DCS Код|^TX Мoщн.|^ W/N |^PTT-ID|"
    "^ OптСигнал |^ Звук вкл |^Заблок. |^Comp|^Emph|^Доб_скан|^Scr|^Sig_Код |^Имя-кан"};

// Refusals while an exchange runs.
inline const BoxText& kBusy = link_texts::kBusyBox;
inline const BoxText& kBusyClear = link_texts::kBusyClear;
inline const BoxText& kBusyCloseButton = link_texts::kBusyCloseButton;
inline const BoxText& kBusyCloseFrame = link_texts::kBusyCloseFrame;

// Exchange.
inline const NumberText kReadProgress{{"正在读取 ", std::string(8, ' ')},
                                      {" 数据块", std::string(11, ' ')}};
inline const NumberText kWriteProgress{{"正在写入  ", std::string(10, ' ')},
                                       {"  信道", std::string(9, ' ')}};
inline const BoxText kReadDone{
    {"从对讲机中读取数据完毕 ！", "Чтение данных из транссивера завершено"},
    {kTitleChn, kTitleRusLower}};
inline const LangText kReadDoneLabel{"信道数据读出正常 ！", std::string(25, ' ')};
inline const BoxText kWriteDone{{"向对讲机写入数据完毕 ！", "Запись данных в устройство успешна."},
                                {kTitleChn, kTitleRusLower}};
inline const LangText kWriteDoneLabel{"信道数据写入完毕 ！", std::string(21, ' ')};

// File.
inline const LangText kSaving{"正在保存信道参数。。。", "Сохранение параметров канала..."};
inline const LangText kSavedLabel{"保存信道参数正常 ！", std::string(32, ' ')};
inline const BoxText kSaved{{"信道参数保存完毕 ！", "Парам. канала сохранены успешно"},
                            {kTitleChn, kTitleRusLower}};
inline const BoxText kOpened{{"信道参数从文件调入成功 ！", "Загрузка параметров канала успешна."},
                             {kTitleChn, kTitleRusLower}};
// Our own wording, in the window's style, for file failures.
inline const BoxText kSaveFailed{{"信道参数保存失败 ！", "Ошибка сохранения параметров канала"},
                                 {kTitleChn, kTitleRusLower}};
inline const BoxText kOpenFailed{
    {"信道参数文件错误，未调入 ！", "Ошибка файла параметров канала. Не загружено"},
    {kTitleChn, kTitleRusLower}};

}  // namespace torven::chann_texts
