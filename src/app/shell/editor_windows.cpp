/*
 * Opens, finds and unloads editor windows by name, keeping one guarded pointer per name in a map.
 * A slot outlives its window: once Qt deletes the widget its QPointer reads null, which counts as
 * closed, so the next load reuses the slot.
 */
#include "shell/editor_windows.h"

#include <QMdiSubWindow>

#include "kit/editor_window.h"
#include "shell/editor_registry.h"

namespace torven {

bool is_window_open(const QWidget* w) {
  if (w == nullptr) return false;
  // Inside an MDI area the frame around the widget is what gets hidden, so its state decides.
  const QWidget* sub = qobject_cast<const QMdiSubWindow*>(w->parentWidget());
  return !(sub ? sub : w)->isHidden();
}

void unload_window(QWidget* w) {
  if (!is_window_open(w)) return;
  if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) {
    sub->close();
  } else {
    w->close();
  }
}

EditorWindow* EditorWindows::open(std::string_view window) {
  const EditorEntry* e = editor_by_window(window);
  if (e == nullptr) return nullptr;
  if (e->closes_first != nullptr) unload_window(slot(e->closes_first().frame.name));
  return load_once(slot(window), ctx_, e->make);
}

EditorWindow* EditorWindows::find(std::string_view window) const {
  const auto it = slots_.find(window);
  if (it == slots_.end() || !is_window_open(it->second.data())) return nullptr;
  return qobject_cast<EditorWindow*>(it->second.data());
}

QPointer<QWidget>& EditorWindows::slot(std::string_view window) {
  auto it = slots_.find(window);
  // Map nodes do not move, so slot references survive later insertions.
  if (it == slots_.end()) it = slots_.emplace(std::string(window), nullptr).first;
  return it->second;
}

}  // namespace torven
