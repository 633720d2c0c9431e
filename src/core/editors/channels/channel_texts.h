// Every text of the channel window, in both languages, exactly as shown, and the grid's
// cell words. The texts it shares with the FM window are named here from the kit.
#pragma once

#include <array>
#include <string>

#include "kit/channel_grid_texts.h"
#include "kit/frame_texts.h"
#include "link/link_texts.h"
#include "shared/lang_text.h"
#include "shared/number_file.h"

namespace torven::channels::texts {

// The cell words: the same in both languages, and what the codec reads back.
inline constexpr const char* kOff = "Вык";
inline constexpr const char* kOn = "Вк";
inline constexpr std::array<const char*, 2> kPower{"Низ", "Выс"};
inline constexpr std::array<const char*, 2> kWidth{"Шир.", "Узкий"};
inline constexpr std::array<const char*, 4> kPttId{"Вык", "BOT", "EOT", "Оба"};
// OptSig_Kind 0..5 ("2 Тон" with a Cyrillic Т, "5 Tон" with a Latin T).
inline constexpr std::array<const char*, 6> kOptSig{"ZKPN",  "DTMF",     "2 Тон",
                                                    "5 Tон", "ZKR 1200", "ZKR 2400"};
inline constexpr std::array<const char*, 3> kSquelch{"QT", "И", "OR"};

using channel_grid_texts::kNameLength;
using channel_grid_texts::kRxRange;
inline const BoxText kTxWithoutRx{{"请先输入接收频率 ！", "Введите верную част. приёмника"},
                                  {kTitleChn, kTitleRusLower}};
inline const BoxText kTxRange{{"发射频率超出范围 ！", "Част. Передатчика за перделами диапаз."},
                              {kTitleChn, kTitleRusLower}};

inline const LangText kCaption{"信道参数编辑", "Информация канала"};
inline const EditorTexts kFrameTexts =
    refusing_editor_texts(kCaption, frame_texts::buttons_with(frame_texts::kClear));
inline const LangText kHeader{
    "^信道号|^接收频率(MHZ)|^发射频率(MHZ)|^QT/DQT 解码|^QT/DQT 编码|^发射功率|^信道带宽|^PTT-ID|"
    "可选信令|^静音方式|^繁忙锁定|^压 扩|^预加重|^扫描添加|^扰频|^信令信息|^信道名称",
    "^Канал  |^RX Частота  |^TX Частота  |^CTCSS/DCS Дек|^CTCSS/DCS Код|^TX Мoщн.|^ W/N |^PTT-ID|"
    "^ OптСигнал |^ Звук вкл |^Заблок. |^Comp|^Emph|^Доб_скан|^Scr|^Sig_Код |^Имя-кан"};

// Exchange.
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
using channel_grid_texts::kOpened;
using channel_grid_texts::kOpenFailed;
using channel_grid_texts::kSaved;
using channel_grid_texts::kSavedLabel;
using channel_grid_texts::kSaveFailed;
using channel_grid_texts::kSaving;
// A file that cannot be opened or is not a channel file, and one that cannot be written.
inline const FileTexts kFile{kOpenFailed, kOpenFailed, kSaveFailed};

}  // namespace torven::channels::texts
