#include "link/qt_serial_port.h"

#include <QElapsedTimer>
#include <algorithm>
#include <chrono>
#include <thread>

#include "link/port_names.h"
#include "shared/text_file.h"

#ifdef Q_OS_UNIX
#include <sys/ioctl.h>
#include <termios.h>
#endif

namespace torven {

QtSerialPort::QtSerialPort(PortRegistry& registry) : registry_(registry) {
  QObject::connect(&port_, &QSerialPort::readyRead, [this] { read_all(); });
  QObject::connect(&port_, &QSerialPort::errorOccurred,
                   [this](QSerialPort::SerialPortError e) { error(e); });
}

// The owner is going: nothing is reported to it any more.
QtSerialPort::~QtSerialPort() {
  *alive_ = false;
  on_received = nullptr;
  on_error = nullptr;
  close();
  port_.disconnect();
}

bool QtSerialPort::open(int com_port) {
  if (port_.isOpen() || held_ != 0 || closing_) return false;
  const std::string device = port_device(com_port);
  if (device.empty()) return false;
#ifndef _WIN32
  // A device that is not there fails at once, without QSerialPort's lock-file
  // work. On Windows COMn is a device name, not a file to look for.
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
  failed_ = false;
  error_reported_ = false;
  {
    InQt in_qt(in_qt_);
    if (port_.open(QIODevice::ReadWrite)) port_.clear(QSerialPort::Input);
  }
  if (!port_.isOpen() || failed_) {
    // Never open for the caller: nothing to report.
    shut();
    return false;
  }
  return true;
}

void QtSerialPort::close() {
  if (closing_) return;  // a close from inside the close under way: that one finishes it
  shut();
  settle();
}

void QtSerialPort::shut() {
  closing_ = true;
  if (port_.isOpen()) {
    if (!failed_) drain();  // nothing more reaches a device that failed
    InQt in_qt(in_qt_);
    port_.close();
  }
  if (held_ != 0) registry_.release(held_);
  held_ = 0;
  closing_ = false;
}

// Closing drops whatever QSerialPort and the driver still hold to send: a write that ends
// on an early ack would lose its last frame. Both shares are waited for, together within
// kDrainLimitMs, whatever the device does (one that stopped reading never empties them).
void QtSerialPort::drain() {
  QElapsedTimer waited;
  waited.start();
  InQt in_qt(in_qt_);
  while (!failed_ && port_.bytesToWrite() > 0 && waited.elapsed() < kDrainLimitMs) {
    if (!port_.waitForBytesWritten(static_cast<int>(kDrainLimitMs - waited.elapsed()))) break;
  }
  if (!failed_) wait_for_driver(kDrainLimitMs - waited.elapsed());
}

// On Unix the driver's output queue is polled against the deadline rather than waited for
// with tcdrain, which has no time limit. A pseudo-terminal keeps no such queue (it reads 0),
// so there nothing is waited for. On Windows what the driver still queues is not waited
// for: FlushFileBuffers has no time limit either, and WriteFile has handed the bytes over.
void QtSerialPort::wait_for_driver(qint64 left_ms) {
#ifdef Q_OS_UNIX
  const int fd = static_cast<int>(port_.handle());
  if (fd < 0) return;
  QElapsedTimer waited;
  waited.start();
  for (;;) {
    int queued = 0;
    if (::ioctl(fd, TIOCOUTQ, &queued) != 0 || queued <= 0) return;
    const qint64 left = left_ms - waited.elapsed();
    if (left <= 0) return;
    // A byte takes about a millisecond at 9600 baud.
    std::this_thread::sleep_for(std::chrono::milliseconds(std::clamp<qint64>(queued, 1, left)));
  }
#else
  (void)left_ms;
#endif
}

void QtSerialPort::write(std::span<const uint8_t> bytes) {
  if (!port_.isOpen() || closing_ || failed_ || bytes.empty()) return;
  {
    InQt in_qt(in_qt_);
    port_.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    if (!failed_) port_.flush();  // on the line now, not at the next turn of the event loop
  }
  settle();
}

void QtSerialPort::clear_input() {
  if (!port_.isOpen() || closing_ || failed_) return;
  {
    InQt in_qt(in_qt_);
    port_.clear(QSerialPort::Input);
    port_.readAll();
  }
  settle();
}

void QtSerialPort::read_all() {
  QByteArray data;
  {
    InQt in_qt(in_qt_);
    data = port_.readAll();
  }
  // What arrives while the port closes is dropped: a close delivers nothing
  // more.
  if (closing_ || in_qt_ > 0) return;
  const std::shared_ptr<bool> alive = alive_;
  settle();
  if (!*alive || failed_ || data.isEmpty() || !on_received) return;
  on_received(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(data.constData()),
                                       static_cast<std::size_t>(data.size())));
}

void QtSerialPort::error(QSerialPort::SerialPortError e) {
  if (e != QSerialPort::ReadError && e != QSerialPort::ResourceError) return;
  if (!port_.isOpen()) return;
  failed_ = true;
  settle();
}

void QtSerialPort::settle() {
  if (!failed_ || in_qt_ > 0 || closing_) return;
  if (port_.isOpen() || held_ != 0) shut();
  if (error_reported_) return;
  error_reported_ = true;
  if (on_error) on_error();
}

}  // namespace torven
