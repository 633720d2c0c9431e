// Every text of the two-tone window, in both languages, exactly as shown (blanks count;
// several Russian captions mix Latin and Cyrillic letters and are kept as they stand).
#pragma once

#include <string>

#include "shared/lang_text.h"

namespace torven::two_tone_texts {

// Captions, set once by the window's load in the language of that moment.
inline const LangText kTitle{"2 TONE 编解码参数编辑", "2 Тон"};
inline const LangText kTabEncode{"编码", "Encode"};
inline const LangText kTabDecode{"解码", "Decode"};
inline const LangText kFrameEncode{"2 TONE 编码", "2 тон кодир."};
inline const LangText kLabel1st{"发送第 1 个频率时间长度（MS）", "Длина 1-го тона (мс)"};
inline const LangText kLabel2nd{"发送第 2 个频率时间长度（MS）", "Длина 2-го тона (мс)"};
inline const LangText kLabelGap{"前后两个频率的间隔时长 （MS）", "Промеж.тона (мс)"};
inline const LangText kEncodeHeader{"^ 信息码 |^ 第 1 个频率(HZ) |^ 第 2 个频率(HZ) ",
                                    "^ Code|^ 1st Frequency(HZ)|^ 2nd Frequency(HZ)"};

inline const LangText kFrameDecode{"2 TONE 解码", "2 Тон Декод."};
inline const LangText kLabelATone{"A 音（HZ）", "A Toн( Гц )"};
inline const LangText kLabelBTone{"B 音（HZ）", "B Toн( Гц )"};
inline const LangText kLabelCTone{"C 音（HZ）", "C Toн( Гц )"};
inline const LangText kLabelDTone{"D 音（HZ）", "D Toн( Гц )"};
inline const LangText kLabelReset{"复位时间（MS）", "Сбр_Врем. (мс)"};
// Frame_Dec_xx: at the window's load, then the selected decode row's number and its words.
inline const LangText kFrameDecLoad{" 1 解码信息两音频率", " 1 Декод 2 Tон Частота"};
inline const NumberText kFrameDecRow{{"", ""}, {" 解码信息两音频率", " Декод 2 Tон Частот."}};
inline const LangText kDecodeHeader{
    "^ 信息码|^解码1|^   响 应 方 式  |^提示|^解码2|^   响 应 方 式  |^提示|^解码3|^   响 应 方 式 "
    " "
    "|^提示|^解码4|^   响 应 方 式  |^提示",
    "^ Code|^Dec_1|^    Response   |^Alert|^Dec_2|^   Response   |^Alert|^Dec_3|^   Response   "
    "|^Alert|^Dec_4|^   Response   |^Alert"};

// The six buttons.
inline const LangText kRead{"读 取", "Чтен"};
inline const LangText kWrite{"写  入", "Зап."};
inline const LangText kDefaults{"默 认", "По умол"};
inline const LangText kSave{"保  存", "Сохр"};
inline const LangText kOpen{"打  开", "Откр"};
inline const LangText kClose{"关  闭", "Закр."};

// The tone check of the encode cells and the tone boxes.
inline const BoxText kToneRange{
    {"频率范围在 300.0 HZ - 3000.0 HZ 之间  ！", "Част.Диапаз. от 300Hz дo 3000Hz"},
    {kTitleChn, std::string(kTitleRusUpper) + "\""}};

// Any button while this window's exchange runs.
inline const BoxText kBusy{{"正在与对讲机进行读写操作 ！", std::string(38, ' ') + "."},
                           {kTitleChn, kTitleRusLower}};
inline const BoxText kPortOpen{
    {"通讯端口打开错误，请正确设置通讯端口 ！", "Ошибка открытия комм.-порта"},
    {kTitleChn, kTitleRusUpper}};

// The status line and the boxes of an exchange.
inline const LangText kLinking{"正在与对讲机联络 ！", std::string(29, ' ')};
inline const NumberText kReadProgress{{"正在读取 ", std::string(8, ' ')},
                                      {" 数据块", std::string(11, ' ')}};
inline const NumberText kWriteProgress{{"正在写入  ", "Запись"}, {"  数据块", "  Data Block"}};
inline const LangText kReadDoneLabel{"信令参数读出正常 ！", "Загрузка парам. сигнала в уст-во"};
inline const BoxText kReadDone{
    {"从对讲机中读取数据完毕 ！", "Чтение данных из устройства завершено."},
    {kTitleChn, kTitleRusUpper}};
inline const BoxText kWriteDone{
    {"向对讲机写入信令参数完毕 ！", "Параметры сигнала успешно записаны в устройство"},
    {kTitleChn, kTitleRusUpper}};
// Russian: a blank text, wider than any other text of the status line.
inline const LangText kWriteDoneLabel{"信令参数写入完毕 ！", std::string(34, ' ')};
inline const BoxText kGiveUp{{"与对讲机联络失败 ！", "Сбой связи с передатчиком"},
                             {kTitleChn, kTitleRusLower}};
inline const LangText kGiveUpLabel{"与对讲机通讯故障 ！", "Связь потеряна"};

// The signalling file.
inline const BoxText kSaved{{"信令参数保存完毕 ！", "Параметры сигнала сохранены."},
                            {kTitleChn, kTitleRusUpper}};
inline const BoxText kOpened{{"信令参数从文件调入成功 ！", "Парам.Сигнала загружены из файла"},
                             {kTitleChn, kTitleRusUpper}};

}  // namespace torven::two_tone_texts
