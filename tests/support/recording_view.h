// Records what a link engine shows (progress bar, status label, message boxes, main
// status-bar panels) in one ordered log, so tests can check what came first.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "link/link_view.h"

namespace torven::test {

class RecordingView final : public LinkView, public StatusPanels {
 public:
  enum class Kind { Progress, ProgressValue, Status, Box, Panel };
  struct Event {
    Kind kind;
    int value = 0;      // progress value, or panel number
    std::string text;   // status, box or panel text
    std::string title;  // box title
    double at_ms = 0;   // when it happened, if a clock was given
  };

  // `now_ms` stamps each event (e.g. a VirtualClock's now_ms).
  explicit RecordingView(std::function<double()> now_ms = nullptr) : now_ms_(std::move(now_ms)) {}

  void show_progress(int value) override {
    progress_visible = true;
    progress = value;
    log({Kind::Progress, value, {}, {}});
  }
  void set_progress_value(int value) override {
    progress = value;
    log({Kind::ProgressValue, value, {}, {}});
  }
  void set_status(const std::string& text) override {
    status = text;
    log({Kind::Status, 0, text, {}});
  }
  void message_box(const std::string& text, const std::string& title) override {
    log({Kind::Box, 0, text, title});
    if (on_box) on_box(events.back());
  }
  void set_panel(int panel, const std::string& text) override {
    panels[panel] = text;
    log({Kind::Panel, panel, text, {}});
  }

  std::vector<Event> of(Kind kind) const {
    std::vector<Event> out;
    for (const Event& e : events) {
      if (e.kind == kind) out.push_back(e);
    }
    return out;
  }
  std::vector<int> progress_values() const {
    std::vector<int> out;
    for (const Event& e : of(Kind::Progress)) out.push_back(e.value);
    return out;
  }
  std::vector<std::string> statuses() const {
    std::vector<std::string> out;
    for (const Event& e : of(Kind::Status)) out.push_back(e.text);
    return out;
  }
  std::vector<Event> boxes() const { return of(Kind::Box); }
  void clear() { events.clear(); }

  std::vector<Event> events;
  std::map<int, std::string> panels;
  bool progress_visible = false;
  int progress = 0;
  std::string status;
  std::function<void(const Event&)> on_box;  // runs while the "box" is up

 private:
  void log(Event e) {
    if (now_ms_) e.at_ms = now_ms_();
    events.push_back(std::move(e));
  }
  std::function<double()> now_ms_;
};

}  // namespace torven::test
