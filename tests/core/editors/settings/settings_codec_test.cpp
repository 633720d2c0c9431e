/*
 * Checks the layout that the settings exchange rests on: where each written line goes, which line
 * carries a given area offset, how a tone row becomes two bytes, and how received blocks turn into
 * stage rows. The address table and its inverse must agree, because the form encodes by offset
 * while the engine sends by line number.
 */
#include "editors/settings/settings_codec.h"

#include <gtest/gtest.h>

#include "editors/settings/settings_profile.h"
#include "editors/settings/settings_texts.h"
#include "shared/program_state.h"

namespace torven {

using namespace torven::settings;
namespace {

TEST(SettingsLayout, WriteLinesGoToTheirAddressesAndNeverToTheAlignmentBytes) {
  const uint16_t expected[kWriteLines] = {0x3E00, 0x3E10, 0x3E20, 0x3E30, 0x3E60, 0x3E60, 0x3E60,
                                          0x3E70, 0x3E80, 0x3F00, 0x3F10, 0x3F20, 0x3F30, 0x3ED0};
  const auto profile = make_settings_profile();
  for (int n = 0; n < kWriteLines; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(write_line_address(n), expected[n]);
    // The engine computes 0x3E00 + 16 n and passes it through the override.
    const auto computed = static_cast<uint16_t>(0x3E00 + 16 * n);
    EXPECT_EQ(profile.address_override(computed, Direction::Write), expected[n]);
    EXPECT_FALSE(expected[n] >= kAlignmentFirst && expected[n] <= kAlignmentLast);
    EXPECT_FALSE(expected[n] >= 0x3E90 && expected[n] <= 0x3ECF);
  }
  for (uint16_t a : {0x3E00, 0x3E40, 0x3E80, 0x3EC0, 0x3F00})
    EXPECT_EQ(profile.address_override(a, Direction::Read), a);  // reads are never remapped
}

TEST(SettingsLayout, EachAreaOffsetHasAtMostOneWriteLine) {
  for (int o = 0; o < kAreaSize; ++o) {
    SCOPED_TRACE(o);
    const int line = write_line_of(o);
    // Offsets 0..63, 96..143, 208..223 and the VFO records 256..319 are written.
    const bool written = o < 64 || (o >= 96 && o < 144) || (o >= 208 && o < 224) || o >= 256;
    EXPECT_EQ(line >= 0, written);
    if (line < 0) continue;
    EXPECT_NE(line, 4);  // lines 4 and 5 only clear line 6's address ahead of it
    EXPECT_NE(line, 5);
    EXPECT_EQ(write_line_address(line), kOptionAreaBase + o / 16 * 16);
  }
  EXPECT_EQ(write_line_of(kVfoOffset[0]), 9);
  EXPECT_EQ(write_line_of(kVfoOffset[1] + 31), 12);
  EXPECT_EQ(write_line_of(-1), -1);
  EXPECT_EQ(write_line_of(kAreaSize), -1);
}

TEST(SettingsLayout, ExchangeParameters) {
  const auto p = make_settings_profile();
  EXPECT_EQ(p.pace, Pace::Byte_Pace);
  EXPECT_EQ(p.retry_pause_ms, 5000);
  EXPECT_EQ(p.read_base, 0x3E);
  EXPECT_EQ(p.write_base, 0x3E);
  EXPECT_EQ(p.read_blocks(), 5);
  EXPECT_EQ(p.write_last(), 13);
  EXPECT_EQ(p.write_end, WriteEnd::LastIndex);
  EXPECT_EQ(p.texts.port_message, PortMessage::A);
  EXPECT_EQ(p.texts.read_done_order, Order::LabelThenBox);
  EXPECT_EQ(p.texts.write_done_order, Order::BoxThenLabel);
  EXPECT_EQ(p.texts.read_done_label.rus, std::string(34, ' '));
  EXPECT_EQ(p.texts.write_done_label.rus, std::string(37, ' '));
  // The first argument picks the language, 0 for Russian and -1 for Chinese; the second is the
  // block number shown.
  EXPECT_EQ(p.texts.read_progress.with(0, 3), std::string(8, ' ') + "3" + std::string(11, ' '));
  EXPECT_EQ(p.texts.write_progress.with(-1, 0), "正在写入  0  数据块");
  EXPECT_EQ(settings::texts::kFrameTexts.busy.text.rus, std::string(38, ' ') + ".");
}

TEST(SettingsLayout, TonePairsBothWays) {
  struct Case {
    uint8_t first, second;
    int row;
  };
  // Decoding: a nonzero first byte wins; (0, m) is row m + 50; past the list, the last row.
  const Case decode[] = {{0, 0, 0},   {12, 7, 12},   {0, 7, 57},    {255, 255, 255},
                         {51, 0, 51}, {0, 210, 260}, {0, 211, 260}, {0, 255, 260}};
  for (const auto& c : decode) {
    SCOPED_TRACE(testing::Message() << int(c.first) << "," << int(c.second));
    EXPECT_EQ(tone_row(c.first, c.second), c.row);
  }
  // Encoding has to choose a form that decodes to the same row: rows 1 to 50 leave the second byte
  // 0, and rows from 51 up need it nonzero.
  for (int row = 0; row <= 260; ++row) {
    const auto pair = tone_pair(row);
    EXPECT_EQ(tone_row(pair[0], pair[1]), row);
    EXPECT_TRUE(row == 0 || (row <= 50) == (pair[1] == 0));
  }
}

// Block b arrives in receive row b + 2, with its data behind five header bytes, and fills four
// stage rows. Byte 20 of block 1 holds 84 and must land in row 5, column 4, since 16 * 5 + 4 is
// 84.
TEST(SettingsLayout, ReadBlocksFillStageRowsInOrder) {
  RxTable rx{};
  for (int b = 0; b < 5; ++b)
    for (int i = 0; i < 64; ++i) rx[b + 2][5 + i] = static_cast<int16_t>((b * 64 + i) & 0xFF);
  rx[1][5] = 99;  // rows outside the read are never taken
  rx[7][5] = 99;
  const Stage s = stage_from_blocks(rx);
  for (int r = 0; r < kStageRows; ++r)
    for (int j = 0; j < 16; ++j) EXPECT_EQ(s[r][j], (16 * r + j) & 0xFF);
}

}  // namespace
}  // namespace torven
