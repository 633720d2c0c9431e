/*
 * Checks how the five-tone editor turns cells, codes and tone tables into area bytes and back,
 * then runs its link profile on a simulated radio. The tone tests depend on Init_Std_Tables having
 * filled the tables in ProgramState before put_tone_planes copies them into the first 64 lines of
 * the area. The cell tests are tables of text and expected bytes, with 255 standing for a position
 * without a valid digit. The exchange tests follow a read or write from the button to the frames,
 * the radio's memory and the view.
 */
#include "editors/five_tone/five_tone_codec.h"

#include <gtest/gtest.h>

#include <vector>

#include "editors/signalling/signalling_profile.h"
#include "five_tone_fixture.h"
#include "frame_decoder.h"
#include "sim_engine_rig.h"

namespace torven::five_tone {
namespace {

using test::hex;
using test::hex_line;

// A plane has one line per standard and one byte per digit, and each number is split over a low
// and a high plane. CCIR1 digit 0 is 1981 = 7 x 256 + 189, giving 0xBD and 0x07, and its count
// 1163 = 4 x 256 + 139 gives 0x8B and 0x04.
TEST(FiveToneCodec, ToneBytesOfEachStandardAtTheExamples) {
  struct Case {
    const char* name;
    int digit;
    int hz;     // frequency bytes carry the whole hertz
    // The count comes from the exact frequency, not from the whole hertz: EURO digit 0 at 979.8 Hz
    // gives 2351, while 979 would give 2353. An unused digit has frequency 0 and count 0.
    int count;  // Int(1000 / (f x 0.000434028)), truncated
  };
  const Case cases[] = {
      {"CCIR1", 0, 1981, 1163},  {"CCIR2", 10, 2400, 959}, {"PCCIR", 15, 0, 0},
      {"ZVEI1", 0, 2400, 959},   {"ZVEI2", 8, 2000, 1151}, {"ZVEI3", 11, 0, 0},
      {"PZVEI", 12, 2800, 822},  {"DZVEI", 1, 970, 2375},  {"PDZVEI", 15, 0, 0},
      {"EEA", 0, 1981, 1163},    {"EIA", 0, 600, 3839},    {"EURO", 0, 979, 2351},
      {"CCITT", 11, 2000, 1151}, {"NATEL", 1, 631, 3651},  {"MODAT", 0, 657, 3504},
  };
  ProgramState state;
  Init_Std_Tables(state);
  Area area{};
  put_tone_planes(state, area);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " digit " + std::to_string(c.digit));
    // Std_Index takes a string it can trim in place, so it needs a variable of its own and not the
    // table's literal.
    std::string name = c.name;
    const int s = Std_Index(name);
    // An unknown name gives 255, which would index far outside the planes, so the test must stop
    // here.
    ASSERT_LT(s, kStdCount);
    EXPECT_EQ(area[kPlaneFreqLow + s][c.digit], c.hz % 256);
    EXPECT_EQ(area[kPlaneFreqHigh + s][c.digit], c.hz / 256);
    EXPECT_EQ(area[kPlaneCountLow + s][c.digit], c.count % 256);
    EXPECT_EQ(area[kPlaneCountHigh + s][c.digit], c.count / 256);
  }
  // The two worked examples, plane by plane.
  EXPECT_EQ(area[0][0], 0xBD);
  EXPECT_EQ(area[16][0], 0x07);
  EXPECT_EQ(area[32][0], 0x8B);
  EXPECT_EQ(area[48][0], 0x04);
  EXPECT_EQ(area[11][0], 0xD3);
  EXPECT_EQ(area[27][0], 0x03);
  EXPECT_EQ(area[43][0], 0x2F);
  EXPECT_EQ(area[59][0], 0x09);
  for (int plane : {kPlaneFreqLow, kPlaneFreqHigh, kPlaneCountLow, kPlaneCountHigh}) {
    SCOPED_TRACE("line 15 of plane " + std::to_string(plane / 16));
    EXPECT_EQ(area[plane + 15], Line{});
  }
}

