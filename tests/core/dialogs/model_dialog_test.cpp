/*
 * Checks how a model choice borrows the band limits in ProgramState while its dialog is open.
 * Loading puts the shown row's limits into the state, accepting replaces them with the chosen
 * row's, and cancelling gives back the limits found at the load. Each test runs these calls in a
 * different order against a fresh state.
 */
#include "dialogs/model_dialog.h"

#include <gtest/gtest.h>

#include "shared/tables.h"

namespace torven {
namespace {

// The model table loaded, then an identification that set the radio's own limits.
struct Identified {
  // 430 and 440 differ from the limits of rows 3 and 6, so a restore cannot be mistaken for a
  // load.
  Identified() {
    Init_Model_Tables(state);
    state.Band_Low = 430;
    state.Band_High = 440;
  }
  ProgramState state;
  ModelChoice choice;
};

TEST(ModelChoice, LoadSetsTheLimitsOfTheShownRowAndCancelPutsTheFormerOnesBack) {
  Identified t;
  EXPECT_EQ(t.choice.load(t.state), 3);
  EXPECT_EQ(t.state.Band_Low, 400);
  EXPECT_EQ(t.state.Band_High, 471);
  t.choice.cancel(t.state);
  EXPECT_EQ(t.state.Band_Low, 430);
  EXPECT_EQ(t.state.Band_High, 440);
  EXPECT_EQ(t.state.Model_Index, 3);
}

TEST(ModelChoice, OkTakesTheChosenRowAndACloseAfterItChangesNothing) {
  Identified t;
  t.choice.load(t.state);
  t.choice.accept(t.state, 6);
  EXPECT_EQ(t.state.Band_Low, 66);
  EXPECT_EQ(t.state.Band_High, 89);
  EXPECT_EQ(t.state.Model_Index, 6);
  t.choice.cancel(t.state);  // the window's close follows OK
  EXPECT_EQ(t.state.Band_Low, 66);
  EXPECT_EQ(t.state.Band_High, 89);
}

TEST(ModelChoice, CancelKeepsLimitsSetByAnIdentificationWhileTheDialogWasOpen) {
  Identified t;
  t.choice.load(t.state);
  // 136 and 175 match neither the loaded 400 and 471 nor the former 430 and 440, so a blind
  // restore would show.
  t.state.Band_Low = 136;  // an identification from the main window meanwhile
  t.state.Band_High = 175;
  t.choice.cancel(t.state);
  EXPECT_EQ(t.state.Band_Low, 136);
  EXPECT_EQ(t.state.Band_High, 175);
}

TEST(ModelChoice, CancelRestoresOnceAndNothingBeforeALoad) {
  Identified t;
  t.choice.cancel(t.state);
  EXPECT_EQ(t.state.Band_Low, 430);
  t.choice.load(t.state);
  t.choice.cancel(t.state);
  t.state.Band_Low = 136;  // a later identification
  t.state.Band_High = 175;
  t.choice.cancel(t.state);  // the window's close after Cancel
  EXPECT_EQ(t.state.Band_Low, 136);
  EXPECT_EQ(t.state.Band_High, 175);
}

TEST(ModelChoice, AModelIndexOutsideTheListShowsTheStartUpRow) {
  // Row 6 is accepted above, so 7 is the first index past the list, and -1 the last before it.
  for (int16_t index : {int16_t{-1}, int16_t{7}, int16_t{200}}) {
    SCOPED_TRACE(index);
    Identified t;
    t.state.Model_Index = index;
    EXPECT_EQ(t.choice.load(t.state), 3);
    EXPECT_EQ(t.state.Band_Low, 400);
    t.choice.accept(t.state, -1);  // no row chosen: nothing taken
    EXPECT_EQ(t.state.Model_Index, index);
    EXPECT_EQ(t.state.Band_Low, 400);
  }
}

}  // namespace
}  // namespace torven
