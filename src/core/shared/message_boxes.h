// Modal message boxes, behind an interface so that tests record them instead of blocking.
#pragma once

#include <string>

namespace torven {

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // Modal: returns when the user dismissed it. `exclamation` false: no icon (and the
  // caller passes an empty title), as the About box's failure box.
  virtual void show(const std::string& text, const std::string& title, bool exclamation = true) = 0;
};

}  // namespace torven