// Without filled tables the planes are still written, as zeros.
TEST(FiveToneCodec, TablesNotFilledGiveZeroPlanes) {
  ProgramState state;
  EXPECT_FALSE(std_tables_filled(state));
  Area area{};
  // A leftover byte inside the planes shows that they are cleared and not merely skipped.
  area[3][3] = 0x77;
  put_tone_planes(state, area);
  for (int l = 0; l < 64; ++l) EXPECT_EQ(area[l], Line{}) << "line " << l;
  Init_Std_Tables(state);
  EXPECT_TRUE(std_tables_filled(state));
}

// Codes 0 to 15 map to one upper-case hex digit and back.
TEST(FiveToneCodec, DigitsBothWays) {
  const char* const digits = "0123456789ABCDEF";
  for (int d = 0; d < 16; ++d) {
    const std::string ch(1, digits[d]);
    SCOPED_TRACE(ch);
    EXPECT_EQ(Char_To_Code(ch), d);
    EXPECT_EQ(Code_To_Char(d), ch);
  }
  // Lower case, blanks, the full-width letter and any text that is not exactly one character give
  // 255; "10" is not read as a number.
  for (const char* text : {"a", "f", "G", " ", "", "10", "1A", "-", "长", "Ａ"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(Char_To_Code(text), 255);
  }
  EXPECT_EQ(Code_To_Char(16), " ");
  EXPECT_EQ(Code_To_Char(0x30), " ");
  EXPECT_EQ(Code_To_Char(255), " ");
  // A negative code gives an empty text, whereas a code above 15 gives one blank and so keeps its
  // place in a code's five characters.
  EXPECT_EQ(Code_To_Char(-1), "");
}

// put_code always writes five bytes from the given offset. A cell of exactly five characters is
// taken by position, so " 123 " becomes FF 01 02 03 FF. Other lengths are trimmed first, then cut
// to five or padded with 255: " 12345 " has seven characters and gives 01 to 05.
TEST(FiveToneCodec, CodeCellsToBytes) {
  struct Case {
    const char* cell;
    const char* bytes;
  };
  const Case cases[] = {
      {"12345", "01 02 03 04 05"},
      {"1A", "01 0A FF FF FF"},
      {"1a", "01 FF FF FF FF"},
      {"1234567", "01 02 03 04 05"},
      {"", "FF FF FF FF FF"},
      {"     ", "FF FF FF FF FF"},
      {"123", "01 02 03 FF FF"},
      {" 12345 ", "01 02 03 04 05"},
      {"12345 ", "01 02 03 04 05"},
      // Five characters as shown after a read: by position, a leading blank included.
      {" 123 ", "FF 01 02 03 FF"},
      {" 1  0", "FF 01 FF FF 00"},
      {"12G45", "01 02 FF 04 05"},
      {"1 3 5", "01 FF 03 FF 05"},
      {"ABCDEF", "0A 0B 0C 0D 0E"},
      {"长12", "FF 01 02 FF FF"},
      {"1234长", "01 02 03 04 FF"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.cell + "\"");
    Line line{};
    // The filler shows that bytes 0 to 4 and 10 to 15 are left alone.
    line.fill(0x11);
    put_code(line, 5, c.cell);
    Line expected{};
    expected.fill(0x11);
    const Line bytes = hex_line(c.bytes);
    std::copy(bytes.begin(), bytes.begin() + 5, expected.begin() + 5);
    EXPECT_EQ(hex(line), hex(expected));
  }
}

// The text is five characters long whatever the bytes are, with a blank for each code above 15: 30
// 01 10 FE 00 becomes " 1  0".
TEST(FiveToneCodec, BytesToCodeText) {
  struct Case {
    const char* bytes;
    const char* text;
  };
  const Case cases[] = {
      {"01 02 03 04 05", "12345"}, {"01 02 03 FF FF", "123  "}, {"FF FF FF FF FF", "     "},
      {"0A 0B 0C 0D 0F", "ABCDF"}, {"30 01 10 FE 00", " 1  0"}, {"00 00 00 00 00", "00000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    Line line{};
    const Line bytes = hex_line(c.bytes);
    std::copy(bytes.begin(), bytes.begin() + 5, line.begin() + 10);
    EXPECT_EQ(Codes_To_Text(line, 10), c.text);
    // Shown back, a code is written as it was, every non-digit as 255.
    Line again{};
    // Writing back keeps every digit in place because a five-character text is taken by position.
    // Bytes such as 0x30 or 0x10 do not survive: they were shown as blanks and return as 255.
    put_code(again, 10, Codes_To_Text(line, 10));
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(again[10 + i], line[10 + i] > 15 ? 255 : line[10 + i]) << "digit " << i;
  }
}

// A cell without a valid function number gives 255, not 0 as in the DTMF editor, so an empty cell
// stays distinct from function 0. A negative number counts as invalid too.
TEST(FiveToneCodec, FunctionCells) {
  struct Case {
    const char* cell;
    int byte;
  };
  const Case cases[] = {
      {"0.通话", 0}, {"1.Primary Caller ID", 1}, {"4.Inspection ", 4},
      {"8.开机", 8}, {"  3.Monitor", 3},         {"", 255},
      {"   ", 255},  {"9.Other", 255},           {"Monitor", 255},
      {"-1", 255},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cell);
    EXPECT_EQ(Func_Cell_To_Byte(c.cell), c.byte);
  }
}

// A period is stored in tens, truncated and held within 0 to 255: "25" gives 2, "99999" gives 255
// and "-50" gives 0. Text that is no number gives 0.
TEST(FiveToneCodec, PeriodsAndListPositions) {
  struct Case {
    const char* cell;
    int byte;
  };
  const Case cases[] = {{"100", 10},    {"70", 7},  {"150", 15}, {"200", 20},
                        {"", 0},        {"25", 2},  {"250", 25}, {"2550", 255},
                        {"99999", 255}, {"-50", 0}, {" 40 ", 4}, {"abc", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cell);
    EXPECT_EQ(period_byte(c.cell), c.byte);
  }
  // The text is the byte times ten, so a typed "25", stored as 2, would come back as "20".
  EXPECT_EQ(period_text(25), "250");
  EXPECT_EQ(period_text(0), "0");
  // A stored byte past the end of a list selects its last entry, count - 1: 150 in a list of 101
  // gives 100.
  EXPECT_EQ(signalling::list_position(40, 101), 40);
  EXPECT_EQ(signalling::list_position(150, 101), 100);
  EXPECT_EQ(signalling::list_position(255, 80), 79);
  EXPECT_EQ(signalling::list_position(21, 21), 20);
}

// A stored byte is used as a list position, so size and order matter as much as the texts. The
// checked entries fit position x 10 for delays, (position + 1) x 100 for reset times and position
// x 200 for back times.
TEST(FiveToneCodec, ItemLists) {
  const auto periods = period_items();
  ASSERT_EQ(periods.size(), 19u);
  EXPECT_EQ(periods.front(), "20");
  EXPECT_EQ(periods.back(), "200");
  EXPECT_EQ(digit_items().size(), 16u);
  EXPECT_EQ(digit_items()[15], "F");
  const auto delays = delay_items();
  ASSERT_EQ(delays.size(), 101u);
  EXPECT_EQ(delays[40], "400");
  EXPECT_EQ(delays[100], "1000");
  const auto reset = reset_time_items();
  ASSERT_EQ(reset.size(), 80u);
  EXPECT_EQ(reset[59], "6000");
  const auto back = back_time_items();
  ASSERT_EQ(back.size(), 21u);
  EXPECT_EQ(back[5], "1000");
  const auto names = std_names();
  ASSERT_EQ(names.size(), 15u);
  EXPECT_EQ(names[0], "CCIR1");
  EXPECT_EQ(names[14], "MODAT");
}

// Cells are split into UTF-8 characters, which is what lets codes be taken by position: "1长345" is
// seven bytes but five characters.
TEST(FiveToneCodec, CellCharactersCountCodePoints) {
  EXPECT_EQ(signalling::text_chars("12345").size(), 5u);
  EXPECT_EQ(signalling::text_chars("1长345").size(), 5u);
  EXPECT_EQ(signalling::text_chars("").size(), 0u);
  const auto chars = signalling::text_chars("Aд9");
  ASSERT_EQ(chars.size(), 3u);
  EXPECT_EQ(chars[1], "д");
  // A stray continuation byte at the start is a character of its own, never a crash.
  EXPECT_EQ(signalling::text_chars("\x80"
                                   "1")
                .size(),
            2u);
}

// The link profile the five-tone window runs, on the simulated radio.
struct FiveToneLink {
  // Declared before the rig, which is constructed from it and must be destroyed first.
  torven::test::SimPlatform sim;
  torven::test::SimEngineRig rig{sim, signalling::signalling_profile(signalling::kFiveToneSig)};
};

// Twenty requests of 64 bytes each return four lines, from 0x2400 up to the block at 0x28C0.
TEST(FiveToneExchange, ReadsLines64To143IntoRows2To21) {
  FiveToneLink x;
  ASSERT_TRUE(x.rig.engine.read_button());
  ASSERT_TRUE(x.rig.run_until_idle());
  const auto reads = torven::test::sent_of(x.sim.to_radio(), torven::test::SentFrame::Kind::Read);
  ASSERT_EQ(reads.size(), 20u);
  for (std::size_t k = 0; k < reads.size(); ++k) EXPECT_EQ(reads[k].address, 0x2400 + 64 * k);
  const ReadLines got = lines_from_blocks(x.rig.engine.rx());
  for (int l = 0; l < kReadLines; ++l)
    for (int b = 0; b < 16; ++b)
      ASSERT_EQ(got[l][b], x.sim.radio().image()[0x2400 + 16 * l + b]) << l << "," << b;
  // Int(n / 21 x 100) as block n goes out, from the second on.
  std::vector<int> progress{0};
  // Integer division drops the fraction as Int does: 300 / 21 = 14, 400 / 21 = 19, up to 100 at n
  // = 21.
  for (int n = 3; n <= 21; ++n) progress.push_back(n * 100 / 21);
  progress.push_back(100);  // the bar shown full at the end
  EXPECT_EQ(x.rig.view.progress_values(), progress);
  EXPECT_EQ(progress[1], 14);
  EXPECT_EQ(progress.back(), 100);
}

// Frame n must carry line n in order, 16 bytes at 0x2000 + 16 x n, ending at 0x28FF.
TEST(FiveToneExchange, WritesAll144LinesFrom2000) {
  FiveToneLink x;
  // Kept by value, because the reference taken after the write shows the changed memory.
  const RadioSim::Image before = x.sim.radio().image();
  const Lines lines = torven::test::test_lines(144);
  ASSERT_TRUE(x.rig.engine.write_button(lines));
  ASSERT_TRUE(x.rig.run_until_idle());
  const auto writes = torven::test::sent_of(x.sim.to_radio(), torven::test::SentFrame::Kind::Write);
  ASSERT_EQ(writes.size(), 144u);
  for (std::size_t n = 0; n < writes.size(); ++n) {
    EXPECT_EQ(writes[n].address, 0x2000 + 16 * n);
    EXPECT_EQ(writes[n].data, lines[n]);
  }
  const RadioSim::Image& after = x.sim.radio().image();
  EXPECT_EQ(after[0x28FF], lines[143][15]);
  for (std::size_t a = 0x2900; a < after.size(); ++a) ASSERT_EQ(after[a], before[a]) << a;
  // Int(n / 144 x 100) as line n goes out, from the second on.
  const std::vector<int> progress = x.rig.view.progress_values();
  // The 144 values are the opening 0 and one for each of n = 1 to 143; the last is 14300 / 144,
  // cut to 99.
  ASSERT_EQ(progress.size(), 144u);
  EXPECT_EQ(std::vector<int>(progress.begin(), progress.begin() + 6),
            (std::vector<int>{0, 0, 1, 2, 2, 3}));
  EXPECT_EQ(progress.back(), 99);
  EXPECT_EQ(x.rig.view.boxes().back().text, "Параметры сигнала успешно записаны в устройство");
}

// A silent radio must end in a single box and an idle engine, not in endless retries. Each of the
// four attempts takes 4015 ms.
TEST(FiveToneExchange, ASilentRadioGetsFourAttemptsThreeSecondsApart) {
  FiveToneLink x;
  x.sim.radio().set_fault(RadioSim::Fault::Silence);
  ASSERT_TRUE(x.rig.engine.read_button());
  ASSERT_TRUE(x.rig.run_until_idle());
  EXPECT_EQ(x.sim.radio().handshakes(), 4);
  const auto boxes = x.rig.view.boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Сбой связи с передатчиком");
  EXPECT_NEAR(boxes[0].at_ms, 4 * (15 + 1000 + 3000), 1.0);
}

// The step of 3 per line and 1 per byte stays below 256, with 252 the highest value, so each
// expected byte can be worked out from its position.
ReadLines numbered_lines() {
  ReadLines lines{};
  for (int l = 0; l < kReadLines; ++l)
    for (int b = 0; b < 16; ++b) lines[l][b] = static_cast<uint8_t>(l * 3 + b);
  return lines;
}

TEST(FiveToneBlocks, LinesAndBlocksBothWays) {
  RxTable rx{};
  // The rows are prefilled with a value that no data byte can have, so any cell written by mistake
  // shows up.
  for (auto& row : rx) row.fill(-7);
  const ReadLines lines = numbered_lines();
  lay_out_blocks(lines, rx);
  // Block k in row k + 2, line 64 + 4k + i at bytes 5 + 16i.
  EXPECT_EQ(rx[2][5], lines[0][0]);
  EXPECT_EQ(rx[2][68], lines[3][15]);
  EXPECT_EQ(rx[21][5], lines[76][0]);
  EXPECT_EQ(rx[21][68], lines[79][15]);
  // The header bytes, the rest of the rows and the other rows are left as they were.
  for (int r = 2; r <= 21; ++r) {
    for (int b = 0; b < 5; ++b) EXPECT_EQ(rx[r][b], -7);
    for (int b = 69; b < 71; ++b) EXPECT_EQ(rx[r][b], -7);
  }
  EXPECT_EQ(rx[1][5], -7);
  EXPECT_EQ(rx[22][5], -7);
  EXPECT_EQ(lines_from_blocks(rx), lines);
}

// Receive cells are wider than a byte and signed, so the conversion must keep the low eight bits
// and not clamp: -1 becomes 0xFF, not 0.
TEST(FiveToneBlocks, ReceivedValuesAreTakenAsBytes) {
  RxTable rx{};
  rx[2][5] = 0x1FF;
  rx[21][68] = -1;
  const ReadLines lines = lines_from_blocks(rx);
  EXPECT_EQ(lines[0][0], 0xFF);
  EXPECT_EQ(lines[79][15], 0xFF);
}

TEST(FiveToneSigLines, TheFileLinesOfThisEditor) {
  SigImage sig{};
  for (int l = 0; l < 256; ++l)
    for (int b = 0; b < 16; ++b) sig[l][b] = static_cast<int16_t>((l + b) % 256);
  const Lines staged = staged_from_sig(sig);
  ASSERT_EQ(staged.size(), 144u);
  for (int l = 0; l < 144; ++l)
    for (int b = 0; b < 16; ++b) ASSERT_EQ(staged[l][b], sig[l][b]) << l << "," << b;
  const ReadLines read = read_lines_from_sig(sig);
  EXPECT_EQ(read[0], staged[64]);
  EXPECT_EQ(read[79], staged[143]);

  Area area{};
  for (auto& line : area) line.fill(0xAB);
  put_sig_lines(area, sig);
  EXPECT_EQ(sig[0][0], 0xAB);
  EXPECT_EQ(sig[143][15], 0xAB);
  EXPECT_EQ(sig[144][0], 144 % 256) << "the DTMF lines are not this editor's";
  EXPECT_EQ(sig[255][15], (255 + 15) % 256);
  EXPECT_EQ(kSigFirstLine, 0);
  EXPECT_EQ(kSigLineCount, 144);
}

// Fills the standard tables for each test and joins their low and high bytes back into whole
// numbers, so the cases can state plain hertz and counts.
class StdTables : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture object for each test, so the tables are filled afresh and no
  // test sees another's state.
  void SetUp() override { Init_Std_Tables(s); }
  int freq(int k, int d) const { return s.Std_Freq_L[k][d] + 256 * s.Std_Freq_H[k][d]; }
  int count(int k, int d) const { return s.Std_Cnt_L[k][d] + 256 * s.Std_Cnt_H[k][d]; }
  ProgramState s;
};

