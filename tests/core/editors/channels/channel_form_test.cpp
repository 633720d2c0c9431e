// The channel form's rows: numbered, cleared, filled from a file and written to one, and
// fresh data closing the editors without committing.
#include <gtest/gtest.h>

#include "channel_test_support.h"
#include "editors/channels/channel_form.h"

namespace torven::channels {
namespace {

using test::default_row;
using test::tone_state;
using test::tones;

class ChannelFormTest : public ::testing::Test {
 protected:
  ChannelForm form{tone_state().Tone_Name, {}};
  // A row's fields, its number kept.
  void put(int r, ChannRow row) {
    row[0] = form.cell(r, 0);
    form.rows().set_row(r, row);
  }
};

TEST_F(ChannelFormTest, RenumberingKeepsTheRowsThatStayAndNumbersFromZero) {
  form.renumber(4);
  put(2, default_row("145.00000", "145.00000"));
  form.renumber(3);
  form.renumber(5);
  EXPECT_EQ(form.rows().Rows(), 6);
  for (int r = 1; r <= 5; ++r) EXPECT_EQ(form.cell(r, 0), std::to_string(r - 1));
  EXPECT_EQ(form.cell(2, 1), "145.00000");
  EXPECT_EQ(form.cell(5, 1), "");  // a new row is empty
  EXPECT_EQ(form.cell(6, 1), "");  // outside the rows: empty, never out of bounds
  EXPECT_EQ(form.cell(-1, 1), "");
}

TEST_F(ChannelFormTest, ClearEmptiesTheChannelsItCountsAndKeepsTheNumbers) {
  form.renumber(3);
  for (int r = 1; r <= 3; ++r) put(r, default_row("145.00000", "146.00000"));
  form.clear(2);
  ChannRow cleared;
  cleared[0] = "0";
  EXPECT_EQ(form.rows().row(1), cleared);
  EXPECT_EQ(form.cell(2, 0), "1");
  EXPECT_EQ(form.cell(2, 2), "");
  EXPECT_EQ(form.cell(3, 1), "145.00000");  // beyond the count
  form.clear(50);                           // more than the grid has: its rows only
  EXPECT_EQ(form.cell(3, 1), "");
}

TEST_F(ChannelFormTest, AFileOpensIntoRenumberedRowsAndSavesBackTheSameLines) {
  ChannFile file;
  file.count = 3;
  file.lines.resize(4);
  const ChannRow rows[] = {default_row("145.00000", "145.60000"),
                           default_row("436.12500", "436.12500"), default_row("", "")};
  for (int r = 1; r <= 3; ++r) file.lines[r] = Row_To_Image(rows[r - 1], tones());
  form.renumber(10);
  form.Text_Edit.open({2, 1}, "145");
  form.Text_Edit.box.Text = "150";
  form.discard_editors();  // what the window does first
  form.show_file(file);
  EXPECT_EQ(form.rows().Rows(), 4);
  EXPECT_EQ(form.cell(2, 1), "436.12500");
  EXPECT_FALSE(form.Text_Edit.holds_cell());
  const std::vector<ChannLine> saved = form.file_lines(3);
  ASSERT_EQ(saved.size(), 4u);
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(saved[r], file.lines[r]) << r;
  // A count past the rows writes the missing channels erased.
  ChannLine erased;
  erased.fill(255);
  EXPECT_EQ(form.file_lines(4)[4], erased);
}

TEST_F(ChannelFormTest, FreshDataClosesBothEditorsWithoutCommitting) {
  form.renumber(3);
  put(1, default_row("145.00000", "145.00000"));
  form.MSF_Chann_Click({1, 1});
  ASSERT_TRUE(form.Text_Edit.holds_cell());
  form.Text_Edit.box.Text = "150";
  form.discard_editors();
  form.MSF_Chann_LeaveCell({1, 1}, {136, 174});
  EXPECT_EQ(form.cell(1, 1), "145.00000");
  form.MSF_Chann_Click({1, 3});
  ASSERT_TRUE(form.Combo_edit.holds_cell());
  form.discard_editors();
  EXPECT_FALSE(form.Combo_edit.holds_cell() || form.Combo_edit.Visible);
}

}  // namespace
}  // namespace torven::channels
