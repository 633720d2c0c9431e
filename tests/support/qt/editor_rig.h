// One editor window of the registry, in an MDI area of a main window, on the simulated radio
// in virtual time, with its message boxes recorded: the rig every window test can stand on.
#pragma once

#include <QMainWindow>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <string>

#include "kit/app_context.h"
#include "kit/editor_window.h"
#include "recording_message_boxes.h"
#include "recording_view.h"
#include "shared/program_state.h"
#include "sim_platform.h"

namespace torven::test {

class EditorRig {
 public:
  // Loads the registry's editor `window` in language `lang` (0 Russian, -1 Chinese).
  explicit EditorRig(const std::string& window, int16_t lang = 0);
  ~EditorRig();
  EditorRig(const EditorRig&) = delete;
  EditorRig& operator=(const EditorRig&) = delete;

  template <typename T>
  T* find(const char* name) const {
    return w ? w->findChild<T*>(name) : nullptr;
  }
  QPushButton* button(EditorButton b) const { return w->button(b); }
  // Runs virtual time until the editor's exchange has ended.
  bool run_exchange(double max_ms = 600000);
  // Runs virtual time (timers and the line) for `ms`.
  void advance(double ms) { sim.clock().advance_ms(ms); }
  // Raises the editor's open or save request for `path`, as its dialog would.
  void request_open(const std::string& path);
  void request_save(const std::string& path);
  // The frame's close box.
  void close_frame();
  bool is_open() const;

  ProgramState state;
  SimPlatform sim;
  RecordingMessageBoxes boxes;
  RecordingView panels;
  QMainWindow main;
  QMdiArea* mdi;
  AppContext ctx;
  QPointer<EditorWindow> w;
};

}  // namespace torven::test
