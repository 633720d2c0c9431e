// One editor window of the registry with the program's own serial platform, on a
// pseudo-terminal against the radio-sim program, in real time, with its message boxes
// recorded: what every end-to-end editor test stands on. The simulator answers at the peer
// speed the test's data row names (see peer_speed_rows), else paced.
#pragma once

#include <QPointer>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "kit/app_context.h"
#include "kit/editor_window.h"
#include "link/qt_platform.h"
#include "radio_sim_process.h"
#include "recording_message_boxes.h"
#include "recording_view.h"
#include "shared/program_state.h"
#include "shell/editor_windows.h"

namespace torven::test {

class E2eRig {
 public:
  E2eRig();  // the program's state on COM3, no tables loaded
  ~E2eRig();
  E2eRig(const E2eRig&) = delete;
  E2eRig& operator=(const E2eRig&) = delete;

  // The data rows of a test that runs against each peer: "paced" (9600 baud) and
  // "instant" (every answer at once, as a radio with a USB interface gives it).
  static void peer_speed_rows();

  // Starts radio-sim on COM3 with its image at `speed` and points the port names at its
  // folder.
  bool start_sim();
  // Starts the simulator unless it runs, then makes and loads the registry's editor
  // `window` as a window of its own. nullptr when either fails or `W` is not the window.
  template <typename W>
  W* open(const std::string& window) {
    return dynamic_cast<W*>(open_window(window));
  }
  // Clicks read (write) and waits, up to `timeout_ms` of real time, for the exchange to end.
  bool read(int timeout_ms);
  bool write(int timeout_ms);
  // Presses `button` with the mouse, as a user does (the keyboard focus goes to it), and
  // waits, up to `timeout_ms` of real time, until no exchange runs.
  bool press(QPushButton* button, int timeout_ms);
  // Presses the save button with the mouse: true when its file dialog stands open after it
  // (the dialog opens at the working folder).
  bool press_save();
  // Types `name` into the open save dialog's name box and presses its Enter, as a user
  // does: the dialog hands the name in its folder to this window's 500 ms poll. True once
  // the dialog took the name and, within `timeout_ms` of real time, the poll took it.
  bool enter_save_name(const std::string& name, int timeout_ms);
  // The text of the one box shown so far; when there are none or several, a list of them
  // that no box text equals.
  std::string only_box() const;
  // The text of the last box, or a mark no box text equals when none was shown.
  std::string last_box() const;
  // The simulator's image file as it last saved it.
  std::vector<uint8_t> image() const { return sim.image_bytes(); }
  // Closes the window, then stops the simulator, which saves its image: the saved bytes.
  std::vector<uint8_t> close_and_save();
  // Empty when `got` equals `expected`, else where they first differ.
  static std::string image_diff(std::span<const uint8_t> got, std::span<const uint8_t> expected);

  std::string speed;  // radio-sim's --speed
  RadioSimProcess sim;
  ProgramState state;
  QtPlatform platform;
  RecordingMessageBoxes boxes;
  RecordingView panels;
  AppContext ctx;
  EditorWindows editors{ctx};  // the main window's own way of opening them
  QPointer<EditorWindow> w;

 private:
  EditorWindow* open_window(const std::string& window);
  bool click_and_wait(QPushButton* button, int timeout_ms);
};

}  // namespace torven::test
