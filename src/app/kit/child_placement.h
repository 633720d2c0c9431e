// Where the main window's child dialogs sit: centred in its inner area, raised a little.
#pragma once

#include <QMdiArea>
#include <QWidget>
#include <algorithm>

#include "kit/app_context.h"
#include "kit/twips.h"

namespace torven {

// The area child windows are placed in: the MDI area's viewport, else the main window.
inline QSize child_area(const AppContext& ctx) {
  if (ctx.mdi) return ctx.mdi->viewport()->size();
  if (ctx.main_window) return ctx.main_window->size();
  return {};
}

// Centres `frame` in `inner`, `raise_twips` above the middle, and never above the top, where
// its title bar could not be reached.
inline void centre_raised(QWidget* frame, QSize inner, int raise_twips) {
  if (!inner.isValid()) return;
  const int top =
      std::max(0, (inner.height() - frame->height()) / 2 - to_pixels(raise_twips, frame));
  frame->move((inner.width() - frame->width()) / 2, top);
}

}  // namespace torven
