/*
 * Each port keeps a reference to registry_, so the platform must outlive the ports it makes.
 */
#include "link/qt_platform.h"

#include "link/qt_serial_port.h"
#include "link/qt_timer.h"

namespace torven {

std::unique_ptr<SerialPort> QtPlatform::make_port() {
  return std::make_unique<QtSerialPort>(registry_);
}

std::unique_ptr<Timer> QtPlatform::make_timer() {
  return std::make_unique<QtTimer>();
}

}  // namespace torven
