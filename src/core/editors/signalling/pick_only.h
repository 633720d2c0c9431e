// Pick-only list boxes of the signalling editors: an editable box held to its items by one
// remembered text per window (Dtmf_Pick_Text, Two_Pick_Text, Five_Pick_Text). A pick or the
// focus remembers the box's text; typing puts the remembered text back. Text the editor
// itself puts into a box is not undone.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kit/form_controls.h"

namespace torven {

class PickOnlyRule {
 public:
  std::string Pick_Text;

  // Wires the box's Click (remember its text) and Change (write the remembered text back;
  // `refocus`, when given, first gives the box the focus).
  void attach(PickList& box, std::function<void()> refocus = {});
  // The box's Click and GotFocus.
  void remember(const PickList& box) { Pick_Text = box.Text; }
  // The box's Change: its text becomes the remembered one, selecting the item of that text
  // (none when the remembered text is no item of this box).
  void restore(PickList& box) const;
};

// The item whose text equals `text` exactly, -1 when none.
int item_index(const std::vector<std::string>& items, const std::string& text);
int item_index(const PickList& box, const std::string& text);

}  // namespace torven
