// The port dialog's texts in both languages.
#pragma once

#include "shared/lang_text.h"

namespace torven {

inline const LangText kPortDialogCaption{"通讯端口设置", "Установка ком.порта"};
inline const LangText kPortDialogFrame{"端口设置", "Уст.Порта"};
inline const LangText kPortDialogOk{"确 定", "Подтв."};
inline const LangText kPortDialogCancel{"取 消", "Отмена"};

// Above the middle of the main window's client area, in twips.
inline constexpr int kPortDialogRaise = 500;

}  // namespace torven
