// A repeating precise QTimer behind the engine's Timer interface. Nothing here re-enters:
// start and stop never call back, and Qt never fires a timer again while its own timeout
// still runs (a modal box shown from it runs the other timers only).
#pragma once

#include <QTimer>

#include "link/timer.h"

namespace torven {

class QtTimer final : public Timer {
 public:
  QtTimer();
  void start(int interval_ms) override { timer_.start(interval_ms); }  // restarts the count
  void stop() override { timer_.stop(); }
  bool is_active() const override { return timer_.isActive(); }

 private:
  QTimer timer_;
};

}  // namespace torven
