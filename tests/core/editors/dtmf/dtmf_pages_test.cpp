// The DTMF pages' entry logic: cell editors, lists, option boxes, defaults and the tab strip.
#include <gtest/gtest.h>

#include "dtmf_test_support.h"
#include "editors/dtmf/dtmf_form.h"
#include "editors/dtmf/dtmf_texts.h"

namespace torven::dtmf_test {

namespace {

// The expected messages are the Chinese ones because the fixture's default language is Chinese;
// the Russian fixture at the end passes its own language.
const std::string kChars = dtmf::texts::kCharacters.text.chn;
const std::string kEncLength = dtmf::texts::kEncodeLength.text.chn;
const std::string kDecLength = dtmf::texts::kDecodeLength.text.chn;

// Lists the boxes column by column with the groups inside, the same order as boxes_of, so the two
// vectors can be compared directly.
std::vector<int> box_values(signalling::DecOptionPanel& p) {
  std::vector<int> v;
  for (auto* col : p.columns())
    for (const CheckBox& b : *col) v.push_back(b.Value);
  return v;
}

// Columns display, lamp, control, prompt, positions 1..5; three groups each.
std::vector<int> boxes_of(const signalling::RowFlags& f) {
  std::vector<int> v;
  for (int k = 0; k < 9; ++k)
    for (int g = 0; g < 3; ++g) {
      // For k = 5 and g = 1 this picks f[3] and bit 1, the second position box of the second
      // group.
      const uint8_t byte = f[2 * g + (k < 4 ? 0 : 1)];
      v.push_back((byte >> (k < 4 ? k : k - 4)) & 1);
    }
  return v;
}

using DtmfPagesTest = DtmfFormTest;

TEST_F(DtmfPagesTest, TheLoadShowsEntryOnesOptionsAndTheDefaults) {
  EXPECT_EQ(form.Dtmf_Cur_Code, 0);
  // The title at load has blanks around it that the title set by a pick or a tab click does not
  // have, so the two texts are compared separately.
  EXPECT_EQ(form.dec.Frame_Dec_xx, " 1 信息码各组编码成功解码后执行操作  ");
  // By default entry 1 has 0x0F in its first byte, that is display, lamp, control and prompt of
  // the first group, and nothing else.
  EXPECT_EQ(box_values(form.dec.options), boxes_of({0x0F, 0, 0, 0, 0, 0}));
  EXPECT_EQ(form.dec.options.Check_Disp[0].Value, 1);
  EXPECT_EQ(form.dec.options.Check_Ts[0].Value, 1);
  EXPECT_EQ(form.enc.Combo_Enc_ys1.Text, "80");
  EXPECT_EQ(form.enc.Combo_Enc_ys3.Text, "250");
  EXPECT_EQ(form.enc.Combo_Enc_qh.Text, "*");
  EXPECT_EQ(form.enc.Combo_Enc_cd.Text, "D");
  EXPECT_EQ(form.enc.Combo_Enc_td.Text, "1000");
  EXPECT_EQ(form.dec.Combo_Dec_Res_Time.Text, "6000");
  EXPECT_EQ(form.dec.Combo_Dec_Back_Time.Text, "1000");
  EXPECT_EQ(form.dec.MSF_Decode[1][2], "1.主叫");
  EXPECT_EQ(form.enc.MSF_Encode[15][0], "15");
  EXPECT_TRUE(form.enc.Option_Enc_cd.Value);
  EXPECT_FALSE(form.enc.Option_Enc_td_Enabled);
  EXPECT_FALSE(form.enc.Combo_Enc_td.Enabled);
  EXPECT_FALSE(form.dec.Check_Dec_Bcl.Enabled);
  EXPECT_FALSE(form.dec.Combo_Dec_Back_Time.Enabled);
  EXPECT_FALSE(form.enc.Text_Encode.Visible || form.dec.Text_Decode.Visible ||
               form.dec.Combo_Decode.Visible);
}

TEST_F(DtmfPagesTest, TheDefaultsEndShowingTheCurrentEntrysOptions) {
  form.MSF_Decode_Click({3, 0}, {3, 1});
  // The third group's first byte has index 4 and the lamp is bit 1, hence 0x02 there. Storing it
  // through the box makes sure that both the box and the flags have something to reset.
  form.dec.options.Check_Led[2].set(1);
  ASSERT_EQ(form.Dtmf_Dec_Opt[2][4], 0x02);
  form.Option_Enc_td_Click();
  form.dec.Check_Dec_back.set(1);

  form.Load_Defaults();
  EXPECT_EQ(form.Dtmf_Cur_Code, 2);  // left alone
  EXPECT_EQ(form.Dtmf_Dec_Opt[2], signalling::RowFlags{});
  EXPECT_EQ(box_values(form.dec.options), boxes_of({}));  // entry 3's options, not the old boxes
  EXPECT_TRUE(form.enc.Option_Enc_td.Value);              // left alone
  EXPECT_EQ(form.dec.Check_Dec_back.Value, 1);
  EXPECT_EQ(status_cleared, 1);
  // A later store of entry 3 keeps it empty.
  form.MSF_Decode_LeaveCell({3, 1});
  // Had the lamp box stayed ticked, this store would have copied 0x02 back into the flags that the
  // defaults had just cleared.
  EXPECT_EQ(form.Dtmf_Dec_Opt[2], signalling::RowFlags{});
}

TEST_F(DtmfPagesTest, PickingAnEntryNumberNamesItAndShowsItsOptions) {
  // The flags are written past the boxes, so only the click can bring them on screen.
  form.Dtmf_Dec_Opt[2] = {0x05, 0x11, 0x00, 0x00, 0x08, 0x04};
  for (int16_t lang : {-1, 0}) {
    SCOPED_TRACE(lang);
    state.Lang_Chn = lang;
    // The first position is the cell under the mouse, the second the grid's current cell. They
    // differ on headings and entry numbers, which can be clicked without becoming current.
    form.MSF_Decode_Click({3, 0}, {3, 1});
    EXPECT_EQ(form.dec.Frame_Dec_xx, lang != 0 ? "3 信息码各组编码成功解码后执行操作"
                                               : "Запуск после кодир.3 Декодир. успешно");
    EXPECT_EQ(form.Dtmf_Cur_Code, 2);
    EXPECT_EQ(box_values(form.dec.options), boxes_of(form.Dtmf_Dec_Opt[2]));
    EXPECT_FALSE(form.dec.Text_Decode.Visible);
    EXPECT_FALSE(form.dec.Combo_Decode.Visible);
  }
}

TEST_F(DtmfPagesTest, ShowingOptionsStoresNothing) {
  form.Dtmf_Dec_Opt[6] = {0x0F, 0x1F, 0x0F, 0x1F, 0x0F, 0x1F};
  // Shows entry 7 while entry 1 remains current. Filling the boxes must not count as clicks, or
  // entry 7's options would overwrite entry 1's.
  form.Show_Dec_Options(6);  // entry 1 is still current
  EXPECT_EQ(form.Dtmf_Dec_Opt[0], (signalling::RowFlags{0x0F, 0, 0, 0, 0, 0}));
  form.dec.options.Check_Zh4[2].set(0);  // a user's click stores into the current entry
  // A click stores the whole panel and not just the clicked box: entry 1 receives the options on
  // display, with bit 4 of the last byte cleared, 0x1F to 0x0F.
  EXPECT_EQ(form.Dtmf_Dec_Opt[0], (signalling::RowFlags{0x0F, 0x1F, 0x0F, 0x1F, 0x0F, 0x0F}));
}

TEST_F(DtmfPagesTest, AnEncodeCodeIsTypedCheckedAndCommitted) {
  form.MSF_Encode_Click({3, 1}, {3, 1});
  ASSERT_TRUE(form.enc.Text_Encode.Visible);
  EXPECT_EQ(focused.back(), "Text_Encode");
  // The blank raises the message but stays in the editor. The commit keeps it in the cell, and
  // only the encoding trims it, giving 01 0D FF.
  type(form.enc.Text_Encode.box, "1A ");
  EXPECT_EQ(messages, std::vector<std::string>{kChars});  // the blank
  form.MSF_Encode_LeaveCell({3, 1});
  EXPECT_EQ(form.enc.MSF_Encode[3][1], "1A ");
  EXPECT_EQ(form.staged()[2][0], 0x01);
  EXPECT_EQ(form.staged()[2][1], 0x0D);
  EXPECT_EQ(form.staged()[2][2], 0xFF);
  EXPECT_EQ(state.Sig_Image[146][1], 0x0D);
  EXPECT_FALSE(form.enc.Text_Encode.Visible);
  EXPECT_EQ(form.enc.Text_Encode.box.Text, "");
}

TEST_F(DtmfPagesTest, ASixCharacterEncodeCodeIsRefusedAndDropped) {
  form.MSF_Encode_Click({1, 1}, {1, 1});
  type(form.enc.Text_Encode.box, "123456");
  EXPECT_EQ(messages, std::vector<std::string>{kEncLength});  // on the sixth keystroke
  form.MSF_Encode_LeaveCell({1, 1});
  // Leaving checks the length again, hence the second message. This editor then closes and the
  // cell keeps "123", unlike the decode editor, which stays open with its refused text.
  EXPECT_EQ(messages, (std::vector<std::string>{kEncLength, kEncLength}));
  EXPECT_EQ(form.enc.MSF_Encode[1][1], "123");
  EXPECT_FALSE(form.enc.Text_Encode.Visible);
  EXPECT_EQ(form.enc.Text_Encode.box.Text, "");
}

TEST_F(DtmfPagesTest, AFiveCharacterCodeWithOuterBlanksIsCommitted) {
  form.MSF_Encode_Click({2, 4}, {2, 4});
  // Set directly, without the checks made on keystrokes. The text has seven characters but five
  // once trimmed, so the length check on leaving must count the trimmed text, while the cell keeps
  // the blanks.
  form.enc.Text_Encode.box.Text = " 12345 ";
  form.MSF_Encode_LeaveCell({2, 4});
  EXPECT_EQ(form.enc.MSF_Encode[2][4], " 12345 ");
  EXPECT_EQ(form.staged()[17], hex("01 02 03 04 05 00 00 00 00 00 00 00 00 00 00 00"));
}

TEST_F(DtmfPagesTest, OnlyTheEditableEncodeColumnsOpenTheEditor) {
  for (int col : {0, 2, 3}) {
    // Column 0 holds the entry number and cannot be the current column, so that click is paired
    // with column 1. Groups 2 and 3 of the encode grid are shown but open no editor.
    form.MSF_Encode_Click({4, col}, {4, col == 0 ? 1 : col});
    EXPECT_FALSE(form.enc.Text_Encode.Visible) << col;
  }
  // A header click over an editable column while the current cell is not editable.
  form.MSF_Encode_Click({0, 1}, {4, 2});
  EXPECT_FALSE(form.enc.Text_Encode.Visible);
  form.MSF_Encode_Click({4, 4}, {4, 4});
  EXPECT_TRUE(form.enc.Text_Encode.Visible);
  form.MSF_Encode_Click({4, 0}, {4, 4});  // the entry number hides it
  EXPECT_FALSE(form.enc.Text_Encode.Visible);
}

TEST_F(DtmfPagesTest, OnlyTheEditableDecodeColumnsOpenAnEditor) {
  // Columns 3 to 6 hold the second and third group with their functions; only the first group, its
  // function and the reply code can be edited on the page.
  for (int col : {3, 4, 5, 6}) {
    form.MSF_Decode_Click({4, col}, {4, col});
    EXPECT_FALSE(form.dec.Text_Decode.Visible || form.dec.Combo_Decode.Visible) << col;
  }
  // Header clicks over editable columns while the current cell is a read-only one.
  form.MSF_Decode_Click({0, 1}, {4, 3});
  form.MSF_Decode_Click({0, 2}, {4, 5});
  EXPECT_FALSE(form.dec.Text_Decode.Visible || form.dec.Combo_Decode.Visible);
  // What opens is decided by the current cell, not by the heading clicked: the mouse is over
  // column 7, but the editor opens on column 1 of row 4.
  form.MSF_Decode_Click({0, 7}, {4, 1});  // over the current group cell, as a click on it
  EXPECT_TRUE(form.dec.Text_Decode.Visible);
  EXPECT_EQ(form.dec.Text_Decode.cell(), (CellPos{4, 1}));
  EXPECT_EQ(form.Dtmf_Cur_Code, 3);  // a header click names no entry
}

TEST_F(DtmfPagesTest, ARefusedDecodeEditorCommitsOnlyIntoItsOwnCell) {
  form.MSF_Decode_Click({2, 7}, {2, 7});
  type(form.dec.Text_Decode.box, "123456");
  EXPECT_EQ(messages, std::vector<std::string>{kDecLength});
  // Copied, so that the comparison after the refusal is made against the earlier bytes and not
  // against the live staged lines.
  const Lines before = form.staged();

  form.MSF_Decode_LeaveCell({2, 7});  // the grid moves to (2, 3), a cell no editor edits
  EXPECT_EQ(messages.back(), kDecLength);
  EXPECT_EQ(focused.back(), "Text_Decode");
  EXPECT_TRUE(form.dec.Text_Decode.Visible);
  EXPECT_EQ(form.dec.Text_Decode.box.Text, "123456");
  EXPECT_EQ(form.dec.MSF_Decode[2][7], "");
  EXPECT_EQ(form.staged(), before);  // nothing encoded
  form.MSF_Decode_Click({2, 3}, {2, 3});
  // The click on a read-only cell must not hide the editor, since its refused text has not been
  // committed or dropped yet.
  ASSERT_TRUE(form.dec.Text_Decode.Visible);

  form.dec.Text_Decode.box.set("12");  // shortened while the grid stands on (2, 3)
  form.MSF_Decode_LeaveCell({2, 3});
  EXPECT_EQ(form.dec.MSF_Decode[2][3], "");
  EXPECT_EQ(form.dec.MSF_Decode[2][7], "12");
  EXPECT_FALSE(form.dec.Text_Decode.Visible);
  EXPECT_EQ(form.staged()[49][0], 0x01);
  EXPECT_EQ(form.staged()[49][1], 0x02);
}

TEST_F(DtmfPagesTest, AFunctionNeverStandsBesideAnEmptyGroup) {
  struct Case {
    const char* group;
    int pick;
    const char* cell;
    uint8_t byte;
  };
  // The group is compared untrimmed: three blanks count as filled and keep function 5, although
  // they encode to no digit. Only a truly empty cell clears the picked function and writes 0.
  const Case cases[] = {{"", 5, "", 0}, {"   ", 5, "5.报警", 5}, {"77", 6, "6.遥晕", 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.group));
    // The group is set before the click because the rule looks at the cell beside the picker when
    // the picker is left.
    form.dec.MSF_Decode[3][1] = c.group;
    form.MSF_Decode_Click({3, 2}, {3, 2});
    ASSERT_TRUE(form.dec.Combo_Decode.Visible);
    form.dec.Combo_Decode.box.select(c.pick);
    form.MSF_Decode_LeaveCell({3, 2});
    EXPECT_EQ(form.dec.MSF_Decode[3][2], c.cell);
    EXPECT_EQ(form.staged()[50][5], c.byte);
    EXPECT_FALSE(form.dec.Combo_Decode.Visible);
  }
}

TEST_F(DtmfPagesTest, TheFunctionPickerOpensOnTheCellsFunctionAndRefusesTyping) {
  form.MSF_Decode_Click({1, 2}, {1, 2});
  PickList& box = form.dec.Combo_Decode.box;
  // Nine items, the empty one at position 0 and then functions 1 to 8, so the position equals the
  // stored byte.
  EXPECT_EQ(box.count(), 9);
  EXPECT_EQ(box.items[8], "8.开机");
  EXPECT_EQ(box.Text, "1.主叫");
  EXPECT_EQ(form.pick.Pick_Text, "1.主叫");
  // Typing is undone with the text remembered when the picker opened, so leaving it afterwards
  // commits the old function and the byte remains 1.
  box.edit("zzz");
  EXPECT_EQ(box.Text, "1.主叫");
  form.MSF_Decode_LeaveCell({1, 2});
  EXPECT_EQ(form.dec.MSF_Decode[1][2], "1.主叫");
  EXPECT_EQ(form.staged()[48][5], 1);
}

TEST_F(DtmfPagesTest, ReadsAndDefaultsDropAPendingEditorText) {
  form.MSF_Encode_Click({1, 1}, {1, 1});
  form.enc.Text_Encode.box.Text = "99";
  form.MSF_Decode_Click({1, 7}, {1, 7});
  form.dec.Text_Decode.box.Text = "88";
  // Both editors hold uncommitted text here. The read must discard it, or the leaves below would
  // write "99" and "88" over what was just read.
  read(default_area());
  EXPECT_FALSE(form.enc.Text_Encode.Visible || form.dec.Text_Decode.Visible ||
               form.dec.Combo_Decode.Visible);
  form.MSF_Encode_LeaveCell({1, 1});
  form.MSF_Decode_LeaveCell({1, 7});
  EXPECT_EQ(form.enc.MSF_Encode[1][1], "123");
  EXPECT_EQ(form.dec.MSF_Decode[1][7], "567");

  form.MSF_Decode_Click({2, 1}, {2, 1});
  form.dec.Text_Decode.box.Text = "4";
  // The cell and the editor get different values, so both a cell the defaults missed and a late
  // commit of "4" would be noticed.
  form.dec.MSF_Decode[2][1] = "3";
  form.Load_Defaults();
  form.MSF_Decode_LeaveCell({2, 1});
  EXPECT_EQ(form.dec.MSF_Decode[2][1], "");
  EXPECT_EQ(encoded(), default_area());
}

TEST_F(DtmfPagesTest, TheTabStripSwitchesPagesNamesEntryOneAndKeepsTheOpenEditor) {
  // Makes entry 4 current, so that the return to entry 1 after the tab click is a real change.
  form.MSF_Decode_Click({4, 0}, {4, 1});
  form.MSF_Encode_Click({2, 1}, {2, 1});
  form.enc.Text_Encode.box.Text = "5";
  form.TabStrip1_Click(2);
  EXPECT_TRUE(form.Frame_decode_Visible);
  EXPECT_FALSE(form.Frame_encode_Visible);
  EXPECT_EQ(form.Dtmf_Cur_Code, 0);
  EXPECT_EQ(form.dec.Frame_Dec_xx, "1 信息码各组编码成功解码后执行操作");
  EXPECT_EQ(box_values(form.dec.options), boxes_of(form.Dtmf_Dec_Opt[0]));
  // The editor goes and comes back with its page, and the next cell change commits it.
  EXPECT_TRUE(form.enc.Text_Encode.Visible);
  // Switching pages commits nothing: "5" is still only in the editor and reaches the cell with the
  // later leave.
  EXPECT_EQ(form.enc.MSF_Encode[2][1], "");
  form.TabStrip1_Click(1);
  EXPECT_TRUE(form.Frame_encode_Visible);
  form.MSF_Encode_LeaveCell({2, 1});
  EXPECT_EQ(form.enc.MSF_Encode[2][1], "5");
}

TEST_F(DtmfPagesTest, ATypedDigitIsStoredAsAPickAndALongerTextShowsTheStoredOne) {
  struct Step {
    const char* typed;
    uint8_t code;
    const char* shown;  // the box once the area is encoded
  };
  // The steps build on one another. A single character is stored, as 255 if it has no code; a
  // longer text is ignored, so "##" leaves the 5 of the step before and the box goes back to "5".
  // " C " trims to one character and stores 15, but stays on display as typed.
  const Step steps[] = {{"#", 12, "#"}, {"5", 5, "5"},   {"##", 5, "5"}, {" C ", 15, " C "},
                        {"x", 255, ""}, {"xy", 255, ""}, {"", 255, ""},  {"D", 16, "D"}};
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::PrintToString(s.typed));
    form.enc.Combo_Enc_qh.edit(s.typed);
    form.enc.Combo_Enc_cd.edit(s.typed);
    const Lines& out = form.Form_To_Image();
    EXPECT_EQ(out[31][3], s.code);
    EXPECT_EQ(out[31][5], s.code);
    EXPECT_EQ(form.enc.Combo_Enc_qh.Text, s.shown);
    EXPECT_EQ(form.enc.Combo_Enc_cd.Text, s.shown);
  }
  // The list runs from "*" and "#" to "A".."D", so "D" is position 5. A typed "7" is a valid digit
  // without being an item, hence position -1.
  EXPECT_EQ(form.enc.Combo_Enc_qh.ListIndex, 5);  // "D" is an item
  form.enc.Combo_Enc_qh.edit("7");
  EXPECT_EQ(form.enc.Combo_Enc_qh.ListIndex, -1);
  // Leaving the box shows the stored digit back, before any encode.
  form.enc.Combo_Enc_qh.edit("77");
  form.enc.Combo_Enc_qh.LostFocus();
  EXPECT_EQ(form.enc.Combo_Enc_qh.Text, "7");
  form.enc.Combo_Enc_qh.select(0);
  // Picking works again after typing: position 0 is "*", stored as code 11.
  EXPECT_EQ(form.Form_To_Image()[31][3], 11);
}

