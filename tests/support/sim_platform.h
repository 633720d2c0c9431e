// A Platform for tests and benchmarks: virtual timers, fake ports, and a RadioSim on one
// port behind a 9600-baud line model, all in virtual time.
#pragma once

#include <memory>
#include <vector>

#include "fake_serial_port.h"
#include "link/platform.h"
#include "link/radio_sim.h"
#include "virtual_clock.h"

namespace torven::test {

class SimPlatform final : public Platform {
 public:
  SimPlatform();  // the radio (sample image) answers on COM3; COM1..COM8 exist
  ~SimPlatform() override;

  std::unique_ptr<SerialPort> make_port() override;
  std::unique_ptr<Timer> make_timer() override { return clock_.make_timer(); }

  VirtualClock& clock() { return clock_; }
  RadioSim& radio() { return radio_; }
  FakePorts& ports() { return ports_; }
  int radio_port = 3;  // the COM port the radio's cable is on; 0: no radio at all

 private:
  class Line;
  VirtualClock clock_;
  RadioSim radio_;
  FakePorts ports_;
  std::vector<std::unique_ptr<Line>> lines_;
};

}  // namespace torven::test
