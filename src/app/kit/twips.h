// Twips for window sizes and places: 15 twips per pixel at 96 logical dpi, scaled by the
// widget's logical dpi.
#pragma once

#include <QWidget>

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

}  // namespace torven