TEST_F(DtmfPagesTest, ATypedSeparatorPauseStoresAnItemPositionOrShowsTheLast) {
  form.Option_Enc_td_Click();
  struct Step {
    const char* typed;
    uint8_t position;
    const char* shown;
  };
  // These steps build on one another too. Items start at 500 and rise by 100, so 1500 is position
  // 10; 1550 and an empty text match no item and leave it at 10. In the same way 99999 leaves 20
  // in place. " 500" finds position 0 but keeps its blank on screen.
  const Step steps[] = {{"1500", 10, "1500"}, {"1550", 10, "1500"},  {"", 10, "1500"},
                        {"2500", 20, "2500"}, {"99999", 20, "2500"}, {" 500", 0, " 500"}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.typed);
    form.enc.Combo_Enc_td.edit(s.typed);
    EXPECT_EQ(form.Form_To_Image()[31][6], s.position);
    EXPECT_EQ(form.enc.Combo_Enc_td.Text, s.shown);
    EXPECT_EQ(form.enc.Combo_Enc_td.ListIndex, s.position);
  }
  form.enc.Combo_Enc_td.edit("9");
  form.enc.Combo_Enc_td.LostFocus();
  // "9" matches no item, so losing the focus brings back position 0 from the last step, without
  // waiting for an encode.
  EXPECT_EQ(form.enc.Combo_Enc_td.Text, "500");
  form.enc.Combo_Enc_td.select(7);
  EXPECT_EQ(form.Form_To_Image()[31][6], 7);
}

