#include "link/port_names.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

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

namespace fs = std::filesystem;

// Sets the port folder variable, or clears it with nullptr, for one test.
class PortDirVariable {
 public:
  explicit PortDirVariable(const char* value) { set(value); }
  ~PortDirVariable() { set(nullptr); }

  static void set(const char* value) {
#ifdef _WIN32
    ::_putenv_s(kPortDirVariable, value ? value : "");  // an empty value removes it
#else
    if (value) {
      ::setenv(kPortDirVariable, value, 1);
    } else {
      ::unsetenv(kPortDirVariable);
    }
#endif
  }
};

#ifdef _WIN32
TEST(PortNames, WindowsOpensComNWhateverTheVariableSays) {
  const PortDirVariable variable("C:\\ports");
  for (int n = 1; n <= 8; ++n) EXPECT_EQ(port_device(n), "COM" + std::to_string(n));
  EXPECT_EQ(port_device(0), "");
  EXPECT_EQ(port_device(9), "");
}
#else
// Links and the port folder variable are how a pseudo-terminal stands in for a port: POSIX only.
TEST(PortNames, FollowsTheLinkInThePortFolder) {
  // A folder name in UTF-8, as the variable may give it.
  const fs::path dir =
      fs::temp_directory_path() / ("порты_" + std::to_string(std::random_device{}()));
  ASSERT_TRUE(fs::create_directory(dir));
  std::ofstream(dir / "device").put('x');
  fs::create_symlink(dir / "device", dir / "COM3");

  {
    const PortDirVariable variable(dir.c_str());
    EXPECT_EQ(port_device(3), fs::canonical(dir / "device").string());
    // No link: the name as it stands (the opening then fails).
    EXPECT_EQ(port_device(4), (dir / "COM4").string());
  }
  EXPECT_EQ(port_device(5), "/dev/ttyUSB0");
  fs::remove_all(dir);
}
#endif

}  // namespace
}  // namespace torven
