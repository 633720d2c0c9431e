// A serial port for tests: opens when its port "exists" and no other window holds it,
// records what is written, and hands written bytes to a peer (a RadioSim line model).
// Closing drains, as the program's port does: the peer still gets what was written.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <span>
#include <vector>

#include "link/port_registry.h"
#include "link/serial_port.h"

namespace torven::test {

// The ports that exist on the test machine, shared by every FakeSerialPort of a test.
struct FakePorts {
  PortRegistry registry;
  std::set<int> existing{1, 2, 3, 4, 5, 6, 7, 8};
};

class FakeSerialPort final : public SerialPort {
 public:
  explicit FakeSerialPort(FakePorts& ports) : ports_(ports) {}
  ~FakeSerialPort() override { close(); }

  bool open(int com_port) override;
  void close() override;
  bool is_open() const override { return open_port_ != 0; }
  void write(std::span<const uint8_t> bytes) override;
  void clear_input() override {}

  // Test side.
  void deliver(std::span<const uint8_t> bytes);  // as if received from the line
  void fail();                                   // the port vanished: closes and reports once
  int com_port() const { return open_port_; }
  int opens() const { return opens_; }
  // The last opening (counted as opens()) that failed under its bytes; 0: none.
  int failed_opening() const { return failed_opening_; }

  std::vector<uint8_t> written;                              // every byte written, in order
  std::function<void(std::span<const uint8_t>)> on_written;  // the peer's receive side

 private:
  FakePorts& ports_;
  int open_port_ = 0;
  int opens_ = 0;
  int failed_opening_ = 0;
};

}  // namespace torven::test
