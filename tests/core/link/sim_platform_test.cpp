// The simulated platform's line model at each peer speed: 9600-baud byte times, queueing,
// answers at once or after a latency, bytes drained on a close and lost to a failure.
#include "sim_platform.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "shared/protocol_constants.h"

namespace torven::test {
namespace {

constexpr double kByteMs = 1.0416667;

struct Arrival {
  double ms;
  uint8_t byte;
};

class SimPlatformTest : public testing::Test {
 protected:
  // A port on the radio's cable that records what arrives and when.
  std::unique_ptr<SerialPort> open_port(int com = 3) {
    auto port = sim.make_port();
    EXPECT_TRUE(port->open(com));
    port->on_received = [this](std::span<const uint8_t> bytes) {
      for (uint8_t b : bytes) got.push_back({sim.clock().now_ms(), b});
    };
    port->on_error = [this] { ++errors; };
    return port;
  }
  void send_handshake(SerialPort& port) {
    // In two writes: the second half queues behind the first.
    port.write(std::span(Handshake_Frame).first(3));
    port.write(std::span(Handshake_Frame).subspan(3));
  }

  SimPlatform sim;
  std::vector<Arrival> got;
  int errors = 0;
};

TEST_F(SimPlatformTest, ReplyArrivesOneByteTimeApartAfterTheLastRequestByte) {
  auto port = open_port();
  send_handshake(*port);
  sim.clock().advance_ms(200);
  ASSERT_EQ(got.size(), 50u);
  const double last_request_byte = 8 * kByteMs;  // reached the radio
  EXPECT_NEAR(got.front().ms, last_request_byte + kByteMs, 0.002);
  EXPECT_NEAR(got.back().ms, last_request_byte + 50 * kByteMs, 0.002);
  for (std::size_t i = 1; i < got.size(); ++i)
    EXPECT_NEAR(got[i].ms - got[i - 1].ms, kByteMs, 0.002) << i;
  EXPECT_EQ(got.back().byte, 0x55);
  EXPECT_EQ(sim.bytes_to_radio(), 8);
  EXPECT_EQ(sim.bytes_from_radio(), 50);
}

TEST_F(SimPlatformTest, PortClosedMidReplyDropsTheRestEvenAfterReopening) {
  auto port = open_port();
  send_handshake(*port);
  sim.clock().advance_ms(30);
  port->close();
  const std::size_t before = got.size();
  EXPECT_GT(before, 10u);
  EXPECT_LT(before, 30u);
  EXPECT_TRUE(port->open(3));
  sim.clock().advance_ms(200);
  EXPECT_EQ(got.size(), before);
}

// Closing drains the port: a frame still on its way reaches the radio whole, however the
// port went (closed, or destroyed with its window). Only a cable that fails loses it.
TEST_F(SimPlatformTest, AFrameOnTheLineReachesTheRadioAfterTheCloseButNotAfterAFailure) {
  auto port = open_port();
  send_handshake(*port);
  sim.clock().advance_ms(4);
  port->close();
  sim.clock().advance_ms(200);
  EXPECT_EQ(sim.radio().handshakes(), 1);
  EXPECT_TRUE(got.empty());  // its answer finds the port closed

  port = open_port();
  send_handshake(*port);
  sim.clock().advance_ms(4);
  port.reset();
  sim.clock().advance_ms(200);
  EXPECT_EQ(sim.radio().handshakes(), 2);

  auto failing = sim.make_port();
  ASSERT_TRUE(failing->open(3));
  send_handshake(*failing);
  sim.clock().advance_ms(4);
  static_cast<FakeSerialPort&>(*failing).fail();
  sim.clock().advance_ms(200);
  EXPECT_EQ(sim.radio().handshakes(), 2);
}

// Instant: every answer arrives whole, the moment its request is complete.
TEST_F(SimPlatformTest, AnInstantRadioAnswersInOnePieceAtOnce) {
  sim.radio().speed = PeerSpeed::instant();
  auto port = open_port();
  std::vector<std::size_t> chunks;
  port->on_received = [&](std::span<const uint8_t> bytes) {
    chunks.push_back(bytes.size());
    for (uint8_t b : bytes) got.push_back({sim.clock().now_ms(), b});
  };
  send_handshake(*port);
  sim.clock().advance_ms(0);
  EXPECT_EQ(chunks, std::vector<std::size_t>{50});
  EXPECT_EQ(got.back().ms, 0);
  const uint8_t request[5] = {0x06, 0x53, 0x3E, 0x00, 0x40};
  port->write(request);
  sim.clock().advance_ms(0);
  EXPECT_EQ(chunks, (std::vector<std::size_t>{50, 69}));
}

// Latency: the answer waits, then crosses the line byte by byte.
TEST_F(SimPlatformTest, ALatencyDelaysEachAnswerOnAPacedLine) {
  sim.radio().speed = PeerSpeed::latency(300);
  auto port = open_port();
  send_handshake(*port);
  sim.clock().advance_ms(500);
  ASSERT_EQ(got.size(), 50u);
  EXPECT_NEAR(got.front().ms, 8 * kByteMs + 300 + kByteMs, 0.002);
  EXPECT_NEAR(got.back().ms, 8 * kByteMs + 300 + 50 * kByteMs, 0.002);
}

// A late or duplicated ack that reaches a later opening of the port, or a second ack of a
// frame, is counted as foreign; a late ack into its own opening is the frame's own.
TEST_F(SimPlatformTest, CountsAcksThatNoFrameOfTheirOpeningEarned) {
  const uint8_t frame[21] = {0x06, 0x58, 0x30, 0x00, 0x10};
  for (const auto& [fault, delay, reopen, foreign] :
       {std::tuple{RadioSim::Fault::LateAck, 500, false, 0},
        std::tuple{RadioSim::Fault::LateAck, 500, true, 1},
        std::tuple{RadioSim::Fault::DuplicateAck, 50, false, 1}}) {
    SCOPED_TRACE(testing::Message() << RadioSim::fault_name(fault) << " reopen " << reopen);
    SimPlatform s;
    s.radio().set_fault(fault, delay);
    auto port = s.make_port();
    ASSERT_TRUE(port->open(3));
    int acks = 0;
    port->on_received = [&](std::span<const uint8_t> bytes) {
      for (uint8_t b : bytes) acks += b == Ack_Byte ? 1 : 0;
    };
    port->write(Handshake_Frame);
    s.clock().advance_ms(200);
    acks = 0;  // the identification may hold a 6
    port->write(frame);
    s.clock().advance_ms(100);
    if (reopen) {
      port->close();
      ASSERT_TRUE(port->open(3));
    }
    s.clock().advance_ms(1000);
    EXPECT_EQ(s.foreign_deliveries(), foreign);
    EXPECT_EQ(acks, fault == RadioSim::Fault::DuplicateAck ? 2 : 1);
  }
}

TEST_F(SimPlatformTest, OnlyTheRadioPortReachesTheRadio) {
  auto other = open_port(1);
  send_handshake(*other);
  sim.clock().advance_ms(200);
  EXPECT_TRUE(got.empty());
  other->close();
  sim.radio_port = 0;
  auto port = open_port(3);
  send_handshake(*port);
  sim.clock().advance_ms(200);
  EXPECT_TRUE(got.empty());
}

TEST_F(SimPlatformTest, DisconnectFailsThePortAfterTheLastReplyByte) {
  sim.radio().set_fault(RadioSim::Fault::Disconnect, 1);
  auto port = open_port();
  send_handshake(*port);
  sim.clock().advance_ms(200);
  EXPECT_EQ(got.size(), 50u);
  EXPECT_EQ(errors, 1);
  EXPECT_FALSE(port->is_open());
}

TEST_F(SimPlatformTest, QuietLineAbandonsAPartialFrame) {
  auto port = open_port();
  send_handshake(*port);
  sim.clock().advance_ms(200);
  const uint8_t partial[6] = {0x06, 0x58, 0x00, 0x00, 0x10, 0x01};
  port->write(partial);
  sim.clock().advance_ms(RadioSim::kIdleResetMs + 10);
  got.clear();
  send_handshake(*port);
  sim.clock().advance_ms(200);
  EXPECT_EQ(got.size(), 50u);
}

TEST_F(SimPlatformTest, TimersRunOnTheVirtualClock) {
  auto timer = sim.make_timer();
  int ticks = 0;
  timer->on_timeout = [&] { ++ticks; };
  timer->start(10);
  sim.clock().advance_ms(35);
  EXPECT_EQ(ticks, 3);
}

}  // namespace
}  // namespace torven::test
