// A Platform for tests and benchmarks: virtual timers, fake ports, and a RadioSim on one
// port behind a line model at the radio's peer speed, all in virtual time.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "fake_serial_port.h"
#include "link/platform.h"
#include "radio_sim.h"
#include "virtual_clock.h"

namespace torven::test {

class SimPlatform final : public Platform {
 public:
  // One byte on a paced line: 10 bits at 9600 baud.
  static constexpr int64_t kByteTimeNs = PeerSpeed::kByteTimeNs;

  SimPlatform();  // the radio (sample image) answers on COM3; COM1..COM8 exist
  ~SimPlatform() override;

  // Ports made here must not outlive the platform.
  std::unique_ptr<SerialPort> make_port() override;
  std::unique_ptr<Timer> make_timer() override { return clock_.make_timer(); }

  VirtualClock& clock() { return clock_; }
  // The radio; its `speed` sets how the line carries bytes (paced unless told).
  RadioSim& radio() { return radio_; }
  FakePorts& ports() { return ports_; }
  int radio_port = 3;  // the COM port the radio's cable is on; 0: no radio at all

  // Bytes the radio has taken / sent since construction (for timing checks).
  int64_t bytes_to_radio() const { return bytes_to_radio_; }
  int64_t bytes_from_radio() const { return bytes_from_radio_; }
  // Late answers (RadioSim::late()) that reached an open port where no frame of that
  // opening earned them: a stale 0x06 in a later attempt, or a duplicated one.
  int foreign_deliveries() const { return foreign_deliveries_; }
  // Every byte written to the radio's cable, in order (decode with frame_decoder.h).
  const std::vector<uint8_t>& to_radio() const { return to_radio_; }
  // How long until every byte handed to the radio's cable has reached the radio: a port's
  // close returns only then, which virtual time cannot wait for inside the close.
  double ms_to_drain() const {
    const int64_t left_ns = up_free_ns_ - clock_.now_us() * 1000;
    return left_ns > 0 ? static_cast<double>(left_ns + 999) / 1e6 : 0;
  }

 private:
  struct PortToken;  // alive exactly as long as its port
  void host_wrote(const std::shared_ptr<PortToken>& token, std::span<const uint8_t> bytes);
  void radio_takes(const std::weak_ptr<PortToken>& token, int generation, uint8_t byte);
  void deliver_at(const std::weak_ptr<PortToken>& token, int generation, int64_t arrival_ns,
                  std::vector<uint8_t> bytes);
  void send_late(const std::weak_ptr<PortToken>& token, int generation, RadioSim::Late late,
                 int64_t leave_ns);
  static FakeSerialPort* live_port(const std::weak_ptr<PortToken>& token, int generation);
  static bool cut_off(const std::weak_ptr<PortToken>& token, int generation);

  VirtualClock clock_;  // first: destroyed last, with every pending line event
  RadioSim radio_;
  FakePorts ports_;
  int64_t up_free_ns_ = 0;    // when the host-to-radio line is next free
  int64_t down_free_ns_ = 0;  // when the radio-to-host line is next free
  int64_t last_at_radio_ns_ = -1;
  int64_t bytes_to_radio_ = 0, bytes_from_radio_ = 0;
  int foreign_deliveries_ = 0;
  std::vector<uint8_t> to_radio_;
};

}  // namespace torven::test
