// The texts every window's link engine shows, whatever the window: the busy box, the start
// label, the port errors, the give-up texts and the progress and done texts most editors
// share. Editors refer to these, never copy them.
#pragma once

#include <string>

#include "shared/lang_text.h"

namespace torven::link_texts {

inline const BoxText kPortErrorA{
    {"通讯端口打开错误，请正确设置通讯端口 ！", "Ошибка открытия комм.-порта"},
    {kTitleChn, kTitleRusUpper}};
inline const BoxText kPortErrorB{
    {"通讯端口打开错误，请正确设置通讯端口 ！", "Ошибка Комм.-порта. Выберите правильный порт"},
    {kTitleChn, kTitleRusLower}};
inline const BoxText kBusyBox{{"正在与对讲机进行读写操作 ！", std::string(38, ' ') + "."},
                              {kTitleChn, kTitleRusLower}};
inline const LangText kStartLabel{"正在与对讲机联络 ！", std::string(29, ' ')};
inline const BoxText kGiveUpBox{{"与对讲机联络失败 ！", "Сбой связи с передатчиком"},
                                {kTitleChn, kTitleRusLower}};
inline const LangText kGiveUpLabel{"与对讲机通讯故障 ！", "Связь потеряна"};
inline const LangText kGiveUpPanel3{"状态:", "Стат:"};
inline const LangText kGiveUpPanel4{"联机故障 ！", "Связь потеряна"};
// Our own: a plan that does not fit the window's tables.
inline const BoxText kRefusedBox{{"数据量超出本窗口的范围，未与对讲机通讯 ！",
                                  "Объём данных не помещается в окно, обмен не начат."},
                                 {kTitleChn, kTitleRusLower}};

// The status line and the done box of a read or a write, as most editors word them.
inline const NumberText kReadProgress{{"正在读取 ", std::string(8, ' ')},
                                      {" 数据块", std::string(11, ' ')}};
inline const NumberText kWriteProgress{{"正在写入  ", "Запись"}, {"  数据块", "  Data Block"}};
inline const BoxText kReadDoneBox{
    {"从对讲机中读取数据完毕 ！", "Чтение данных из устройства завершено."},
    {kTitleChn, kTitleRusUpper}};

}  // namespace torven::link_texts
