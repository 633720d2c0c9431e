/*
 * Forwards each QTimer timeout to on_timeout, if one is set by then.
 */
#include "link/qt_timer.h"

namespace torven {

QtTimer::QtTimer() {
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.setSingleShot(false);
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    if (on_timeout) on_timeout();
  });
}

}  // namespace torven
