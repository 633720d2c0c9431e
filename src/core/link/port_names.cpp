/*
 * Maps a port number to a device name; system and directory are arguments, so the mapping itself
 * never reads the environment.
 */
#include "link/port_names.h"

#include <cstdlib>

#include "shared/text_file.h"

namespace torven {

std::string port_name(int com_port, bool windows, const std::string& port_dir) {
  if (com_port < 1 || com_port > 8) return {};
  const std::string com = "COM" + std::to_string(com_port);
  if (windows) return com;
  if (!port_dir.empty()) {
    std::string dir = port_dir;
    if (dir.back() != '/') dir += '/';
    return dir + com;
  }
  if (com_port <= 4) return "/dev/ttyS" + std::to_string(com_port - 1);
  return "/dev/ttyUSB" + std::to_string(com_port - 5);
}

std::string port_device(int com_port) {
#ifdef _WIN32
  return port_name(com_port, true, {});
#else
  const char* dir = std::getenv(kPortDirVariable);
  // An unset variable gives a null pointer, which std::string cannot be built from, so it becomes
  // the empty directory.
  const std::string name = port_name(com_port, false, dir ? dir : "");
  if (name.empty()) return name;
  return resolved_name(name);
#endif
}

}  // namespace torven
