/*
 * Stands in for hardware: opening needs an existing number and a free claim in the shared
 * registry, and bytes written are recorded before the peer's callback gets them.
 */
#include "fake_serial_port.h"

namespace torven::test {

bool FakeSerialPort::open(int com_port) {
  if (is_open() || ports_.existing.count(com_port) == 0) return false;
  if (!ports_.registry.claim(com_port)) return false;
  open_port_ = com_port;
  ++opens_;
  return true;
}

void FakeSerialPort::close() {
  if (!is_open()) return;
  ports_.registry.release(open_port_);
  open_port_ = 0;
}

void FakeSerialPort::write(std::span<const uint8_t> bytes) {
  if (!is_open()) return;
  written.insert(written.end(), bytes.begin(), bytes.end());
  if (on_written) on_written(bytes);
}

void FakeSerialPort::deliver(std::span<const uint8_t> bytes) {
  if (is_open() && on_received) on_received(bytes);
}

void FakeSerialPort::fail() {
  if (!is_open()) return;
  // Set before on_error runs, whose handler finds the port closed and may reopen it.
  failed_opening_ = opens_;
  close();
  if (on_error) on_error();
}

}  // namespace torven::test
