// The serial port over QSerialPort: 9600 8N1, raw bytes, no flow control. A
// port opens for one window at a time (the program-wide PortRegistry); it
// drains before it closes, within a fixed bound; on a read or resource error
// the port closes itself, without draining, and reports once. A fault Qt raises
// while the adapter itself is inside Qt (writing, draining, closing) is taken
// up when that call returns, never by entering the same path again.
#pragma once

#include <QSerialPort>
#include <memory>

#include "link/port_registry.h"
#include "link/serial_port.h"

namespace torven {

class QtSerialPort final : public SerialPort {
 public:
  // The longest a close waits for what was handed over to leave, the driver's
  // queue included: about a second of line time at 9600 baud, far more than a
  // frame.
  static constexpr int kDrainLimitMs = 1000;

  explicit QtSerialPort(PortRegistry& registry);
  ~QtSerialPort() override;
  QtSerialPort(const QtSerialPort&) = delete;
  QtSerialPort& operator=(const QtSerialPort&) = delete;

  bool open(int com_port) override;
  void close() override;
  bool is_open() const override { return port_.isOpen(); }
  void write(std::span<const uint8_t> bytes) override;
  void clear_input() override;

 private:
  // Counts the adapter's own calls into Qt, during which a fault is only noted.
  class InQt {
   public:
    explicit InQt(int& depth) : depth_(depth) { ++depth_; }
    ~InQt() { --depth_; }
    InQt(const InQt&) = delete;
    InQt& operator=(const InQt&) = delete;

   private:
    int& depth_;
  };

  void read_all();
  void drain();
  void wait_for_driver(qint64 deadline_ms);
  void error(QSerialPort::SerialPortError error);
  // Closes the port: drained unless it failed; the registry entry goes with it.
  void shut();
  // After a call into Qt: a fault noted meanwhile closes the port and reports
  // once. Touches nothing of this object after on_error, which may close or
  // reopen the port.
  void settle();

  PortRegistry& registry_;
  QSerialPort port_;
  int held_ = 0;  // the COM number claimed in the registry, 0 none
  int in_qt_ = 0;
  bool closing_ = false;
  bool failed_ = false;  // this opening met a read or resource error
  bool error_reported_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace torven
