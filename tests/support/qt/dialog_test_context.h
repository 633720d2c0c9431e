// An AppContext for dialog tests: fresh state, recorded message boxes, no serial ports.
#pragma once

#include <memory>

#include "kit/app_context.h"
#include "recording_message_boxes.h"

namespace torven::test {

class NoPlatform final : public Platform {
 public:
  std::unique_ptr<SerialPort> make_port() override { return nullptr; }
  std::unique_ptr<Timer> make_timer() override { return nullptr; }
};

class NoPanels final : public StatusPanels {
 public:
  void set_panel(int, const std::string&) override {}
};

struct DialogTestContext {
  ProgramState state;
  NoPlatform platform;
  RecordingMessageBoxes boxes;
  NoPanels panels;
  AppContext ctx{state, platform, boxes, panels};
};

}  // namespace torven::test
