/*
 * Checks that function names follow the language of the loaded texts and that indices 9 and -1
 * give an empty name.
 */
#include "editors/signalling/signalling_cells.h"

#include <gtest/gtest.h>

#include "shared/tables.h"

namespace torven::signalling {
namespace {

TEST(FuncNames, FollowTheLanguage) {
  ProgramState s;
  Load_Texts(s);
  EXPECT_EQ(Func_Name(s, 4), "4.Inspection ");
  EXPECT_EQ(Func_Name(s, 9), "");
  EXPECT_EQ(Func_Name(s, -1), "");
  // The value -1 selects the Chinese texts, loaded again before the next lookup.
  s.Lang_Chn = -1;
  Load_Texts(s);
  EXPECT_EQ(Func_Name(s, 0), "0.通话");
}

}  // namespace
}  // namespace torven::signalling
