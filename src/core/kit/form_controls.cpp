/*
 * Stores a control's new state before raising its event, so handlers read the new values.
 */
#include "kit/form_controls.h"

#include <algorithm>

namespace torven {

void CheckBox::set(int16_t value) {
  if (value == Value) return;
  Value = value;
  if (Click) Click();
}

void PickList::clear() {
  items.clear();
  ListIndex = -1;
  Text.clear();
}

void PickList::select(int i) {
  // For an empty list the clamp gives -1 whatever i is, and Text ends up empty.
  ListIndex = std::clamp(i, -1, count() - 1);
  Text = ListIndex >= 0 ? items[static_cast<std::size_t>(ListIndex)] : std::string();
  if (Click) Click();
}

void PickList::edit(std::string typed) {
  Text = std::move(typed);
  ListIndex = -1;
  if (Change) Change();
}

void PickList::focus() {
  if (GotFocus) GotFocus();
}

void TextBox::set(std::string text) {
  Text = std::move(text);
  if (Change) Change();
}

}  // namespace torven