TEST_F(DtmfPagesTest, PickOnlyListsTakeBackTheirTextWhenTyped) {
  for (const char* name : {"Combo_Enc_ys1", "Combo_Enc_ys2", "Combo_Enc_ys3", "Combo_Dec_Res_Time",
                           "Combo_Dec_Back_Time"}) {
    SCOPED_TRACE(name);
    PickList& box = *form.list(name);
    box.select(7);
    const std::string shown = box.Text;
    // Typing is undone with the text remembered here, so a test that types without this step would
    // not follow the order of a real focus change.
    form.pick.remember(box);  // GotFocus
    focused.clear();
    box.edit("12345");
    EXPECT_EQ(box.Text, shown);
    EXPECT_EQ(box.ListIndex, 7);
    // Only the three encode time lists ask for the focus again after a refused keystroke; the two
    // decode lists just restore their text.
    const bool timing = std::string(name).starts_with("Combo_Enc_ys");
    EXPECT_EQ(focused, timing ? std::vector<std::string>{name} : std::vector<std::string>{});
  }
  EXPECT_EQ(form.Form_To_Image()[31][0], 7);
  EXPECT_EQ(form.Form_To_Image()[63][0], 7);
}

TEST_F(DtmfPagesTest, ThePickOnlyRuleNeverLeavesAListPositionOutsideItsList) {
  PickList& box = form.enc.Combo_Enc_ys2;
  // Plants a remembered text that matches no item. Restoring it blindly would leave the list
  // without a position to encode, so the list must fall back to position 3, its default "80".
  form.pick.Pick_Text = "not an item";
  box.edit("x");
  // The list's own last pick comes back, never a text that is none of its items.
  ASSERT_EQ(box.ListIndex, 3);
  EXPECT_EQ(box.Text, box.items[3]);
  EXPECT_EQ(form.Form_To_Image()[31][1], 3);  // the position last encoded stays
}

