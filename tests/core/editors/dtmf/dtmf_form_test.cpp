// The DTMF area through the form: the default area, each field against its byte, what a
// read brings and what goes back, and the not-managed bytes.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "dtmf_test_support.h"
#include "editors/dtmf/dtmf_form.h"

namespace torven::dtmf_test {

using namespace torven::dtmf;
namespace {

using Bytes = std::map<std::pair<int, int>, uint8_t>;  // (line, byte) -> value

// Compares the whole area, taking a byte from `changed` where listed and from `base` otherwise, so
// a write that strays into a neighbouring byte fails too.
void expect_area(const DtmfImage& actual, const DtmfImage& base, const Bytes& changed) {
  for (int l = 0; l < kDtmfLines; ++l)
    for (int b = 0; b < 16; ++b) {
      const auto it = changed.find({l, b});
      const uint8_t expected = it != changed.end() ? it->second : base[l][b];
      EXPECT_EQ(actual[l][b], expected) << where(l, b);
    }
}

using DtmfCodecTest = DtmfFormTest;

TEST_F(DtmfCodecTest, TheLoadEncodesTheDefaultAreaByteForByte) {
  EXPECT_EQ(image_of(form.staged()), default_area());
  EXPECT_EQ(form.Dtmf_Image(), default_area());
  for (int l = 0; l < signalling::kSigLines; ++l)
    for (int b = 0; b < 16; ++b) {
      const int16_t expected = l >= 144 && l < 208 ? default_area()[l - 144][b] : 0;
      ASSERT_EQ(state.Sig_Image[l][b], expected) << "Sig_Image " << where(l, b);
    }
}

TEST_F(DtmfCodecTest, EachFieldAloneSetsItsBytes) {
  struct Case {
    std::string name;
    std::function<void(DtmfForm&)> edit;
    Bytes changed;
  };
  // Entry n has its encode groups on line n - 1, its acknowledge on 15 + n, its decode groups on
  // 31 + n and its reply line on 47 + n. Groups start at bytes 0, 5 and 10; functions sit at bytes
  // 5 to 7 of the reply line. Time lists store the chosen position, but digit lists store the tone
  // code: position 1 of the group-call list writes 12 for "#". The idle box stores 2 when ticked,
  // not 1.
  std::vector<Case> cases = {
      {"digit duration", [](DtmfForm& f) { f.enc.Combo_Enc_ys1.select(10); }, {{{31, 0}, 10}}},
      {"gap", [](DtmfForm& f) { f.enc.Combo_Enc_ys2.select(195); }, {{{31, 1}, 195}}},
      {"first-digit delay", [](DtmfForm& f) { f.enc.Combo_Enc_ys3.select(0); }, {{{31, 2}, 0}}},
      {"group-call digit", [](DtmfForm& f) { f.enc.Combo_Enc_qh.select(1); }, {{{31, 3}, 12}}},
      {"separation", [](DtmfForm& f) { f.Option_Enc_td_Click(); }, {{{31, 4}, 1}}},
      {"separator digit", [](DtmfForm& f) { f.enc.Combo_Enc_cd.select(2); }, {{{31, 5}, 13}}},
      {"separator pause", [](DtmfForm& f) { f.enc.Combo_Enc_td.select(20); }, {{{31, 6}, 20}}},
      {"encode entry 3 group 1",
       [](DtmfForm& f) { f.enc.MSF_Encode[3][1] = "12#"; },
       {{{2, 0}, 0x01}, {{2, 1}, 0x02}, {{2, 2}, 0x0C}}},
      {"encode entry 15 group 2",
       [](DtmfForm& f) { f.enc.MSF_Encode[15][2] = "9"; },
       {{{14, 5}, 9}}},
      {"encode entry 1 group 3",
       [](DtmfForm& f) { f.enc.MSF_Encode[1][3] = "ABCD#"; },
       {{{0, 10}, 13}, {{0, 11}, 14}, {{0, 12}, 15}, {{0, 13}, 16}, {{0, 14}, 12}}},
      {"acknowledge of entry 2",
       [](DtmfForm& f) { f.enc.MSF_Encode[2][4] = "*0"; },
       {{{17, 0}, 0x0B}, {{17, 1}, 0x00}}},
      {"acknowledge of entry 1 emptied",
       [](DtmfForm& f) { f.enc.MSF_Encode[1][4] = ""; },
       {{{16, 0}, 0xFF}, {{16, 1}, 0xFF}, {{16, 2}, 0xFF}}},
      {"decode entry 4 group 3",
       [](DtmfForm& f) { f.dec.MSF_Decode[4][5] = "D"; },
       {{{35, 10}, 0x10}}},
      {"function of entry 1 group 1",
       [](DtmfForm& f) { f.dec.MSF_Decode[1][2] = "8.开机"; },
       {{{48, 5}, 8}}},
      {"function of entry 6 group 2",
       [](DtmfForm& f) { f.dec.MSF_Decode[6][4] = "3.监听"; },
       {{{53, 6}, 3}}},
      {"function of entry 9 group 3",
       [](DtmfForm& f) { f.dec.MSF_Decode[9][6] = "7.遥毙"; },
       {{{56, 7}, 7}}},
      {"reply code of entry 15",
       [](DtmfForm& f) { f.dec.MSF_Decode[15][7] = "#"; },
       {{{62, 0}, 12}}},
      {"reset time", [](DtmfForm& f) { f.dec.Combo_Dec_Res_Time.select(0); }, {{{63, 0}, 0}}},
      {"reply after decode", [](DtmfForm& f) { f.dec.Check_Dec_back.set(1); }, {{{63, 1}, 1}}},
      {"reply only while idle", [](DtmfForm& f) { f.dec.Check_Dec_Bcl.set(1); }, {{{63, 2}, 2}}},
      {"reply delay", [](DtmfForm& f) { f.dec.Combo_Dec_Back_Time.select(20); }, {{{63, 3}, 20}}},
  };
  // The 27 option boxes of entry 5: group g's pair is bytes 8 + 2g and 9 + 2g of line 52.
  const char* names[] = {"Check_Disp", "Check_Led", "Check_Kz",  "Check_Ts", "Check_Zh0",
                         "Check_Zh1",  "Check_Zh2", "Check_Zh3", "Check_Zh4"};
  for (int k = 0; k < 9; ++k)
    for (int g = 0; g < 3; ++g) {
      const std::string name = names[k];
      // The first four columns share the even byte of a pair and the five positions the odd one,
      // with bits counted from 0 in both. Check_Zh2 of group index 1 is k = 6, so byte 8 + 2 + 1 =
      // 11 and bit 1 << 2 = 4.
      const int byte = 8 + 2 * g + (k < 4 ? 0 : 1);
      const uint8_t bit = static_cast<uint8_t>(1 << (k < 4 ? k : k - 4));
      cases.push_back({name + "(" + std::to_string(g) + ") of entry 5",
                       [name, g](DtmfForm& f) {
                         f.MSF_Decode_Click({5, 0}, {5, 1});  // entry 5 current
                         f.dec.options.box(name, g)->set(1);
                       },
                       {{{52, byte}, bit}}});
    }

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new form for each case, so an edit of an earlier case cannot show up in a later one. It
    // needs Form_Load before the edit to hold the defaults that `base` describes.
    DtmfForm f(state, {});
    f.Form_Load();
    c.edit(f);
    expect_area(image_of(f.Form_To_Image()), default_area(), c.changed);
  }
}

TEST_F(DtmfCodecTest, ABoxOfTheCurrentEntryReachesTheAreaAtTheNextEncode) {
  form.MSF_Decode_Click({5, 0}, {5, 1});
  form.dec.options.Check_Zh2[1].set(1);
  EXPECT_EQ(form.Dtmf_Dec_Opt[4][3], 0x04);
  EXPECT_EQ(form.staged()[52][11], 0x00);  // not yet encoded
  EXPECT_EQ(form.Form_To_Image()[52][11], 0x04);
}

TEST_F(DtmfCodecTest, AReadThenAWriteSendsBackEveryNotManagedByteAsRead) {
  for (unsigned seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    const DtmfImage area = with_random_unmanaged(default_area(), seed);
    read(area);
    // Checked before the encode as well, so a byte lost by the read is told apart from one lost by
    // the write. The shared image is compared last because the encode updates it.
    EXPECT_EQ(form.Dtmf_Image(), area);
    EXPECT_EQ(encoded(), area);
    for (int l = 0; l < kDtmfLines; ++l)
      for (int b = 0; b < 16; ++b) ASSERT_EQ(state.Sig_Image[144 + l][b], area[l][b]);
  }
}

TEST_F(DtmfCodecTest, EditsKeepTheNotManagedBytes) {
  const DtmfImage area = with_random_unmanaged(default_area(), 7);
  read(area);
  form.enc.MSF_Encode[4][1] = "55";
  form.enc.Combo_Enc_ys1.select(100);
  form.dec.MSF_Decode[3][1] = "1";
  const DtmfImage out = encoded();
  for (int l = 0; l < kDtmfLines; ++l)
    for (int b = 0; b < 16; ++b)
      if (!is_managed(l, b)) {
        EXPECT_EQ(out[l][b], area[l][b]) << where(l, b);
      }
}

TEST_F(DtmfCodecTest, TheDefaultsZeroTheNotManagedBytes) {
  // Random bytes are read in first, so the zeros at the end must come from Load_Defaults and not
  // from a form that never held anything else.
  read(with_random_unmanaged(default_area(), 5));
  form.Load_Defaults();
  EXPECT_EQ(encoded(), default_area());
}

TEST_F(DtmfCodecTest, AReadFillsBothPages) {
  DtmfImage area = default_area();
  area[4] = hex("01 02 FF FF FF 0B 0C FF FF FF 0D FF FF FF FF FF");   // encode entry 5
  area[20] = hex("09 08 07 06 05 00 00 00 00 00 00 00 00 00 00 00");  // its acknowledge
  // Settings line: positions 0, 1 and 195 show 50, 60 and 2000; then come "#", separation by
  // pause, separator "A" and pause position 20, which shows 2500.
  area[31] = hex("00 01 C3 0C 01 0D 14 00 00 00 00 00 00 00 00 00");
  area[40] = hex("07 FF FF FF FF 08 FF FF FF FF 09 00 FF FF FF 00");  // decode entry 9
  // Reply code "D", functions 2, 4 and 6, then the option bytes 0A 11 00 1F 05 00, which go into
  // the flags of row 8 unchanged.
  area[56] = hex("10 FF FF FF FF 02 04 06 0A 11 00 1F 05 00 00 00");  // its reply line
  area[63] = hex("00 01 02 14 00 00 00 00 00 00 00 00 00 00 00 00");
  // The language is switched and the texts reloaded before the read, because the read writes
  // function names into the cells and these are compared in that language below.
  state.Lang_Chn = 0;
  Load_Texts(state);
  read(area);

  EXPECT_EQ(form.enc.MSF_Encode[5][1], "12");
  EXPECT_EQ(form.enc.MSF_Encode[5][2], "*#");
  EXPECT_EQ(form.enc.MSF_Encode[5][3], "A");
  EXPECT_EQ(form.enc.MSF_Encode[5][4], "98765");
  EXPECT_EQ(form.enc.MSF_Encode[1][1], "123");
  EXPECT_EQ(form.enc.Combo_Enc_ys1.Text, "50");
  EXPECT_EQ(form.enc.Combo_Enc_ys2.Text, "60");
  EXPECT_EQ(form.enc.Combo_Enc_ys3.Text, "2000");
  EXPECT_EQ(form.enc.Combo_Enc_qh.Text, "#");
  EXPECT_TRUE(form.enc.Option_Enc_td.Value);
  EXPECT_FALSE(form.enc.Option_Enc_cd.Value);
  EXPECT_TRUE(form.enc.Combo_Enc_td.Enabled);
  EXPECT_FALSE(form.enc.Combo_Enc_cd.Enabled);
  EXPECT_EQ(form.enc.Combo_Enc_cd.Text, "A");
  EXPECT_EQ(form.enc.Combo_Enc_td.Text, "2500");

  EXPECT_EQ(form.dec.MSF_Decode[9][1], "7");
  EXPECT_EQ(form.dec.MSF_Decode[9][2], "2.Secondary Caller ID");
  EXPECT_EQ(form.dec.MSF_Decode[9][3], "8");
  EXPECT_EQ(form.dec.MSF_Decode[9][4], "4.Inspection ");
  EXPECT_EQ(form.dec.MSF_Decode[9][5], "90");
  // Code 0 is the digit "0" and not an end mark, so 09 00 FF reads as "90".
  EXPECT_EQ(form.dec.MSF_Decode[9][6], "6.Stun");
  EXPECT_EQ(form.dec.MSF_Decode[9][7], "D");
  EXPECT_EQ(form.Dtmf_Dec_Opt[8], (signalling::RowFlags{0x0A, 0x11, 0x00, 0x1F, 0x05, 0x00}));
  EXPECT_EQ(form.dec.Combo_Dec_Res_Time.Text, "100");
  EXPECT_EQ(form.dec.Check_Dec_back.Value, 1);
  // The stored byte is 2, yet the box shows an ordinary tick of 1; encoding has to turn it back
  // into 2.
  EXPECT_EQ(form.dec.Check_Dec_Bcl.Value, 1);
  EXPECT_TRUE(form.dec.Check_Dec_Bcl.Enabled);
  EXPECT_EQ(form.dec.Combo_Dec_Back_Time.Text, "2500");

  EXPECT_EQ(encoded(), area);
}

TEST_F(DtmfCodecTest, AReadShowsTheCurrentEntrysNewOptions) {
  form.MSF_Decode_Click({3, 0}, {3, 1});
  DtmfImage area = default_area();
  // 0x06 at byte 10 belongs to group index 1 and has bits 1 and 2 set. The entry is picked before
  // the read, so the boxes must be refreshed by the read itself and not by a click.
  area[50] = hex("FF FF FF FF FF 00 00 00 00 00 06 00 00 00 00 00");  // entry 3: lamp, control
  read(area);
  EXPECT_EQ(form.Dtmf_Cur_Code, 2);
  EXPECT_EQ(form.dec.options.Check_Disp[1].Value, 0);
  EXPECT_EQ(form.dec.options.Check_Led[1].Value, 1);
  EXPECT_EQ(form.dec.options.Check_Kz[1].Value, 1);
  EXPECT_EQ(form.dec.options.Check_Disp[0].Value, 0);
}

TEST_F(DtmfCodecTest, BadBytesFromTheRadioDecodeAsTheRulesSay) {
  struct Case {
    const char* name;
    Bytes read;     // changes to the default area
    Bytes written;  // what goes back where it differs from what was read
    std::function<void(const DtmfForm&)> shown;
  };
  // Three kinds of repair appear here. Codes without a character drop out and the digits close up:
  // 0A 01 11 FE 02 shows "12" and goes back as 01 02 FF FF FF. Positions past a list become its
  // last one, such as 196 to 195. Flags settle on their stored form, such as reply flag 5 to 1.
  // Group-call digit 5 goes back as it came, and so do option bits that have no box.
  const Case cases[] = {
      {"codes 10 and 17..254 in a group",
       {{{32, 0}, 0x0A}, {{32, 1}, 0x01}, {{32, 2}, 0x11}, {{32, 3}, 0xFE}, {{32, 4}, 0x02}},
       {{{32, 0}, 0x01}, {{32, 1}, 0x02}, {{32, 2}, 0xFF}, {{32, 3}, 0xFF}, {{32, 4}, 0xFF}},
       [](const DtmfForm& f) { EXPECT_EQ(f.dec.MSF_Decode[1][1], "12"); }},
      {"a 255 inside a group",
       {{{0, 0}, 0x01}, {{0, 1}, 0xFF}, {{0, 2}, 0x02}},
       {{{0, 1}, 0x02}, {{0, 2}, 0xFF}},
       [](const DtmfForm& f) { EXPECT_EQ(f.enc.MSF_Encode[1][1], "12"); }},
      {"a group whose first byte is 255",
       {{{16, 0}, 0xFF}, {{16, 1}, 0x01}, {{16, 2}, 0x02}, {{16, 3}, 0x03}, {{16, 4}, 0x04}},
       {{{16, 1}, 0xFF}, {{16, 2}, 0xFF}, {{16, 3}, 0xFF}, {{16, 4}, 0xFF}},
       [](const DtmfForm& f) { EXPECT_EQ(f.enc.MSF_Encode[1][4], ""); }},
      {"function byte 9",
       {{{48, 5}, 9}},
       {{{48, 5}, 0}},
       [](const DtmfForm& f) { EXPECT_EQ(f.dec.MSF_Decode[1][2], ""); }},
      {"function byte 255",
       {{{48, 5}, 255}},
       {{{48, 5}, 0}},
       [](const DtmfForm& f) { EXPECT_EQ(f.dec.MSF_Decode[1][2], ""); }},
      {"the function of an empty group",
       {{{49, 6}, 3}},  // entry 2 group 2 is empty
       {{{49, 6}, 0}},
       [](const DtmfForm& f) { EXPECT_EQ(f.dec.MSF_Decode[2][4], ""); }},
      {"a group of no digits keeps its function",
       {{{33, 0}, 0x0A}, {{49, 5}, 4}},
       {{{33, 0}, 0xFF}},
       [](const DtmfForm& f) {
         // The first byte was 10, not 255, so the group did not count as empty and its function
         // stayed although no digit is shown. The group goes back as 255, so the next read of that
         // area would drop the function.
         EXPECT_EQ(f.dec.MSF_Decode[2][1], "");
         EXPECT_EQ(f.dec.MSF_Decode[2][2], "4.巡查");
       }},
      {"digit times past the list",
       {{{31, 0}, 196}, {{31, 1}, 255}, {{31, 2}, 200}},
       {{{31, 0}, 195}, {{31, 1}, 195}, {{31, 2}, 195}},
       [](const DtmfForm& f) { EXPECT_EQ(f.enc.Combo_Enc_ys2.Text, "2000"); }},
      {"separator pause past the list",
       {{{31, 6}, 21}},
       {{{31, 6}, 20}},
       [](const DtmfForm& f) { EXPECT_EQ(f.enc.Combo_Enc_td.Text, "2500"); }},
      {"reset time and reply delay past their lists",
       {{{63, 0}, 80}, {{63, 3}, 255}},
       {{{63, 0}, 79}, {{63, 3}, 20}},
       [](const DtmfForm& f) { EXPECT_EQ(f.dec.Combo_Dec_Res_Time.Text, "8000"); }},
      {"separation byte 7",
       {{{31, 4}, 7}},
       {{{31, 4}, 1}},
       [](const DtmfForm& f) { EXPECT_TRUE(f.enc.Option_Enc_td.Value); }},
      {"reply flags 5 and 1", {{{63, 1}, 5}, {{63, 2}, 1}}, {{{63, 1}, 1}, {{63, 2}, 2}}, {}},
      {"group-call digit without a character",
       {{{31, 3}, 77}},
       {{{31, 3}, 255}},
       [](const DtmfForm& f) { EXPECT_EQ(f.enc.Combo_Enc_qh.Text, ""); }},
      {"group-call digit 5",
       {{{31, 3}, 5}},
       {},
       [](const DtmfForm& f) { EXPECT_EQ(f.enc.Combo_Enc_qh.Text, "5"); }},
      {"separator digit 10",
       {{{31, 5}, 10}},
       {{{31, 5}, 255}},
       [](const DtmfForm& f) { EXPECT_EQ(f.enc.Combo_Enc_cd.Text, ""); }},
      {"option bits outside the boxes", {{{48, 8}, 0xFF}, {{48, 13}, 0xE0}}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DtmfImage area = default_area();
    // The listed bytes are put over the defaults and the result is both what is read and the base
    // of the comparison, so `written` names only what the round trip alters.
    for (const auto& [at, v] : c.read) area[at.first][at.second] = v;
    read(area);
    // A case may have no check of its own, and calling an empty std::function throws.
    if (c.shown) c.shown(form);
    expect_area(encoded(), area, c.written);
  }
}

TEST_F(DtmfCodecTest, AnyAreaDecodesAndEncodesWithinItsBytes) {
  // The fixed seed repeats the same 200 areas in each run, so a failing round can be reproduced.
  std::mt19937 rng(2024);
  for (int round = 0; round < 200; ++round) {
    DtmfImage area;
    for (auto& line : area)
      for (auto& b : line) b = static_cast<uint8_t>(rng() & 0xFF);
    read(area);
    const DtmfImage out = encoded();
    for (int l = 0; l < kDtmfLines; ++l)
      for (int b = 0; b < 16; ++b)
        if (!is_managed(l, b)) {
          // Not-managed bytes must already survive the first pass, when the managed ones may still
          // be repaired.
          ASSERT_EQ(out[l][b], area[l][b]) << where(l, b);
        }
    // What is shown is what is written: from the second pass on nothing changes (the
    // first may still drop a function beside a group that holds no digit).
    read(out);
    // The second pass may still differ from `out`: a group of undefined codes was written as 255,
    // and only this read sees it as empty and drops its function. From `settled` on, reading and
    // encoding must change nothing.
    const DtmfImage settled = encoded();
    read(settled);
    ASSERT_EQ(encoded(), settled);
  }
}

}  // namespace
}  // namespace torven::dtmf_test
