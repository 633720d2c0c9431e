// What every editor window gives the window base: its name, its third button, the file
// dialogs and requests it serves, the size of its load and the texts of its frame.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "dialogs/file_dialog_kinds.h"
#include "dialogs/file_poll.h"
#include "link/link_texts.h"
#include "shared/lang_text.h"

namespace torven {

// The six buttons, in their order on every editor.
enum class EditorButton { Read, Write, Third, Save, Open, Close };
inline constexpr std::size_t kEditorButtons = 6;

struct EditorTexts {
  LangText caption;                              // the window title
  std::array<LangText, kEditorButtons> buttons;  // in EditorButton order
  // The refusals while the exchange runs: unless an editor says otherwise, the engine's busy
  // box for every button and nothing from the frame's close box.
  BoxText busy = link_texts::kBusyBox;        // Save and Open
  BoxText busy_third = link_texts::kBusyBox;  // the third button
  BoxText busy_close = link_texts::kBusyBox;  // Command_close
  std::optional<BoxText> busy_close_frame{};  // the frame's close box: a warning only
};

struct EditorFrame {
  std::string name;          // the window's objectName
  std::string third_button;  // "Command_clear" or "Command_def"
  RequestGroup requests = RequestGroup::Menu;
  FileDialogKind open_dialog = FileDialogKind::Form_open_menu;
  FileDialogKind save_dialog = FileDialogKind::Form_save_menu;
  // The load's size: the main window's outer width and height divided by these.
  double width_divisor = 1;
  double height_divisor = 1;
  // Without a main window (tests): this size in twips.
  int width_twips = 0;
  int height_twips = 0;
  EditorTexts texts{};
};

}  // namespace torven
