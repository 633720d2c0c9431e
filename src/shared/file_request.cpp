/*
 * Holds one pending file request per flag: raise fills the slot, take hands its name to the
 * matching editor once, and drop cancels that editor's requests.
 */
#include "shared/file_request.h"

namespace torven {

// A second raise before the take replaces the first requester and name.
void FileRequests::raise(RequestFlag flag, EditorId requester, std::string name) {
  auto& slot = slots_[static_cast<int>(flag)];
  slot.flag = -1;
  slot.requester = requester;
  slot.name = std::move(name);
}

std::optional<std::string> FileRequests::take(RequestFlag flag, EditorId editor) {
  auto& slot = slots_[static_cast<int>(flag)];
  if (slot.flag == 0 || slot.requester != editor || editor == kNoEditor) return std::nullopt;
  slot.flag = 0;
  slot.requester = kNoEditor;
  File_Name = std::move(slot.name);
  slot.name.clear();
  return File_Name;
}

void FileRequests::drop(EditorId editor) {
  for (auto& slot : slots_) {
    if (slot.flag != 0 && slot.requester == editor) slot = FileRequest{};
  }
}

}  // namespace torven
