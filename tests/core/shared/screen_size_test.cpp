/*
 * Checks the conversion between pixels and twips, 1440 to the inch, and the size warning: 1024
 * pixels at 96 dpi give 1024 * 15 = 15360.
 */
#include "shared/screen_size.h"

#include <gtest/gtest.h>

namespace torven {
namespace {

TEST(ScreenSize, WarnsBelow1024By768At96Dpi) {
  EXPECT_EQ(twips_from_pixels(1024, 96), 15360);
  EXPECT_EQ(twips_from_pixels(768, 96), 11520);
  EXPECT_EQ(twips_from_pixels(100, 192), 750);
  EXPECT_EQ(pixels_from_twips(15360, 96), 1024);
  EXPECT_FALSE(screen_too_small(twips_from_pixels(1024, 96), twips_from_pixels(768, 96)));
  EXPECT_TRUE(screen_too_small(twips_from_pixels(800, 96), twips_from_pixels(600, 96)));
  // One short side is enough to warn.
  EXPECT_TRUE(screen_too_small(15360, 11499));
  EXPECT_TRUE(screen_too_small(15299, 11520));
}

}  // namespace
}  // namespace torven
