#include "link/port_names.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "shared/screen_size.h"

namespace torven {
namespace {

TEST(PortNames, EachSystemsNames) {
  struct Case {
    int com;
    bool windows;
    const char* dir;
    const char* expected;
  } cases[] = {
      {1, true, "", "COM1"},
      {8, true, "/tmp/x", "COM8"},
      {1, false, "", "/dev/ttyS0"},
      {4, false, "", "/dev/ttyS3"},
      {5, false, "", "/dev/ttyUSB0"},
      {8, false, "", "/dev/ttyUSB3"},
      {3, false, "/tmp/p", "/tmp/p/COM3"},
      {7, false, "/tmp/p/", "/tmp/p/COM7"},
      {0, false, "", ""},
      {9, false, "/tmp/p", ""},
      {9, true, "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(port_name(c.com, c.windows, c.dir), c.expected) << c.com << " " << c.dir;
  }
}

TEST(PortNames, FollowsTheLinkInThePortFolder) {
  namespace fs = std::filesystem;
  char tmpl[] = "/tmp/порты_XXXXXX";  // a folder name in UTF-8, as the variable may give it
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const fs::path dir = tmpl;
  std::ofstream(dir / "device").put('x');
  fs::create_symlink(dir / "device", dir / "COM3");

  setenv(kPortDirVariable, dir.c_str(), 1);
  EXPECT_EQ(port_device(3), fs::canonical(dir / "device").string());
  // No link: the name as it stands (the opening then fails).
  EXPECT_EQ(port_device(4), (dir / "COM4").string());
  unsetenv(kPortDirVariable);
  EXPECT_EQ(port_device(5), "/dev/ttyUSB0");
  fs::remove_all(dir);
}

TEST(ScreenSize, WarnsBelow1024By768At96Dpi) {
  EXPECT_EQ(twips_from_pixels(1024, 96), 15360);
  EXPECT_EQ(twips_from_pixels(768, 96), 11520);
  EXPECT_EQ(twips_from_pixels(100, 192), 750);
  EXPECT_EQ(pixels_from_twips(15360, 96), 1024);
  EXPECT_FALSE(screen_too_small(twips_from_pixels(1024, 96), twips_from_pixels(768, 96)));
  EXPECT_TRUE(screen_too_small(twips_from_pixels(800, 96), twips_from_pixels(600, 96)));
  EXPECT_TRUE(screen_too_small(15360, 11499));
  EXPECT_TRUE(screen_too_small(15299, 11520));
}

}  // namespace
}  // namespace torven
