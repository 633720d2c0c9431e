// How the main window's children load and unload, each at most once, and the registry's
// editors by window name. The main window and the test rigs open editors through here.
#pragma once

#include <QMdiArea>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "kit/app_context.h"

namespace torven {

class EditorWindow;

// A child window counts as open from its load until it is closed.
bool is_window_open(const QWidget* w);
// Closes (unloads) a child window if open: its close handler runs, then it goes.
void unload_window(QWidget* w);

// Makes a window with `make`, puts it in the MDI area (without one it is a window of its own)
// and runs its Form_Load, unless the one in `slot` is open. Returns the window when it was
// loaded now, nullptr when it was already open.
template <typename Make>
auto load_once(QPointer<QWidget>& slot, AppContext& ctx, Make make) -> decltype(make(ctx)) {
  if (is_window_open(slot.data())) return nullptr;
  auto* w = make(ctx);
  slot = w;
  if (ctx.mdi != nullptr) ctx.mdi->addSubWindow(w);
  w->Form_Load();
  return w;
}
template <typename W>
W* load_once(QPointer<QWidget>& slot, AppContext& ctx) {
  return load_once(slot, ctx, [](AppContext& c) { return new W(c); });
}

// The registry's editor windows of one main window (or rig), by window name.
class EditorWindows {
 public:
  explicit EditorWindows(AppContext& ctx) : ctx_(ctx) {}

  // Opens the registry's editor `window` unless it is open, after unloading the window its
  // entry closes first; returns the window when it was loaded now.
  EditorWindow* open(std::string_view window);
  // The editor window `window` when it is open, else nullptr.
  EditorWindow* find(std::string_view window) const;
  // Where the editor `window` is kept, open or not.
  QPointer<QWidget>& slot(std::string_view window);

 private:
  AppContext& ctx_;
  std::map<std::string, QPointer<QWidget>, std::less<>> slots_;
};

}  // namespace torven
