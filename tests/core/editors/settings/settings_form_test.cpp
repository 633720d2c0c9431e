/*
 * Drives the settings form without a window: bytes are decoded into controls, controls are encoded
 * back into write lines, and the rules that tie controls together are run by setting values as a
 * user would. The table of fields links each control to its bytes, so the first tests check that
 * table, and the later ones check the images and the end state of the controls. Loading an image
 * also runs the rules, which makes the order in which controls are filled matter. Most tests build
 * their own harness, because the form and the program state keep what earlier steps left in them.
 */
#include "editors/settings/settings_form.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "editors/settings/settings_file.h"
#include "settings_fixture.h"

namespace torven {

using namespace torven::settings;
namespace {

using test::filled_stage;
using test::FormHarness;

Stage stage_of(const WriteLines& lines) {
  return stage_from_file(file_rows(lines));
}

uint8_t at(const WriteLines& l, int offset) {
  return l[offset_row(offset)][offset_col(offset)];
}

// The placeholder is static because the function returns a reference, which would dangle if it
// named a local string.
const std::string& shown(const PickList& l) {
  static const std::string none = "<none>";
  return l.ListIndex >= 0 ? l.items[static_cast<std::size_t>(l.ListIndex)] : none;
}

// The bytes a field row covers in the area.
int field_size(const SettingsField& f) {
  // The size drives the overlap check in RowsLieInWrittenLinesAndNeverShareABit. A new kind that
  // takes several bytes needs a case here; under the default, only its first byte would be
  // checked.
  switch (f.kind) {
    case FieldKind::Digits:
    case FieldKind::Numbers:
      return f.width;
    case FieldKind::Frequency:
      return 8;
    case FieldKind::Offset:
      return 6;
    case FieldKind::Tone:
      return 2;
    default:
      return 1;
  }
}

// The lookup by name returns null for a control of another type, so a row whose kind does not suit
// its control fails here and not as a silent gap in decoding.
TEST(SettingsFields, EveryRowNamesAControlOfItsTypeAndEveryControlHasOneRow) {
  FormHarness h;
  SettingsForm& f = h.form;
  std::map<std::string, int> rows;
  for (const SettingsField& field : settings_fields()) {
    SCOPED_TRACE(field.control);
    ++rows[field.control];
    switch (field.kind) {
      case FieldKind::List:
      case FieldKind::UseLevel:
      case FieldKind::Offset:
      case FieldKind::Tone:
        EXPECT_NE(f.list(field.control), nullptr);
        break;
      case FieldKind::Check:
      case FieldKind::Bit:
      case FieldKind::BitClear:
        EXPECT_NE(f.check(field.control), nullptr);
        break;
      case FieldKind::Choice:
        EXPECT_NE(f.option(field.control), nullptr);
        break;
      case FieldKind::Count:
      case FieldKind::Digits:
      case FieldKind::Numbers:
      case FieldKind::Frequency:
        EXPECT_NE(f.text(field.control), nullptr);
        break;
    }
  }
  // Every control carries a setting, except the range password (never in the image) and
  // Option_freq, which shows the opposite of Option_chann.
  std::vector<std::string> names{"Option_chann"};
  for (const PickList* l : f.lists()) names.push_back(l->name);
  for (const CheckBox* c : f.checks()) names.push_back(c->name);
  for (const TextBox* t : f.texts())
    if (t->name != "Text_Rang_pwd") names.push_back(t->name);
  // Indexing the map adds a missing name with count 0, so a control without a row fails this line.
  // Once each name counts 1, a larger map below means that a row names something outside the list.
  for (const std::string& name : names) EXPECT_EQ(rows[name], 1) << name;
  EXPECT_EQ(rows.size(), names.size());
}

// Two settings may live in one byte only if both are bit fields with separate masks. A whole-byte
// field claims 0xFF, so it collides with anything else at its offset. Each covered offset must
// also belong to a write line, or the setting would be shown after a read but never sent.
TEST(SettingsFields, RowsLieInWrittenLinesAndNeverShareABit) {
  std::map<int, uint8_t> taken;  // area offset -> bits already claimed (0xFF: the whole byte)
  for (const SettingsField& field : settings_fields()) {
    SCOPED_TRACE(field.control);
    const bool bit = field.kind == FieldKind::Bit || field.kind == FieldKind::BitClear;
    EXPECT_EQ(bit, field.bits != 0);
    for (int k = 0; k < field_size(field); ++k) {
      const int o = field.offset + k;
      ASSERT_TRUE(o >= 0 && o < kAreaSize) << o;
      EXPECT_GE(write_line_of(o), 0) << o;
      EXPECT_FALSE(o + kOptionAreaBase >= kAlignmentFirst && o + kOptionAreaBase <= kAlignmentLast);
      const uint8_t mask = bit ? field.bits : 0xFF;
      EXPECT_EQ(taken[o] & mask, 0) << "offset " << o;
      taken[o] |= mask;
    }
  }
}

TEST(SettingsDefaults, ImageMatchesTheGoldenFile) {
  FormHarness h;
  const WriteLines lines = h.form.Form_To_Image();
  std::ifstream in(std::string(TORVEN_TEST_DATA) + "/settings_default.menu", std::ios::binary);
  std::stringstream golden;
  golden << in.rdbuf();
  EXPECT_EQ(kSettingsFile.format(file_rows(lines)), golden.str());
  EXPECT_EQ(lines[13], Line{});
  EXPECT_TRUE(h.messages.empty());
}

TEST(SettingsDefaults, ListsInBothLanguages) {
  struct Case {
    const char* control;
    const char* rus;
    const char* chn;
  };
  const Case cases[] = {
      {"Combo_voice", "Англ.", "英语"},
      {"Combo_ring_m", "ЗВУК", "音响"},
      {"Combo_stdtmf", "KB DTMF Бок.Тон", "发射时按键侧音"},
      {"Combo_ca_mdf", "Канал+Имя", "信道名称+信道号"},
      {"Combo_cb_mdf", "Канал", "信道号"},
      {"Combo_emc_tp", "Оба", "现场+远程"},
      {"Combo_wt_led", "Гол.", "蓝色"},
      {"Combo_rx_led", "Гол.", "蓝色"},
      {"Combo_tx_led", "Оранж.", "橙色"},
      {"Combo_toa", "5", "5"},
      {"Combo_save", "1:2", "1:2"},
      {"Combo_Tdr_ab", "A Груп", "A Груп"},
      {"Combo_tot", "60", "60"},
      {"Combo_ptt_lt", "600", "600"},
      {"Combo_vox_t", "15", "15"},
      {"Combo_vox", "Вык", "Вык"},
      {"Combo_Sig_Func", "Работа  ", "正常使用"},
      {"Combo_Pri_Ch", "CH-000", "CH-000"},
      {"Combo_offset_a", "00.600", "00.600"},
      {"Combo_offset_b", "00.600", "00.600"},
      {"Combo_step_a", "12.50 KГц", "12.50 KГц"},
      {"Combo_txp_a", "10", "10"},
      {"Combo_txp_b", "5", "5"},
      {"Combo_r_ctdcs_a", "ВЫК", "ВЫК"},
  };
  // The harness sets the language before it loads the defaults, so a new one is built for each
  // language. Several texts are the same in both, and the table pins those as well.
  for (int16_t lang : {0, -1}) {
    FormHarness h(lang);
    for (const auto& c : cases) {
      SCOPED_TRACE(c.control);
      const PickList* l = h.form.list(c.control);
      ASSERT_NE(l, nullptr);
      EXPECT_EQ(shown(*l), lang ? c.chn : c.rus);
    }
    const PickList& pf2 = h.form.Combo_pf2;
    ASSERT_EQ(pf2.count(), 16);
    EXPECT_EQ(pf2.items.back(), lang ? "呼叫 15" : "ВЫЗ. 15");
    EXPECT_EQ(h.form.Combo_toa.items.front(), "Вык");
  }
  FormHarness h;
  EXPECT_EQ(h.form.Combo_tot.count(), 40);
  EXPECT_EQ(h.form.Combo_tot.items.back(), "600");
  EXPECT_EQ(h.form.Combo_ptt_lt.count(), 31);
  EXPECT_EQ(h.form.Combo_ptt_lt.items.back(), "3000");
  // An item is its index times 50 kHz: index 20 is 01.000, the default 00.600 is index 12, and
  // 1999 gives 99.950. The set below proves that no two indexes share a text.
  const auto& offsets = h.form.vfo[0].Combo_offset.items;
  ASSERT_EQ(offsets.size(), 2000u);
  EXPECT_EQ(offsets[0], "00.000");
  EXPECT_EQ(offsets[1], "00.050");
  EXPECT_EQ(offsets[10], "00.500");
  EXPECT_EQ(offsets[20], "01.000");
  EXPECT_EQ(offsets[1999], "99.950");
  EXPECT_EQ(std::set<std::string>(offsets.begin(), offsets.end()).size(), 2000u);
  EXPECT_EQ(h.form.vfo[0].Combo_r_ctdcs.items[1], "67.0");  // labels trimmed
  EXPECT_EQ(h.form.vfo[0].Combo_r_ctdcs.items[260], "D754I");
  ASSERT_EQ(h.form.Combo_emc_Ch.count(), 200);
  EXPECT_EQ(h.form.Combo_emc_Ch.items.back(), "CH-199");
}

// Loading the defaults again resets the ANI code but keeps the lock and the range password. The
// upper band limit is exclusive: 66 gives 66.02500 for the first VFO, while 89 gives 88.62500 for
// the second, one MHz lower plus the fraction. The priority list has one item for each channel, so
// a count of 1 leaves CH-000 alone.
TEST(SettingsDefaults, FollowBandLimitsChannelCountAndKeepLockAndRangePassword) {
  FormHarness h;
  h.state.Band_Low = 66;
  h.state.Band_High = 89;
  h.state.Chann_Total = 1;
  h.form.Check_Lock.set(1);
  h.form.Text_Ani.set("99");
  h.form.Text_Rang_pwd.set("123456");
  h.form.Load_Defaults();
  EXPECT_EQ(h.form.vfo[0].Text_Freq.Text, "66.02500");
  EXPECT_EQ(h.form.vfo[1].Text_Freq.Text, "88.62500");
  EXPECT_EQ(h.form.Combo_Pri_Ch.items, std::vector<std::string>{"CH-000"});
  EXPECT_EQ(h.form.Text_chann_total.Text, "1");
  EXPECT_EQ(h.form.Check_Lock.Value, 1);
  EXPECT_EQ(h.form.Text_Ani.Text, "52451");
  EXPECT_EQ(h.form.Text_Rang_pwd.Text, "123456");
  EXPECT_TRUE(h.form.Combo_Pri_Ch.Enabled);
  EXPECT_TRUE(h.form.Combo_Tdr_ab.Enabled);
  // A frequency below 100 MHz has digit byte 0 = 0.
  const WriteLines l = h.form.Form_To_Image();
  EXPECT_EQ(l[9][0], 0);
  EXPECT_EQ(l[9][1], 6);
  EXPECT_EQ(l[9][2], 6);
}

TEST(SettingsImage, AllFFShowsLastItemsAndEncodesReservedBytesAsZero) {
  FormHarness h;
  h.form.Image_To_Form(filled_stage(0xFF));
  SettingsForm& f = h.form;
  for (const PickList* l : f.lists()) {
    SCOPED_TRACE(l->name);
    // An index past the end normally settles on the last item. The usage list is the exception:
    // byte 6 is item 1, and 255 falls back to item 0.
    if (l->name == "Combo_Sig_Func") {
      EXPECT_EQ(l->ListIndex, 0);
    } else if (l->name.starts_with("Combo_r_ctdcs") || l->name.starts_with("Combo_t_ctdcs")) {
      // With both bytes at 255 the nonzero first byte wins and gives row 255. That is a real row,
      // as the list runs to 260, so nothing is clamped.
      EXPECT_EQ(l->ListIndex, 255);
    } else {
      EXPECT_EQ(l->ListIndex, l->count() - 1);
    }
  }
  EXPECT_TRUE(f.Option_chann.Value);
  EXPECT_FALSE(f.Option_freq.Value);
  EXPECT_EQ(f.Text_chann_total.Text, "200");
  EXPECT_EQ(f.Check_chann_syn.Value, 0);
  EXPECT_EQ(f.Check_Comp.Value, 0);  // the scramblers end on
  for (const CheckBox* c : f.checks()) {
    const bool clear = c->name == "Check_chann_syn" || c->name == "Check_Comp";
    EXPECT_EQ(c->Value, clear ? 0 : 1) << c->name;
  }
  // Three fields show a byte above 9 in three ways: the password prints the number itself, the ANI
  // code puts a 0, and the frequency leaves the digit out, so the point stands alone.
  EXPECT_EQ(f.Text_menu_pwd.Text, "255255255255255255");
  EXPECT_EQ(f.Text_Ani.Text, "00000");
  EXPECT_EQ(f.vfo[0].Text_Freq.Text, ".");
  EXPECT_EQ(f.vfo[1].Text_Freq.Text, ".");
  EXPECT_TRUE(h.messages.empty());

  // Written back: every byte that carries no control is 0.
  const WriteLines l = f.Form_To_Image();
  const std::set<int> zero_offsets = {1,  4,  5,  8,  10, 11, 12,  13,  23,  24,  27,  32,
                                      44, 45, 46, 47, 48, 52, 101, 108, 109, 110, 111, 133};
  for (int o = 0; o < 144; ++o) {
    const int row = offset_row(o);
    const bool always_zero = zero_offsets.count(o) || (o >= 53 && o < 96) ||
                             (o >= 112 && o < 128) || o > 133 || row == 4 || row == 5;
    if (always_zero) {
      EXPECT_EQ(at(l, o), 0) << "offset " << o;
    }
  }
  for (int row : {9, 11}) {
    EXPECT_EQ(l[row][8], 0);
    EXPECT_EQ(l[row][14], 0);
    EXPECT_EQ(l[row][15], 0);
  }
  for (int row : {10, 12})
    for (int b = 12; b < 16; ++b) EXPECT_EQ(l[row][b], 0);
  EXPECT_EQ(l[13], Line{});
  EXPECT_EQ(at(l, Ofs_128), 0);  // usage byte 255 is item 0, written 0
  // The value is 0x81 for the menu and radio boxes, 0x02 for the init box and 0x04 because
  // synchronous display is off. Bits 3 to 6 of the 0xFF that was read carry no control and are
  // dropped.
  EXPECT_EQ(at(l, Ofs_132), 0x87);
  EXPECT_EQ(at(l, Ofs_131), 200);
}

// The settings offset table in use: each setting is read from the byte the settings map
// gives it and written back there, and a value there moves no other byte. The places are
// written out here, not taken from the table.
TEST(SettingsImage, EachSettingLivesAtItsOwnOffset) {
  struct Case {
    const char* control;
    int offset;
    uint8_t value;
    const char* shown;  // a text box's text; else a list's index or a check box's value
  };
  const Case cases[] = {
      {"Check_tdr", 0, 1, nullptr},        {"Combo_sql_le", 2, 4, nullptr},
      {"Combo_save", 3, 2, nullptr},       {"Combo_tot", 6, 9, nullptr},
      {"Combo_abr", 9, 3, nullptr},        {"Check_Beep", 15, 1, nullptr},
      {"Combo_ptt_lt", 26, 5, nullptr},    {"Combo_tx_led", 43, 1, nullptr},
      {"Combo_ANI_L", 49, 1, nullptr},     {"Combo_vox_t", 50, 2, nullptr},
      {"Check_Comp", 51, 1, nullptr},      {"Text_Ani", 96, 7, "70000"},
      {"Text_Ani", 100, 3, "00003"},       {"Text_menu_pwd", 102, 9, "900000"},
      {"Text_menu_pwd", 107, 4, "000004"}, {"Check_Lock", 130, 1, nullptr},
      {"Text_chann_total", 131, 57, "57"},
  };
  // A radio with 100 channels and five-digit identification codes, every other byte 0.
  auto radio = [] {
    Stage s = filled_stage(0);
    // The count must not stay 0, since that would raise the channel-count message and turn into
    // 200. Length index 2 keeps all five ANI digits; a shorter code would lose the digits at
    // offsets 99 and 100.
    s[offset_row(131)][offset_col(131)] = 100;
    s[offset_row(49)][offset_col(49)] = 2;
    return s;
  };
  FormHarness h;
  h.form.Image_To_Form(radio());
  const WriteLines plain = h.form.Form_To_Image();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.control << " at " << c.offset);
    Stage s = radio();
    s[offset_row(c.offset)][offset_col(c.offset)] = c.value;
    h.form.Image_To_Form(s);
    if (c.shown != nullptr) {
      ASSERT_NE(h.form.text(c.control), nullptr);
      EXPECT_EQ(h.form.text(c.control)->Text, c.shown);
    } else if (PickList* l = h.form.list(c.control)) {
      EXPECT_EQ(l->ListIndex, c.value);
    } else {
      ASSERT_NE(h.form.check(c.control), nullptr);
      EXPECT_EQ(h.form.check(c.control)->Value, c.value);
    }
    // The whole image is compared with the untouched one plus a single byte, so a setting that
    // spills into a neighbour fails even though its control shows the right value.
    WriteLines expected = plain;
    expected[offset_row(c.offset)][offset_col(c.offset)] = c.value;
    EXPECT_EQ(h.form.Form_To_Image(), expected);
  }
  EXPECT_TRUE(h.messages.empty());
}