TEST_F(StdTables, FrequencyAndTruncatedCount) {
  struct Case {
    int std, digit, hz, count;
  };
  const Case cases[] = {
      {3, 0, 2400, 959},   // ZVEI1 0
      {3, 8, 2000, 1151},  // ZVEI1 8
      {0, 0, 1981, 1163},  // CCIR1 0
      {10, 0, 600, 3839},  // EIA 0
      {14, 0, 657, 3504},  // MODAT 0, 657.5 Hz
      {11, 0, 979, 2351},  // EURO 0, 979.8 Hz
      {14, 10, 0, 0},      // MODAT A unused
      {2, 15, 0, 0},       // PCCIR F unused
  };
  for (const auto& c : cases) {
    EXPECT_EQ(freq(c.std, c.digit), c.hz) << c.std << "/" << c.digit;
    EXPECT_EQ(count(c.std, c.digit), c.count) << c.std << "/" << c.digit;
  }
  // The halves are also checked singly, since a joined value alone could hide a wrong split: 2400
  // = 9 x 256 + 96 and 959 = 3 x 256 + 191.
  EXPECT_EQ(s.Std_Freq_L[3][0], 96);
  EXPECT_EQ(s.Std_Freq_H[3][0], 9);
  EXPECT_EQ(s.Std_Cnt_L[3][0], 191);
  EXPECT_EQ(s.Std_Cnt_H[3][0], 3);
}

