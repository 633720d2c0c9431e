// The main window's texts in both languages: menu-bar captions, status-bar labels, caption,
// and the fixed texts (language entries, submenu entries, small-screen warning).
#pragma once

#include <array>

#include "shared/lang_text.h"

namespace torven {

struct MenuCaption {
  const char* name;  // the menu entry's objectName
  LangText text;
};

// The eight menu-bar captions the language entries set.
inline const std::array<MenuCaption, 8> kMenuBarCaptions{{
    {"fm_chann_edit", {"FM-频道", "ФМ-Радио"}},
    {"chann_edit", {"信道编辑", "Канал"}},
    {"sys_edit", {"可选参数", "Опции"}},
    {"sig_edit", {"信令编辑", "Сигнал"}},
    {"proc_setup", {"端口设置", "Связь"}},
    {"Language_Setup", {"语言", "Язык"}},
    {"about", {"关于", "Инфо"}},
    {"Menu_Exit", {"退出", "Закр"}},
}};

// Captions that never change.
inline constexpr const char* kLanguageChnCaption = "Англ";
inline constexpr const char* kLanguageEngCaption = "Русский";
inline constexpr std::array<const char*, 5> kSigEntryCaptions{"DTMF", "2 TONE", "5 TONE", "ZKR1200",
                                                              "ZKR2400"};

// Status-bar panel widths in percent of the screen width, panels 1..11.
inline constexpr std::array<int, 11> kPanelPercent{4, 6, 5, 15, 8, 7, 5, 10, 5, 10, 25};

// Labels of the odd panels 1, 3, 5, 7, 9, 11.
inline const std::array<LangText, 6> kPanelLabels{{
    {"机  型:", "Модель"},
    {"序列号:", "S I M:"},
    {"固件版本:", "MCU-Версия:"},
    {"频段-A", "Груп.А"},
    {"频段-B", "Груп.В"},
    {"云岚电子（东岭）有限公司", "Торвен"},
}};

inline const LangText kMainCaption{"云岚电子(东岭）有限公司TORVEN系列对讲机编程软件", "TORVEN-7"};

// Shown in Chinese whatever the language.
inline constexpr const char* kSmallScreenWarning = "建议将计算机的显示模式设置为 1024 X 768 ";

}  // namespace torven
