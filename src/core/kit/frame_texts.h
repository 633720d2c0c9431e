// The texts every editor's frame shares: the six buttons' captions and the refusals of the
// buttons while the window's exchange runs, with the two ways an editor's frame puts them
// together. An editor's texts table names only its own texts beside these.
#pragma once

#include <array>
#include <string>

#include "kit/editor_frame.h"
#include "link/link_texts.h"
#include "shared/lang_text.h"

namespace torven::frame_texts {

inline const LangText kRead{"读 取", "Чтен"};
inline const LangText kWrite{"写  入", "Зап."};
inline const LangText kClear{"清  除", "Очист"};
inline const LangText kDefault{"默 认", "По умол"};
inline const LangText kSave{"保  存", "Сохр"};
inline const LangText kOpen{"打  开", "Откр"};
inline const LangText kClose{"关  闭", "Закр."};

// Clear, the close button and the frame's close box while the exchange runs.
inline const BoxText kBusyClear{
    {"正在进行读写操作,请勿进行清除操作 ！,", "Read-write operating，don't clear operate .,"},
    {kTitleChn, kTitleRusLower}};
inline const BoxText kBusyCloseButton{
    {"正在进行读写操作,请勿关窗口 ！,", "Read-write operating，don't close the window. ,"},
    {kTitleChn, kTitleRusLower}};
inline const BoxText kBusyCloseFrame{
    {"正在进行读写操作,请勿关窗口 ！,", "Read-write operating，don't close the window.,"},
    {kTitleChn, kTitleRusLower}};

// The six captions in EditorButton order, `third` (Clear or Default) the third.
inline std::array<LangText, kEditorButtons> buttons_with(const LangText& third) {
  return {kRead, kWrite, third, kSave, kOpen, kClose};
}

}  // namespace torven::frame_texts

namespace torven {

// A frame whose third button, close button and close box each say what they refuse while
// the exchange runs; Save and Open show the link's busy box.
inline EditorTexts refusing_editor_texts(LangText caption,
                                         std::array<LangText, kEditorButtons> buttons) {
  return {std::move(caption),
          std::move(buttons),
          link_texts::kBusyBox,
          frame_texts::kBusyClear,
          frame_texts::kBusyCloseButton,
          frame_texts::kBusyCloseFrame};
}

// A frame with Default as the third button: every button but Close shows the link's busy
// box while the exchange runs, Close shows `busy_close`, the close box says nothing.
inline EditorTexts default_editor_texts(LangText caption, const BoxText& busy_close) {
  return {std::move(caption),   frame_texts::buttons_with(frame_texts::kDefault),
          link_texts::kBusyBox, link_texts::kBusyBox,
          busy_close,           std::nullopt};
}

}  // namespace torven