TEST(SettingsImage, AllZeroShowsFirstItemsAndTheChannelCountMessage) {
  FormHarness h;
  h.form.Image_To_Form(filled_stage(0));
  SettingsForm& f = h.form;
  for (const PickList* l : f.lists()) EXPECT_EQ(l->ListIndex, 0) << l->name;
  EXPECT_TRUE(f.Option_freq.Value);
  // A count of 0 is refused during the load itself: the message appears, the focus goes to the
  // box, and both the box and Chann_Total end at 200.
  EXPECT_EQ(h.messages, std::vector<std::string>{"Выбор канала от 1 до 200 ."});
  EXPECT_EQ(h.focus, std::vector<std::string>{"Text_chann_total"});
  EXPECT_EQ(f.Text_chann_total.Text, "200");
  EXPECT_EQ(h.state.Chann_Total, 200);
  // Synchronous display is stored inverted, so an all-zero image ticks that box and clears the
  // others.
  for (const CheckBox* c : f.checks())
    EXPECT_EQ(c->Value, c->name == "Check_chann_syn" ? 1 : 0) << c->name;
  // Length index 0 means three digits, so two of the five stored ANI bytes are not shown.
  EXPECT_EQ(f.Text_Ani.Text, "000");
  EXPECT_EQ(f.Text_menu_pwd.Text, "000000");
  EXPECT_EQ(f.vfo[0].Text_Freq.Text, "00.00000");
  // Both lists follow their check boxes, which a zero byte leaves clear: priority watch for the
  // first, dual watch for the second.
  EXPECT_FALSE(f.Combo_Pri_Ch.Enabled);
  EXPECT_FALSE(f.Combo_Tdr_ab.Enabled);
}

