// What every window is given: the shared state and the program's services.
#pragma once

#include <QPointer>

#include "link/link_view.h"
#include "link/platform.h"
#include "shared/message_boxes.h"
#include "shared/program_state.h"

class QWidget;
class QMdiArea;

namespace torven {

class FileDialogs;

// What the port dialog asks of the main window: its client size in twips, and a new
// identification on the chosen port.
class MainLink {
 public:
  virtual ~MainLink() = default;
  virtual int ScaleWidth() const = 0;
  virtual int ScaleHeight() const = 0;
  virtual void Open_Port() = 0;
  virtual void Restart_Link() = 0;
};

struct AppContext {
  ProgramState& state;
  Platform& platform;
  MessageBoxes& boxes;
  StatusPanels& panels;            // the main window's status bar
  QWidget* main_window = nullptr;  // MDImain: editors size and centre themselves on it
  QMdiArea* mdi = nullptr;         // where child windows live
  MainLink* main_link = nullptr;   // the main window's link, for the port dialog
  // The open file-name dialogs (Form_file_name.h); made on first use.
  QPointer<FileDialogs> file_dialogs{};
};

}  // namespace torven
