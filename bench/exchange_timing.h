// Times one exchange of a link engine on the Qt event loop, from the button to the
// completion box, without polling (a polling timer would itself delay the engine's timers).
#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <functional>
#include <string>

#include "link/link_engine.h"
#include "link/link_texts.h"
#include "link/link_view.h"

namespace torven::bench {

class CompletionView final : public LinkView, public StatusPanels {
 public:
  void show_progress(int) override {}
  void set_progress_value(int) override {}
  void set_status(const std::string&) override {}
  void message_box(const std::string& text, const std::string&) override {
    last_box = text;
    if (on_box) on_box();
  }
  void set_panel(int, const std::string&) override {}

  // The last exchange ended in its completion box: some box, and not the give-up one.
  bool completed() const {
    return !last_box.empty() && last_box != link_texts::kGiveUpBox.text.chn &&
           last_box != link_texts::kGiveUpBox.text.rus;
  }

  std::function<void()> on_box;
  std::string last_box;
};

// Milliseconds from `start` to the exchange's completion (or give-up) box.
inline double time_exchange(LinkEngine& engine, CompletionView& view,
                            const std::function<void()>& start) {
  view.last_box.clear();
  QEventLoop loop;
  QElapsedTimer clock;
  double ms = -1;
  view.on_box = [&] {
    if (ms < 0) ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    loop.quit();
  };
  QTimer guard;  // a refused start shows no box
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, &loop, [&] {
    if (!engine.busy()) loop.quit();
  });
  clock.start();
  start();
  if (engine.busy()) {
    guard.start(120000);
    loop.exec();
  }
  view.on_box = nullptr;
  return ms;
}

}  // namespace torven::bench
