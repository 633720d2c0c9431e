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

void SimPlatform::host_wrote(const std::shared_ptr<PortToken>& token,
                             std::span<const uint8_t> bytes) {
  FakeSerialPort* port = token->port;
  if (radio_port == 0 || port->com_port() != radio_port) return;  // no radio on this cable
  to_radio_.insert(to_radio_.end(), bytes.begin(), bytes.end());
  const int generation = port->opens();
  std::weak_ptr<PortToken> weak = token;
  for (uint8_t byte : bytes) {
    const int64_t arrival = std::max(clock_.now_us() * 1000, up_free_ns_) + kByteTimeNs;
    up_free_ns_ = arrival;
    clock_.at(to_us_ceil(arrival),
              [this, weak, generation, byte] { radio_takes(weak, generation, byte); });
  }
}

void SimPlatform::deliver_at(const std::weak_ptr<PortToken>& token, int generation,
                             int64_t arrival_ns, uint8_t byte) {
  ++bytes_from_radio_;
  clock_.at(to_us_ceil(arrival_ns), [token, generation, byte] {
    if (FakeSerialPort* port = live_port(token, generation)) {
      const uint8_t chunk[1] = {byte};
      port->deliver(chunk);
    }
  });
}

// A late reply leaves the radio when its time comes, into whatever opening of the port is
// there then (a retry's, say). It slips in between the bytes already on the line rather
// than holding back the replies the radio makes meanwhile.
void SimPlatform::send_late(const std::weak_ptr<PortToken>& token, std::vector<uint8_t> bytes,
                            int64_t leave_ns) {
  clock_.at(to_us_ceil(leave_ns), [this, token, bytes = std::move(bytes), leave_ns] {
    auto held = token.lock();
    if (!held || !held->port->is_open()) return;
    const int generation = held->port->opens();
    int64_t arrival = leave_ns;
    for (uint8_t out : bytes) deliver_at(token, generation, arrival += kByteTimeNs, out);
  });
}

void SimPlatform::radio_takes(const std::weak_ptr<PortToken>& token, int generation, uint8_t byte) {
  if (!live_port(token, generation)) return;
  const int64_t now_ns = clock_.now_us() * 1000;
  if (last_at_radio_ns_ >= 0 &&
      now_ns - last_at_radio_ns_ >= int64_t{RadioSim::kIdleResetMs} * 1'000'000)
    radio_.reset_frame();
  last_at_radio_ns_ = now_ns;
  ++bytes_to_radio_;

  const bool was_dead = radio_.disconnected();
  const uint8_t one[1] = {byte};
  const std::vector<uint8_t> reply = radio_.receive(one);
  if (radio_.reply_late_ms() > 0) {
    send_late(token, reply, now_ns + int64_t{radio_.reply_late_ms()} * 1'000'000);
  } else {
    for (uint8_t out : reply) {
      const int64_t arrival = std::max(now_ns, down_free_ns_) + kByteTimeNs;
      down_free_ns_ = arrival;
      deliver_at(token, generation, arrival, out);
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
