// The serial port as the link engine sees it: 9600 8N1, raw bytes, no flow control.
// Implementations: the QSerialPort adapter (src/app/link/qt_serial_port.h) and
// FakeSerialPort (tests).
#pragma once

#include <cstdint>
#include <functional>
#include <span>

namespace torven {

class SerialPort {
 public:
  virtual ~SerialPort() = default;

  // Opens COM`com_port` (1..8) at 9600 8N1 with an empty receive buffer.
  // False when the port does not exist, is held by another window or program,
  // or this object's port is already open.
  virtual bool open(int com_port) = 0;
  // Lets what was written leave before the port closes, so that closing right after a frame
  // does not cut it off, but waits a bounded time (the adapter: about 1 s) whatever the
  // device does; a port that failed closes at once. What was received and not delivered is
  // dropped.
  virtual void close() = 0;
  virtual bool is_open() const = 0;
  virtual void write(std::span<const uint8_t> bytes) = 0;
  // Drops whatever the port has received and not yet delivered.
  virtual void clear_input() = 0;

  // Received bytes, in chunks of any size, in order.
  std::function<void(std::span<const uint8_t>)> on_received;
  // The port went away (cable pulled, peer gone); the port has closed itself. Reported once.
  std::function<void()> on_error;
};

}  // namespace torven
