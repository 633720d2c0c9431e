#include "editors/signalling/row_flags.h"

#include <gtest/gtest.h>

#include <string>

namespace torven {

using namespace torven::signalling;
namespace {

std::string box_name(int g, int k) {
  return std::string(kRowFlagBoxNames[k]) + "(" + std::to_string(g) + ")";
}

// Every box alone, both ways: ticking it sets exactly its bit, and that bit alone ticks
// exactly that box.
TEST(RowFlags, EachBoxAloneAgainstItsBit) {
  for (int g = 0; g < kRowFlagGroups; ++g) {
    for (int k = 0; k < kRowFlagBoxes; ++k) {
      SCOPED_TRACE(box_name(g, k));
      RowFlagBoxes boxes{};
      boxes[g][k] = 1;
      const RowFlags flags = row_flags_from_boxes(boxes);
      RowFlags expected{};
      expected[k < 4 ? 2 * g : 2 * g + 1] = static_cast<uint8_t>(1u << (k < 4 ? k : k - 4));
      EXPECT_EQ(flags, expected);
      EXPECT_EQ(row_flag_boxes(expected), boxes);

      RowFlags all{};
      all.fill(0xFF);
      set_row_flag(all, g, k, false);
      int cleared = 0;
      for (uint8_t b : all) cleared += 8 - __builtin_popcount(b);
      EXPECT_EQ(cleared, 1);
      EXPECT_FALSE(row_flag(all, g, k));
    }
  }
}

TEST(RowFlags, GreyCountsAsTickedAndUnknownBitsAreNotShown) {
  RowFlagBoxes boxes{};
  boxes[1][2] = 2;  // grey
  EXPECT_EQ(row_flags_from_boxes(boxes)[2], 0x04);
  // Bits 4..7 of an option byte and 5..7 of a position byte have no box.
  RowFlags flags{0xF0, 0xE0, 0, 0, 0, 0};
  EXPECT_EQ(row_flag_boxes(flags), RowFlagBoxes{});
  // A store from the boxes rewrites all six bytes.
  EXPECT_EQ(row_flags_from_boxes(row_flag_boxes(flags)), RowFlags{});
}

TEST(RowFlags, BoxesThatDoNotExist) {
  RowFlags flags{};
  flags.fill(0xFF);
  const RowFlags before = flags;
  for (auto [g, k] : {std::pair{-1, 0}, {3, 0}, {0, -1}, {0, 9}, {99, 99}}) {
    SCOPED_TRACE(std::to_string(g) + "," + std::to_string(k));
    EXPECT_EQ(row_flag_bit(g, k).byte, -1);
    EXPECT_FALSE(row_flag(flags, g, k));
    set_row_flag(flags, g, k, false);
    EXPECT_EQ(flags, before);
  }
}

TEST(RowFlags, GroupCallPositionOfAGroup) {
  // Box 1 of Check_Zh2 (group 2, position 3) is bit 2 of byte 3.
  const RowFlagBit bit = row_flag_bit(1, 6);
  EXPECT_EQ(bit.byte, 3);
  EXPECT_EQ(bit.mask, 0x04);
}

}  // namespace
}  // namespace torven
