/*
 * Serves one editor's file requests from the shared FileRequests: each tick asks for an open, then
 * a save, under the id obtained at construction, and hands the name to the matching action.
 */
#include "dialogs/file_poll.h"

namespace torven {

RequestFlag open_flag(RequestGroup group) {
  return group == RequestGroup::Menu ? RequestFlag::Open_Menu_Ok : RequestFlag::Open_Chann_Ok;
}

RequestFlag save_flag(RequestGroup group) {
  return group == RequestGroup::Menu ? RequestFlag::Save_Menu_Ok : RequestFlag::Save_Chann_Ok;
}

FilePoll::FilePoll(FileRequests& files, RequestGroup group)
    : files_(files), group_(group), id_(files.new_editor_id()) {}

PollResult FilePoll::tick(bool busy, const FileAction& open, const FileAction& save) {
  PollResult result;
  if (busy || in_tick_ || closed_) return result;
  in_tick_ = true;
  // The destructor clears the flag on every way out, an exception from an action included;
  // otherwise later ticks would do nothing.
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{in_tick_};
  if (auto name = files_.take(open_flag(group_), id_)) {
    result.opened = true;
    if (open) open(*name);
  }
  if (closed_) return result;  // the open closed the editor
  if (auto name = files_.take(save_flag(group_), id_)) {
    result.saved = true;
    if (save) save(*name);
  }
  return result;
}

void FilePoll::close() {
  if (closed_) return;
  // Set for good: reopening an editor needs a new FilePoll.
  closed_ = true;
  files_.drop(id_);
}

}  // namespace torven
