/*
 * Runs the five-tone link profile against a simulated radio and checks how its lines are laid out
 * in receive rows and in the signalling file image. The exchange tests start a read or write, run
 * the engine until idle, then look at the frames sent, the radio's memory and the progress and
 * boxes of the view. The block and file tests call the converters directly on prepared arrays.
 * Line l sits at address 0x2000 + 16 x l; a write covers all 144 lines, a read only the last 80.
 */
#include "editors/five_tone/five_tone_area.h"

#include <gtest/gtest.h>

#include <vector>

#include "editors/signalling/signalling_profile.h"
#include "frame_decoder.h"
#include "sim_engine_rig.h"

namespace torven::five {
namespace {

// The link profile the five-tone window runs, on the simulated radio.
struct FiveToneLink {
  test::SimPlatform sim;
  // The rig is built from sim, so sim must stay declared above it: members are constructed in
  // declaration order and destroyed in reverse.
  test::SimEngineRig rig{sim, signalling_profile(kFiveToneSig)};
};

TEST(FiveToneExchange, ReadsLines64To143IntoRows2To21) {
  FiveToneLink x;
  ASSERT_TRUE(x.rig.engine.read_button());
  ASSERT_TRUE(x.rig.run_until_idle());
  const auto reads = test::sent_of(x.sim.to_radio(), test::SentFrame::Kind::Read);
  ASSERT_EQ(reads.size(), 20u);
  for (std::size_t k = 0; k < reads.size(); ++k) EXPECT_EQ(reads[k].address, 0x2400 + 64 * k);
  const ReadLines got = lines_from_blocks(x.rig.engine.rx());
  for (int l = 0; l < kReadLines; ++l)
    for (int b = 0; b < 16; ++b)
      ASSERT_EQ(got[l][b], x.sim.radio().image()[0x2400 + 16 * l + b]) << l << "," << b;
  // Int(n / 21 x 100) as block n goes out, from the second on.
  std::vector<int> progress{0};
  // The first step is 300 / 21 = 14. The last, n = 21, already gives 100, so the expected list
  // ends with 100 twice.
  for (int n = 3; n <= 21; ++n) progress.push_back(n * 100 / 21);
  progress.push_back(100);  // the bar shown full at the end
  EXPECT_EQ(x.rig.view.progress_values(), progress);
  EXPECT_EQ(progress[1], 14);
  EXPECT_EQ(progress.back(), 100);
}

TEST(FiveToneExchange, WritesAll144LinesFrom2000) {
  FiveToneLink x;
  // This has to be a copy taken before the write, since it is compared with the radio's memory
  // afterwards.
  const RadioSim::Image before = x.sim.radio().image();
  const Lines lines = test::test_lines(144);
  ASSERT_TRUE(x.rig.engine.write_button(lines));
  ASSERT_TRUE(x.rig.run_until_idle());
  const auto writes = test::sent_of(x.sim.to_radio(), test::SentFrame::Kind::Write);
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
  // The opening 0 is followed by n x 100 / 144 for n = 1 to 143, which starts 0, 1, 2, 2, 3 and
  // stops at 99.
  ASSERT_EQ(progress.size(), 144u);
  EXPECT_EQ(std::vector<int>(progress.begin(), progress.begin() + 6),
            (std::vector<int>{0, 0, 1, 2, 2, 3}));
  EXPECT_EQ(progress.back(), 99);
  EXPECT_EQ(x.rig.view.boxes().back().text, "Параметры сигнала успешно записаны в устройство");
}

// The error box comes once, after the last attempt: four rounds of 15 + 1000 + 3000 ms put it at
// 16060 ms.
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

// Values run from 0 to 79 x 3 + 15 = 252, so none wraps in a byte, and data shifted by one byte or
// one line no longer matches.
ReadLines numbered_lines() {
  ReadLines lines{};
  for (int l = 0; l < kReadLines; ++l)
    for (int b = 0; b < 16; ++b) lines[l][b] = static_cast<uint8_t>(l * 3 + b);
  return lines;
}

TEST(FiveToneBlocks, LinesAndBlocksBothWays) {
  RxTable rx{};
  // No byte value is negative, so -7 marks the cells that lay_out_blocks must not touch.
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

// Only the low eight bits of a received value are kept: 0x1FF and -1 both become 0xFF. The first
// and last data cells are used to cover both ends of the range.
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

  // 0xAB is 171, while the two checked corners held 0 and 158, so the replacement is visible at
  // both ends.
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

}  // namespace
}  // namespace torven::five
