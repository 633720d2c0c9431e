// Every text of the two-tone window, in both languages, exactly as shown (blanks count;
// several Russian captions mix Latin and Cyrillic letters and are kept as they stand).
#pragma once

#include <string>

#include "editors/signalling/signalling_texts.h"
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
inline const LangText& kRead = sig_texts::kRead;
inline const LangText& kWrite = sig_texts::kWrite;
inline const LangText& kDefaults = sig_texts::kDef;
inline const LangText& kSave = sig_texts::kSave;
inline const LangText& kOpen = sig_texts::kOpen;
inline const LangText& kClose = sig_texts::kClose;

// The tone check of the encode cells and the tone boxes.
inline const BoxText kToneRange{
    {"频率范围在 300.0 HZ - 3000.0 HZ 之间  ！", "Част.Диапаз. от 300Hz дo 3000Hz"},
    {kTitleChn, std::string(kTitleRusUpper) + "\""}};

// The frame: busy and port boxes, status line, exchange and file boxes.
inline const BoxText& kBusy = sig_texts::kBusy;
inline const BoxText& kPortOpen = sig_texts::kPortFailed;
inline const LangText& kLinking = sig_texts::kLinking;
inline const NumberText& kReadProgress = sig_texts::kReadProgress;
inline const NumberText& kWriteProgress = sig_texts::kWriteProgress;
inline const LangText& kReadDoneLabel = sig_texts::kReadDoneLabel;
inline const BoxText& kReadDone = sig_texts::kReadDone;
inline const BoxText& kWriteDone = sig_texts::kWriteDone;
inline const LangText& kWriteDoneLabel = sig_texts::kWriteDoneLabel;
inline const BoxText& kGiveUp = sig_texts::kGiveUp;
inline const LangText& kGiveUpLabel = sig_texts::kGiveUpLabel;
inline const BoxText& kSaved = sig_texts::kSaved;
inline const BoxText& kOpened = sig_texts::kOpened;

}  // namespace torven::two_tone_texts
