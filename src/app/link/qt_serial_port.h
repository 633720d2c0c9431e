// The serial port over QSerialPort: 9600 8N1, raw bytes, no flow control. A port opens for
// one window at a time (the program-wide PortRegistry); it drains before it closes; on a
// read or resource error the port closes itself and reports once.
#pragma once

#include <QSerialPort>

#include "link/port_registry.h"
#include "link/serial_port.h"

namespace torven {

class QtSerialPort final : public SerialPort {
 public:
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
  void read_all();
  void drain();
  void error(QSerialPort::SerialPortError error);

  PortRegistry& registry_;
  QSerialPort port_;
  int held_ = 0;  // the COM number claimed in the registry, 0 none
  bool error_reported_ = false;
};

}  // namespace torven
