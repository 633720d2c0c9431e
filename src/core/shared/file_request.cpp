/*
 * Keeps pending requests in one list, matched by flag and requester: raise appends, take removes
 * the match and hands out its name, and drop clears an editor's entries and remembers its id so
 * that later raises for it do nothing.
 */
#include "shared/file_request.h"

#include <algorithm>

namespace torven {

void FileRequests::raise(RequestFlag flag, EditorId requester, std::string name) {
  if (requester == kNoEditor) return;
  if (std::find(closed_.begin(), closed_.end(), requester) != closed_.end()) return;
  std::erase_if(pending_, [&](const Pending& p) {
    return p.flag == flag && p.request.requester == requester;
  });
  // The requester's older entry is gone by now, so the new one lands at the back, where at()
  // starts its search.
  pending_.push_back({flag, {-1, requester, std::move(name)}});
}

std::optional<std::string> FileRequests::take(RequestFlag flag, EditorId editor) {
  if (editor == kNoEditor) return std::nullopt;
  const auto it = std::find_if(pending_.begin(), pending_.end(), [&](const Pending& p) {
    return p.flag == flag && p.request.requester == editor;
  });
  if (it == pending_.end()) return std::nullopt;
  File_Name = std::move(it->request.name);
  pending_.erase(it);
  return File_Name;
}

void FileRequests::drop(EditorId editor) {
  if (editor == kNoEditor) return;
  std::erase_if(pending_, [&](const Pending& p) { return p.request.requester == editor; });
  if (std::find(closed_.begin(), closed_.end(), editor) == closed_.end()) {
    closed_.push_back(editor);
  }
}

// The reference may point into pending_, so a later raise, take or drop can invalidate it.
const FileRequest& FileRequests::at(RequestFlag flag) const {
  static const FileRequest kNone;
  for (auto it = pending_.rbegin(); it != pending_.rend(); ++it) {
    if (it->flag == flag) return it->request;
  }
  return kNone;
}

}  // namespace torven
