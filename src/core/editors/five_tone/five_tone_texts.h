// Every text of the five-tone window of its own, in both languages, exactly as shown (blanks
// count). The decode option panel, the status line and the file boxes are the signalling
// editors' (signalling_texts.h), the frame's the kit's.
#pragma once

#include <array>
#include <string>

#include "editors/signalling/signalling_texts.h"
#include "shared/lang_text.h"

namespace torven::five_tone::texts {

// Window and tabs.
inline const LangText kCaption{"5音信令编解码参数编辑", "5 Toн Кодир./Декодир."};
inline const std::array<LangText, 3> kTabs{
    {{"标准", "Эталон"}, {"编码", "Encode"}, {"解码", "Decode"}}};

// Standards page.
inline const LangText kFrameStd{"5 TONE 标准频率", "5 TOН Эталон.Частота"};
inline const LangText kStdHeader{"^ 5 TONE 标准|^发送时长(ms)|^ 群 呼 码 |^重 复 码 ",
                                 "^Standard|^Period(ms)|^ Group Tone|^ Repeat Tone "};
inline const LangText kStdName{"标准名称", "Эталон Имя"};
// Label_code(0..15).
inline const std::array<LangText, 16> kDigitCaptions{
    both("0"), both("1"), both("2"), both("3"), both("4"), both("5"), both("6"), both("7"),
    both("8"), both("9"), both("A"), both("B"), both("C"), both("D"), both("E"), both("F")};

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
inline const std::array<LangText, 3> kFrameRows{
    {{"帧 1", "Кадр 1"}, {"帧 2", "Кадр 2"}, {"帧 3", "Кадр 3"}}};
// Hidden: its Chinese caption in both languages.
inline const LangText kDecBack = both("所有帧成功解码后回复");  // Check_Dec_back

// Messages of the encode and decode cell editors.
inline const BoxText kEncodeLength{{"编码位数为 5 位 ！", "Число кодир. 5 бит."},
                                   signalling::texts::kPageTitle};
inline const BoxText kDecodeLength{{"解码位数为 5 位 ！", "Число декод. 5 бит."},
                                   signalling::texts::kPageTitle};
inline const BoxText kCodeChars{
    {"码组字符只能是 0 - 9 或 A - F  ！", "Возможные символы от 0 до 9 и от A дo F"},
    signalling::texts::kPageTitle};

}  // namespace torven::five_tone::texts
