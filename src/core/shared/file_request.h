// The file-name handoff from the file-name dialogs to the editors' 500 ms polls.
// A request keeps its own name and the identity of the editor window that showed the
// dialog; only that window serves it, and it is dropped when that window closes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace torven {

// Identity of one opening of an editor window; a later opening gets a new one.
using EditorId = uint32_t;
inline constexpr EditorId kNoEditor = 0;

enum class RequestFlag { Open_Menu_Ok, Save_Menu_Ok, Open_Chann_Ok, Save_Chann_Ok };

struct FileRequest {
  int16_t flag = 0;  // -1 pending, 0 none
  EditorId requester = kNoEditor;
  std::string name;
};

class FileRequests {
 public:
  std::string File_Name;  // the name of the request being served

  EditorId new_editor_id() { return ++last_id_; }

  // A dialog accepted `name` for `requester`: raise the flag. Two dialogs share a flag
  // (the settings and the signalling dialogs, the channel and the alignment ones), so
  // each requester keeps its own request per flag and a second one replaces only its
  // own. A requester that has already closed (or none) gets no request.
  void raise(RequestFlag flag, EditorId requester, std::string name);
  // The poll of `editor`: when a request of this flag is pending for it, clear the flag,
  // set File_Name and return the name; otherwise leave it alone.
  std::optional<std::string> take(RequestFlag flag, EditorId editor);
  // The editor closed: its pending requests are never served, nor any raised later.
  void drop(EditorId editor);

  // The request of this flag raised last and still pending (flag 0 when none).
  const FileRequest& at(RequestFlag flag) const;
  // -1 while a request of this flag is pending for any editor, else 0.
  int16_t flag(RequestFlag f) const { return at(f).flag; }

 private:
  struct Pending {
    RequestFlag flag;
    FileRequest request;
  };
  std::vector<Pending> pending_;  // in the order raised
  std::vector<EditorId> closed_;
  EditorId last_id_ = kNoEditor;
};

}  // namespace torven
