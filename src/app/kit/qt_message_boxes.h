// Message boxes shown with QMessageBox: modal, over the active window.
#pragma once

#include "shared/message_boxes.h"

namespace torven {

class QtMessageBoxes final : public MessageBoxes {
 public:
  void show(const std::string& text, const std::string& title, bool exclamation = true) override;
};

}  // namespace torven
