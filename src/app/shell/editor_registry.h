// Every editor window the main window can open, in one table: its descriptor (which names
// its window), its factory, the editor its opening unloads first, its place in Exit's unload
// order and the name of its screenshot; `--list-editors` prints the table. The menus are the
// main window's own: an entry's handler opens its editor by the name its descriptor gives.
//
// Adding an editor takes: its core in core/editors/<name>/ (layout, codec, rules, texts,
// file, the profile, and the descriptor: frame, link texts, what a read then a write does
// to the radio's bytes); its window in app/editors/<name>/ on EditorWindow, given that
// descriptor; and a row here. The conformance suite, the text-fit test and the screenshots
// then run it. An editor a menu opens also needs its entry in MDImain: the action, a handler
// that calls open_editor with its descriptor's window name, the caption, and
// enable_editor_menus.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "kit/app_context.h"
#include "kit/editor_descriptor.h"

namespace torven {

class EditorWindow;

struct EditorEntry {
  const EditorDescriptor& (*descriptor)();
  const EditorDescriptor& (*closes_first)();  // an editor unloaded before this one loads
  EditorWindow* (*make)(AppContext& ctx);
  int exit_order;          // Exit unloads by this order, among the dialogs; 0: with the rest
  const char* screenshot;  // the README's picture of it

  // The window's objectName.
  const std::string& window() const { return descriptor().frame.name; }
};

std::span<const EditorEntry> editor_registry();
const EditorEntry* editor_by_window(std::string_view window);
// `--list-editors`: a line per editor there is, its window name and its picture's name.
std::string editor_list();

}  // namespace torven
