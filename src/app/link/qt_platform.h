// The program's Platform: QSerialPort ports sharing one PortRegistry, and precise QTimers.
#pragma once

#include "link/platform.h"
#include "link/port_registry.h"

namespace torven {

class QtPlatform final : public Platform {
 public:
  std::unique_ptr<SerialPort> make_port() override;
  std::unique_ptr<Timer> make_timer() override;
  PortRegistry& registry() { return registry_; }

 private:
  PortRegistry registry_;
};

}  // namespace torven
