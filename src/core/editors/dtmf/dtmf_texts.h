// Every text of the DTMF editor window, in both languages, exactly as shown: its own
// captions and messages here, the frame's buttons, status line and file boxes from the texts
// the three signalling editors share.
#pragma once

#include <array>
#include <string>

#include "editors/signalling/signalling_texts.h"
#include "shared/lang_text.h"

namespace torven::dtmf_texts {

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
inline const LangText& kFrameDecXxLoad = sig_texts::kDecFrameAtLoad;
inline const LangText kLabelF1{"组 1", "Кадр 1"};
inline const LangText kLabelF2{"组 2", "Кадр 2"};
inline const LangText kLabelF3{"组 3", "Кадр 3"};
inline const LangText& kLabelDisp = sig_texts::kDisp;
inline const LangText& kLabelLed = sig_texts::kLed;
inline const LangText& kLabelCtrl = sig_texts::kCtrl;
inline const LangText& kLabelTishi = sig_texts::kTishi;
inline const LangText& kLabelResetTime = sig_texts::kResetTime;
// The caption of the current entry n, named when an entry is picked.
inline const NumberText& kFrameDecXx = sig_texts::kDecFrame;
// Label16 .. Label20 over the position boxes, the same in both languages.
inline const std::array<LangText, 5> kLabelPositions{
    {{"1", "1"}, {"2", "2"}, {"3", "3"}, {"4", "4"}, {"5", "5"}}};
// Hidden controls keep their Chinese captions in both languages.
inline const LangText kLabel9{"组呼位", "组呼位"};
inline const LangText kCheckDecBack{"信息码成功解码后回复", "信息码成功解码后回复"};
inline const LangText kCheckDecBcl{"信道空闲时回复", "信道空闲时回复"};
inline const LangText kLabel8{"回复延迟时间（MS）", "回复延迟时间（MS）"};
inline const LangText kDecodeHeader{
    "^ 信息码 |^码组 1 解码|^    功    能   |^           |^           |"
    "^           |^          |^ 回 复 码  ",
    "^Code|^Frame1|^         Function         |^      |^         |"
    "^        |^          |^Transpond"};

// Messages of the two pages' cell editors.
inline const LangText kPageTitle{kTitleChn, "Подтв.Операции\""};
inline const BoxText kEncodeLength{{"码组位数最大为 5 位 ！", "Групп. Код макс. 5 бит"},
                                   kPageTitle};
inline const BoxText kDecodeLength{{"码组位数为 1- 5 位 ！", "Групп.Числ. от 1 дo 5 бит."},
                                   kPageTitle};
inline const BoxText kCharacters{
    {"码组字符只能是 0 - 9 或 * # A B C D  ！", "Групп.Числ. от 0 дo 9 и * # A B C D."},
    kPageTitle};

// The frame: buttons, status line, exchange and file boxes.
inline const LangText& kRead = sig_texts::kRead;
inline const LangText& kWrite = sig_texts::kWrite;
inline const LangText& kDef = sig_texts::kDef;
inline const LangText& kSave = sig_texts::kSave;
inline const LangText& kOpen = sig_texts::kOpen;
inline const LangText& kClose = sig_texts::kClose;
inline const BoxText& kBusy = sig_texts::kBusy;
inline const BoxText& kPortFailed = sig_texts::kPortFailed;
inline const LangText& kLinking = sig_texts::kLinking;
inline const NumberText& kReadProgress = sig_texts::kReadProgress;
inline const NumberText& kWriteProgress = sig_texts::kWriteProgress;
inline const LangText& kReadDoneLabel = sig_texts::kReadDoneLabel;
inline const BoxText& kReadDone = sig_texts::kReadDone;
inline const LangText& kWriteDoneLabel = sig_texts::kWriteDoneLabel;
inline const BoxText& kWriteDone = sig_texts::kWriteDone;
inline const LangText& kGiveUpLabel = sig_texts::kGiveUpLabel;
inline const BoxText& kGiveUp = sig_texts::kGiveUp;
inline const BoxText& kSaved = sig_texts::kSaved;
inline const BoxText& kOpened = sig_texts::kOpened;
inline const FileTexts& kOpenFileTexts = sig_texts::kOpenFileTexts;
inline const FileTexts& kSaveFileTexts = sig_texts::kSaveFileTexts;

}  // namespace torven::dtmf_texts
