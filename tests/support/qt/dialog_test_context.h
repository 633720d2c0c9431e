// An AppContext for dialog tests: fresh state, recorded message boxes, no serial ports,
// and when a test asks for one, an MDI area for the dialog to open in.
#pragma once

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSize>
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
  std::unique_ptr<QMdiArea> mdi;  // goes before the context its dialogs use

  // Shows an MDI area of `size` that stands for the main window.
  void show_mdi(QSize size) {
    mdi = std::make_unique<QMdiArea>();
    mdi->resize(size);
    mdi->show();
    ctx.mdi = mdi.get();
    ctx.main_window = mdi.get();
  }
  // Makes the dialog `D` in the MDI area and loads it.
  template <typename D>
  D* load(QPointer<QMdiSubWindow>& sub) {
    auto* dialog = new D(ctx);
    sub = mdi->addSubWindow(dialog);
    dialog->Form_Load();
    return dialog;
  }
};

}  // namespace torven::test
