// Which ports the program's windows hold. A port opens for one window at a time, whatever
// the operating system would allow (root can bypass exclusive locks).
#pragma once

#include <set>

namespace torven {

class PortRegistry {
 public:
  // False when another window holds the port.
  bool claim(int com_port) { return held_.insert(com_port).second; }
  void release(int com_port) { held_.erase(com_port); }
  bool held(int com_port) const { return held_.count(com_port) != 0; }

 private:
  std::set<int> held_;
};

}  // namespace torven
