// The alignment profile on the link engine against the simulated radio, in virtual time.
#include <gtest/gtest.h>

#include <memory>

#include "editors/alignment/alignment_form.h"
#include "editors/alignment/alignment_profile.h"
#include "frame_decoder.h"
#include "sim_engine_rig.h"

namespace torven {

using namespace torven::alignment;
namespace {

using test::SentFrame;

// The form sees the band the engine's identification found.
struct AdjExchange {
  // The lambdas capture this and read rig only when called, since rig is still null while the
  // profile is being built. They also tie the object to its address: moving an AdjExchange would
  // leave them pointing at the old one.
  AdjExchange() {
    LinkProfile p =
        make_alignment_profile(form, [this]() -> const RxTable& { return rig->engine.rx(); });
    // The engine works on rig->state and the form on its own state, so the band A limits are
    // copied across before the wrapped decode runs. The init-capture keeps the former decode,
    // which this assignment replaces.
    p.decode = [this, decode = p.decode](ExchangeBase base) {
      state.BandA_Low = rig->state.BandA_Low;
      state.BandA_High = rig->state.BandA_High;
      decode(base);
    };
    rig = std::make_unique<test::SimEngineRig>(sim, std::move(p));
    form.Load_Defaults();
  }
  // A failed ASSERT leaves only this method, and the test that called it goes on.
  void read() {
    ASSERT_TRUE(rig->engine.read_button());
    ASSERT_TRUE(rig->run_until_idle());
  }
  // Declaration order matters: form refers to state and rig to sim, so each is built after, and
  // destroyed before, what it uses.
  ProgramState state;
  AlignmentForm form{state, {}};
  test::SimPlatform sim;
  std::unique_ptr<test::SimEngineRig> rig;
};

TEST(AdjProfile, ReadsTwelveBlocksAndWritesLine32To3E40) {
  AdjExchange x;
  x.read();
  const auto reads = test::sent_of(x.sim.to_radio(), SentFrame::Kind::Read);
  ASSERT_EQ(reads.size(), 12u);
  for (std::size_t k = 0; k < reads.size(); ++k) EXPECT_EQ(reads[k].address, 0x3C00 + 0x40 * k);
  ASSERT_EQ(x.form.points().count(), 15);  // the radio's 400-470 MHz

  const std::size_t before = x.sim.to_radio().size();
  const AdjWrite w = x.form.Write_Lines();
  ASSERT_FALSE(w.refusal);
  ASSERT_TRUE(x.rig->engine.write_button(w.lines));
  ASSERT_TRUE(x.rig->run_until_idle());
  const auto writes =
      test::sent_of(std::span(x.sim.to_radio()).subspan(before), SentFrame::Kind::Write);
  ASSERT_EQ(writes.size(), 33u);
  for (std::size_t n = 0; n < 33; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(writes[n].address, n < 32 ? 0x3C00 + 16 * n : 0x3E40);
    EXPECT_EQ(writes[n].data, w.lines[n]);
  }
}

TEST(AdjProfile, ASilentRadioGetsFourAttemptsThreeSecondsApart) {
  AdjExchange x;
  x.sim.radio().set_fault(RadioSim::Fault::Silence);
  ASSERT_TRUE(x.rig->engine.read_button());
  ASSERT_TRUE(x.rig->run_until_idle());
  // Each attempt: its frame 15 ms after the start, a second for the reply, a 3 s pause.
  EXPECT_EQ(x.sim.radio().handshakes(), 4);
  const auto boxes = x.rig->view.boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Сбой связи с передатчиком");
  // The box comes only after the fourth pause: 4 * 4015 = 16060 ms.
  EXPECT_NEAR(boxes[0].at_ms, 4 * (15 + 1000 + 3000), 1.0);
}

TEST(AdjProfile, AnEditDuringTheRetryPauseGoesOutWithTheNextAttempt) {
  AdjExchange x;
  x.read();
  // The first attempt stops after line 3; the second finds a healthy radio.
  x.sim.radio().set_fault(RadioSim::Fault::NoAckAfterLine, 3, 1);
  const std::size_t before = x.sim.to_radio().size();
  const AdjWrite w = x.form.Write_Lines();
  ASSERT_FALSE(w.refusal);
  ASSERT_TRUE(x.rig->engine.write_button(w.lines));
  ASSERT_TRUE(x.sim.clock().run_until([&] { return x.sim.radio().handshakes() == 2; }, 60000));
  x.form.set_current(5, 2);
  ASSERT_TRUE(x.form.MSF_Chann_Click());
  x.form.Combo_edit.box.select(9);
  x.form.set_current(6, 2);
  ASSERT_TRUE(x.rig->run_until_idle());
  const auto writes =
      test::sent_of(std::span(x.sim.to_radio()).subspan(before), SentFrame::Kind::Write);
  ASSERT_GE(writes.size(), 33u);
  // Counted from the end, because the frames of the broken first attempt come before the 33 of the
  // second.
  const SentFrame& last_line4 = writes[writes.size() - 33 + 4];
  EXPECT_EQ(last_line4.address, 0x3C40);
  EXPECT_EQ(last_line4.data[1], 9);
  EXPECT_EQ(x.sim.radio().image()[0x3C41], 9);
}

}  // namespace
}  // namespace torven
