// Records message boxes instead of showing them, so no test blocks on a modal box.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shared/message_boxes.h"

namespace torven::test {

class RecordingMessageBoxes final : public MessageBoxes {
 public:
  struct Box {
    std::string text;
    std::string title;
    bool exclamation;
  };
  void show(const std::string& text, const std::string& title, bool exclamation) override {
    boxes.push_back({text, title, exclamation});
    if (on_show) on_show(boxes.back());
  }
  std::vector<Box> boxes;
  std::function<void(const Box&)> on_show;  // runs while the "box" is up
};

}  // namespace torven::test
