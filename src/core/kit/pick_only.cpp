/*
 * Undoes typing in a list: remember() keeps one text per rule and one index per list for
 * restore().
 */
#include "kit/pick_only.h"

#include <algorithm>

namespace torven {

int item_index(const std::vector<std::string>& items, const std::string& text) {
  const auto it = std::find(items.begin(), items.end(), text);
  return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

int item_index(const PickList& box, const std::string& text) {
  return item_index(box.items, text);
}

void PickOnlyRule::attach(PickList& box, std::function<void()> refocus, bool picks) {
  // The handlers hold the rule and the box by address, so both must outlive them unmoved.
  box.GotFocus = [this, &box] { remember(box); };
  box.Click = picks ? std::function<void()>([this, &box] { remember(box); }) : nullptr;
  box.Change = [this, &box, refocus = std::move(refocus)] {
    if (refocus) refocus();
    restore(box);
  };
}

void PickOnlyRule::remember(const PickList& box) {
  Pick_Text = box.Text;
  if (box.ListIndex >= 0 && box.ListIndex < box.count()) last_pick_[&box] = box.ListIndex;
}

void PickOnlyRule::restore(PickList& box) const {
  int index = item_index(box, Pick_Text);
  if (index < 0) {
    // A last pick of 5 in a list now 3 long gives 2; an emptied list gives -1.
    if (const auto last = last_pick_.find(&box); last != last_pick_.end())
      index = std::min(last->second, box.count() - 1);
  }
  // Fields are set directly because edit() would raise Change and re-enter restore() without end.
  box.ListIndex = index;
  box.Text = index >= 0 ? box.items[static_cast<std::size_t>(index)] : Pick_Text;
}

}  // namespace torven
