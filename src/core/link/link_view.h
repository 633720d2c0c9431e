// What the link engine shows: a window's progress bar, status label and message boxes,
// and the main window's status bar panels.
#pragma once

#include <string>

namespace torven {

class LinkView {
 public:
  virtual ~LinkView() = default;
  // ProgressBar1 made visible with this value.
  virtual void show_progress(int value) = 0;
  // ProgressBar1's value only, its visibility unchanged.
  virtual void set_progress_value(int value) = 0;
  // Label_tr_count.
  virtual void set_status(const std::string& text) = 0;
  // Modal box with the exclamation icon; returns when dismissed.
  virtual void message_box(const std::string& text, const std::string& title) = 0;
};

// The main window's status bar; panels are numbered 1..11.
class StatusPanels {
 public:
  virtual ~StatusPanels() = default;
  virtual void set_panel(int panel, const std::string& text) = 0;
};

}  // namespace torven
