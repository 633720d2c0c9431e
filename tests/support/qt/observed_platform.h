// The program's own platform (QSerialPort, QTimer), watched: each port counts the errors it
// reports in each opening, the bytes it carried and how long each close took, so a test
// on the real port can check what the engine never sees.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "link/platform.h"
#include "link/qt_platform.h"

namespace torven::test {

class ObservedPlatform final : public Platform {
 public:
  std::unique_ptr<SerialPort> make_port() override;
  std::unique_ptr<Timer> make_timer() override;
  // Whether a timer made here still runs. Only while the owner of the timers (the window
  // or engine, which goes first) is alive.
  bool timer_running() const;
  QtPlatform& inner() { return inner_; }

  int port_errors = 0;             // every report, all ports
  int most_errors_in_opening = 0;  // the most one opening of one port reported
  int closes = 0;                  // close() calls on an open port
  double longest_close_ms = 0;     // of those
  double longest_write_ms = 0;     // a write may meet a fault and close the port
  int64_t bytes_written = 0, bytes_received = 0;

 private:
  class ObservedPort;
  QtPlatform inner_;
  std::vector<Timer*> timers_;
};

}  // namespace torven::test
