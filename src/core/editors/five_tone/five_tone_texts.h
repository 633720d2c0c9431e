// Every text of the five-tone window, in both languages, exactly as shown (blanks count).
#pragma once

#include <array>
#include <string>

#include "editors/signalling/signalling_texts.h"
#include "shared/lang_text.h"

namespace torven::five_texts {

// The pages' messages carry this Russian title: the usual one and a straight double quote.
inline const std::string kPageTitleRus = std::string(kTitleRusUpper) + "\"";

// Window, tabs and the six buttons.
inline const LangText kCaption{"5音信令编解码参数编辑", "5 Toн Кодир./Декодир."};
inline const std::array<LangText, 3> kTabs{
    {{"标准", "Эталон"}, {"编码", "Encode"}, {"解码", "Decode"}}};
inline const LangText& kRead = sig_texts::kRead;
inline const LangText& kWrite = sig_texts::kWrite;
inline const LangText& kDefault = sig_texts::kDef;
inline const LangText& kSave = sig_texts::kSave;
inline const LangText& kOpen = sig_texts::kOpen;
inline const LangText& kClose = sig_texts::kClose;

// Standards page.
inline const LangText kFrameStd{"5 TONE 标准频率", "5 TOН Эталон.Частота"};
inline const LangText kStdHeader{"^ 5 TONE 标准|^发送时长(ms)|^ 群 呼 码 |^重 复 码 ",
                                 "^Standard|^Period(ms)|^ Group Tone|^ Repeat Tone "};
inline const LangText kStdName{"标准名称", "Эталон Имя"};
// Label_code(0..15), the same in both languages.
inline constexpr std::array<const char*, 16> kDigitCaptions{"0", "1", "2", "3", "4", "5", "6", "7",
                                                            "8", "9", "A", "B", "C", "D", "E", "F"};

// Encode page.
inline const LangText kFrameEncode{"5 TONE 编码", "5 Toн Кодир."};
inline const LangText kEncodeHeader{
    "^ 信息码 |^第 1 帧编码|^第 2 帧编码|^第 3 帧编码|^ 确 认 码 |^使用标准",
    "^ Code |^ Frame 1 |^ Frame 2 |^ Frame 3 |^ Transpond |^ Standard "};
inline const std::array<LangText, 4> kEncDelays{{
    {"发送第1组码前的延迟时间（MS）", "Задерж. 1(мс)"},
    {"发送第2组码前的延迟时间（MS）", "Задерж. 2(мс)"},
    {"发送第3组码前的延迟时间（MS）", "Задерж. 3(мс)"},
    {"各组码第1个音的拓展时长（MS）", "Длина первой цифры (мс)"},
}};

// Decode page.
inline const LangText kFrameDecode{"5 TONE 解码", "5 Toн Декод"};
inline const LangText kDecodeHeader{
    "^信息码|^使用标准|^ 第1帧解码 |^ 功    能 |^ 第2帧解码 |^ 功    能 |^ 第3帧解码 |^ 功    能 "
    "|^ "
    "回复码 ",
    "^Code|^Standard|^Frame1|^          Function       |^Frame2|^     Function    |^Frame3|^    "
    "Function   |^Transpond"};
// Frame_Dec_xx as the load leaves it; once a code is picked, dec_frame_caption() names it.
inline const LangText& kDecFrameAtLoad = sig_texts::kDecFrameAtLoad;
inline const NumberText& kDecFrame = sig_texts::kDecFrame;
inline const std::array<LangText, 3> kFrameRows{
    {{"帧 1", "Кадр 1"}, {"帧 2", "Кадр 2"}, {"帧 3", "Кадр 3"}}};
inline const LangText& kDisp = sig_texts::kDisp;
inline const LangText& kLed = sig_texts::kLed;
inline const LangText& kCtrl = sig_texts::kCtrl;
inline const LangText& kTishi = sig_texts::kTishi;
inline const LangText& kResetTime = sig_texts::kResetTime;
// Label16..Label20 and the hidden controls keep their designed captions in both languages.
inline constexpr std::array<const char*, 5> kGroupPositions{"1", "2", "3", "4", "5"};
inline constexpr const char* kGroupCallCaption = "组呼位";              // Label9
inline constexpr const char* kBackDelayCaption = "回复延迟时间（MS）";  // Label8
inline constexpr const char* kDecBackCaption = "所有帧成功解码后回复";  // Check_Dec_back
inline constexpr const char* kDecBclCaption = "信道空闲时回复";         // Check_Dec_Bcl

// Messages of the encode and decode cell editors.
inline const BoxText kEncodeLength{{"编码位数为 5 位 ！", "Число кодир. 5 бит."},
                                   {kTitleChn, kPageTitleRus}};
inline const BoxText kDecodeLength{{"解码位数为 5 位 ！", "Число декод. 5 бит."},
                                   {kTitleChn, kPageTitleRus}};
inline const BoxText kCodeChars{
    {"码组字符只能是 0 - 9 或 A - F  ！", "Возможные символы от 0 до 9 и от A дo F"},
    {kTitleChn, kPageTitleRus}};

// The frame: busy and port boxes, status line, exchange and file boxes.
inline const BoxText& kBusy = sig_texts::kBusy;
inline const BoxText& kPortError = sig_texts::kPortFailed;
inline const LangText& kLinking = sig_texts::kLinking;
inline const NumberText& kReadProgress = sig_texts::kReadProgress;
inline const NumberText& kWriteProgress = sig_texts::kWriteProgress;
inline const LangText& kReadDoneLabel = sig_texts::kReadDoneLabel;
inline const BoxText& kReadDone = sig_texts::kReadDone;
inline const LangText& kWriteDoneLabel = sig_texts::kWriteDoneLabel;
inline const BoxText& kWriteDone = sig_texts::kWriteDone;
inline const BoxText& kLinkFailed = sig_texts::kGiveUp;
inline const LangText& kLinkLostLabel = sig_texts::kGiveUpLabel;
inline const BoxText& kSaved = sig_texts::kSaved;
inline const BoxText& kOpened = sig_texts::kOpened;

}  // namespace torven::five_texts
