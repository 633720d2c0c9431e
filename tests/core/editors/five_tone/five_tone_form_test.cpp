#include "editors/five_tone/five_tone_form.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>

#include "editors/five_tone/five_tone_codec.h"
#include "editors/signalling/signalling_cells.h"
#include "five_tone_fixture.h"

namespace torven::five_tone {
namespace {

using test::blocks_of;
using test::FormHarness;
using test::hex;
using test::hex_line;

// ---- defaults ----

// Lines 64..143 of the default area before any read or open (the kept bytes are zero).
std::map<int, std::string> default_lines() {
  // An empty code, acknowledge or frame digit is stored as FF, not 00, because 0 is a valid digit.
  // A line left out of the map is expected to be all zeros instead.
  const std::string ff16 = "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF";
  std::map<int, std::string> g;
  // The period byte is the period in milliseconds divided by 10: ZVEI1 is the fourth entry, 07,
  // and its grid cell reads "70". The two bytes appended to each line are the group digit A and
  // the repeat digit E.
  const char* periods[15] = {"0A", "07", "07", "07", "07", "07", "07", "07",
                             "07", "04", "03", "0A", "07", "07", "04"};
  for (int s = 0; s < 15; ++s) g[64 + s] = std::string(periods[s]) + " 0A 0E";
  // A code line packs three frames of five digits into bytes 0..14 and the index of the standard
  // into byte 15. Code 1 is thus 12345, 34567 and 56789 with standard 0, which is CCIR1.
  g[80] = "01 02 03 04 05 03 04 05 06 07 05 06 07 08 09 00";
  // Codes without content also carry FF in byte 15, since 00 there would select CCIR1.
  for (int l = 81; l <= 93; ++l) g[l] = ff16;
  g[94] = "02 03 04 05 06 04 05 06 07 08 06 07 08 09 00 0E";
  g[96] = "00 01 02 03 04";
  for (int l = 97; l <= 109; ++l) g[l] = "FF FF FF FF FF";
  g[110] = "01 02 03 04 05";
  // These are list positions, not times. 28 is position 40, which the first delay list shows as
  // "400", and 14 is position 20, shown as "200".
  g[111] = "28 14 14 00";
  g[112] = g[80];
  for (int l = 113; l <= 125; ++l) g[l] = ff16;
  g[126] = g[94];
  // A decode action line holds five reply digits, then the three function numbers in bytes 5..7,
  // then the option bytes from byte 8. Here the functions are 1, 2 and 0 and the first option byte
  // is 3.
  g[128] = "00 01 02 03 04 01 02 00 03";
  // Just eight FF bytes are given, so hex_line leaves bytes 8..15 at zero: an empty code has blank
  // digits and functions but cleared option bits.
  for (int l = 129; l <= 141; ++l) g[l] = "FF FF FF FF FF FF FF FF";
  g[142] = "01 02 03 04 05 01 02 00 0C";
  // 3B is position 59 of the reset time list, shown as "6000". The two zeros are the unticked
  // reply boxes, and 05 is the reply delay position shown as "1000".
  g[143] = "3B 00 00 05";
  return g;
}

TEST(FiveToneDefaults, AreaLineByLine) {
  // The image must not depend on the language: function names and captions differ between the two
  // runs, yet the same bytes are expected from both.
  for (int16_t lang : {0, -1}) {
    SCOPED_TRACE(lang ? "Chinese" : "Russian");
    FormHarness h(lang);
    const Area area = h.image();
    const auto golden = default_lines();
    for (int l = 64; l < 144; ++l) {
      SCOPED_TRACE("line " + std::to_string(l));
      const auto it = golden.find(l);
      EXPECT_EQ(hex(area[l]), hex(hex_line(it == golden.end() ? "" : it->second.c_str())));
    }
    // Plane lines: CCIR1 frequency low bytes (1981, 1124, 1197, ...), EURO count high bytes.
    EXPECT_EQ(hex(area[0]), "BD 64 AD FB 4E A6 04 68 D3 44 60 A2 C7 DF 3E 1F");
    // EURO has index 11, so its line in this plane is 48 + 11 = 59.
    EXPECT_EQ(area[59][0], 0x09);
    EXPECT_TRUE(h.messages.empty());
  }
}

TEST(FiveToneDefaults, PagesAndViewer) {
  FormHarness h;
  auto& f = h.form;
  EXPECT_EQ(f.standards.MSF_Chann[4][0], "ZVEI1");
  EXPECT_EQ(f.standards.MSF_Chann[4][1], "70");
  EXPECT_EQ(f.standards.MSF_Chann[15][2], "A");
  EXPECT_EQ(f.standards.MSF_Chann[15][3], "E");
  EXPECT_EQ(f.standards.Combo_stxh.Text, "CCIR1");
  // The viewer shows CCIR1 although its first selection ran before the tables were filled.
  EXPECT_EQ(f.standards.Label_freq[0], "1981.0");
  EXPECT_EQ(f.standards.Label_freq[11], "930.0");
  // The delay lists step by 10 per position, so the stored 40 reads "400", while the fourth list
  // shows its position 0 as plain "0".
  EXPECT_EQ(f.encode.Combo_Enc_ys[0].Text, "400");
  EXPECT_EQ(f.encode.Combo_Enc_ys[3].Text, "0");
  EXPECT_EQ(f.encode.MSF_Encode[7][0], "7");
  EXPECT_EQ(f.decode.MSF_Decode[1][3], "1.Primary Caller ID");
  EXPECT_EQ(f.decode.MSF_Decode[15][7], "0.Open Speak");
  EXPECT_EQ(f.decode.Combo_Dec_Res_Time.Text, "6000");
  EXPECT_EQ(f.decode.Combo_Dec_Back_Time.Text, "1000");
  EXPECT_EQ(f.decode.Frame_Dec_xx, "Запуск после кодир.1 Декодир. успешно");
  EXPECT_EQ(f.Five_Cur_Code, 0);
  // The default option byte of code 1 is 3, which sets bits 0 and 1. The first two boxes of group
  // 0 are therefore ticked and the third is not.
  EXPECT_EQ(f.decode.options.at(0, 0).Value, 1);
  EXPECT_EQ(f.decode.options.at(0, 1).Value, 1);
  EXPECT_EQ(f.decode.options.at(0, 2).Value, 0);
  // This box follows Check_Dec_back, which the defaults leave unticked.
  EXPECT_FALSE(f.decode.Check_Dec_Bcl.Enabled);

  FormHarness chn(-1);
  EXPECT_EQ(chn.form.decode.MSF_Decode[1][3], "1.主叫");
  EXPECT_EQ(chn.form.decode.Frame_Dec_xx, "1 信息码各组编码成功解码后执行操作");
}

// The defaults set only two option bytes; every other one, of codes 1 and 15 too, stays.
TEST(FiveToneDefaults, OptionTableKeepsWhatTheDefaultsDoNotSet) {
  FormHarness h;
  // The harness has already run the defaults once, so the table is overwritten with a recognisable
  // pattern and the defaults run again. Any byte they touch then differs from 0x55.
  for (auto& entry : h.kept.Five_Dec_Opt) entry.fill(0x55);
  h.form.Load_Defaults();
  EXPECT_EQ(h.kept.Five_Dec_Opt[0], (signalling::RowFlags{3, 0x55, 0x55, 0x55, 0x55, 0x55}));
  EXPECT_EQ(h.kept.Five_Dec_Opt[14], (signalling::RowFlags{12, 0x55, 0x55, 0x55, 0x55, 0x55}));
  EXPECT_EQ(h.kept.Five_Dec_Opt[6], (signalling::RowFlags{0x55, 0x55, 0x55, 0x55, 0x55, 0x55}));
}

// ---- each field alone against its byte ----

struct Toggle {
  std::string name;
  // The program state is passed along because function names depend on the loaded language texts,
  // so a case must look them up rather than spell them out.
  std::function<void(FiveToneForm&, ProgramState&)> change;
  std::map<std::pair<int, int>, int> bytes;  // (line, byte) -> value; nothing else changes
};

TEST(FiveToneImage, EachFieldAloneAgainstItsBytes) {
  // Values are chosen so that the listed bytes differ from the defaults. Frame 2 "34568" differs
  // from "34567" in its last digit alone, so just byte 5 + 4 = 9 changes. "1A" in an empty frame
  // changes two bytes, because the three missing digits stay FF. "modat" matches no standard, as
  // the comparison respects case, and gives 255.
  const std::vector<Toggle> cases = {
      {"period of ZVEI1",
       [](auto& f, auto&) { f.standards.MSF_Chann[4][1] = "150"; },
       {{{67, 0}, 15}}},
      {"group digit of CCIR1",
       [](auto& f, auto&) { f.standards.MSF_Chann[1][2] = "5"; },
       {{{64, 1}, 5}}},
      {"repeat digit of MODAT",
       [](auto& f, auto&) { f.standards.MSF_Chann[15][3] = "F"; },
       {{{78, 2}, 15}}},
      {"encode frame 1 of code 2",
       [](auto& f, auto&) { f.encode.MSF_Encode[2][1] = "1A"; },
       {{{81, 0}, 1}, {{81, 1}, 10}}},
      {"encode frame 2 of code 1",
       [](auto& f, auto&) { f.encode.MSF_Encode[1][2] = "34568"; },
       {{{80, 9}, 8}}},
      {"encode frame 3 of code 15",
       [](auto& f, auto&) { f.encode.MSF_Encode[15][3] = "6789A"; },
       {{{94, 14}, 10}}},
      {"acknowledge of code 1",
       [](auto& f, auto&) { f.encode.MSF_Encode[1][4] = "01235"; },
       {{{96, 4}, 5}}},
      {"encode standard of code 1",
       [](auto& f, auto&) { f.encode.MSF_Encode[1][5] = "EURO"; },
       {{{80, 15}, 11}}},
      {"encode standard unknown",
       [](auto& f, auto&) { f.encode.MSF_Encode[15][5] = "modat"; },
       {{{94, 15}, 255}}},
      {"delay before frame 1",
       [](auto& f, auto&) { f.encode.Combo_Enc_ys[0].select(0); },
       {{{111, 0}, 0}}},
      {"delay before frame 2",
       [](auto& f, auto&) { f.encode.Combo_Enc_ys[1].select(100); },
       {{{111, 1}, 100}}},
      {"delay before frame 3",
       [](auto& f, auto&) { f.encode.Combo_Enc_ys[2].select(1); },
       {{{111, 2}, 1}}},
      {"first-tone extension",
       [](auto& f, auto&) { f.encode.Combo_Enc_ys[3].select(7); },
       {{{111, 3}, 7}}},
      {"decode standard of code 15",
       [](auto& f, auto&) { f.decode.MSF_Decode[15][1] = "CCITT"; },
       {{{126, 15}, 12}}},
      {"decode frame 1 of code 1",
       [](auto& f, auto&) { f.decode.MSF_Decode[1][2] = "12346"; },
       {{{112, 4}, 6}}},
      {"decode frame 2 of code 1",
       [](auto& f, auto&) { f.decode.MSF_Decode[1][4] = "B4567"; },
       {{{112, 5}, 11}}},
      {"decode frame 3 of code 15",
       [](auto& f, auto&) { f.decode.MSF_Decode[15][6] = "67891"; },
       {{{126, 14}, 1}}},
      {"function 1 of code 1",
       [](auto& f, auto& s) { f.decode.MSF_Decode[1][3] = signalling::Func_Name(s, 7); },
       {{{128, 5}, 7}}},
      {"function 2 of code 15",
       [](auto& f, auto& s) { f.decode.MSF_Decode[15][5] = signalling::Func_Name(s, 8); },
       {{{142, 6}, 8}}},
      {"function 3 emptied",
       [](auto& f, auto&) { f.decode.MSF_Decode[1][7].clear(); },
       {{{128, 7}, 255}}},
      {"reply of code 15",
       [](auto& f, auto&) { f.decode.MSF_Decode[15][8] = "1234F"; },
       {{{142, 4}, 15}}},
      {"reset time",
       [](auto& f, auto&) { f.decode.Combo_Dec_Res_Time.select(0); },
       {{{143, 0}, 0}}},
      {"reply after all frames",
       [](auto& f, auto&) { f.decode.Check_Dec_back.set(1); },
       {{{143, 1}, 1}}},
      {"reply only when free",
       [](auto& f, auto&) { f.decode.Check_Dec_Bcl.set(1); },
       {{{143, 2}, 2}}},
      {"reply delay",
       [](auto& f, auto&) { f.decode.Combo_Dec_Back_Time.select(20); },
       {{{143, 3}, 20}}},
  };
  std::vector<Toggle> all = cases;
  // The 27 option boxes, on code 5 (decode action line 132).
  for (int g = 0; g < signalling::kRowFlagGroups; ++g) {
    for (int k = 0; k < signalling::kRowFlagBoxes; ++k) {
      // The mapping from box to byte and mask comes from the same helper the kept table uses, so
      // this loop checks that a click reaches the right line and code, not the bit layout itself.
      const signalling::RowFlagBit bit = signalling::row_flag_bit(g, k);
      all.push_back({std::string(signalling::kRowFlagBoxNames[k]) + "(" + std::to_string(g) + ")",
                     [g, k](auto& f, auto&) {
                       f.MSF_Decode_Click(5, 0);
                       f.decode.options.at(g, k).set(1);
                     },
                     {{{132, kFlagsByte + bit.byte}, bit.mask}}});
    }
  }
  // One unchanged form supplies the reference for all cases. Each case gets its own harness, so no
  // edit can leak into the next comparison.
  FormHarness base_form;
  const Area base = base_form.image();
  for (const auto& c : all) {
    SCOPED_TRACE(c.name);
    FormHarness h;
    c.change(h.form, h.state);
    const Area area = h.image();
    std::map<std::pair<int, int>, int> changed;
    for (int l = 0; l < kAreaLines; ++l)
      for (int b = 0; b < 16; ++b)
        if (area[l][b] != base[l][b]) changed[{l, b}] = area[l][b];
    // Comparing whole maps fails in both directions: when an expected byte did not change and when
    // an unlisted byte did.
    EXPECT_EQ(changed, c.bytes);
  }
}

TEST(FiveToneImage, FormToImageStagesAndFillsItsSigLines) {
  FormHarness h;
  for (auto& line : h.state.Sig_Image) line.fill(-3);
  Lines staged;
  h.form.Form_To_Image(staged);
  // The size is asserted, not just expected, because the loop below indexes all 144 staged lines.
  ASSERT_EQ(staged.size(), 144u);
  const Area area = h.image();
  for (int l = 0; l < 144; ++l) {
    EXPECT_EQ(staged[l], area[l]) << l;
    for (int b = 0; b < 16; ++b) ASSERT_EQ(h.state.Sig_Image[l][b], area[l][b]) << l;
  }
  for (int l = 144; l < 256; ++l) EXPECT_EQ(h.state.Sig_Image[l][0], -3) << l;
}

// ---- read and open ----

TEST(FiveToneRead, ImageToBlocksAndBackIsTheSameArea) {
  FormHarness a;
  a.form.standards.MSF_Chann[3][1] = "200";
  a.form.standards.MSF_Chann[3][2] = "0";
  // The cells are filled directly, without the editors and their checks, to get texts with gaps
  // into the image. A blank is written as FF and comes back as a blank, so "1 3 5" keeps its digit
  // positions.
  a.form.encode.MSF_Encode[6] = {"6", "ABCDE", "     ", "1 3 5", "99999", "NATEL"};
  a.form.encode.Combo_Enc_ys[2].select(55);
  a.form.decode.MSF_Decode[9] = {"9", "EIA", "F0F0F", "", "", "", "", "", "00000"};
  a.form.decode.MSF_Decode[9][3] = signalling::Func_Name(a.state, 6);
  a.form.decode.Check_Dec_back.set(1);
  a.form.decode.Check_Dec_Bcl.set(1);
  a.form.decode.Combo_Dec_Back_Time.select(13);
  // Entry 8 belongs to code 9, the row filled above.
  a.kept.Five_Dec_Opt[8] = {0x0F, 0x1F, 1, 2, 4, 8};
  // Bytes no control sets, as if read from the radio earlier.
  std::mt19937 rng(11);
  // Bytes without a control are taken from this copy when the image is built. Random values show
  // that they travel through the blocks as well; the fixed seed keeps a failure repeatable.
  for (auto& line : a.kept.Five_Area_Copy)
    for (auto& b : line) b = static_cast<uint8_t>(rng());
  const Area written = a.image();

  // The second form has its own state and kept tables, so whatever matches below can have arrived
  // only through the blocks or be a default both forms share.
  FormHarness b;  // another run: nothing kept
  b.form.Show_Read_Blocks(blocks_of(written));
  const Area again = b.image();
  for (int l = 0; l < kAreaLines; ++l) EXPECT_EQ(hex(again[l]), hex(written[l])) << "line " << l;
  EXPECT_EQ(b.form.encode.MSF_Encode[6][2], "     ");
  EXPECT_EQ(b.form.encode.MSF_Encode[6][3], "1 3 5");
  EXPECT_EQ(b.form.decode.MSF_Decode[9][3], signalling::Func_Name(b.state, 6));
  EXPECT_TRUE(b.form.decode.Check_Dec_Bcl.Enabled);
}

// Whatever the radio sends: managed bytes come back in their canonical form, every other
// byte exactly as received.
TEST(FiveToneRead, AnyBytesDecodeAndUnsetBytesGoBackAsRead) {
  std::mt19937 rng(5);
  for (int round = 0; round < 50; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // About a quarter of the bytes are drawn from 0..16, so that valid digits, standards and
    // functions and the values just past their limits turn up often. The rest cover the whole byte
    // range.
    ReadLines in{};
    for (auto& line : in)
      for (auto& b : line) b = static_cast<uint8_t>(rng() % 4 == 0 ? rng() % 17 : rng());
    RxTable rx{};
    lay_out_blocks(in, rx);
    FormHarness h(round % 2 ? -1 : 0);
    h.form.Show_Read_Blocks(rx);
    const Area out = h.image();

    ReadLines expect = in;
    const auto digit = [](uint8_t v) { return v > 15 ? uint8_t{255} : v; };
    // The limits differ by one: 15 is the digit F, but standards end at index 14, so a 15 in byte
    // 15 becomes 255.
    const auto standard = [](uint8_t v) { return v > 14 ? uint8_t{255} : v; };
    for (int s = 0; s < 15; ++s) {
      expect[s][1] = digit(in[s][1]);
      expect[s][2] = digit(in[s][2]);
    }
    for (int n = 1; n <= 15; ++n) {
      for (int i : {16, 48}) {  // encode and decode code lines
        Line& l = expect[i + n - 1];
        for (int b = 0; b < 15; ++b) l[b] = digit(l[b]);
        l[15] = standard(l[15]);
      }
      for (int b = 0; b < 5; ++b) {
        expect[32 + n - 1][b] = digit(expect[32 + n - 1][b]);
        expect[64 + n - 1][b] = digit(expect[64 + n - 1][b]);
      }
      for (int f = 0; f < 3; ++f) {
        uint8_t& fn = expect[64 + n - 1][kFuncByte[f]];
        // There are nine functions, numbered 0..8. The option bytes further along the same line
        // are left out of this correction: they return as received, including bits no box shows.
        if (fn > 8) fn = 255;
      }
    }
    // A position past the end of a list selects its last item, so it is written back as that
    // item's position: 150 becomes 100 here, and 200 becomes 79 for the reset time.
    for (int i = 0; i < 4; ++i) expect[47][i] = std::min<uint8_t>(in[47][i], 100);
    expect[79][0] = std::min<uint8_t>(in[79][0], 79);
    // Any non-zero byte ticks the box, but the two boxes write different values, 1 for this one
    // and 2 for the next.
    expect[79][1] = in[79][1] ? 1 : 0;
    expect[79][2] = in[79][2] ? 2 : 0;
    expect[79][3] = std::min<uint8_t>(in[79][3], 20);
    for (int l = 0; l < kReadLines; ++l)
      ASSERT_EQ(hex(out[64 + l]), hex(expect[l])) << "line " << 64 + l;
  }
}

TEST(FiveToneRead, BadBytesShowAsBlanksEmptyCellsAndLastItems) {
  FormHarness h;
  // Starting from a valid default image keeps the damage to the bytes set below, so each odd cell
  // can be traced to one of them.
  Area area = h.image();
  area[64][0] = 25;    // period 250, beyond the list
  area[64][1] = 0x30;  // group digit past F
  area[80][15] = 255;  // no standard
  area[81][15] = 15;   // no such standard
  area[82][15] = 200;
  area[112][15] = 254;
  area[128][5] = 9;  // function past the list
  area[128][6] = 255;
  area[111][0] = 150;  // delay position past the list
  area[143][0] = 200;  // reset time position past the list
  area[143][3] = 30;   // reply delay position past the list
  area[143][1] = 7;    // any non-zero ticks
  h.form.Show_Read_Blocks(blocks_of(area));
  auto& f = h.form;
  EXPECT_EQ(f.standards.MSF_Chann[1][1], "250");
  EXPECT_EQ(f.standards.MSF_Chann[1][2], " ");
  EXPECT_EQ(f.encode.MSF_Encode[1][5], "");
  EXPECT_EQ(f.encode.MSF_Encode[2][5], "");
  EXPECT_EQ(f.encode.MSF_Encode[3][5], "");
  EXPECT_EQ(f.decode.MSF_Decode[1][1], "");
  EXPECT_EQ(f.decode.MSF_Decode[1][3], "");
  EXPECT_EQ(f.decode.MSF_Decode[1][5], "");
  EXPECT_EQ(f.encode.Combo_Enc_ys[0].Text, "1000");
  EXPECT_EQ(f.decode.Combo_Dec_Res_Time.Text, "8000");
  EXPECT_EQ(f.decode.Combo_Dec_Back_Time.Text, "2500");
  EXPECT_EQ(f.decode.Check_Dec_back.Value, 1);

  // Writing back shows which inputs survive. A period is plain text, so 250 returns as 25 although
  // no list item has it, whereas blank digits and unknown names become 255 and list positions stay
  // clamped.
  const Area again = h.image();
  EXPECT_EQ(again[64][0], 25);
  EXPECT_EQ(again[64][1], 255);
  EXPECT_EQ(again[80][15], 255);
  EXPECT_EQ(again[81][15], 255);
  EXPECT_EQ(again[128][5], 255);
  EXPECT_EQ(again[111][0], 100);
  EXPECT_EQ(again[143][0], 79);
  EXPECT_EQ(again[143][1], 1);
  EXPECT_EQ(again[143][3], 20);
}

TEST(FiveToneRead, ReadBeforeAnyDefaultsNeverReadsPastATable) {
  // The window was never loaded: no lists, no standard tables.
  FormHarness h(0, false);
  Area area{};
  // FF is past the end of every list and table, the worst index a received byte can carry.
  for (auto& line : area) line.fill(0xFF);
  h.form.Show_Read_Blocks(blocks_of(area));
  // The viewer must run before image() is called, because building the image fills the standard
  // tables and the labels would no longer have to be empty.
  h.form.Show_Std_Freqs();
  for (const auto& label : h.form.standards.Label_freq) EXPECT_EQ(label, "");
  EXPECT_EQ(h.form.encode.Combo_Enc_ys[0].ListIndex, -1);
  // The encoder fills the tables it needs: the planes are never written empty.
  const Area out = h.image();
  EXPECT_EQ(out[0][0], 0xBD);
  EXPECT_EQ(out[32][0], 0x8B);
  EXPECT_EQ(out[111][0], 40) << "a list with nothing selected writes its default position";
}

TEST(FiveToneRead, KeptTablesSurviveTheWindow) {
  // State and kept tables are declared outside the inner block so that they outlive the first
  // form, as they do when a window is closed and opened again.
  ProgramState state;
  Load_Texts(state);
  Kept kept;
  Area area{};
  {
    FiveToneForm first(state, kept, {});
    first.Load_Defaults();
    area = first.image();
    // The bytes are changed after the image was taken, so they can reach the kept tables only
    // through Show_Read_Blocks.
    area[96][10] = 0x42;  // an acknowledge line byte no control sets
    area[79][3] = 0x43;   // a line without record
    area[132][8] = 0x0F;  // code 5, frame 1 options
    area[128][9] = 0x11;  // code 1, frame 1 positions
    first.Show_Read_Blocks(blocks_of(area));
  }
  FiveToneForm second(state, kept, {});
  second.Load_Defaults();
  const Area out = second.image();
  EXPECT_EQ(out[96][10], 0x42);
  EXPECT_EQ(out[79][3], 0x43);
  EXPECT_EQ(out[132][8], 0x0F);
  // The first option byte of code 1 is set by the second form's defaults, while its neighbour at
  // byte 9 is not and keeps the value that was read.
  EXPECT_EQ(out[128][8], 3) << "the defaults set code 1's frame 1 options";
  EXPECT_EQ(out[128][9], 0x11);
}

TEST(FiveToneOpen, SignallingFileLinesAreStagedLaidOutAndShown) {
  FormHarness a;
  a.form.encode.MSF_Encode[4] = {"4", "44444", "", "", "", "ZVEI2"};
  Lines staged;
  a.form.Form_To_Image(staged);
  SigImage sig = a.state.Sig_Image;
  for (int l = 144; l < 256; ++l) sig[l].fill(0x66);

  FormHarness b;
  RxTable rx{};
  // The marker shows which cells of the blocks Open_Sig_Lines leaves alone. The twenty blocks are
  // rows 2..21, and the first five values of each are header bytes it must not write.
  for (auto& row : rx) row.fill(-9);
  Lines opened;
  b.form.Open_Sig_Lines(sig, opened, rx);
  ASSERT_EQ(opened.size(), 144u);
  EXPECT_EQ(opened, staged);
  for (int r = 2; r <= 21; ++r)
    for (int k = 0; k < 5; ++k) EXPECT_EQ(rx[r][k], -9) << "header bytes of row " << r;
  EXPECT_EQ(b.form.encode.MSF_Encode[4][1], "44444");
  EXPECT_EQ(b.form.encode.MSF_Encode[4][5], "ZVEI2");
  const Area again = b.image();
  for (int l = 0; l < 144; ++l) EXPECT_EQ(again[l], staged[l]) << l;
}

// A read, an open or the defaults close every floating editor: a pending text never lands
// in the fresh data.
TEST(FiveToneEditors, ReadOpenAndDefaultsDropPendingTexts) {
  for (int how = 0; how < 3; ++how) {
    SCOPED_TRACE(how == 0 ? "read" : how == 1 ? "open" : "defaults");
    FormHarness h;
    Lines staged;
    h.form.Form_To_Image(staged);
    // The image is taken before any editor is opened, so the data read or opened below is the
    // plain default and a leaked text would stand out.
    const Area area = h.image();
    // One editor is left open on each of the three pages, each holding a value that differs from
    // its cell.
    h.form.MSF_Encode_Click(1, 2);
    h.form.encode.Text_Encode.box.set("99999");
    h.form.MSF_Decode_Click(1, 4);
    h.form.decode.Text_Decode.box.set("88888");
    h.form.MSF_Chann_Click(2, 1);
    h.form.standards.Combo_edit.box.select(0);
    if (how == 0) {
      h.form.Show_Read_Blocks(blocks_of(area));
    } else if (how == 1) {
      RxTable rx{};
      h.form.Open_Sig_Lines(h.state.Sig_Image, staged, rx);
    } else {
      h.form.Load_Defaults();
    }
    EXPECT_FALSE(h.form.encode.Text_Encode.Visible);
    EXPECT_EQ(h.form.encode.Text_Encode.box.Text, "");
    EXPECT_FALSE(h.form.decode.Text_Decode.Visible);
    EXPECT_FALSE(h.form.standards.Combo_edit.Visible);
    // A hidden editor alone proves little, so all three leave calls are made as well. If the cell
    // to commit to were still remembered, the pending text would be written here.
    h.form.MSF_Encode_LeaveCell();
    h.form.MSF_Decode_LeaveCell();
    h.form.MSF_Chann_LeaveCell();
    EXPECT_EQ(h.form.encode.MSF_Encode[1][2], "34567");
    EXPECT_EQ(h.form.decode.MSF_Decode[1][4], "34567");
    EXPECT_EQ(h.form.standards.MSF_Chann[2][1], "70");
  }
}

// ---- standards page ----

TEST(FiveToneStandards, PeriodListAndViewer) {
  FormHarness h;
  auto& f = h.form;
  // A click on any cell of a standard's row also selects that standard in the viewer, whether or
  // not an editor opens.
  f.MSF_Chann_Click(4, 1);  // ZVEI1 period
  EXPECT_EQ(f.standards.Combo_stxh.Text, "ZVEI1");
  EXPECT_EQ(f.standards.Label_freq[0], "2400.0");
  ASSERT_TRUE(f.standards.Combo_edit.Visible);
  EXPECT_EQ(f.standards.Combo_edit.box.Text, "70");
  EXPECT_EQ(f.standards.Combo_edit.box.count(), 19);
  f.standards.Combo_edit.box.select(13);  // 150
  f.MSF_Chann_LeaveCell();
  EXPECT_FALSE(f.standards.Combo_edit.Visible);
  EXPECT_EQ(f.standards.MSF_Chann[4][1], "150");
  EXPECT_EQ(h.image()[0x43][0], 15) << "line 0x2430";

  f.MSF_Chann_Click(12, 0);  // EURO's name
  EXPECT_FALSE(f.standards.Combo_edit.Visible);
  EXPECT_EQ(f.standards.Label_freq[0], "979.8");
  // EURO has no tone for these digits and shows "0.0". An empty label appears when the tables have
  // not been filled.
  for (int d : {10, 11, 12, 13, 15}) EXPECT_EQ(f.standards.Label_freq[d], "0.0") << d;
  f.MSF_Chann_Click(11, 2);
  EXPECT_EQ(f.standards.Label_freq[14], "459.0");
  // The digit columns share the floating list with the period column, so opening it must replace
  // the 19 periods with 16 digits.
  EXPECT_EQ(f.standards.Combo_edit.box.count(), 16);
  f.MSF_Chann_LeaveCell();

  f.MSF_Chann_Click(0, 1);  // the header row opens nothing and selects nothing
  EXPECT_FALSE(f.standards.Combo_edit.Visible);
  EXPECT_EQ(f.standards.Combo_stxh.Text, "EIA");
}

TEST(FiveToneStandards, TypedTextIsUndoneWithTheListsOwnText) {
  FormHarness h;
  auto& f = h.form;
  f.MSF_Chann_Click(2, 1);
  // Another pick-only list takes the focus meanwhile: its text is not this list's.
  f.standards.Combo_stxh.focus();
  // Typing into a pick-only list is undone by restoring a saved text. It must be saved per list: a
  // single shared one would now hold the viewer's standard name and put that into the period cell.
  f.standards.Combo_edit.box.edit("999");
  EXPECT_EQ(f.standards.Combo_edit.box.Text, "70");
  f.MSF_Chann_LeaveCell();
  EXPECT_EQ(f.standards.MSF_Chann[2][1], "70");

  f.encode.Combo_Enc_ys[1].focus();
  f.encode.Combo_Enc_ys[1].edit("12");
  EXPECT_EQ(f.encode.Combo_Enc_ys[1].Text, "200");
  EXPECT_EQ(h.image()[111][1], 20);
}

TEST(FiveToneStandards, AReadPeriodBeyondTheListGoesBackUnchanged) {
  FormHarness h;
  Area area = h.image();
  area[70][0] = 25;
  h.form.Show_Read_Blocks(blocks_of(area));
  h.form.MSF_Chann_Click(7, 1);
  EXPECT_EQ(h.form.standards.Combo_edit.box.Text, "250");
  // Leaving without a pick commits the box's text, "250", unchanged. A form that matched the text
  // against the list would lose the read value here.
  h.form.MSF_Chann_LeaveCell();
  EXPECT_EQ(h.image()[70][0], 25);
}

// ---- encode page ----

TEST(FiveToneEncode, TypedCodesAndTheirCommit) {
  FormHarness h;
  auto& f = h.form;
  auto& box = f.encode.Text_Encode.box;
  f.MSF_Encode_Click(1, 1);
  ASSERT_TRUE(f.encode.Text_Encode.Visible);
  EXPECT_EQ(box.Text, "12345");
  // Characters are checked once five have been typed, so the wrong "G" in the shorter texts raises
  // no message yet.
  for (const char* typed : {"1", "12", "12G", "12G4"}) box.set(typed);
  EXPECT_TRUE(h.messages.empty());
  box.set("12G45");
  EXPECT_EQ(h.messages, std::vector<FiveMessage>{FiveMessage::CodeChars});
  // A wrong character gives a warning but does not block the commit. The cell keeps "12G45", and
  // the G is written as FF.
  f.MSF_Encode_LeaveCell();
  EXPECT_EQ(f.encode.MSF_Encode[1][1], "12G45");
  // Fourteen characters are the first five bytes: five pairs of digits and four spaces.
  EXPECT_EQ(hex(h.image()[80]).substr(0, 14), "01 02 FF 04 05");

  h.messages.clear();
  // The length check runs on each change of the box, even with the editor closed, so two overlong
  // texts give two messages.
  box.set("123456");
  box.set("1234567");
  EXPECT_EQ(h.messages, std::vector<FiveMessage>(2, FiveMessage::EncodeLength));
}

TEST(FiveToneEncode, ARefusedCodeStaysOpenAndCommitsOnlyIntoItsCell) {
  FormHarness h;
  auto& f = h.form;
  f.MSF_Encode_Click(15, 2);
  f.encode.Text_Encode.box.set("1234");
  // Focus requests made so far are dropped, so the single one expected below must come from the
  // refused leave.
  h.focus.clear();
  f.MSF_Encode_LeaveCell();
  EXPECT_EQ(h.messages, std::vector<FiveMessage>{FiveMessage::EncodeLength});
  EXPECT_EQ(h.focus, std::vector<std::string>{"Text_Encode"});
  EXPECT_TRUE(f.encode.Text_Encode.Visible);
  EXPECT_EQ(f.encode.MSF_Encode[15][2], "45678");
  // The grid moved on meanwhile; the next leave, from wherever, still serves cell (15, 2).
  f.encode.Text_Encode.box.set("12349");
  f.MSF_Encode_LeaveCell();
  EXPECT_EQ(f.encode.MSF_Encode[15][2], "12349");
  EXPECT_EQ(f.encode.MSF_Encode[1][2], "34567");
  EXPECT_FALSE(f.encode.Text_Encode.Visible);
  // With no editor open a leave changes nothing.
  f.MSF_Encode_LeaveCell();
  EXPECT_EQ(f.encode.MSF_Encode[15][2], "12349");
}

TEST(FiveToneEncode, EmptiedBoxKeepsTheCode) {
  FormHarness h;
  h.form.MSF_Encode_Click(1, 2);
  // An empty box counts as no entry and not as a wrong length: the cell keeps its code and no
  // message is raised.
  h.form.encode.Text_Encode.box.set("");
  h.form.MSF_Encode_LeaveCell();
  EXPECT_EQ(h.form.encode.MSF_Encode[1][2], "34567");
  EXPECT_TRUE(h.messages.empty());
}

TEST(FiveToneEncode, EditorsOfAnEmptyRowAndRowTidying) {
  FormHarness h;
  auto& f = h.form;
  // Without a frame 1 text the rest of the row stays closed, so a code has to be started in column
  // 1.
  for (int col : {2, 3, 4, 5}) {
    f.MSF_Encode_Click(7, col);
    EXPECT_FALSE(f.encode.Text_Encode.Visible || f.encode.Combo_Encode.Visible) << col;
  }
  f.MSF_Encode_Click(7, 1);
  EXPECT_TRUE(f.encode.Text_Encode.Visible);
  f.encode.Text_Encode.box.set("77777");
  f.MSF_Encode_LeaveCell();
  EXPECT_EQ(f.encode.MSF_Encode[7][1], "77777");

  // A code read with no frame 1 digit: its frame 1 shows five blanks, which opens the
  // other cells, and leaving an opened cell deletes the code.
  Area area = h.image();
  area[80][0] = area[80][1] = area[80][2] = area[80][3] = area[80][4] = 0xFF;
  f.Show_Read_Blocks(blocks_of(area));
  EXPECT_EQ(f.encode.MSF_Encode[1][1], "     ");
  f.MSF_Encode_LeaveCell();  // no editor open: nothing changes
  EXPECT_EQ(f.encode.MSF_Encode[1][2], "34567");
  f.MSF_Encode_Click(1, 4);
  EXPECT_TRUE(f.encode.Text_Encode.Visible);
  // The acknowledge text itself is valid. The row is cleared because the tidying done on leaving
  // finds no digit in frame 1, although that cell is not an empty string.
  f.MSF_Encode_LeaveCell();
  for (int c = 1; c <= 5; ++c) EXPECT_EQ(f.encode.MSF_Encode[1][c], "") << c;
}

TEST(FiveToneEncode, StandardListAndDoubleClick) {
  FormHarness h;
  auto& f = h.form;
  f.encode.MSF_Encode[3] = {"3", "33333", "", "", "", "ZVEI1"};
  f.MSF_Encode_Click(3, 5);
  ASSERT_TRUE(f.encode.Combo_Encode.Visible);
  EXPECT_EQ(f.encode.Combo_Encode.box.Text, "ZVEI1");
  f.encode.Combo_Encode.box.edit("ZVEI9");  // typing is undone
  EXPECT_EQ(f.encode.Combo_Encode.box.Text, "ZVEI1");
  f.MSF_Encode_LeaveCell();
  EXPECT_EQ(f.encode.MSF_Encode[3][5], "ZVEI1");
  f.MSF_Encode_Click(3, 5);
  f.encode.Combo_Encode.box.select(11);
  f.MSF_Encode_LeaveCell();
  EXPECT_EQ(f.encode.MSF_Encode[3][5], "EURO");

  f.MSF_Encode_Click(3, 0);
  f.MSF_Encode_DblClick(3, 0);
  for (int c = 1; c <= 5; ++c) EXPECT_EQ(f.encode.MSF_Encode[3][c], "") << c;
  EXPECT_EQ(f.encode.MSF_Encode[3][0], "3");
  // A double click clears a code only from column 0 of a code row. Neither the header row nor a
  // click in another column may delete anything.
  f.MSF_Encode_DblClick(0, 0);
  f.MSF_Encode_DblClick(1, 2);
  EXPECT_EQ(f.encode.MSF_Encode[1][1], "12345");
}

TEST(FiveToneEncode, ATabSwitchKeepsTheOpenEditorsWithTheirTexts) {
  FormHarness h;
  auto& f = h.form;
  f.MSF_Encode_Click(1, 2);
  f.encode.Text_Encode.box.set("99999");
  f.TabStrip1_Click(1);
  f.TabStrip1_Click(3);
  f.TabStrip1_Click(2);
  EXPECT_EQ(f.Page, 2);
  EXPECT_TRUE(f.encode.Text_Encode.Visible);
  EXPECT_EQ(f.encode.Text_Encode.box.Text, "99999");
  // The leave call writes to the cell remembered when the editor was opened, so visiting other
  // tabs in between does not change the target.
  f.MSF_Encode_LeaveCell();  // into the cell it was opened on
  EXPECT_EQ(f.encode.MSF_Encode[1][2], "99999");

  f.MSF_Encode_Click(15, 5);
  f.encode.Combo_Encode.box.select(3);
  f.TabStrip1_Click(1);
  f.TabStrip1_Click(2);
  EXPECT_TRUE(f.encode.Combo_Encode.Visible);
  f.MSF_Encode_LeaveCell();
  EXPECT_EQ(f.encode.MSF_Encode[15][5], "ZVEI1");
}

// ---- decode page ----

TEST(FiveToneDecode, ARowWithoutStandard) {
  FormHarness h;
  auto& f = h.form;
  // Six different values make it visible if a byte is moved, swapped or cleared by the steps
  // below.
  h.kept.Five_Dec_Opt[2] = {1, 2, 3, 4, 5, 6};
  for (int col = 2; col <= 8; ++col) {
    f.MSF_Decode_Click(3, col);
    EXPECT_FALSE(f.decode.Text_Decode.Visible || f.decode.Combo_Decode.Visible) << col;
  }
  // The row becomes current and its options are shown even though none of its cells opens, because
  // the options belong to the code and not to an editor.
  EXPECT_EQ(f.Five_Cur_Code, 2);
  EXPECT_EQ(f.decode.Frame_Dec_xx, "Запуск после кодир.3 Декодир. успешно");
  EXPECT_EQ(f.decode.options.at(0, 0).Value, 1);  // byte 0 = 1: display of frame 1

  // Frames shown for a code without a known standard; a leave of an opened cell clears
  // the row, the options stay.
  f.decode.MSF_Decode[3] = {"3", "", "12345", "", "", "", "", "", ""};
  f.MSF_Decode_Click(3, 1);
  ASSERT_TRUE(f.decode.Combo_Decode.Visible);
  EXPECT_EQ(f.decode.Combo_Decode.box.count(), 15);
  // The list is left without a pick, so the standard stays empty and the tidying clears the row.
  // The option bytes are not part of that tidying.
  f.MSF_Decode_LeaveCell();
  EXPECT_EQ(f.decode.MSF_Decode[3][2], "");
  EXPECT_EQ(h.kept.Five_Dec_Opt[2], (signalling::RowFlags{1, 2, 3, 4, 5, 6}));
}

TEST(FiveToneDecode, AFunctionBesideAnEmptyFrameIsEmptied) {
  FormHarness h;
  auto& f = h.form;
  f.decode.MSF_Decode[4] = {"4", "EEA", "11111", "", "", "", "", "", ""};
  f.MSF_Decode_Click(4, 5);
  ASSERT_TRUE(f.decode.Combo_Decode.Visible);
  ASSERT_EQ(f.decode.Combo_Decode.box.count(), 9);
  // The pick is accepted by the list but dropped on leaving, because column 5 belongs to the frame
  // in column 4, which is empty. The same pick in column 3 stays, as column 2 holds "11111".
  f.decode.Combo_Decode.box.select(3);
  f.MSF_Decode_LeaveCell();
  EXPECT_EQ(f.decode.MSF_Decode[4][5], "");
  f.MSF_Decode_Click(4, 3);
  f.decode.Combo_Decode.box.select(3);
  f.MSF_Decode_LeaveCell();
  EXPECT_EQ(f.decode.MSF_Decode[4][3], "3.Monitor");
  EXPECT_EQ(h.image()[131][5], 3);
}

TEST(FiveToneDecode, CodeCellChecks) {
  FormHarness h;
  auto& f = h.form;
  auto& box = f.decode.Text_Decode.box;
  f.MSF_Decode_Click(1, 2);
  box.set("12");
  h.messages.clear();
  h.focus.clear();
  f.MSF_Decode_LeaveCell();
  // A short code raises the encode length message on this page too. The decode one is raised by
  // typing more than five characters.
  EXPECT_EQ(h.messages, std::vector<FiveMessage>{FiveMessage::EncodeLength});
  EXPECT_EQ(h.focus, std::vector<std::string>{"Text_Decode"});
  EXPECT_TRUE(f.decode.Text_Decode.Visible);
  EXPECT_EQ(box.Text, "12");
  EXPECT_EQ(f.decode.MSF_Decode[1][2], "12345");

  box.set("");
  h.messages.clear();
  f.MSF_Decode_LeaveCell();
  EXPECT_TRUE(h.messages.empty());
  EXPECT_EQ(f.decode.MSF_Decode[1][2], "12345");

  f.MSF_Decode_Click(1, 8);
  // Hex letters must be capitals: "a" draws the warning and is later written as FF, although the
  // cell keeps the text as typed.
  box.set("1234a");
  EXPECT_EQ(h.messages, std::vector<FiveMessage>{FiveMessage::CodeChars});
  f.MSF_Decode_LeaveCell();
  EXPECT_EQ(f.decode.MSF_Decode[1][8], "1234a");
  EXPECT_EQ(hex(h.image()[128]).substr(0, 14), "01 02 03 04 FF");

  box.set("123456");
  EXPECT_EQ(h.messages.back(), FiveMessage::DecodeLength);

  // A cell read with two missing digits: two messages on opening, the length message on
  // leaving it as it is.
  f.decode.MSF_Decode[1][6] = "123  ";
  h.messages.clear();
  f.MSF_Decode_Click(1, 6);
  EXPECT_EQ(h.messages, std::vector<FiveMessage>(2, FiveMessage::CodeChars));
  h.messages.clear();
  f.MSF_Decode_LeaveCell();
  EXPECT_EQ(h.messages, std::vector<FiveMessage>{FiveMessage::EncodeLength});
}

TEST(FiveToneDecode, DoubleClickClearsTheCodeAndItsOptions) {
  FormHarness h;
  auto& f = h.form;
  f.decode.MSF_Decode[7] = {"7", "EEA", "77777", "", "", "", "", "", "12121"};
  // Each group uses two bytes, four boxes in the first and five in the second. 0xF and 0x1F
  // therefore tick all nine boxes of each of the three groups.
  h.kept.Five_Dec_Opt[6] = {0xF, 0x1F, 0xF, 0x1F, 0xF, 0x1F};
  f.MSF_Decode_Click(7, 0);
  EXPECT_EQ(f.decode.options.at(2, 8).Value, 1);
  f.MSF_Decode_DblClick(7, 0);
  for (int c = 1; c <= 8; ++c) EXPECT_EQ(f.decode.MSF_Decode[7][c], "") << c;
  // The stored bytes and the boxes are checked separately, since clearing just one of them would
  // let the next box click write the old options back.
  EXPECT_EQ(h.kept.Five_Dec_Opt[6], signalling::RowFlags{});
  for (const auto* column : f.decode.options.columns())
    for (const auto& box : *column) EXPECT_EQ(box.Value, 0) << box.name;
  EXPECT_EQ(f.Five_Cur_Code, 6);
  const signalling::RowFlagsTable before = h.kept.Five_Dec_Opt;
  f.MSF_Decode_DblClick(0, 0);
  EXPECT_EQ(h.kept.Five_Dec_Opt, before);
}

TEST(FiveToneDecode, ABoxClickStoresAllSixBytesOfTheCurrentCode) {
  FormHarness h;
  auto& f = h.form;
  h.kept.Five_Dec_Opt[4] = {0, 0, 0x80, 0, 0, 0};  // a bit no box shows
  f.MSF_Decode_Click(5, 0);
  // Group 1 uses bytes 2 and 3, and this box is bit 0x04 of byte 3. The six bytes are rebuilt from
  // the boxes alone, so the 0x80 that no box shows is lost.
  f.option_box("Check_Zh2", 1)->set(1);
  EXPECT_EQ(h.kept.Five_Dec_Opt[4], (signalling::RowFlags{0, 0, 0, 0x04, 0, 0}));
  EXPECT_EQ(h.image()[132][11], 0x04);
  f.option_box("Check_Led", 0)->set(2);  // grey counts as ticked
  EXPECT_EQ(h.kept.Five_Dec_Opt[4][0], 0x02);
  // Showing another code's options stores nothing.
  h.kept.Five_Dec_Opt[5] = {9, 9, 9, 9, 9, 9};
  // Loading the boxes for another row changes their values, and those changes must not count as
  // clicks. Otherwise a half-loaded set would be stored under one of the two codes.
  f.MSF_Decode_Click(6, 0);
  EXPECT_EQ(h.kept.Five_Dec_Opt[4], (signalling::RowFlags{2, 0, 0, 0x04, 0, 0}));
  EXPECT_EQ(h.kept.Five_Dec_Opt[5], (signalling::RowFlags{9, 9, 9, 9, 9, 9}));
  // Lookup by name returns null both for an unknown box name and for a group outside 0..2, so
  // callers have to check the result.
  EXPECT_EQ(f.option_box("Check_Zh9", 0), nullptr);
  EXPECT_EQ(f.option_box("Check_Disp", 3), nullptr);
}

TEST(FiveToneDecode, TheDecodeTabShowsCodeOne) {
  FormHarness h(-1);
  auto& f = h.form;
  // Another code is made current first, so the return to code 1 below can be credited to the tab
  // switch.
  f.MSF_Decode_Click(9, 0);
  EXPECT_EQ(f.Five_Cur_Code, 8);
  f.TabStrip1_Click(3);
  EXPECT_EQ(f.Page, 3);
  EXPECT_EQ(f.Five_Cur_Code, 0);
  EXPECT_EQ(f.decode.Frame_Dec_xx, "1 信息码各组编码成功解码后执行操作");
  EXPECT_EQ(f.decode.options.at(0, 0).Value, 1);
}

TEST(FiveToneDecode, ReplySettingsEnableTheirHiddenControls) {
  FormHarness h;
  auto& f = h.form;
  EXPECT_FALSE(f.decode.Combo_Dec_Back_Time.Enabled);
  // The box is reached by name and changed with set(), which runs the form's change handling. The
  // dependent controls are switched there, in both directions.
  f.check("Check_Dec_back")->set(1);
  EXPECT_TRUE(f.decode.Check_Dec_Bcl.Enabled);
  EXPECT_TRUE(f.decode.Combo_Dec_Back_Time.Enabled);
  EXPECT_TRUE(f.decode.Label8_Enabled);
  f.check("Check_Dec_back")->set(0);
  EXPECT_FALSE(f.decode.Label8_Enabled);
}

TEST(FiveToneForm, ControlsByName) {
  FormHarness h;
  // The names of the delay lists count from 1 to 4, while the array behind them is indexed from 0
  // to 3.
  for (const char* name :
       {"Combo_stxh", "Combo_edit", "Combo_Encode", "Combo_Enc_ys1", "Combo_Enc_ys4",
        "Combo_Decode", "Combo_Dec_Res_Time", "Combo_Dec_Back_Time"})
    EXPECT_NE(h.form.list(name), nullptr) << name;
  EXPECT_NE(h.form.text("Text_Encode"), nullptr);
  EXPECT_NE(h.form.text("Text_Decode"), nullptr);
  EXPECT_NE(h.form.check("Check_Dec_Bcl"), nullptr);
  EXPECT_EQ(h.form.list("Combo_nothing"), nullptr);
}

}  // namespace
}  // namespace torven::five_tone
