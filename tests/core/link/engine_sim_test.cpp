// The link engine against the simulated radio in virtual time, healthy and with each fault,
// at more than one peer speed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame_decoder.h"
#include "link/main_profile.h"
#include "sim_engine_rig.h"

namespace torven {
void PrintTo(const PeerSpeed& speed, std::ostream* os) {
  *os << speed.name();
}
}  // namespace torven

namespace torven::test {
namespace {

using Fault = RadioSim::Fault;
using Kind = RecordingView::Kind;

const std::string kGiveUpBox = "Сбой связи с передатчиком";
const std::string kGiveUpPanel = "Связь потеряна";

// Rows 2.. of the receive table hold the blocks read from `base` (header aside).
void expect_blocks(const SimEngineRig& rig, unsigned base, int blocks) {
  const auto& image = rig.sim.radio().image();
  for (int k = 0; k < blocks; ++k) {
    const auto& row = rig.engine.rx()[static_cast<std::size_t>(k + 2)];
    for (std::size_t i = 0; i < 64; ++i)
      ASSERT_EQ(row[5 + i], image[base + 64 * static_cast<unsigned>(k) + i])
          << "block " << k << " byte " << i;
  }
}

void expect_lines(const SimPlatform& sim, unsigned base, const Lines& lines) {
  SimPlatform& s = const_cast<SimPlatform&>(sim);
  for (std::size_t n = 0; n < lines.size(); ++n)
    for (std::size_t i = 0; i < 16; ++i)
      ASSERT_EQ(s.radio().image()[base + 16 * n + i], lines[n][i]) << "line " << n;
}

class EngineSim : public testing::Test {
 protected:
  SimPlatform sim;
  int identified = 0;
  LinkProfile main_profile() {
    return main_window_profile([this] { ++identified; });
  }
};

// The peers every healthy exchange must meet: a 9600-baud line, a radio that answers within
// no time at all, and one that thinks 900 ms before each answer.
const PeerSpeed kSpeeds[] = {PeerSpeed::paced(), PeerSpeed::instant(), PeerSpeed::latency(900)};

class EngineSimAtSpeed : public testing::TestWithParam<PeerSpeed> {
 protected:
  EngineSimAtSpeed() { sim.radio().speed = GetParam(); }
  SimPlatform sim;
  int identified = 0;
  LinkProfile main_profile() {
    return main_window_profile([this] { ++identified; });
  }
};

TEST_P(EngineSimAtSpeed, HealthyExchangesOfEveryKindInOneAttemptEach) {
  {
    SimEngineRig rig(sim, main_profile());
    rig.engine.Restart_Link();
    ASSERT_TRUE(rig.sim.clock().run_until([&] { return identified > 0; }, 10'000));
    EXPECT_EQ(rig.view.panels[8], " 400-- 470 MГц");
    EXPECT_FALSE(rig.port->is_open());
  }
  {
    SimEngineRig rig(sim, frame_read_profile(0x00, 51));
    ASSERT_TRUE(rig.engine.read_button());
    ASSERT_TRUE(rig.run_until_idle());
    expect_blocks(rig, 0x0000, 51);
    EXPECT_EQ(rig.view.progress, 100);
  }
  const Lines bytewise = test_lines(14, 0x10);
  {
    SimEngineRig rig(sim, byte_write_profile(0x3E, 13));
    ASSERT_TRUE(rig.engine.write_button(bytewise));
    ASSERT_TRUE(rig.run_until_idle());
    EXPECT_TRUE(rig.view.boxes().empty() || rig.view.boxes().back().text != kGiveUpBox);
  }
  expect_lines(sim, 0x3E00, bytewise);
  const Lines framewise = test_lines(64, 0x80);
  {
    SimEngineRig rig(sim, frame_write_profile(0x29, 64));
    ASSERT_TRUE(rig.engine.write_button(framewise));
    ASSERT_TRUE(rig.run_until_idle());
  }
  expect_lines(sim, 0x2900, framewise);
  EXPECT_EQ(sim.radio().lines_written(), 14 + 64);
  EXPECT_EQ(sim.radio().handshakes(), 4);
}

// Under frame pace an early 0x06 comes after the whole frame was handed over, so it counts
// as the frame's ack: the write runs on ahead of the radio. The port drains before it
// closes, so the last frame still arrives, and the radio holds every line.
TEST_P(EngineSimAtSpeed, EarlyAcksUnderFramePaceStillLeaveEveryLineInTheRadio) {
  sim.radio().set_fault(Fault::EarlyAck);
  SimEngineRig rig(sim, frame_write_profile(0x29, 64));
  std::vector<ExchangeEnd> ends;
  rig.engine.on_finished = [&](ExchangeEnd end) { ends.push_back(end); };
  const Lines lines = test_lines(64);
  ASSERT_TRUE(rig.engine.write_button(lines));
  ASSERT_TRUE(rig.run_until_idle());
  EXPECT_EQ(ends, std::vector<ExchangeEnd>{ExchangeEnd::Completed});
  EXPECT_FALSE(rig.port->is_open());
  sim.clock().advance_ms(1000);
  EXPECT_EQ(sim.radio().handshakes(), 1);
  EXPECT_EQ(sim.radio().lines_written(), 64);
  expect_lines(sim, 0x2900, lines);
}

INSTANTIATE_TEST_SUITE_P(Peers, EngineSimAtSpeed, testing::ValuesIn(kSpeeds),
                         [](const testing::TestParamInfo<PeerSpeed>& info) {
                           std::string name = info.param.name();
                           name.erase(std::remove(name.begin(), name.end(), ':'), name.end());
                           return name;
                         });

// Faults that no attempt survives: four handshakes, then the give-up texts.
enum class Run { Identify, Read5, ByteWrite14, FrameWrite64 };
struct GiveUpCase {
  const char* name;
  Run run;
  Fault fault;
  int line;
  int lines_stored;  // by the radio over all four attempts
};

class EngineSimGivesUp : public EngineSim, public testing::WithParamInterface<GiveUpCase> {};

TEST_P(EngineSimGivesUp, AfterFourAttempts) {
  const GiveUpCase& c = GetParam();
  sim.radio().set_fault(c.fault, c.line);
  LinkProfile profile = c.run == Run::Identify      ? main_profile()
                        : c.run == Run::Read5       ? frame_read_profile(0x3E, 5)
                        : c.run == Run::ByteWrite14 ? byte_write_profile(0x3E, 13)
                                                    : frame_write_profile(0x29, 64);
  SimEngineRig rig(sim, std::move(profile));
  bool started = false;
  if (c.run == Run::Identify) {
    rig.engine.Restart_Link();
    started = true;
  } else if (c.run == Run::Read5) {
    started = rig.engine.read_button();
  } else {
    started = rig.engine.write_button(test_lines(c.run == Run::ByteWrite14 ? 14 : 64));
  }
  ASSERT_TRUE(started);
  ASSERT_TRUE(rig.run_until_idle());
  EXPECT_EQ(sim.radio().handshakes(), 4);
  EXPECT_EQ(sim.radio().lines_written(), c.lines_stored);
  EXPECT_EQ(identified, 0);
  if (c.run == Run::Identify) {
    EXPECT_EQ(rig.view.panels[4], kGiveUpPanel);
    EXPECT_TRUE(rig.view.boxes().empty());
  } else {
    ASSERT_EQ(rig.view.boxes().size(), 1u);
    EXPECT_EQ(rig.view.boxes()[0].text, kGiveUpBox);
    EXPECT_EQ(rig.view.status, kGiveUpPanel);
  }
  EXPECT_FALSE(rig.port->is_open());
  // Nothing more happens afterwards.
  const std::size_t events = rig.view.events.size();
  sim.clock().advance_ms(20'000);
  EXPECT_EQ(rig.view.events.size(), events);
  EXPECT_EQ(sim.radio().handshakes(), 4);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, EngineSimGivesUp,
    testing::Values(GiveUpCase{"Silence", Run::Identify, Fault::Silence, 0, 0},
                    GiveUpCase{"WrongMakerCode", Run::Identify, Fault::WrongMakerCode, 0, 0},
                    GiveUpCase{"WrongEndByte", Run::Identify, Fault::WrongEndByte, 0, 0},
                    GiveUpCase{"ShortId", Run::Identify, Fault::ShortReply, 0, 0},
                    GiveUpCase{"GarbageId", Run::Identify, Fault::GarbageReply, 0, 0},
                    GiveUpCase{"ShortBlock", Run::Read5, Fault::ShortReply, 0, 0},
                    // An ack before the frame was handed over whole is no ack of it.
                    GiveUpCase{"EarlyAckBytePace", Run::ByteWrite14, Fault::EarlyAck, 0, 4},
                    GiveUpCase{"NoAckAfterLine3", Run::FrameWrite64, Fault::NoAckAfterLine, 3, 12},
                    GiveUpCase{"DisconnectMidRead", Run::Read5, Fault::Disconnect, 3, 0},
                    GiveUpCase{"DisconnectMidWrite", Run::ByteWrite14, Fault::Disconnect, 5, 4}),
    [](const testing::TestParamInfo<GiveUpCase>& info) { return std::string(info.param.name); });

// Late acks, within the reply time-out: every line is taken on its own ack, in one attempt.
TEST_F(EngineSim, LateAcksWithinTheTimeoutCompleteTheWriteExactly) {
  for (const bool bytewise : {true, false}) {
    SCOPED_TRACE(bytewise ? "byte pace" : "frame pace");
    SimPlatform s;
    s.radio().set_fault(Fault::LateAck, 950);
    SimEngineRig rig(s, bytewise ? byte_write_profile(0x3E, 13) : frame_write_profile(0x29, 16));
    const Lines lines = test_lines(bytewise ? 14 : 16);
    ASSERT_TRUE(rig.engine.write_button(lines));
    ASSERT_TRUE(rig.run_until_idle(600'000));
    EXPECT_EQ(s.radio().handshakes(), 1);
    EXPECT_EQ(s.radio().lines_written(), static_cast<int>(lines.size()));
    expect_lines(s, bytewise ? 0x3E00 : 0x2900, lines);
  }
}

// An ack later than the time-out and the retry pause: the stale 0x06 comes in the middle of
// the retry, at every moment of its frames for one delay or another. An ack names no frame,
// so one that comes after a frame was handed over counts for it and the write may run a
// frame ahead of the radio from there: a known limit. Yet the retry sends each line once,
// in order, and the port drains before it closes, so the radio ends with exactly the lines.
TEST_P(EngineSimAtSpeed, AStaleAckInTheRetryMayCountForAnotherFrameButNoLineIsLost) {
  const int pause = frame_write_profile(0x29, 8).retry_pause_ms;
  int among_frames = 0;
  for (int delay = 1000 + pause; delay < 1000 + pause + 400; delay += 3) {
    SCOPED_TRACE(delay);
    SimPlatform s;
    s.radio().speed = GetParam();
    s.radio().set_fault(Fault::LateAck, delay, 1);
    SimEngineRig rig(s, frame_write_profile(0x29, 8));
    const Lines lines = test_lines(8);
    ASSERT_TRUE(rig.engine.write_button(lines));
    ASSERT_TRUE(rig.run_until_idle(60'000));
    s.clock().advance_ms(delay + 1000);
    if (s.foreign_deliveries() > 0 && s.radio().handshakes() == 2) ++among_frames;
    // Two attempts, or three when the stale 0x06 spoilt the retry's identification.
    EXPECT_GE(s.radio().handshakes(), 2);
    EXPECT_TRUE(rig.view.boxes().empty() || rig.view.boxes().back().text != kGiveUpBox);
    // The attempts before the last sent line 0 and waited; the last sent lines 0..7, each once.
    const std::vector<SentFrame> writes = sent_of(s.to_radio(), SentFrame::Kind::Write);
    ASSERT_GE(writes.size(), 9u);
    const std::size_t last = writes.size() - 8;
    for (std::size_t n = 0; n < writes.size(); ++n) {
      const std::size_t line = n < last ? 0 : n - last;
      EXPECT_EQ(writes[n].address, 0x2900 + 16 * line) << n;
      EXPECT_EQ(writes[n].data, lines[line]) << n;
    }
    EXPECT_EQ(s.radio().lines_written(), static_cast<int>(writes.size()));
    ASSERT_NO_FATAL_FAILURE(expect_lines(s, 0x2900, lines));
  }
  // For some delays the stale 0x06 came among the retry's frames, not its identification.
  EXPECT_GT(among_frames, 0);
}

TEST_F(EngineSim, SurplusBytesAreDropped) {
  sim.radio().set_fault(Fault::SurplusBytes);
  {
    SimEngineRig rig(sim, main_profile());
    rig.engine.Restart_Link();
    ASSERT_TRUE(rig.sim.clock().run_until([&] { return identified > 0; }, 10'000));
    EXPECT_EQ(sim.radio().handshakes(), 1);
  }
  {
    SimEngineRig rig(sim, frame_read_profile(0x3E, 5));
    ASSERT_TRUE(rig.engine.read_button());
    ASSERT_TRUE(rig.run_until_idle());
    EXPECT_EQ(sim.radio().handshakes(), 2);
    expect_blocks(rig, 0x3E00, 5);
  }
  const Lines lines = test_lines(14);
  {
    SimEngineRig rig(sim, byte_write_profile(0x3E, 13));
    ASSERT_TRUE(rig.engine.write_button(lines));
    ASSERT_TRUE(rig.run_until_idle());
    EXPECT_EQ(sim.radio().handshakes(), 3);
  }
  expect_lines(sim, 0x3E00, lines);
}

TEST_F(EngineSim, WrongEchoAddressIsStoredAsReceived) {
  sim.radio().set_fault(Fault::WrongEchoAddress);
  SimEngineRig rig(sim, frame_read_profile(0x3E, 5));
  ASSERT_TRUE(rig.engine.read_button());
  ASSERT_TRUE(rig.run_until_idle());
  expect_blocks(rig, 0x3E00, 5);
  EXPECT_EQ(rig.engine.rx()[2][3], 0x40);  // the header says block 1; not tested
}

// Junk before an ack, 0x06 or not, arrives after the whole frame: taken as that frame's ack
// or ignored, the write goes on in the same attempt and the radio holds every line.
TEST_F(EngineSim, JunkBeforeAnAckIsStood) {
  const Lines lines = test_lines(14);
  for (const std::vector<uint8_t>& junk :
       {std::vector<uint8_t>{0x06}, {0x06, 0x06, 0x06}, {0x15, 0xFF}, {0x00, 0x06}}) {
    for (const Pace pace : {Pace::Byte_Pace, Pace::Frame_Pace}) {
      SCOPED_TRACE(testing::Message() << junk.size() << " junk bytes, pace "
                                      << static_cast<int>(pace) << ", first " << int{junk[0]});
      SimPlatform s;
      s.radio().junk = junk;
      s.radio().set_fault(Fault::NoiseBeforeReply, 5);  // before line 4's ack
      LinkProfile profile = byte_write_profile(0x3E, 13);
      profile.pace = pace;
      SimEngineRig rig(s, profile);
      std::vector<ExchangeEnd> ends;
      rig.engine.on_finished = [&](ExchangeEnd end) { ends.push_back(end); };
      ASSERT_TRUE(rig.engine.write_button(lines));
      ASSERT_TRUE(rig.run_until_idle());
      EXPECT_EQ(ends, std::vector<ExchangeEnd>{ExchangeEnd::Completed});
      EXPECT_EQ(s.radio().handshakes(), 1);
      EXPECT_EQ(s.radio().lines_written(), 14);
      expect_lines(s, 0x3E00, lines);
    }
  }
}

// Junk before a block: no header byte is tested, so the first 69 bytes on the line are the
// block, junk first; the protocol cannot tell. Its tail is dropped and never joins the
// next block.
TEST_F(EngineSim, JunkBeforeABlockIsTakenAsItsFirstBytes) {
  for (const Pace pace : {Pace::Byte_Pace, Pace::Frame_Pace}) {
    SCOPED_TRACE(static_cast<int>(pace));
    SimPlatform s;
    s.radio().junk = {0xAA, 0x06, 0xBB};
    s.radio().set_fault(Fault::NoiseBeforeReply, 2);  // before block 1
    LinkProfile profile = frame_read_profile(0x3E, 5);
    profile.pace = pace;
    SimEngineRig rig(s, profile);
    ASSERT_TRUE(rig.engine.read_button());
    ASSERT_TRUE(rig.run_until_idle());
    EXPECT_EQ(s.radio().handshakes(), 1);
    const auto& shifted = rig.engine.rx()[3];
    const std::vector<int> head{0xAA, 0x06, 0xBB, 0x57, 0x00, 0x3E, 0x40, 0x40};
    EXPECT_EQ(std::vector<int>(shifted.begin(), shifted.begin() + 8), head);
    for (std::size_t i = 8; i < 69; ++i)
      ASSERT_EQ(shifted[i], s.radio().image()[0x3E40 + i - 8]) << i;
    for (int row : {2, 4, 5, 6}) {
      const auto& block = rig.engine.rx()[static_cast<std::size_t>(row)];
      for (std::size_t i = 0; i < 64; ++i)
        ASSERT_EQ(block[5 + i], s.radio().image()[0x3E00 + 64 * (row - 2) + i]) << row;
    }
  }
}

// A fault limited to the first attempts: the retry succeeds.
struct RetryCase {
  const char* name;
  Run run;
  Fault fault;
  int line;
  int attempts;
};

class EngineSimRetries : public EngineSim, public testing::WithParamInterface<RetryCase> {};

TEST_P(EngineSimRetries, AndSucceeds) {
  const RetryCase& c = GetParam();
  sim.radio().set_fault(c.fault, c.line, c.attempts);
  if (c.run == Run::Identify) {
    SimEngineRig rig(sim, main_profile());
    rig.engine.Restart_Link();
    ASSERT_TRUE(sim.clock().run_until([&] { return identified > 0; }, 60'000));
    EXPECT_TRUE(rig.view.panels.count(3) == 0 || rig.view.panels[3].empty());
  } else if (c.run == Run::Read5) {
    SimEngineRig rig(sim, frame_read_profile(0x3E, 5));
    ASSERT_TRUE(rig.engine.read_button());
    ASSERT_TRUE(rig.run_until_idle());
    expect_blocks(rig, 0x3E00, 5);
    EXPECT_EQ(rig.view.progress, 100);
  } else {
    const bool bytewise = c.run == Run::ByteWrite14;
    SimEngineRig rig(sim, bytewise ? byte_write_profile(0x3E, 13) : frame_write_profile(0x29, 64));
    const Lines lines = test_lines(bytewise ? 14 : 64);
    ASSERT_TRUE(rig.engine.write_button(lines));
    ASSERT_TRUE(rig.run_until_idle());
    expect_lines(sim, bytewise ? 0x3E00 : 0x2900, lines);
  }
  EXPECT_EQ(sim.radio().handshakes(), c.attempts + 1);
}

INSTANTIATE_TEST_SUITE_P(
    LimitedFaults, EngineSimRetries,
    testing::Values(
        RetryCase{"SilenceTwice", Run::Identify, Fault::Silence, 0, 2},
        RetryCase{"WrongMakerCodeThrice", Run::Identify, Fault::WrongMakerCode, 0, 3},
        RetryCase{"ShortBlockOnce", Run::Read5, Fault::ShortReply, 0, 1},
        RetryCase{"DisconnectMidReadOnce", Run::Read5, Fault::Disconnect, 3, 1},
        RetryCase{"EarlyAckOnce", Run::ByteWrite14, Fault::EarlyAck, 0, 1},
        RetryCase{"NoAckAfterLine10Twice", Run::FrameWrite64, Fault::NoAckAfterLine, 10, 2},
        // A byte lost on the line: of the identification, block 3, line 5's ack.
        RetryCase{"DroppedIdByteOnce", Run::Identify, Fault::DroppedByte, 20, 1},
        RetryCase{"DroppedBlockByteTwice", Run::Read5, Fault::DroppedByte, 50 + 3 * 69 + 30, 2},
        RetryCase{"DroppedAckOnce", Run::ByteWrite14, Fault::DroppedByte, 50 + 5, 1},
        RetryCase{"JunkBeforeIdTwice", Run::Identify, Fault::NoiseBeforeReply, 0, 2}),
    [](const testing::TestParamInfo<RetryCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace torven::test
