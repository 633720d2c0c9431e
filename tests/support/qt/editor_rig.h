// One editor window of the registry, opened as the main window opens it in an MDI area of a
// main window, on the simulated radio in virtual time, with its message boxes recorded: the
// rig every window test can stand on.
#pragma once

#include <QMainWindow>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <string>

#include "kit/app_context.h"
#include "kit/editor_window.h"
#include "kit/flex_grid.h"
#include "recording_message_boxes.h"
#include "recording_view.h"
#include "shared/program_state.h"
#include "shell/editor_windows.h"
#include "sim_platform.h"

namespace torven::test {

class EditorRig {
 public:
  // Loads the registry's editor `window` in language `lang` (0 Russian, -1 Chinese).
  explicit EditorRig(const std::string& window, int16_t lang = 0);
  ~EditorRig();
  EditorRig(const EditorRig&) = delete;
  EditorRig& operator=(const EditorRig&) = delete;

  // The window as its own class (nullptr when it is another).
  template <typename W>
  W* window() const {
    return qobject_cast<W*>(w.data());
  }
  template <typename T>
  T* find(const char* name) const {
    return w ? w->findChild<T*>(name) : nullptr;
  }
  // A control the test cannot go on without: a missing one ends the test program.
  template <typename T>
  T* control(const char* name) const {
    T* c = find<T>(name);
    if (c == nullptr) qFatal("no control %s", name);
    return c;
  }
  QPushButton* button(EditorButton b) const { return w->button(b); }
  FlexGrid* grid(const char* name) const { return control<FlexGrid>(name); }
  QString cell(const char* grid_name, int row, int col) const {
    return grid(grid_name)->TextMatrix(row, col);
  }
  // A mouse click on a cell of a grid; column 0 is the row's number.
  void click_cell(const char* grid_name, int row, int col, bool twice = false) const;
  // The text of the last box shown, or "" when there was none.
  std::string last_box() const { return boxes.boxes.empty() ? "" : boxes.boxes.back().text; }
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
  EditorWindows editors{ctx};  // the main window's own way of opening them
  QPointer<EditorWindow> w;
};

// For a test of a window in both languages: a data column "lang" (0 Russian, -1 Chinese)
// with a row for each.
void add_language_rows();

}  // namespace torven::test
