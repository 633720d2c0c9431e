/*
 * Runs timers and one-off actions from a single queue ordered by due time, then by scheduling
 * order. Each step moves the clock to the earliest entry and runs it, so time stands still inside
 * a callback unless that callback drives the clock itself. Timers are entries that requeue
 * themselves, and they must be destroyed before their clock because their destructor may cancel an
 * entry.
 */
#include "virtual_clock.h"

namespace torven::test {

class VirtualTimer final : public Timer {
 public:
  explicit VirtualTimer(VirtualClock& clock) : clock_(clock) {}
  ~VirtualTimer() override { stop(); }

  void start(int interval_ms) override {
    stop();
    interval_us_ = static_cast<int64_t>(interval_ms) * 1000;
    arm();
  }
  void stop() override {
    if (active_) clock_.cancel(key_);
    active_ = false;
  }
  bool is_active() const override { return active_; }

 private:
  void arm() {
    active_ = true;
    key_ = clock_.schedule(clock_.now_us() + interval_us_, [this] {
      active_ = false;
      // Requeued before the handler runs, so a stop() or start() inside the handler takes effect.
      // start(50) at 0 fires at 50000 and 100000 us.
      arm();  // repeats until stopped, like the toolkit's timers
      if (on_timeout) on_timeout();
    });
  }

  VirtualClock& clock_;
  int64_t interval_us_ = 0;
  bool active_ = false;
  VirtualClock::Key key_{};
};

VirtualClock::VirtualClock() = default;
VirtualClock::~VirtualClock() = default;

std::unique_ptr<Timer> VirtualClock::make_timer() {
  return std::make_unique<VirtualTimer>(*this);
}

void VirtualClock::at(int64_t when_us, std::function<void()> fn) {
  schedule(when_us, std::move(fn));
}

VirtualClock::Key VirtualClock::schedule(int64_t when_us, std::function<void()> fn) {
  // A past time becomes now; the sequence number keeps keys unique.
  Key key{when_us < now_us_ ? now_us_ : when_us, seq_++};
  queue_.emplace(key, std::move(fn));
  return key;
}

void VirtualClock::cancel(Key key) {
  queue_.erase(key);
}

bool VirtualClock::step(int64_t limit_us) {
  if (queue_.empty() || queue_.begin()->first.first > limit_us) return false;
  // Taken out first, so the callback can freely schedule or cancel.
  auto node = queue_.extract(queue_.begin());
  now_us_ = node.key().first;
  node.mapped()();
  return true;
}

void VirtualClock::advance_ms(double ms) {
  const int64_t limit = now_us_ + static_cast<int64_t>(ms * 1000.0);
  while (step(limit)) {
  }
  now_us_ = limit;
}

bool VirtualClock::run_until(const std::function<bool()>& done, double max_ms) {
  const int64_t limit = now_us_ + static_cast<int64_t>(max_ms * 1000.0);
  while (!done()) {
    if (!step(limit)) {
      now_us_ = limit;
      // Checked again because done() may depend on the time just moved.
      return done();
    }
  }
  return true;
}

}  // namespace torven::test
