/*
 * Holds an editable box to its items: Click stores the box's text in Pick_Text, and Change writes
 * that text back. Boxes attached to one rule share that single text.
 */
#include "editors/signalling/pick_only.h"

#include <algorithm>

namespace torven {

int item_index(const std::vector<std::string>& items, const std::string& text) {
  const auto it = std::find(items.begin(), items.end(), text);
  return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

int item_index(const PickList& box, const std::string& text) {
  return item_index(box.items, text);
}

void PickOnlyRule::attach(PickList& box, std::function<void()> refocus) {
  // The handlers refer to the rule and the box themselves, so both must outlive them.
  box.Click = [this, &box] { remember(box); };
  box.Change = [this, &box, refocus = std::move(refocus)] {
    if (refocus) refocus();
    restore(box);
  };
}

void PickOnlyRule::restore(PickList& box) const {
  box.Text = Pick_Text;
  box.ListIndex = item_index(box, Pick_Text);
}

}  // namespace torven
