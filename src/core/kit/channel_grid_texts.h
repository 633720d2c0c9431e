// The texts the two channel grids share, the channel editor's and the FM editor's: the
// boxes of a receive frequency or a name that does not fit, and the channel file's (.chann)
// save and open texts.
#pragma once

#include <string>

#include "shared/lang_text.h"

namespace torven::channel_grid_texts {

inline const BoxText kRxRange{{"接收频率超出范围 ！", "Частота приёмника за пределами диапаз"},
                              {kTitleChn, kTitleRusLower}};
inline const BoxText kNameLength{
    {"信道名称的字符个数最大为 6 位 ！", "Имя канала должно быть макимум 6 бит. "},
    {kTitleChn, kTitleRusUpper}};

// File.
inline const LangText kSaving{"正在保存信道参数。。。", "Сохранение параметров канала..."};
inline const LangText kSavedLabel{"保存信道参数正常 ！", std::string(32, ' ')};
inline const BoxText kSaved{{"信道参数保存完毕 ！", "Парам. канала сохранены успешно"},
                            {kTitleChn, kTitleRusLower}};
inline const BoxText kOpened{{"信道参数从文件调入成功 ！", "Загрузка параметров канала успешна."},
                             {kTitleChn, kTitleRusLower}};
// Our own wording, in the windows' style, for file failures.
inline const BoxText kSaveFailed{{"信道参数保存失败 ！", "Ошибка сохранения параметров канала"},
                                 {kTitleChn, kTitleRusLower}};
inline const BoxText kOpenFailed{
    {"信道参数文件错误，未调入 ！", "Ошибка файла параметров канала. Не загружено"},
    {kTitleChn, kTitleRusLower}};

}  // namespace torven::channel_grid_texts
