/*
 * Wraps each port of the inner platform in an ObservedPort that passes calls down and callbacks
 * up, adding to totals kept in the platform on the way. All ports share those totals by reference,
 * so the platform must outlive them. Timers go out unwrapped and are only remembered by address.
 */
#include "observed_platform.h"

#include <algorithm>
#include <chrono>

namespace torven::test {

// Forwards everything to the program's port and its callbacks to the owner.
class ObservedPlatform::ObservedPort final : public SerialPort {
 public:
  ObservedPort(std::unique_ptr<SerialPort> inner, ObservedPlatform& seen)
      : inner_(std::move(inner)), seen_(seen) {
    // The owner's callback is looked up at each event, so it may be set after the port is made.
    inner_->on_received = [this](std::span<const uint8_t> bytes) {
      seen_.bytes_received += static_cast<int64_t>(bytes.size());
      if (on_received) on_received(bytes);
    };
    inner_->on_error = [this] {
      ++seen_.port_errors;
      // With two errors in one opening and one in the next, port_errors is 3 but this stays 2.
      seen_.most_errors_in_opening = std::max(seen_.most_errors_in_opening, ++errors_);
      if (on_error) on_error();
    };
  }
  bool open(int com_port) override {
    const bool opened = inner_->open(com_port);
    if (opened) errors_ = 0;
    return opened;
  }
  void close() override {
    // A close of a port that is not open is passed on but neither counted nor timed.
    if (!inner_->is_open()) return inner_->close();
    const auto start = std::chrono::steady_clock::now();
    inner_->close();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    ++seen_.closes;
    seen_.longest_close_ms = std::max(seen_.longest_close_ms, took.count());
  }
  bool is_open() const override { return inner_->is_open(); }
  void write(std::span<const uint8_t> bytes) override {
    // Counts what was handed over, before the outcome of the write is known.
    seen_.bytes_written += static_cast<int64_t>(bytes.size());
    const auto start = std::chrono::steady_clock::now();
    inner_->write(bytes);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    seen_.longest_write_ms = std::max(seen_.longest_write_ms, took.count());
  }
  void clear_input() override { inner_->clear_input(); }

 private:
  std::unique_ptr<SerialPort> inner_;
  ObservedPlatform& seen_;
  int errors_ = 0;
};

std::unique_ptr<SerialPort> ObservedPlatform::make_port() {
  return std::make_unique<ObservedPort>(inner_.make_port(), *this);
}

std::unique_ptr<Timer> ObservedPlatform::make_timer() {
  auto timer = inner_.make_timer();
  timers_.push_back(timer.get());
  return timer;
}

bool ObservedPlatform::timer_running() const {
  return std::any_of(timers_.begin(), timers_.end(), [](Timer* t) { return t->is_active(); });
}

}  // namespace torven::test