TEST(SettingsImage, InterlockEndStatesAfterARead) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, uint8_t>> offsets;  // settings offsets
    uint8_t scr_a;
    std::function<void(const FormHarness&)> check;
  };
  // A count of 100 keeps the channel-count message out of the cases, so a message in one of them
  // comes from the bytes that the case sets.
  auto base = [] {
    Stage s = filled_stage(0);
    s[offset_row(Ofs_131)][offset_col(Ofs_131)] = 100;
    return s;
  };
  const Case cases[] = {
      {"compander and a scrambler on: compander ends clear",
       {{Ofs_Comp, 1}},
       1,
       [](const FormHarness& h) {
         // The two exclude each other, and when an image holds both, the scrambler stays and the
         // compander gives way.
         EXPECT_EQ(h.form.Check_Comp.Value, 0);
         EXPECT_EQ(h.form.vfo[0].Combo_scr.ListIndex, 1);
       }},
      {"compander on, scramblers off: compander stays",
       {{Ofs_Comp, 1}},
       0,
       [](const FormHarness& h) { EXPECT_EQ(h.form.Check_Comp.Value, 1); }},
      {"synchronous display and dual watch: both ticked",
       {{Ofs_tdr, 1}, {Ofs_132, 0}},
       0,
       [](const FormHarness& h) {
         // Ticking synchronous display by hand clears dual watch, yet a read that brings both must
         // end with both ticked. The end state after a load therefore depends on the order in
         // which the two boxes are set.
         EXPECT_EQ(h.form.Check_chann_syn.Value, 1);
         EXPECT_EQ(h.form.Check_tdr.Value, 1);
         EXPECT_TRUE(h.form.Combo_Tdr_ab.Enabled);
       }},
      {"five ANI digits, length 3",
       {{96, 1}, {97, 2}, {98, 3}, {99, 4}, {100, 5}, {Ofs_ANI_L, 0}},
       0,
       [](const FormHarness& h) { EXPECT_EQ(h.form.Text_Ani.Text, "123"); }},
      {"three ANI digits, length 5",
       {{96, 1}, {97, 2}, {98, 3}, {99, 10}, {100, 10}, {Ofs_ANI_L, 2}},
       0,
       [](const FormHarness& h) { EXPECT_EQ(h.form.Text_Ani.Text, "12300"); }},
      {"priority watch on enables the priority channel",
       {{Ofs_Pri_Sc, 7}, {Ofs_Pri_Ch, 250}},
       0,
       [](const FormHarness& h) {
         // A byte of 7 ticks the box because anything nonzero counts as on. Channel 250 settles on
         // index 199, the end of the 200 items, although this image gives a count of only 100: the
         // list is not shortened by the read.
         EXPECT_TRUE(h.form.Combo_Pri_Ch.Enabled);
         EXPECT_EQ(h.form.Combo_Pri_Ch.ListIndex, 199);
       }},
      {"usage byte 6",
       {{Ofs_128, 6}},
       0,
       [](const FormHarness& h) { EXPECT_EQ(h.form.Combo_Sig_Func.ListIndex, 1); }},
      {"count above 200 shows 200 without a message",
       {{Ofs_131, 201}},
       0,
       [](const FormHarness& h) {
         EXPECT_EQ(h.form.Text_chann_total.Text, "200");
         EXPECT_TRUE(h.messages.empty());
       }},
      {"bit 2 clear shows synchronous display",
       {{Ofs_132, 0x81}},
       0,
       [](const FormHarness& h) {
         EXPECT_EQ(h.form.Check_chann_menu.Value, 1);
         EXPECT_EQ(h.form.Check_chann_init.Value, 0);
         EXPECT_EQ(h.form.Check_chann_syn.Value, 1);
         EXPECT_EQ(h.form.Check_radio.Value, 1);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FormHarness h;
    Stage s = base();
    for (auto [o, v] : c.offsets) s[offset_row(o)][offset_col(o)] = v;
    // The scrambler is byte 23 of the 32-byte VFO record. A record spans two stage rows, so it
    // sits in the second one at column 7.
    s[kReadVfoRow[0] + 1][23 - 16] = c.scr_a;
    h.form.Image_To_Form(s);
    c.check(h);
  }
}

// Bit 2 works the other way round from its neighbours: it is set when synchronous display is off.
// Four clear boxes therefore give 0x04 and not 0, while ticking that box along with menu and radio
// gives 0x81.
TEST(SettingsImage, Offset132CarriesMenuInitAndRadioBitsAndBit2ForSynchronousDisplayOff) {
  FormHarness h;
  h.form.Check_chann_menu.set(1);
  h.form.Check_chann_init.set(0);
  h.form.Check_chann_syn.set(1);
  h.form.Check_radio.set(1);
  EXPECT_EQ(at(h.form.Form_To_Image(), Ofs_132), 0x81);
  for (CheckBox* c : {&h.form.Check_chann_menu, &h.form.Check_chann_init, &h.form.Check_chann_syn,
                      &h.form.Check_radio})
    c->set(0);
  EXPECT_EQ(at(h.form.Form_To_Image(), Ofs_132), 0x04);
}

TEST(SettingsVfo, FrequencyOffsetAndToneCodec) {
  struct Case {
    std::array<uint8_t, 8> freq;
    const char* text;
    std::array<uint8_t, 6> offset;
    int offset_index;
    std::array<uint8_t, 4> tones;
    int rx_row, tx_row;
  };
  // An offset is rounded to the 50 kHz steps of the list, with halves going to the even index:
  // 0.025 MHz is half a step and gives 0, 0.075 is one and a half and gives 2, and 0.125 is two
  // and a half and gives 2 as well. The frequency is not rounded. A leading zero in the hundreds
  // is left out of the text, so 0, 5, 0 shows as 50.
  const Case cases[] = {
      {{1, 3, 6, 0, 2, 5, 0, 0}, "136.02500", {0, 0, 0, 0, 2, 5}, 0, {12, 7, 0, 7}, 12, 57},
      {{0, 5, 0, 1, 2, 5, 0, 0}, "50.12500", {0, 0, 0, 0, 7, 5}, 2, {255, 255, 0, 0}, 255, 0},
      {{4, 7, 0, 6, 2, 5, 0, 0}, "470.62500", {0, 0, 0, 1, 2, 5}, 2, {0, 210, 0, 211}, 260, 260},
      {{4, 0, 0, 0, 0, 0, 0, 0}, "400.00000", {0, 0, 5, 0, 0, 0}, 100, {50, 0, 0, 1}, 50, 51},
      {{0, 0, 0, 0, 0, 0, 0, 0}, "00.00000", {0, 9, 9, 9, 5, 0}, 1999, {0, 0, 0, 0}, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    FormHarness h;
    // Starting from the encoded defaults keeps the bytes outside the case valid, so the second VFO
    // is the only thing that varies.
    Stage s = stage_of(h.form.Form_To_Image());
    Line& first = s[kReadVfoRow[1]];
    Line& second = s[kReadVfoRow[1] + 1];
    std::copy(c.freq.begin(), c.freq.end(), first.begin());
    std::copy(c.offset.begin(), c.offset.end(), first.begin() + 8);
    std::copy(c.tones.begin(), c.tones.end(), second.begin());
    h.form.Image_To_Form(s);
    const VfoControls& b = h.form.vfo[1];
    EXPECT_EQ(b.Text_Freq.Text, c.text);
    EXPECT_EQ(b.Combo_offset.ListIndex, c.offset_index);
    EXPECT_EQ(b.Combo_r_ctdcs.ListIndex, c.rx_row);
    EXPECT_EQ(b.Combo_t_ctdcs.ListIndex, c.tx_row);
    const WriteLines l = h.form.Form_To_Image();
    EXPECT_TRUE(std::equal(c.freq.begin(), c.freq.end(), l[11].begin()));  // same digits back
    // Tones come back in the form tone_pair chooses, not as they were read: the bytes 12, 7 show
    // row 12, whose pair has a second byte of 0, and 0, 211 is capped at row 260, which encodes as
    // 210.
    const auto rx = tone_pair(c.rx_row);
    EXPECT_EQ(l[12][0], rx[0]);
    EXPECT_EQ(l[12][1], rx[1]);
    const std::string item = offset_item_text(c.offset_index);
    // An item has two digits before the point, so the hundreds byte is 0, and item[2] is the point
    // itself, which is not stored.
    const uint8_t offset_bytes[6] = {0,
                                     static_cast<uint8_t>(item[0] - '0'),
                                     static_cast<uint8_t>(item[1] - '0'),
                                     static_cast<uint8_t>(item[3] - '0'),
                                     static_cast<uint8_t>(item[4] - '0'),
                                     static_cast<uint8_t>(item[5] - '0')};
    EXPECT_TRUE(std::equal(std::begin(offset_bytes), std::end(offset_bytes), l[11].begin() + 8));
  }
  FormHarness h;
  h.form.vfo[0].Combo_offset.select(100);  // 5.000 MHz
  const WriteLines l = h.form.Form_To_Image();
  EXPECT_EQ((std::vector<uint8_t>(l[9].begin() + 8, l[9].begin() + 14)),
            (std::vector<uint8_t>{0, 0, 5, 0, 0, 0}));
}

TEST(SettingsEncode, TypedTextsNeverWriteAWrongByte) {
  struct Case {
    const char* ani;
    const char* pwd;
    const char* freq;
    std::array<uint8_t, 16> row6;
    std::array<uint8_t, 8> freq_bytes;
  };
  // A character that is no digit becomes 0 but keeps its place, so the digits behind it do not
  // move: 12x4 gives 1, 2, 0, 4. Places are counted in characters, which is why one Chinese
  // character takes one byte of the field. Blanks at the ends are trimmed first, short texts are
  // filled up with 0, and long ones are cut at the width of the field.
  const Case cases[] = {
      // The ANI code keeps to its five bytes; 101 stays 0 whatever is typed.
      {"1234567",
       "731864",
       "400.02500",
       {1, 2, 3, 4, 5, 0, 7, 3, 1, 8, 6, 4},
       {4, 0, 0, 0, 2, 5, 0, 0}},
      {"123", "", "4a0.1b500", {1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {4, 0, 0, 1, 0, 5, 0, 0}},
      {" 9x8 ", "12x4", "50.12500", {9, 0, 8, 0, 0, 0, 1, 2, 0, 4, 0, 0}, {0, 5, 0, 1, 2, 5, 0, 0}},
      {"一23",
       "一二三四五六七",
       "中文",
       {0, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       {0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ani);
    FormHarness h;
    h.form.Text_Ani.set(c.ani);
    h.form.Text_menu_pwd.set(c.pwd);
    h.form.vfo[0].Text_Freq.set(c.freq);
    const WriteLines l = h.form.Form_To_Image();
    EXPECT_EQ(std::vector<uint8_t>(l[6].begin(), l[6].end()),
              std::vector<uint8_t>(c.row6.begin(), c.row6.end()));
    EXPECT_TRUE(std::equal(c.freq_bytes.begin(), c.freq_bytes.end(), l[9].begin()));
    for (const Line& line : l)
      for (uint8_t b : line) EXPECT_LE(b, 200);  // digits, indexes and the count only
  }
}

TEST(SettingsRules, AniLengthAndCheck) {
  FormHarness h;
  struct LengthCase {
    const char* before;
    int index;
    const char* after;
  };
  // Picking a length index cuts the code or fills it with zeros to index + 3 characters. Inner
  // blanks go first, so "1 2" becomes 12 and then 12000. Index 2 is picked twice in a row and must
  // work both times, so a pick runs its rule even when the index does not change.
  const LengthCase lengths[] = {
      {"52451", 0, "524"}, {"52451", 1, "5245"}, {"12", 2, "12000"},
      {"1 2", 2, "12000"}, {"", 0, "000"},
  };
  for (const auto& c : lengths) {
    h.form.Text_Ani.set(c.before);
    h.form.Combo_ANI_L.select(c.index);
    EXPECT_EQ(h.form.Text_Ani.Text, c.after) << c.before;
  }
  struct CheckCase {
    const char* text;
    const char* message;  // Russian; nullptr: accepted
  };
  // The length is judged before the content: 12a4b6 has six characters and gets the length
  // message, while 12a45 has five and gets the one about valid codes. A code made of zeros alone
  // is refused at any length, but 001 passes. Surrounding blanks do not count.
  const CheckCase checks[] = {
      {"12", "Длина всех ID кодов от 3 до 5 цифр."},
      {"12a4b6", "Длина всех ID кодов от 3 до 5 цифр."},
      {"000", " Доступны все ID коды от 00000 до 99999. "},
      {"0000", " Доступны все ID коды от 00000 до 99999. "},
      {"abc", " Доступны все ID коды от 00000 до 99999. "},
      // Only digits: any other character would be written as 0.
      {"1a2", " Доступны все ID коды от 00000 до 99999. "},
      {"12a45", " Доступны все ID коды от 00000 до 99999. "},
      {"1 2", " Доступны все ID коды от 00000 до 99999. "},
      {"12-3", " Доступны все ID коды от 00000 до 99999. "},
      {"12３", " Доступны все ID коды от 00000 до 99999. "},  // a full-width digit
      {"001", nullptr},
      {"99999", nullptr},
      {"00001", nullptr},
      {"  123  ", nullptr},
  };
  for (const auto& c : checks) {
    SCOPED_TRACE(c.text);
    h.messages.clear();
    h.focus.clear();
    h.form.Text_Ani.set(c.text);
    // Leaving the box only reports. A refused code stays in the box with the focus sent back to
    // it, so the user can correct the text instead of typing it again.
    h.form.Text_Ani.LostFocus();
    if (c.message) {
      EXPECT_EQ(h.messages, std::vector<std::string>{c.message});
      EXPECT_EQ(h.focus, std::vector<std::string>{"Text_Ani"});
    } else {
      EXPECT_TRUE(h.messages.empty());
    }
    EXPECT_EQ(h.form.Text_Ani.Text, c.text);  // kept as typed
  }
}

TEST(SettingsRules, ChannelCountBox) {
  struct Case {
    const char* typed;
    bool lose_focus;
    bool message;
    const char* text_after;
    int16_t chann_total_after;
  };
  // Typing and leaving the box do different work. An empty, zero or too large count is refused at
  // once and the box shows 200, but Chann_Total keeps its 150 until the box is left. Leaving
  // stores the count rounded with halves to even, so 1.5 and 2.5 both store 2 while the text stays
  // as typed. Reading skips blanks and stops at letters: " 1 2 0" is 120 and 150abc is 150.
  const Case cases[] = {
      {"20", false, false, "20", 150},        {"2", false, false, "2", 150},
      {"", false, true, "200", 150},          {"201", false, true, "200", 150},
      {"0", false, true, "200", 150},         {"1.5", true, false, "1.5", 2},
      {"2.5", true, false, "2.5", 2},         {"150abc", true, false, "150abc", 150},
      {"abc", true, true, "200", 200},        {"64", true, false, "64", 64},
      {" 1 2 0", true, false, " 1 2 0", 120},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    FormHarness h;
    h.state.Chann_Total = 150;
    h.form.Text_chann_total.set(c.typed);
    if (c.lose_focus) h.form.Text_chann_total.LostFocus();
    EXPECT_EQ(h.messages.size(), c.message ? 1u : 0u);
    EXPECT_EQ(h.form.Text_chann_total.Text, c.text_after);
    EXPECT_EQ(h.state.Chann_Total, c.chann_total_after);
  }
  FormHarness h;
  h.state.Chann_Total = 64;
  // Activating the form carries the count from the program state into the box, and the next image
  // takes it from there.
  h.form.Form_Activate();
  EXPECT_EQ(h.form.Text_chann_total.Text, "64");
  EXPECT_EQ(at(h.form.Form_To_Image(), Ofs_131), 64);
}

TEST(SettingsRules, InterlocksAndPickOnly) {
  FormHarness h;
  SettingsForm& f = h.form;
  f.vfo[0].Combo_scr.select(1);
  f.vfo[1].Combo_scr.select(1);
  // The exclusion works both ways: ticking the compander switches both scramblers off, and
  // choosing a scrambler in either VFO clears the compander.
  f.Check_Comp.set(1);
  EXPECT_EQ(f.vfo[0].Combo_scr.ListIndex, 0);
  EXPECT_EQ(f.vfo[1].Combo_scr.ListIndex, 0);
  f.vfo[1].Combo_scr.select(1);
  EXPECT_EQ(f.Check_Comp.Value, 0);

  f.Check_Pri_Sc.set(0);
  EXPECT_FALSE(f.Combo_Pri_Ch.Enabled);
  f.Check_Pri_Sc.set(1);
  EXPECT_TRUE(f.Combo_Pri_Ch.Enabled);

  // This rule is one-sided: synchronous display clears dual watch and disables its list, but
  // ticking dual watch afterwards leaves synchronous display on.
  f.Check_chann_syn.set(1);
  EXPECT_EQ(f.Check_tdr.Value, 0);
  EXPECT_FALSE(f.Combo_Tdr_ab.Enabled);
  f.Check_tdr.set(1);
  EXPECT_EQ(f.Check_chann_syn.Value, 1);
  EXPECT_TRUE(f.Combo_Tdr_ab.Enabled);

  f.Combo_tot.select(7);
  // These lists can be picked from but not typed into. Typed text sends the list to its first
  // item, 15, and not back to the earlier choice at index 7.
  f.Combo_tot.edit("999");
  EXPECT_EQ(f.Combo_tot.ListIndex, 0);
  EXPECT_EQ(f.Combo_tot.Text, "15");
  // Falling back to the first item counts as a pick, so the length rule runs too and cuts the
  // default code 52451 to three digits.
  f.Combo_ANI_L.edit("x");
  EXPECT_EQ(f.Combo_ANI_L.ListIndex, 0);
  EXPECT_EQ(f.Text_Ani.Text, "524");
  for (const PickList* l : f.lists())
    EXPECT_EQ(static_cast<bool>(l->Change), SettingsForm::shown_list(l->name)) << l->name;
}

// Whatever bytes a read brings, decoding ends in a state whose encoding decodes to itself.
TEST(SettingsImage, AnyBytesDecodeAndRoundTrip) {
  // A fixed seed makes a failing stage come up again on the next run.
  std::mt19937 rng(1234);
  std::uniform_int_distribution<int> byte(0, 255);
  // Alongside the two extremes, 9 is the largest valid digit and 10 the first value past it.
  std::vector<Stage> stages{filled_stage(0), filled_stage(0xFF), filled_stage(9), filled_stage(10)};
  for (int i = 0; i < 300; ++i) {
    Stage s;
    // Odd rounds use the full byte range, while even rounds stay below 12, so that most digits and
    // indexes are valid and a few are just out of range.
    for (auto& row : s)
      for (auto& b : row) b = static_cast<uint8_t>(i % 2 ? byte(rng) : byte(rng) % 12);
    stages.push_back(s);
  }
  for (int16_t lang : {0, -1}) {
    FormHarness h(lang);
    for (const Stage& s : stages) {
      h.form.Image_To_Form(s);
      // The first encoding is the reference, not the random stage, because decoding may clamp or
      // drop bytes. Only from then on must nothing change. The form is reused for all the stages,
      // so each read starts from whatever the last one left.
      const WriteLines once = h.form.Form_To_Image();
      h.form.Image_To_Form(stage_of(once));
      ASSERT_EQ(h.form.Form_To_Image(), once);
      for (const PickList* l : h.form.lists())
        ASSERT_TRUE(l->ListIndex >= 0 && l->ListIndex < l->count()) << l->name;
    }
  }
}

}  // namespace
}  // namespace torven
