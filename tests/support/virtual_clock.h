// Virtual time for tests and benchmarks: timers and scheduled actions fire in time order,
// instantly, so timing rules are checked exactly.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "link/timer.h"

namespace torven::test {

class VirtualClock {
 public:
  VirtualClock();
  ~VirtualClock();

  int64_t now_us() const { return now_us_; }
  double now_ms() const { return static_cast<double>(now_us_) / 1000.0; }

  std::unique_ptr<Timer> make_timer();
  // Runs `fn` at absolute time `when_us` (not before now); same-time actions run in the
  // order they were scheduled.
  void at(int64_t when_us, std::function<void()> fn);
  void after_us(int64_t delay_us, std::function<void()> fn) {
    at(now_us_ + delay_us, std::move(fn));
  }

  // Runs everything due within the next `ms` milliseconds, in time order; time ends there.
  void advance_ms(double ms);
  // Runs events until `done()` holds or `max_ms` of virtual time has passed; true if done.
  bool run_until(const std::function<bool()>& done, double max_ms);

 private:
  friend class VirtualTimer;
  using Key = std::pair<int64_t, uint64_t>;  // time, sequence
  Key schedule(int64_t when_us, std::function<void()> fn);
  void cancel(Key key);
  bool step(int64_t limit_us);

  int64_t now_us_ = 0;
  uint64_t seq_ = 0;
  std::map<Key, std::function<void()>> queue_;
};

}  // namespace torven::test
