// Every text of the two-tone window of its own, in both languages, exactly as shown (blanks
// count; several Russian captions mix Latin and Cyrillic letters and are kept as they stand).
// The status line and the file boxes are the signalling editors' (signalling_texts.h), the
// frame's the kit's.
#pragma once

#include <string>

#include "editors/signalling/signalling_texts.h"
#include "shared/lang_text.h"

namespace torven::two_tone::texts {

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

// The tone check of the encode cells and the tone boxes.
inline const BoxText kToneRange{
    {"频率范围在 300.0 HZ - 3000.0 HZ 之间  ！", "Част.Диапаз. от 300Hz дo 3000Hz"},
    signalling::texts::kPageTitle};

}  // namespace torven::two_tone::texts
