#include "sim_platform.h"

#include <algorithm>

namespace torven::test {

// The port's on_written handler holds the only strong reference, so the token dies with
// the port and line events scheduled for a destroyed port find nothing to deliver to.
struct SimPlatform::PortToken {
  FakeSerialPort* port;
};

namespace {
int64_t to_us_ceil(int64_t ns) {
  return (ns + 999) / 1000;
}
}  // namespace

SimPlatform::SimPlatform() = default;
SimPlatform::~SimPlatform() = default;

std::unique_ptr<SerialPort> SimPlatform::make_port() {
  auto port = std::make_unique<FakeSerialPort>(ports_);
  auto token = std::make_shared<PortToken>(PortToken{port.get()});
  port->on_written = [this, token](std::span<const uint8_t> bytes) { host_wrote(token, bytes); };
  return port;
}

FakeSerialPort* SimPlatform::live_port(const std::weak_ptr<PortToken>& token, int generation) {
  auto held = token.lock();
  if (!held) return nullptr;
  FakeSerialPort* port = held->port;
  // A port closed (or closed and reopened) since the bytes left drops them.
  if (!port->is_open() || port->opens() != generation) return nullptr;
  return port;
}

// Bytes the host handed over still reach the radio after the port closed: closing drains
// the port first (a port destroyed was closed so). Only a port that failed under them (the
// cable went) loses them.
bool SimPlatform::cut_off(const std::weak_ptr<PortToken>& token, int generation) {
  auto held = token.lock();
  return held && held->port->failed_opening() >= generation;
}

void SimPlatform::host_wrote(const std::shared_ptr<PortToken>& token,
                             std::span<const uint8_t> bytes) {
  FakeSerialPort* port = token->port;
  if (radio_port == 0 || port->com_port() != radio_port) return;  // no radio on this cable
  to_radio_.insert(to_radio_.end(), bytes.begin(), bytes.end());
  const int generation = port->opens();
  std::weak_ptr<PortToken> weak = token;
  for (uint8_t byte : bytes) {
    const int64_t arrival = std::max(clock_.now_us() * 1000, up_free_ns_) + radio_.speed.byte_ns();
    up_free_ns_ = arrival;
    clock_.at(to_us_ceil(arrival),
              [this, weak, generation, byte] { radio_takes(weak, generation, byte); });
  }
}

// `bytes` reach the host together at `arrival_ns` (a paced line calls this per byte).
void SimPlatform::deliver_at(const std::weak_ptr<PortToken>& token, int generation,
                             int64_t arrival_ns, std::vector<uint8_t> bytes) {
  bytes_from_radio_ += static_cast<int64_t>(bytes.size());
  clock_.at(to_us_ceil(arrival_ns), [token, generation, bytes = std::move(bytes)] {
    if (FakeSerialPort* port = live_port(token, generation)) port->deliver(bytes);
  });
}

// A late answer leaves the radio when its time comes, into whatever opening of the port is
// there then (a retry's, say). It slips in between the bytes already on the line rather
// than holding back the replies the radio makes meanwhile.
void SimPlatform::send_late(const std::weak_ptr<PortToken>& token, int generation,
                            RadioSim::Late late, int64_t leave_ns) {
  clock_.at(to_us_ceil(leave_ns), [this, token, generation, late = std::move(late), leave_ns] {
    auto held = token.lock();
    if (!held || !held->port->is_open()) return;
    const int now_open = held->port->opens();
    if (late.again || now_open != generation) ++foreign_deliveries_;
    const int64_t byte_ns = radio_.speed.byte_ns();
    if (byte_ns == 0) {
      deliver_at(token, now_open, leave_ns, late.bytes);
      return;
    }
    int64_t arrival = leave_ns;
    for (uint8_t out : late.bytes) deliver_at(token, now_open, arrival += byte_ns, {out});
  });
}

void SimPlatform::radio_takes(const std::weak_ptr<PortToken>& token, int generation, uint8_t byte) {
  if (cut_off(token, generation)) return;
  const int64_t now_ns = clock_.now_us() * 1000;
  if (last_at_radio_ns_ >= 0 &&
      now_ns - last_at_radio_ns_ >= int64_t{RadioSim::kIdleResetMs} * 1'000'000)
    radio_.reset_frame();
  last_at_radio_ns_ = now_ns;
  ++bytes_to_radio_;

  const bool was_dead = radio_.disconnected();
  const uint8_t one[1] = {byte};
  std::vector<uint8_t> reply = radio_.receive(one);
  const int64_t leave_ns = now_ns + radio_.speed.answer_delay_ns();
  const int64_t byte_ns = radio_.speed.byte_ns();
  if (!radio_.late().bytes.empty()) {
    send_late(token, generation, radio_.late(), leave_ns + int64_t{radio_.late().ms} * 1'000'000);
  }
  if (!reply.empty() && byte_ns == 0) {
    // No line time: the whole answer comes in one piece, as a USB packet would.
    down_free_ns_ = std::max(leave_ns, down_free_ns_);
    deliver_at(token, generation, down_free_ns_, std::move(reply));
  } else {
    for (uint8_t out : reply) {
      const int64_t arrival = std::max(leave_ns, down_free_ns_) + byte_ns;
      down_free_ns_ = arrival;
      deliver_at(token, generation, arrival, {out});
    }
  }
  if (!was_dead && radio_.disconnected()) {
    // The cable goes once the radio's last reply byte is through.
    clock_.at(to_us_ceil(std::max(now_ns, down_free_ns_)), [token, generation] {
      if (FakeSerialPort* port = live_port(token, generation)) port->fail();
    });
  }
}

}  // namespace torven::test
