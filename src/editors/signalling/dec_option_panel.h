// The option panel of a decode entry, shared by the DTMF and five-tone decode pages: the 27
// check boxes (three code groups by nine) that show and edit one entry's Row_Flags.
//
//   Row_Flags byte 2g     Dec_Option_Flags of group g: bit 0 display (Check_Disp),
//                         bit 1 lamp (Check_Led), bit 2 control output (Check_Kz),
//                         bit 3 prompt tone (Check_Ts)
//   Row_Flags byte 2g+1   Dec_Group_Bits of group g: bit k (Check_Zh<k>) marks digit
//                         position k + 1 as a group-call position
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "editors/form_controls.h"

namespace torven {

using RowFlags = std::array<uint8_t, 6>;
inline constexpr int kDecOptEntries = 15;
using DecOptTable = std::array<RowFlags, kDecOptEntries>;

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

  // The nine arrays in panel order: display, lamp, control, prompt, positions 1..5.
  std::array<std::array<CheckBox, 3>*, 9> columns();
  std::array<const std::array<CheckBox, 3>*, 9> columns() const;
  // Lookup by objectName and index; nullptr when there is no such box.
  CheckBox* box(std::string_view name, int index);
};

}  // namespace torven
