// Twips (1/1440 inch) from pixels, and the main window's small-screen test.
#pragma once

namespace torven {

inline constexpr int kTwipsPerInch = 1440;

// 15 twips per pixel at 96 logical dots per inch.
inline int twips_from_pixels(int pixels, double logical_dpi) {
  return static_cast<int>(pixels * kTwipsPerInch / logical_dpi + 0.5);
}
inline int pixels_from_twips(int twips, double logical_dpi) {
  return static_cast<int>(twips * logical_dpi / kTwipsPerInch + 0.5);
}

// The start-up warning: a screen under 15300 twips wide or 11500 twips high.
inline bool screen_too_small(int width_twips, int height_twips) {
  return height_twips < 11500 || width_twips < 15300;
}

}  // namespace torven
