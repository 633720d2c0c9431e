// The editors' file-request poll: what one 500 ms tick of an editor's Timer4 does.
// Qt-free; the editor owns the timer and calls tick().
//
// Use in an editor window:
//   FilePoll poll_{ctx.state.files, RequestGroup::Chann};     // at load: a new EditorId
//   show_file_dialog(ctx, FileDialogKind::Form_open_chann, poll_.id());   // open button
//   Timer4 every 500 ms: poll_.tick(exchange_running, open_file, save_file);
//   at close: poll_.close();   (the destructor does it too)
#pragma once

#include <functional>
#include <string>

#include "shared/file_request.h"

namespace torven {

// Which pair of flags an editor polls.
enum class RequestGroup {
  Menu,   // Open_Menu_Ok, Save_Menu_Ok: the settings and signalling editors
  Chann,  // Open_Chann_Ok, Save_Chann_Ok: the channel, FM and alignment editors
};

RequestFlag open_flag(RequestGroup group);
RequestFlag save_flag(RequestGroup group);

// Runs the editor's open or save of the file named; File_Name holds the same name.
using FileAction = std::function<void(const std::string& file_name)>;

struct PollResult {
  bool opened = false;
  bool saved = false;
};

class FilePoll {
 public:
  FilePoll(FileRequests& files, RequestGroup group);
  ~FilePoll() { close(); }
  FilePoll(const FilePoll&) = delete;
  FilePoll& operator=(const FilePoll&) = delete;

  // This opening of the editor: the requester to pass to show_file_dialog.
  EditorId id() const { return id_; }

  // One tick: a pending open request of this editor first, then a save request; other
  // editors' requests are left alone. While `busy` (the editor's own exchange runs)
  // nothing is served: the requests wait for a tick after the exchange. A tick that
  // starts while an action of the previous one still runs (a message box's event loop)
  // does nothing.
  PollResult tick(bool busy, const FileAction& open, const FileAction& save);

  // The editor closes: its pending requests are dropped and never served.
  void close();

 private:
  FileRequests& files_;
  RequestGroup group_;
  EditorId id_;
  bool in_tick_ = false;
  bool closed_ = false;
};

}  // namespace torven
