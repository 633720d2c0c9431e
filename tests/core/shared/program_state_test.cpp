// What an editor keeps for the run lives in the program state, one object per window name.
#include <gtest/gtest.h>

#include <array>

#include "shared/program_state.h"

namespace torven {
namespace {

struct Keep {
  std::array<int, 4> values{};
};

TEST(EditorKeep, OneObjectPerWindowForTheRun) {
  ProgramState state;
  Keep& first = editor_keep<Keep>(state, "frm_a");
  EXPECT_EQ(first.values, (std::array<int, 4>{}));  // empty on first use
  first.values[2] = 7;
  editor_keep<Keep>(state, "frm_b").values[2] = 9;
  Keep& again = editor_keep<Keep>(state, "frm_a");
  EXPECT_EQ(&again, &first);
  EXPECT_EQ(again.values[2], 7);
  EXPECT_EQ(editor_keep<Keep>(state, "frm_b").values[2], 9);
}

TEST(EditorKeep, AnotherTypeUnderTheSameNameStartsEmpty) {
  ProgramState state;
  editor_keep<Keep>(state, "frm_a").values[0] = 3;
  EXPECT_EQ(editor_keep<int>(state, "frm_a"), 0);
}

}  // namespace
}  // namespace torven
