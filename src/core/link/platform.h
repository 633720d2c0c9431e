// Makes the serial ports and timers a window's engine runs on: the Qt adapters in the
// program, FakeSerialPort and a VirtualClock in tests.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

#include "link/serial_port.h"
#include "link/timer.h"

namespace torven {

class Platform {
 public:
  virtual ~Platform() = default;
  virtual std::unique_ptr<SerialPort> make_port() = 0;
  virtual std::unique_ptr<Timer> make_timer() = 0;
  // Microseconds on the clock the timers run by (any origin).
  virtual int64_t now_us() const {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
  }
};

}  // namespace torven
