/*
 * Links the 27 check boxes to an entry's six option bytes. The constructor names the boxes and
 * wires their clicks to Changed; show() spreads the bytes over the boxes and flags() packs them
 * again, both in the box order that columns() gives.
 */
#include "editors/signalling/dec_option_panel.h"

namespace torven::signalling {

DecOptionPanel::DecOptionPanel() {
  auto cols = columns();
  for (int k = 0; k < kRowFlagBoxes; ++k) {
    for (auto& box : *cols[k]) {
      box.name = kRowFlagBoxNames[k];
      // The handler keeps this, so the panel must stay alive and in place as long as its boxes can
      // be clicked.
      box.Click = [this] {
        if (!Opt_Guard && Changed) Changed();
      };
    }
  }
}

// This order must match kRowFlagBoxNames and the box numbers of row_flag_bit, because at() and
// box() index by it.
std::array<std::array<CheckBox, 3>*, kRowFlagBoxes> DecOptionPanel::columns() {
  return {&Check_Disp, &Check_Led, &Check_Kz,  &Check_Ts, &Check_Zh0,
          &Check_Zh1,  &Check_Zh2, &Check_Zh3, &Check_Zh4};
}

std::array<const std::array<CheckBox, 3>*, kRowFlagBoxes> DecOptionPanel::columns() const {
  return {&Check_Disp, &Check_Led, &Check_Kz,  &Check_Ts, &Check_Zh0,
          &Check_Zh1,  &Check_Zh2, &Check_Zh3, &Check_Zh4};
}

void DecOptionPanel::show(const RowFlags& flags) {
  // Without the guard, a click raised during filling would make the page store a half-filled
  // panel.
  Opt_Guard = true;
  const RowFlagBoxes boxes = row_flag_boxes(flags);
  for (int g = 0; g < kRowFlagGroups; ++g)
    for (int k = 0; k < kRowFlagBoxes; ++k) at(g, k).set(boxes[g][k]);
  Opt_Guard = false;
}

RowFlags DecOptionPanel::flags() const {
  RowFlagBoxes boxes{};
  for (int g = 0; g < kRowFlagGroups; ++g)
    for (int k = 0; k < kRowFlagBoxes; ++k) boxes[g][k] = at(g, k).Value;
  return row_flags_from_boxes(boxes);
}

CheckBox* DecOptionPanel::box(std::string_view name, int index) {
  if (index < 0 || index >= kRowFlagGroups) return nullptr;
  for (int k = 0; k < kRowFlagBoxes; ++k)
    if (name == kRowFlagBoxNames[k]) return &at(index, k);
  return nullptr;
}

}  // namespace torven::signalling
