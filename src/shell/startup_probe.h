// Start-up measurement and capture hooks for the benchmark and the screenshot script:
// TORVEN_STARTUP_PROBE prints "shown <steady-clock ns>" at the main window's first paint;
// TORVEN_EXIT_AFTER_MS ends the run that long after it.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace torven {

class StartupProbe final : public QObject {
 public:
  // Watches `window`; `on_shown` runs once after its first paint.
  StartupProbe(QWidget* window, std::function<void()> on_shown = {})
      : window_(window), on_shown_(std::move(on_shown)) {
    report_ = std::getenv("TORVEN_STARTUP_PROBE") != nullptr;
    if (const char* ms = std::getenv("TORVEN_EXIT_AFTER_MS")) exit_after_ms_ = std::atoi(ms);
    if (report_ || exit_after_ms_ >= 0 || on_shown_) qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* obj, QEvent* event) override {
    if (!done_ && event->type() == QEvent::Paint && obj->isWidgetType() &&
        static_cast<QWidget*>(obj)->window() == window_) {
      done_ = true;
      qApp->removeEventFilter(this);
      if (report_) {
        const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                            std::chrono::steady_clock::now().time_since_epoch())
                            .count();
        std::printf("shown %lld\n", static_cast<long long>(ns));
        std::fflush(stdout);
      }
      if (exit_after_ms_ >= 0) QTimer::singleShot(exit_after_ms_, qApp, &QApplication::quit);
      if (on_shown_) QTimer::singleShot(0, this, on_shown_);
    }
    return QObject::eventFilter(obj, event);
  }

 private:
  QWidget* window_;
  std::function<void()> on_shown_;
  bool report_ = false;
  int exit_after_ms_ = -1;
  bool done_ = false;
};

}  // namespace torven