TEST_F(DtmfPagesTest, TheReplyBoxEnablesTheHiddenReplyControls) {
  // The reply is off by default, so ticking the box and clearing it again covers both directions.
  // The idle box, the delay list and its label must follow it together.
  form.dec.Check_Dec_back.set(1);
  EXPECT_TRUE(form.dec.Check_Dec_Bcl.Enabled);
  EXPECT_TRUE(form.dec.Combo_Dec_Back_Time.Enabled);
  EXPECT_TRUE(form.dec.Label8_Enabled);
  form.dec.Check_Dec_back.set(0);
  EXPECT_FALSE(form.dec.Check_Dec_Bcl.Enabled);
  EXPECT_FALSE(form.dec.Label8_Enabled);
}

TEST_F(DtmfPagesTest, TheSeparationOptionsEnableTheirBoxes) {
  // The two options exclude each other, and each click has to switch the other option's value, box
  // and label off as well as its own on.
  form.Option_Enc_td_Click();
  EXPECT_TRUE(form.enc.Combo_Enc_td.Enabled && form.enc.Label_Enc_td_Enabled);
  EXPECT_FALSE(form.enc.Combo_Enc_cd.Enabled || form.enc.Label_Enc_cd_Enabled ||
               form.enc.Option_Enc_cd.Value);
  form.Option_Enc_cd_Click();
  EXPECT_TRUE(form.enc.Combo_Enc_cd.Enabled && form.enc.Label_Enc_cd_Enabled);
  EXPECT_FALSE(form.enc.Combo_Enc_td.Enabled || form.enc.Label_Enc_td_Enabled ||
               form.enc.Option_Enc_td.Value);
  // The enabled mark of the pause option stays false even after its click handler has run, so
  // choosing the option does not enable it.
  EXPECT_FALSE(form.enc.Option_Enc_td_Enabled);
}

// Passes language 0 to the fixture before the form loads, so the default cells are already filled
// with the names of that language.
class DtmfPagesRussianTest : public DtmfFormTest {
 protected:
  DtmfPagesRussianTest() : DtmfFormTest(0) {}
};

TEST_F(DtmfPagesRussianTest, FunctionNamesFollowTheLanguage) {
  EXPECT_EQ(form.dec.MSF_Decode[1][2], "1.Primary Caller ID");
  form.MSF_Decode_Click({1, 2}, {1, 2});
  EXPECT_EQ(form.dec.Combo_Decode.box.items[4], "4.Inspection ");
  EXPECT_EQ(form.dec.Frame_Dec_xx, "Запуск после кодир.1 Декодир. успешно");
  // Functions are held in the cells as text, so the encoder must recognise this language's names
  // too; the bytes have to equal those of the Chinese run.
  EXPECT_EQ(encoded(), default_area());
}

}  // namespace
}  // namespace torven::dtmf_test
