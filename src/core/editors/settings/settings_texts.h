// Every text of the settings window, in both languages, exactly as shown: the controls'
// captions by objectName, the frame, the exchange's status texts and the file boxes.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "kit/frame_texts.h"
#include "link/link_texts.h"
#include "shared/lang_text.h"
#include "shared/number_file.h"

namespace torven::settings::texts {

// Must stay above kFrameTexts, which is built from it when the program starts; variables defined
// in this order in a shared header are initialized in the same order.
inline const LangText kCaption{"可选参数编辑", "Доп.Параметры"};
// Close while busy shows the frame's close box; the close box itself says nothing.
inline const EditorTexts kFrameTexts = default_editor_texts(kCaption, frame_texts::kBusyCloseFrame);

// The captions the window sets when it loads, by the control's objectName.
struct ControlText {
  // A view, not a copy: it must point at text that lasts as long as the table, as the string
  // literals below do. Comparing views is case-sensitive, so a row applies just to the exact
  // spelling of the objectName.
  std::string_view control;
  LangText text;
};
// The size is written out, so a new row needs the count raised as well, or the table no longer
// compiles. Spelling varies between rows (Label_Txp_a but Label_txp_b), so copy a control's name
// exactly instead of deriving B from A. Apart from the Label_Mdf and Frame rows, the _a and _b
// rows of a pair carry the same text, and a wording change to one normally belongs in the other
// too.
inline const std::array<ControlText, 72> kCaptions{{
    {"Label_Tot", {"发射超时定时器（秒）", "Время таймера(TOT)[S]"}},
    {"Label_Toa", {"发射超时预警定时器", "TOT Трев.[с]"}},
    {"Label_Sql", {"静噪电平", "Уров.Подавл."}},
    {"Label_Voice", {"操作提示语音", "Голос.Оповещ."}},
    {"Label_Cht", {"信道数", "CHT"}},
    {"Label_Ponmsg", {"开机显示", "Сообщ. о включ."}},
    {"Label_PF1", {"侧键自定义", "PF1 Задать"}},
    {"Label_PF2", {"顶键自定义", "PF2 Задать"}},
    {"Label_MONI", {"监听键定义", "Монитор опред."}},
    {"Label_Stdtmf", {"DTMF侧音", "DTMF-ST"}},
    {"Label_Ani", {"身份码", "Люб"}},
    {"Label_ani_L", {"码长", "Язык"}},
    {"Label_Use_Level", {"本机使用等级", "Реж.Исп."}},
    {"Check_Pri_Sc", {"监视优先信道", "Монит.Приор.Канала"}},
    {"Label_Pri_CH", {"优先信道", "Приор.Канала"}},
    {"Label_Alarm_Type", {"报警类型", "Тип трев."}},
    {"Label_Alarm_Chann", {"报警信道", "Трев.Канал"}},
    {"Label_Vox", {"声控发射", "VOX"}},
    {"Label_vox_t", {"声控延迟", "VOX_T"}},
    {"Label_Abr", {"自动背光", "ABR"}},
    {"Label_Save", {"省电模式", "Сохр"}},
    {"Label_Ring_tp", {"振铃类型", "Реж.Звон."}},
    {"Label_Ptt_Lt", {"发ID延迟", "PTT_Зад."}},
    {"Label_Ring_time", {"振铃时间", "Время зв."}},
    {"Label_Scan_rev", {"扫描方式", "Обр.Скан"}},
    {"Check_radio", {"调频收音机启用", "ФМ-радио Вкл."}},
    {"Check_Comp", {"压扩", "Комп"}},
    {"Check_Beep", {"哔声", "Звон"}},
    {"Check_Bcl", {"忙禁发", "BCL"}},
    {"Check_Lock", {"键盘锁", "Kл_Блок"}},
    {"Check_Autolk", {"自动锁", "Автоблок."}},
    {"Check_Sc_add", {"扫描添加", "Доб.Скан"}},
    {"Check_tdr", {"启动双守侯", "TDRзвёзд"}},
    {"Label_TX_Band", {"双守启动后发射选择", "Выбор полосы, где TX под TDR звезд"}},
    {"Label_WT_LED", {"守侯背光", "Ожид.Обр.сигн."}},
    {"Label_RX_LED", {"接收背光", "RX Обр.сигн."}},
    {"Label_TX_LED", {"发射背光", "TX Обр.сигн."}},
    {"Label_MODE_PASS", {"模式切换密码", "PWD смены режима"}},
    {"Label_Range_Pwd", {"范围设置密码", "PWD Диапаз."}},
    {"Frame_Chann", {"信道模式下", "Режим канала"}},
    {"Check_chann_menu", {"菜单设置", "Меню"}},
    {"Check_chann_init", {"复位操作", "Сброс"}},
    {"Check_chann_syn", {"同步显示", "Синхр"}},
    {"Label_Mdf_a", {"A 段信道显示方式", "A Канал режим"}},
    {"Label_Mdf_b", {"B 段信道显示方式", "B Канал режим"}},
    {"Frame_Mode", {"当前工作模式", "Раб.режим"}},
    {"Option_freq", {"频率", "Частота"}},
    {"Option_chann", {"信道", "Канал"}},
    {"Frame_A", {"Ａ段频率模式", "Част.Реж.Группы А"}},
    {"Frame_B", {"Ｂ段频率模式", "Част.Реж.Группы В"}},
    {"Label_Freq_a", {"当前频率", "Частота"}},
    {"Label_Freq_b", {"当前频率", "Частота"}},
    {"Label_Txp_a", {"发射功率", "TX Мощн."}},
    {"Label_txp_b", {"发射功率", "TX Мощн."}},
    {"Label_r_ctdcs_a", {"接收哑音", "RX QT/DQT"}},
    {"Label_r_ctdcs_b", {"接收哑音", "RX QT/DQT"}},
    {"Label_t_ctdcs_a", {"发射哑音", "TX QT/DQT"}},
    {"Label_t_ctdcs_b", {"发射哑音", "TX QT/DQT"}},
    {"Label_wn_a", {"信道带宽", "W/N"}},
    {"Label_wn_b", {"信道带宽", "W/N"}},
    {"Label_sft_d_a", {"频差方向", "SFT_D"}},
    {"Label_sft_d_b", {"频差方向", "SFT_D"}},
    {"Label_step_a", {"步进频率", "Шаг частоты"}},
    {"Label_step_b", {"步进频率", "Шаг частоты"}},
    {"Label_scr_a", {"保密通话", "Шифратор"}},
    {"Label_scr_b", {"保密通话", "Шифратор"}},
    {"Label_optsig_a", {"可选信令", "Доп.Сигнал"}},
    {"Label_optsig_b", {"可选信令", "Доп.Сигнал"}},
    {"Label_s_info_a", {"信令编码", "Код сигнала"}},
    {"Label_s_info_b", {"信令编码", "Код сигнала"}},
    {"Label_spmute_a", {"静音方式", "Немой реж."}},
    {"Label_spmute_b", {"静音方式", "Немой реж."}},
}};

// Exchange.
inline const LangText kReadDoneLabel{"可选参数读出正常 ！", std::string(34, ' ')};
// The first pair is the message and the second the box title, each with Chinese before Russian.
// Both languages are plain text, so a swapped pair still compiles and shows the wrong language.
inline const BoxText kWriteDone{
    {"向对讲机写入可选参数完毕 ！", "Запись доп. параметров в транссивер завершена"},
    {kTitleChn, kTitleRusUpper}};
// The label has its own text, separate from the box above. Its Russian side is 37 blanks, not an
// empty string: the label looks bare in Russian, yet a test for empty text would not match it.
// kReadDoneLabel does the same with 34.
inline const LangText kWriteDoneLabel{"可选参数写入完毕 ！", std::string(37, ' ')};

// File.
inline const BoxText kSaved{
    {"可选参数保存完毕 ！", "Сохранение параметров успешно" + std::string(8, ' ')},
    {kTitleChn, kTitleRusUpper}};
// The Russian message ends in 23 blanks, and the one in kSaved in 8. They are part of the text
// handed on, so trimming them, or comparing with the visible words alone, gives a different
// string. Adding them through std::string keeps their number readable, where blanks typed at the
// end of a literal are easily lost in editing.
inline const BoxText kOpened{
    {"可选参数从文件调入成功 ！", "Загрузка прошла успешно." + std::string(23, ' ')},
    {kTitleChn, kTitleRusUpper}};
// Our own: a file that cannot be read, is not a settings file, or cannot be written.
inline const FileTexts kFile{
    .open_failed = {{"可选参数文件打开失败 ！", "Ошибка открытия файла параметров."},
                    {kTitleChn, kTitleRusUpper}},
    .bad_file = {{"可选参数文件格式错误，文件未调入 ！",
                  "Неверный формат файла параметров, файл не загружен."},
                 {kTitleChn, kTitleRusUpper}},
    .save_failed = {{"可选参数保存失败 ！", "Ошибка сохранения файла параметров."},
                    {kTitleChn, kTitleRusUpper}},
};

}  // namespace torven::settings::texts
