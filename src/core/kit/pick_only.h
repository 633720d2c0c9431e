// Pick-only lists: an editable list held to its items by a remembered text. One rule may
// serve one list or every list of a window (the signalling editors keep one text per
// window). The list's GotFocus and a pick remember its text; typing puts the remembered
// text back, or the list's own last pick when that text is no item of this list. Text the
// editor itself puts into a list is not undone.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "kit/form_controls.h"

namespace torven {

class PickOnlyRule {
 public:
  std::string Pick_Text;

  // Wires the list's GotFocus and, with `picks`, its Click (remember its text) and Change
  // (write the remembered text back; `refocus`, when given, first gives the list the focus).
  void attach(PickList& box, std::function<void()> refocus = {}, bool picks = true);
  // GotFocus, a pick, or an editor opening over a cell: `box` shows what typing gives back.
  void remember(const PickList& box);
  // Change: the remembered text, selecting its item; should it name no item here, this
  // list's last pick.
  void restore(PickList& box) const;

 private:
  std::map<const PickList*, int> last_pick_;
};

// The item whose text equals `text` exactly, -1 when none.
int item_index(const std::vector<std::string>& items, const std::string& text);
int item_index(const PickList& box, const std::string& text);

}  // namespace torven
