#include "link/qt_serial_port.h"

#include <QElapsedTimer>

#include "link/port_names.h"
#include "shared/text_file.h"

#ifdef Q_OS_UNIX
#include <termios.h>
#endif

namespace torven {

namespace {
constexpr qint64 kDrainLimitMs = 1000;
}  // namespace

QtSerialPort::QtSerialPort(PortRegistry& registry) : registry_(registry) {
  QObject::connect(&port_, &QSerialPort::readyRead, [this] { read_all(); });
  QObject::connect(&port_, &QSerialPort::errorOccurred,
                   [this](QSerialPort::SerialPortError e) { error(e); });
}

QtSerialPort::~QtSerialPort() {
  port_.disconnect();
  close();
}

bool QtSerialPort::open(int com_port) {
  if (port_.isOpen() || held_ != 0) return false;
  const std::string device = port_device(com_port);
  if (device.empty()) return false;
#ifndef _WIN32
  // A device that is not there fails at once, without QSerialPort's lock-file work. On
  // Windows COMn is a device name, not a file to look for.
  if (path_missing(device)) return false;
#endif
  if (!registry_.claim(com_port)) return false;
  held_ = com_port;
  port_.setPortName(QString::fromStdString(device));
  port_.setBaudRate(QSerialPort::Baud9600);
  port_.setDataBits(QSerialPort::Data8);
  port_.setParity(QSerialPort::NoParity);
  port_.setStopBits(QSerialPort::OneStop);
  port_.setFlowControl(QSerialPort::NoFlowControl);
  if (!port_.open(QIODevice::ReadWrite)) {
    registry_.release(held_);
    held_ = 0;
    return false;
  }
  error_reported_ = false;
  port_.clear(QSerialPort::Input);
  return true;
}

void QtSerialPort::close() {
  if (port_.isOpen()) {
    drain();
    port_.close();
  }
  if (held_ != 0) registry_.release(held_);
  held_ = 0;
}

// Closing drops whatever QSerialPort and the driver still hold to send: a write that ends
// on an early ack would lose its last frame. QSerialPort's share of the wait is bounded; the
// driver's lasts the bytes' line time, as no flow control is set to hold them back.
void QtSerialPort::drain() {
  QElapsedTimer waited;
  waited.start();
  while (port_.bytesToWrite() > 0 && waited.elapsed() < kDrainLimitMs) {
    if (!port_.waitForBytesWritten(static_cast<int>(kDrainLimitMs - waited.elapsed()))) break;
  }
#ifdef Q_OS_UNIX
  if (port_.handle() >= 0) ::tcdrain(port_.handle());
#endif
}

void QtSerialPort::write(std::span<const uint8_t> bytes) {
  if (!port_.isOpen() || bytes.empty()) return;
  port_.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
  port_.flush();  // on the line now, not at the next turn of the event loop
}

void QtSerialPort::clear_input() {
  if (!port_.isOpen()) return;
  port_.clear(QSerialPort::Input);
  port_.readAll();
}

void QtSerialPort::read_all() {
  const QByteArray data = port_.readAll();
  if (data.isEmpty() || !on_received) return;
  on_received(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(data.constData()),
                                       static_cast<std::size_t>(data.size())));
}

void QtSerialPort::error(QSerialPort::SerialPortError e) {
  if (e != QSerialPort::ReadError && e != QSerialPort::ResourceError) return;
  if (!port_.isOpen()) return;
  close();
  if (error_reported_) return;
  error_reported_ = true;
  if (on_error) on_error();
}

}  // namespace torven
