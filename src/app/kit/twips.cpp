/*
 * Turns design twips into pixel places and adjusts geometry already laid out. Both place() forms
 * and table() end in the pixel place(), which may leave a control wider than asked. The free
 * functions below measure the resulting geometry, so they belong after placing.
 */
#include "kit/twips.h"

#include <algorithm>

#include "kit/text_room.h"

namespace torven {

QRect Twips::rect(int left, int top, int width, int height) const {
  return {(*this)(left), (*this)(top), (*this)(width), (*this)(height)};
}

void Twips::place(QWidget* w, int left, int top, int width, int height) const {
  place(w, rect(left, top, width, height));
}

void Twips::place(QWidget* w, const QRect& pixels) {
  w->setGeometry(pixels);
  grow_to_text(w);
}

QPoint Twips::table(const Table& t, const std::vector<std::vector<QWidget*>>& rows) const {
  std::size_t cols = t.widths.size();
  for (const auto& r : rows) cols = std::max(cols, r.size());
  // A control alone in its cell widens its column to its text.
  std::vector<int> widths(cols, 0);
  for (std::size_t c = 0; c < t.widths.size(); ++c) widths[c] = (*this)(t.widths[c]);
  for (const auto& r : rows) {
    for (std::size_t c = 0; c < r.size(); ++c) {
      // In {a, b, nullptr} only a is alone: b spans two columns, so its text widens neither.
      const bool alone = r[c] != nullptr && (c + 1 == r.size() || r[c + 1] != nullptr);
      if (alone) widths[c] = std::max(widths[c], text_fit_width(r[c]));
    }
  }
  // Columns of 100 and 50 pixels with a gap of 8 span 158; a fill of 200 makes the last 92.
  // Without columns, cols - 1 would wrap.
  if (t.fill > 0 && cols > 0) {
    int span = (*this)(t.gap) * static_cast<int>(cols - 1);
    for (int w : widths) span += w;
    widths.back() += std::max(0, t.fill - span);
  }
  std::vector<int> lefts(cols, t.left);
  for (std::size_t c = 1; c < cols; ++c) lefts[c] = lefts[c - 1] + widths[c - 1] + (*this)(t.gap);
  QPoint far(t.left, t.top);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    // The whole offset is converted at once, so rounding does not add up from row to row.
    const int y = t.top + (*this)(static_cast<int>(r) * t.pitch);
    const auto& cells = rows[r];
    for (std::size_t c = 0; c < cells.size(); ++c) {
      if (cells[c] == nullptr) continue;
      std::size_t last = c;
      while (last + 1 < cells.size() && cells[last + 1] == nullptr) ++last;
      const int right = lefts[last] + widths[last];
      place(cells[c], QRect(lefts[c], y, right - lefts[c], (*this)(t.height)));
      // Read back after place(), which may have grown the control; QRect's right() is the last
      // pixel inside, hence the 1.
      far.setX(std::max(far.x(), cells[c]->geometry().right() + 1));
      far.setY(std::max(far.y(), cells[c]->geometry().bottom() + 1));
    }
  }
  return far;
}

void widen_centred(QWidget* frame, int grow) {
  if (grow <= 0) return;
  // An odd `grow` puts the extra pixel on the right: 5 moves the left edge by 2.
  frame->setGeometry(frame->x() - grow / 2, frame->y(), frame->width() + grow, frame->height());
}

bool grow_to_hold(QWidget* frame, const QWidget* client, int margin) {
  int right = 0, bottom = 0;
  for (const QWidget* w : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // A child of a window not yet shown is not hidden by that alone, so this works before the
    // first show.
    if (w->isHidden()) continue;
    right = std::max(right, w->geometry().right() + 1);
    bottom = std::max(bottom, w->geometry().bottom() + 1);
  }
  const int m = to_pixels(margin, client);
  const int wide = std::max(0, right + m - client->width());
  const int high = std::max(0, bottom + m - client->height());
  if (wide == 0 && high == 0) return false;
  frame->setGeometry(frame->x() - wide / 2, frame->y(), frame->width() + wide,
                     frame->height() + high);
  return true;
}

int short_by(const QWidget* container) {
  int left = container->width(), right = 0;
  for (const QWidget* w : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (w->isHidden()) continue;
    left = std::min(left, w->x());
    right = std::max(right, w->geometry().right() + 1);
  }
  // Width 300, leftmost child at 10, right edge at 305: 15 short. Without shown children, left
  // equals the width and the result is 0.
  return std::max(0, right + left - container->width());
}

void widen_pushing(QWidget* w, int grow) {
  if (grow <= 0) return;
  // Taken before the resize, as siblings are compared with the old edge; `w` must have a parent.
  const int right = w->geometry().right();
  for (QWidget* s : w->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (s->x() > right) s->move(s->x() + grow, s->y());
  w->resize(w->width() + grow, w->height());
}

}  // namespace torven
