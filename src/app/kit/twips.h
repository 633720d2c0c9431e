// Twips for window sizes and places: 15 twips per pixel at 96 logical dpi, scaled by the
// widget's logical dpi. Twips is the one way a window places its controls: at the design's
// twips, each control then grown (text_room.h) where its text needs more room.
#pragma once

#include <QRect>
#include <QWidget>
#include <vector>

#include "shared/screen_size.h"

namespace torven {

inline double logical_dpi(const QWidget* w) {
  return w ? w->logicalDpiX() : 96.0;
}
inline int to_twips(int pixels, const QWidget* w) {
  return twips_from_pixels(pixels, logical_dpi(w));
}
inline int to_pixels(int twips, const QWidget* w) {
  return pixels_from_twips(twips, logical_dpi(w));
}

// A window's outer size (frame included) and client size, in twips.
inline int Width(const QWidget* w) {
  return to_twips(w->frameGeometry().width(), w);
}
inline int Height(const QWidget* w) {
  return to_twips(w->frameGeometry().height(), w);
}
inline int ScaleWidth(const QWidget* w) {
  return to_twips(w->width(), w);
}
inline int ScaleHeight(const QWidget* w) {
  return to_twips(w->height(), w);
}

// A window's design in twips, at the scale of `scale`'s logical dpi. Places are within the
// control's parent; a place worked out from other controls' pixels is given in pixels.
class Twips {
 public:
  explicit Twips(const QWidget* scale) : scale_(scale) {}

  // Pixels for `twips`.
  int operator()(int twips) const { return to_pixels(twips, scale_); }
  QRect rect(int left, int top, int width, int height) const;

  // `w` at the design's place and size; a text that needs more room widens it (its left
  // edge stays) and keeps it that wide.
  void place(QWidget* w, int left, int top, int width, int height) const;
  static void place(QWidget* w, const QRect& pixels);

  // Controls in rows and columns from (left, top) (pixels): rows `pitch` twips apart and
  // `height` twips high, columns `gap` twips apart, column c as wide as `widths[c]` twips or
  // the widest text of its controls, the last one wider when the table is to span `fill`
  // pixels. A nullptr after a control in a row widens that control over the column; one
  // before it leaves the cell empty. Returns the bottom-right corner (pixels) of what it
  // placed.
  struct Table {
    int left = 0;
    int top = 0;
    int pitch = 420;
    int height = 300;
    int gap = 120;
    std::vector<int> widths;
    int fill = 0;
  };
  QPoint table(const Table& table, const std::vector<std::vector<QWidget*>>& rows) const;

 private:
  const QWidget* scale_;
};

// A window `grow` pixels wider, as much to each side: it stays where it was centred.
void widen_centred(QWidget* frame, int grow);

// Grows `frame` (the window around `client`) until `client` holds its shown children with
// `margin` twips to spare on the right and below; it stays centred across. True when it grew.
bool grow_to_hold(QWidget* frame, const QWidget* client, int margin);

// How many pixels wider `container` must be to hold its shown children with as much room
// to their right as stands left of the leftmost (0 when it holds them).
int short_by(const QWidget* container);

// `w` `grow` pixels wider; its siblings standing right of it move over as much.
void widen_pushing(QWidget* w, int grow);

}  // namespace torven
