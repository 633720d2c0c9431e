// Every text of the five-tone window, in both languages, exactly as shown (blanks count).
#pragma once

#include <array>
#include <string>

#include "shared/lang_text.h"

namespace torven::five_texts {

// The pages' messages carry this Russian title: the usual one and a straight double quote.
inline const std::string kPageTitleRus = std::string(kTitleRusUpper) + "\"";

// Window, tabs and the six buttons.
inline const LangText kCaption{"5音信令编解码参数编辑", "5 Toн Кодир./Декодир."};
// The position is the meaning: 0 is the standards page, 1 encode, 2 decode. A new order here has
// to go together with the order of the pages.
inline const std::array<LangText, 3> kTabs{
    {{"标准", "Эталон"}, {"编码", "Encode"}, {"解码", "Decode"}}};
// The blanks inside the Chinese captions differ: one in the read and default captions, two in the
// other four. Evening them out changes what the buttons show.
inline const LangText kRead{"读 取", "Чтен"};
inline const LangText kWrite{"写  入", "Зап."};
inline const LangText kDefault{"默 认", "По умол"};
inline const LangText kSave{"保  存", "Сохр"};
inline const LangText kOpen{"打  开", "Откр"};
inline const LangText kClose{"关  闭", "Закр."};

// Standards page.
inline const LangText kFrameStd{"5 TONE 标准频率", "5 TOН Эталон.Частота"};
// Four columns separated by bars, in both languages. A bar added to one language alone would shift
// its columns against the other's.
inline const LangText kStdHeader{"^ 5 TONE 标准|^发送时长(ms)|^ 群 呼 码 |^重 复 码 ",
                                 "^Standard|^Period(ms)|^ Group Tone|^ Repeat Tone "};
inline const LangText kStdName{"标准名称", "Эталон Имя"};
// Label_code(0..15), the same in both languages.
inline constexpr std::array<const char*, 16> kDigitCaptions{"0", "1", "2", "3", "4", "5", "6", "7",
                                                            "8", "9", "A", "B", "C", "D", "E", "F"};

// Encode page.
inline const LangText kFrameEncode{"5 TONE 编码", "5 Toн Кодир."};
// Six columns in both languages: the code, three frames, the confirmation code and the standard.
inline const LangText kEncodeHeader{
    "^ 信息码 |^第 1 帧编码|^第 2 帧编码|^第 3 帧编码|^ 确 认 码 |^使用标准",
    "^ Code |^ Frame 1 |^ Frame 2 |^ Frame 3 |^ Transpond |^ Standard "};
// The entries are not all alike: 0 to 2 are the delays before code groups 1 to 3, while 3 is the
// lengthened first tone of each group.
inline const std::array<LangText, 4> kEncDelays{{
    {"发送第1组码前的延迟时间（MS）", "Задерж. 1(мс)"},
    {"发送第2组码前的延迟时间（MS）", "Задерж. 2(мс)"},
    {"发送第3组码前的延迟时间（MS）", "Задерж. 3(мс)"},
    {"各组码第1个音的拓展时长（MS）", "Длина первой цифры (мс)"},
}};

// Decode page.
inline const LangText kFrameDecode{"5 TONE 解码", "5 Toн Декод"};
// Nine columns in both languages, with a function column after each of the three frames.
// Neighbouring literals join without a separator, so the Chinese text ends in one column made of
// three pieces.
inline const LangText kDecodeHeader{
    "^信息码|^使用标准|^ 第1帧解码 |^ 功    能 |^ 第2帧解码 |^ 功    能 |^ 第3帧解码 |^ 功    能 "
    "|^ "
    "回复码 ",
    "^Code|^Standard|^Frame1|^          Function       |^Frame2|^     Function    |^Frame3|^    "
    "Function   |^Transpond"};
// Frame_Dec_xx as the load leaves it; once a code is picked, dec_frame_caption() names it.
inline const LangText kDecFrameAtLoad{" 1 信息码各组编码成功解码后执行操作  ",
                                      "Запуск после Код 1 Декодир.Успешно  "};
// Two halves for the text around a number: with code 3 the Chinese reads "3" followed by the
// second half. The wording and blanks differ from kDecFrameAtLoad even for code 1, so neither can
// replace the other.
inline const NumberText kDecFrame{{"", "Запуск после кодир."},
                                  {" 信息码各组编码成功解码后执行操作", " Декодир. успешно"}};
inline const std::array<LangText, 3> kFrameRows{
    {{"帧 1", "Кадр 1"}, {"帧 2", "Кадр 2"}, {"帧 3", "Кадр 3"}}};
inline const LangText kDisp{"屏幕显示", "DISP"};
inline const LangText kLed{"指示灯", "LED"};
inline const LangText kCtrl{"控制输出", "CTRL"};
inline const LangText kTishi{"提示音", "ВЫЗОВ"};
inline const LangText kResetTime{"复位时间（MS）", "СбросВрем.(мс)"};
// Label16..Label20 and the hidden controls keep their designed captions in both languages.
inline constexpr std::array<const char*, 5> kGroupPositions{"1", "2", "3", "4", "5"};
inline constexpr const char* kGroupCallCaption = "组呼位";              // Label9
inline constexpr const char* kBackDelayCaption = "回复延迟时间（MS）";  // Label8
inline constexpr const char* kDecBackCaption = "所有帧成功解码后回复";  // Check_Dec_back
inline constexpr const char* kDecBclCaption = "信道空闲时回复";         // Check_Dec_Bcl

// Messages of the encode and decode cell editors.
inline const BoxText kEncodeLength{{"编码位数为 5 位 ！", "Число кодир. 5 бит."},
                                   {kTitleChn, kPageTitleRus}};
// The length 5 is part of the wording, so a change of code length has to be made here too.
// kPageTitleRus must stay defined above, because this box reads it during its own initialisation.
inline const BoxText kDecodeLength{{"解码位数为 5 位 ！", "Число декод. 5 бит."},
                                   {kTitleChn, kPageTitleRus}};
inline const BoxText kCodeChars{
    {"码组字符只能是 0 - 9 或 A - F  ！", "Возможные символы от 0 до 9 и от A дo F"},
    {kTitleChn, kPageTitleRus}};

// The frame's refusal while an exchange runs.
inline const BoxText kBusy{{"正在与对讲机进行读写操作 ！", std::string(38, ' ') + "."},
                           {kTitleChn, kTitleRusLower}};

// Exchange.
inline const BoxText kPortError{
    {"通讯端口打开错误，请正确设置通讯端口 ！", "Ошибка открытия комм.-порта"},
    {kTitleChn, kTitleRusUpper}};
// The Russian text is 29 blanks, so the status looks empty while the link is being made.
inline const LangText kLinking{"正在与对讲机联络 ！", std::string(29, ' ')};
// Both Russian halves are blanks, which leaves just the block number visible.
inline const NumberText kReadProgress{{"正在读取 ", std::string(8, ' ')},
                                      {" 数据块", std::string(11, ' ')}};
inline const NumberText kWriteProgress{{"正在写入  ", "Запись"}, {"  数据块", "  Data Block"}};
// A finished read has two texts, this one for the status label and kReadDone for the message box,
// and they are worded differently.
inline const LangText kReadDoneLabel{"信令参数读出正常 ！", "Загрузка парам. сигнала в уст-во"};
inline const BoxText kReadDone{
    {"从对讲机中读取数据完毕 ！", "Чтение данных из устройства завершено."},
    {kTitleChn, kTitleRusUpper}};
// Blank in Russian: there the kWriteDone box alone tells that the write has ended.
inline const LangText kWriteDoneLabel{"信令参数写入完毕 ！", std::string(34, ' ')};
inline const BoxText kWriteDone{
    {"向对讲机写入信令参数完毕 ！", "Параметры сигнала успешно записаны в устройство"},
    {kTitleChn, kTitleRusUpper}};
inline const BoxText kLinkFailed{{"与对讲机联络失败 ！", "Сбой связи с передатчиком"},
                                 {kTitleChn, kTitleRusLower}};
inline const LangText kLinkLostLabel{"与对讲机通讯故障 ！", "Связь потеряна"};

// Signalling file.
inline const BoxText kSaved{{"信令参数保存完毕 ！", "Параметры сигнала сохранены."},
                            {kTitleChn, kTitleRusUpper}};
inline const BoxText kOpened{{"信令参数从文件调入成功 ！", "Парам.Сигнала загружены из файла"},
                             {kTitleChn, kTitleRusUpper}};

}  // namespace torven::five_texts
