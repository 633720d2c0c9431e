// The option panel of a decode entry, shared by the DTMF and five-tone decode pages: the 27
// check boxes (three code groups by nine) that show and edit one entry's Row_Flags (the
// layout is in row_flags.h).
#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "editors/signalling/row_flags.h"
#include "kit/form_controls.h"

namespace torven::signalling {

class DecOptionPanel {
 public:
  DecOptionPanel();
  DecOptionPanel(const DecOptionPanel&) = delete;
  DecOptionPanel& operator=(const DecOptionPanel&) = delete;

  // Index = code group 0..2.
  std::array<CheckBox, 3> Check_Disp, Check_Led, Check_Kz, Check_Ts;
  std::array<CheckBox, 3> Check_Zh0, Check_Zh1, Check_Zh2, Check_Zh3, Check_Zh4;

  // Set while show() fills the boxes (Dtmf_Opt_Guard, Five_Opt_Guard).
  bool Opt_Guard = false;
  // A box changed while the guard is off: the page stores the boxes into its current entry.
  std::function<void()> Changed;

  // Show_Dec_Options: the boxes show `flags`; their clicks store nothing meanwhile.
  void show(const RowFlags& flags);
  // What Store_Dec_Options stores: a box that is not unchecked sets its bit.
  RowFlags flags() const;

  // The nine arrays in panel order (kRowFlagBoxNames): display, lamp, control, prompt,
  // positions 1..5.
  std::array<std::array<CheckBox, 3>*, kRowFlagBoxes> columns();
  std::array<const std::array<CheckBox, 3>*, kRowFlagBoxes> columns() const;
  // Box `box` (0..8, panel order) of group `group` (0..2), both within range.
  CheckBox& at(int group, int box) { return (*columns()[box])[group]; }
  const CheckBox& at(int group, int box) const { return (*columns()[box])[group]; }
  // Lookup by objectName and index; nullptr when there is no such box.
  CheckBox* box(std::string_view name, int index);
};

}  // namespace torven::signalling
