// Makes the serial ports and timers a window's engine runs on: the Qt adapters in the
// program, FakeSerialPort and a VirtualClock in tests.
#pragma once

#include <memory>

#include "link/serial_port.h"
#include "link/timer.h"

namespace torven {

class Platform {
 public:
  virtual ~Platform() = default;
  virtual std::unique_ptr<SerialPort> make_port() = 0;
  virtual std::unique_ptr<Timer> make_timer() = 0;
};

}  // namespace torven
