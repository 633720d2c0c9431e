/*
 * Reads and writes single option bits, and converts all six bytes to box values and back. Both
 * directions take byte and mask from row_flag_bit, so they agree on the layout.
 */
#include "editors/signalling/row_flags.h"

namespace torven::signalling {

bool row_flag(const RowFlags& flags, int group, int box) {
  const RowFlagBit bit = row_flag_bit(group, box);
  return bit.byte >= 0 && (flags[static_cast<std::size_t>(bit.byte)] & bit.mask) != 0;
}

void set_row_flag(RowFlags& flags, int group, int box, bool ticked) {
  const RowFlagBit bit = row_flag_bit(group, box);
  if (bit.byte < 0) return;
  uint8_t& b = flags[static_cast<std::size_t>(bit.byte)];
  // Group 1, box 5 is byte 3 with mask 0x02: ticking turns 0x01 into 0x03, clearing turns it back.
  b = static_cast<uint8_t>(ticked ? b | bit.mask : b & ~bit.mask);
}

RowFlagBoxes row_flag_boxes(const RowFlags& flags) {
  RowFlagBoxes boxes{};
  for (int g = 0; g < kRowFlagGroups; ++g)
    for (int k = 0; k < kRowFlagBoxes; ++k) boxes[g][k] = row_flag(flags, g, k) ? 1 : 0;
  return boxes;
}

RowFlags row_flags_from_boxes(const RowFlagBoxes& boxes) {
  // Starting from zero drops bits that have no box, such as bits 4 to 7 of the even bytes.
  RowFlags flags{};
  for (int g = 0; g < kRowFlagGroups; ++g)
    for (int k = 0; k < kRowFlagBoxes; ++k) set_row_flag(flags, g, k, boxes[g][k] != 0);
  return flags;
}

}  // namespace torven::signalling
