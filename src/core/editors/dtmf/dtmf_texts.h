// Every text of the DTMF editor window of its own, in both languages, exactly as shown: its
// captions and messages. The decode option panel, the status line and the file boxes are
// the signalling editors' (signalling_texts.h), the frame's the kit's.
#pragma once

#include <array>
#include <string>

#include "editors/signalling/signalling_texts.h"
#include "shared/lang_text.h"

namespace torven::dtmf::texts {

// Window and pages.
inline const LangText kCaption{"DTMF 编解码参数编辑", "DTMF Код/Декод"};
inline const LangText kTabEncode{"编码", "Encode"};
inline const LangText kTabDecode{"解码", "Decode"};
inline const LangText kFrameEncode{"DTMF 编码", "DTMF Кодир"};
inline const LangText kFrameDecode{"DTMF 解码", "DTMF Декод"};

// Encode page.
inline const LangText kLabelOnTime{"发送DTMF码时码持续时间（MS）", "DTMF Скор. (Вкл)"};
inline const LangText kLabelOffTime{"发送DTMF码时码间断时间（MS）", "DTMF Скор. (Выкл)"};
inline const LangText kLabelDelay{"发送码组之前的延迟时间（MS）", "Задерж.Перв.Цифры(мс)"};
inline const LangText kLabelGroupCode{"群呼码", "Групп.Код."};
inline const LangText kFrame1{"码组之间分隔", "Длина кадра"};
inline const LangText kOptionEncCd{"代码分隔", "Дл. кода"};
inline const LangText kOptionEncTd{"时间分隔", "Пр.Врем"};
inline const LangText kLabelEncCd{"分隔码", "Дл.Кода"};
inline const LangText kLabelEncTd{"分隔时间（MS）", "Пром.Врем(мс)"};
inline const LangText kEncodeHeader{"^ 信息码 |^ 码组 1 |^      |^       |^ 确认码组 ",
                                    "^ Code |^ Frame1 |^        |^        |^ Transpond"};

// Decode page.
inline const std::array<LangText, 3> kLabelF{
    {{"组 1", "Кадр 1"}, {"组 2", "Кадр 2"}, {"组 3", "Кадр 3"}}};
// Hidden: its Chinese caption in both languages.
inline const LangText kCheckDecBack = both("信息码成功解码后回复");
inline const LangText kDecodeHeader{
    "^ 信息码 |^码组 1 解码|^    功    能   |^           |^           |"
    "^           |^          |^ 回 复 码  ",
    "^Code|^Frame1|^         Function         |^      |^         |"
    "^        |^          |^Transpond"};

// Messages of the two pages' cell editors.
inline const BoxText kEncodeLength{{"码组位数最大为 5 位 ！", "Групп. Код макс. 5 бит"},
                                   signalling::texts::kPageTitle};
inline const BoxText kDecodeLength{{"码组位数为 1- 5 位 ！", "Групп.Числ. от 1 дo 5 бит."},
                                   signalling::texts::kPageTitle};
inline const BoxText kCharacters{
    {"码组字符只能是 0 - 9 或 * # A B C D  ！", "Групп.Числ. от 0 дo 9 и * # A B C D."},
    signalling::texts::kPageTitle};

}  // namespace torven::dtmf::texts
