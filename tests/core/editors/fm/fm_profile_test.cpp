// The FM window's exchange in virtual time against the simulated radio: the five read
// requests with the band block moved to 0x3F80, the seventeen write frames, progress and
// labels, and the decoded read.
#include <gtest/gtest.h>

#include "editors/fm/fm_form.h"
#include "editors/fm/fm_profile.h"
#include "frame_decoder.h"
#include "sim_engine_rig.h"

namespace torven::fm {
namespace {

using torven::test::SentFrame;

std::vector<uint16_t> addresses(const std::vector<SentFrame>& frames) {
  std::vector<uint16_t> out;
  for (const SentFrame& f : frames) out.push_back(f.address);
  return out;
}

class FmWindowExchange : public ::testing::Test {
 protected:
  FmWindowExchange() : rig(sim, profile()) {}
  LinkProfile profile() {
    LinkProfile p = make_fm_profile();
    p.decode = [this](ExchangeBase) { editor.Show_Read_Blocks(rig.engine.rx()); };
    return p;
  }
  torven::test::SimPlatform sim;
  FmForm editor{FormSink{}};
  torven::test::SimEngineRig rig;
};

TEST_F(FmWindowExchange, ReadRequestsFiveBlocksTheLastAtTheBandBlock) {
  ASSERT_TRUE(rig.engine.read_button());
  ASSERT_TRUE(rig.run_until_idle());
  const auto reads = torven::test::sent_of(sim.to_radio(), SentFrame::Kind::Read);
  EXPECT_EQ(addresses(reads), (std::vector<uint16_t>{0x3000, 0x3040, 0x3080, 0x30C0, 0x3F80}));
  // The last request shows 100, and the end of the read shows the bar at 100 again.
  EXPECT_EQ(rig.view.progress_values(), (std::vector<int>{0, 50, 66, 83, 100, 100}));
  EXPECT_EQ(rig.view.status, std::string(34, ' '));
  EXPECT_EQ(editor.rows[1], (FmRow{"87.50000", "EUROPA"}));
  EXPECT_EQ(editor.rows[4], (FmRow{"105.90000", "ROCK1"}));
  EXPECT_EQ(editor.band_box(BandBox::B_High), "174.00000");
}

TEST_F(FmWindowExchange, WriteSendsSeventeenLinesTheLastToTheBandBlock) {
  rig.state.Lang_Chn = -1;
  editor.load(rig.state);
  editor.band = {"400", "470", "136", "174"};
  const Lines lines = editor.encode_all();
  ASSERT_TRUE(rig.engine.write_button(lines));
  ASSERT_TRUE(rig.run_until_idle());
  const auto writes = torven::test::sent_of(sim.to_radio(), SentFrame::Kind::Write);
  ASSERT_EQ(writes.size(), 17u);
  for (std::size_t k = 0; k < writes.size(); ++k) {
    SCOPED_TRACE("line " + std::to_string(k));
    EXPECT_EQ(writes[k].address, k < 16 ? 0x3000 + 16 * k : 0x3F80);
    EXPECT_EQ(writes[k].data, lines[k]);
  }
  std::vector<int> bar{0};  // the start, then Int(k / 17 * 100) before line k
  for (int k = 1; k <= 16; ++k) bar.push_back(k * 100 / 17);
  std::vector<int> shown;
  for (const auto& e : rig.view.events) {
    using Kind = torven::test::RecordingView::Kind;
    if (e.kind == Kind::Progress || e.kind == Kind::ProgressValue) shown.push_back(e.value);
  }
  EXPECT_EQ(shown, bar);
  EXPECT_EQ(rig.view.progress, 94);
  const auto labels = rig.view.statuses();
  ASSERT_GE(labels.size(), 17u);
  EXPECT_EQ(labels[1], "正在写入  0  数据块");
  EXPECT_EQ(labels[16], "正在写入  15  数据块");
  EXPECT_EQ(labels.back(), "信令参数写入完毕 ！");
  EXPECT_EQ(sim.radio().image()[0x3F80], 4);
  EXPECT_EQ(sim.radio().image()[0x3100], RadioSim::sample_image()[0x3100]);  // never written
}

}  // namespace
}  // namespace torven::fm
