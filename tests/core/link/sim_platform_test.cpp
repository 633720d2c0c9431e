// The simulated platform's line model: 9600-baud byte times, queueing, dropped bytes.
#include "sim_platform.h"

#include <gtest/gtest.h>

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

TEST_F(SimPlatformTest, PortClosedBeforeTheFrameArrivedNeverReachesTheRadio) {
  auto port = open_port();
  send_handshake(*port);
  sim.clock().advance_ms(4);
  port.reset();  // destroyed with bytes on the line
  sim.clock().advance_ms(200);
  EXPECT_EQ(sim.radio().handshakes(), 0);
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
