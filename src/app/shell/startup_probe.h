// Start-up measurement and capture hooks for the benchmark and the screenshot script.
// TORVEN_STARTUP_PROBE prints "shown <steady-clock ns>" once the main window's first paint
// has been delivered (the frame is on screen); TORVEN_EXIT_AFTER_MS ends the run that long
// after it.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace torven {

class ProbedApplication final : public QApplication {
 public:
  ProbedApplication(int& argc, char** argv) : QApplication(argc, argv) {
    report_ = std::getenv("TORVEN_STARTUP_PROBE") != nullptr;
    if (const char* ms = std::getenv("TORVEN_EXIT_AFTER_MS")) exit_after_ms_ = std::atoi(ms);
    active_ = report_ || exit_after_ms_ >= 0;
  }
  // The window whose first paint counts.
  void watch(QWidget* window) { window_ = window; }

  // The first paint of the window runs inside the delivery of an expose or update event;
  // the frame is complete when that outermost delivery returns.
  bool notify(QObject* receiver, QEvent* event) override {
    if (!active_) return QApplication::notify(receiver, event);
    if (event->type() == QEvent::Paint && receiver == window_) painted_ = true;
    ++depth_;
    const bool result = QApplication::notify(receiver, event);
    --depth_;
    if (painted_ && depth_ == 0) {
      active_ = false;
      shown();
    }
    return result;
  }

 private:
  void shown() {
    if (report_) {
      const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                          std::chrono::steady_clock::now().time_since_epoch())
                          .count();
      std::printf("shown %lld\n", static_cast<long long>(ns));
      std::fflush(stdout);
    }
    if (exit_after_ms_ >= 0) QTimer::singleShot(exit_after_ms_, this, &QApplication::quit);
  }

  QWidget* window_ = nullptr;
  bool report_ = false;
  bool active_ = false;
  bool painted_ = false;
  int depth_ = 0;
  int exit_after_ms_ = -1;
};

}  // namespace torven