// Labels have three leading blanks, the frequency with one decimal, and blanks up to eleven
// characters: "1981.0" gets two at the end, "930.0" three.
TEST_F(StdTables, LabelsAreElevenCharacters) {
  EXPECT_EQ(s.Std_Tone_Name[0][0], "   1981.0  ");
  EXPECT_EQ(s.Std_Tone_Name[0][11], "   930.0   ");
  EXPECT_EQ(s.Std_Tone_Name[14][10], "   0.0     ");
  EXPECT_EQ(s.Std_Tone_Name[11][14], "   1062.9  ");
  for (int k = 0; k < 15; ++k) {
    for (int d = 0; d < 16; ++d) EXPECT_EQ(s.Std_Tone_Name[k][d].size(), 11u);
  }
  for (int d = 0; d < 16; ++d) {  // standard 15 stays empty
    EXPECT_EQ(s.Std_Tone_Name[15][d], "");
    EXPECT_EQ(s.Std_Cnt_L[15][d], 0);
  }
}

// The whole name must match in upper case; "ZVEI" does not find "ZVEI1", and a miss gives 255. The
// caller's string is trimmed as a side effect, which the third value of each case checks.
TEST(StdNames, IndexTrimsTheCallersTextAndMatchesExactly) {
  const std::tuple<const char*, int, const char*> cases[] = {
      {" ZVEI1 ", 3, "ZVEI1"}, {"zvei1", 255, "zvei1"},  {"", 255, ""},
      {"PDZVEI", 8, "PDZVEI"}, {"  MODAT", 14, "MODAT"}, {"ZVEI", 255, "ZVEI"},
  };
  for (const auto& [text, index, after] : cases) {
    std::string name = text;
    EXPECT_EQ(Std_Index(name), index) << text;
    EXPECT_EQ(name, after);
  }
  // Std_Name and Std_Index must be inverses for all fifteen standards, or a stored index would
  // show another name.
  for (int k = 0; k < 15; ++k) {
    std::string name = Std_Name(k);
    EXPECT_EQ(Std_Index(name), k);
  }
  EXPECT_EQ(Std_Name(14), "MODAT");
  // An index outside 0 to 14 gives an empty name, which Std_Index in turn answers with 255.
  EXPECT_EQ(Std_Name(15), "");
  EXPECT_EQ(Std_Name(-1), "");
}

}  // namespace
}  // namespace torven::five_tone
