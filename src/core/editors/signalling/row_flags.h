// Row_Flags: the six option bytes of one decode entry, as the 27-box options pane (three
// code groups by nine boxes) shows them; the DTMF and five-tone decode pages share it.
//
//   Row_Flags byte 2g     Dec_Option_Flags of group g: box k = 0..3 is bit k: display
//                         (Check_Disp), lamp (Check_Led), control output (Check_Kz),
//                         prompt tone (Check_Ts)
//   Row_Flags byte 2g+1   Dec_Group_Bits of group g: box k = 4..8 is bit k - 4 (Check_Zh0 ..
//                         Check_Zh4), marking digit position k - 3 as a group-call position
#pragma once

#include <array>
#include <cstdint>

namespace torven::signalling {

inline constexpr int kRowFlagEntries = 15;
inline constexpr int kRowFlagBytes = 6;
inline constexpr int kRowFlagGroups = 3;
inline constexpr int kRowFlagBoxes = 9;  // per group

using RowFlags = std::array<uint8_t, kRowFlagBytes>;
using RowFlagsTable = std::array<RowFlags, kRowFlagEntries>;
// Box values as the pane holds them: [group][box], 0 unticked, anything else ticked
// (the grey third state counts as ticked).
using RowFlagBoxes = std::array<std::array<int16_t, kRowFlagBoxes>, kRowFlagGroups>;

// Control array names of the nine boxes of a group, index = group.
inline constexpr std::array<const char*, kRowFlagBoxes> kRowFlagBoxNames{
    "Check_Disp", "Check_Led", "Check_Kz",  "Check_Ts", "Check_Zh0",
    "Check_Zh1",  "Check_Zh2", "Check_Zh3", "Check_Zh4"};

struct RowFlagBit {
  int byte = -1;  // -1: no such box
  uint8_t mask = 0;
};

// Byte and bit of box `box` of group `group`; byte -1 outside 0..2 / 0..8.
constexpr RowFlagBit row_flag_bit(int group, int box) {
  if (group < 0 || group >= kRowFlagGroups || box < 0 || box >= kRowFlagBoxes) return {};
  if (box < 4) return {2 * group, static_cast<uint8_t>(1u << box)};
  return {2 * group + 1, static_cast<uint8_t>(1u << (box - 4))};
}

// Whether the box is ticked by the entry's bytes (false for a box that does not exist).
bool row_flag(const RowFlags& flags, int group, int box);
// Sets or clears the box's bit alone; a box that does not exist changes nothing.
void set_row_flag(RowFlags& flags, int group, int box, bool ticked);
// The 27 box values that show an entry (1 ticked, 0 not).
RowFlagBoxes row_flag_boxes(const RowFlags& flags);
// All six bytes rebuilt from the 27 boxes, as a click on any box stores them.
RowFlags row_flags_from_boxes(const RowFlagBoxes& boxes);

}  // namespace torven::signalling
