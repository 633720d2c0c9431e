// A repeating timer with an interval in milliseconds, like the toolkit timers the engine
// was designed around: start() (re)starts the count, the tick repeats until stop().
#pragma once

#include <functional>

namespace torven {

class Timer {
 public:
  virtual ~Timer() = default;
  virtual void start(int interval_ms) = 0;
  virtual void stop() = 0;
  virtual bool is_active() const = 0;

  std::function<void()> on_timeout;
};

}  // namespace torven
