// Every editor window the main window can open, in one table: the menu entry that opens it,
// its factory, its place in Exit's unload order and the name of its screenshot. Adding an
// editor is one row here.
#pragma once

#include <span>
#include <string_view>

#include "ui/app_context.h"

namespace torven {

class EditorWindow;

struct EditorEntry {
  const char* window;        // the window's objectName
  const char* menu_entry;    // the menu action that opens it; nullptr: none
  const char* closes_first;  // a window the entry closes before it opens; nullptr: none
  EditorWindow* (*make)(AppContext& ctx);  // makes the window, never nullptr
  int exit_order;          // Exit unloads by this order, among the dialogs; 0: with the rest
  const char* screenshot;  // the README's picture of it
};

std::span<const EditorEntry> editor_registry();
const EditorEntry* editor_by_window(std::string_view window);
const EditorEntry* editor_by_menu_entry(std::string_view menu_entry);

}  // namespace torven
