// What an editor's form tells its window: a message box (modal: the call returns when the
// user dismissed it), the focus put on a control by its objectName, and the status line
// emptied. Every form takes one; the window base shows what arrives, and a form without a
// window (a test, a fuzz target) may leave any of them empty.
#pragma once

#include <functional>
#include <string>

#include "shared/lang_text.h"

namespace torven {

struct FormSink {
  std::function<void(const BoxText&)> message{};
  std::function<void(const std::string& control)> focus{};
  std::function<void()> status_cleared{};

  void tell(const BoxText& box) const {
    if (message) message(box);
  }
  void put_focus(const std::string& control) const {
    if (focus) focus(control);
  }
  void clear_status() const {
    if (status_cleared) status_cleared();
  }
};

}  // namespace torven
