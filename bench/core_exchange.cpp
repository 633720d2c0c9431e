// Virtual-time duration of whole exchanges of the link engine against the simulated
// radio at 9600 baud, beside their bound: the line time of every byte sent and received
// plus the sender delays the engine prescribes.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "editors/settings/settings_profile.h"
#include "link/main_profile.h"
#include "sim_engine_rig.h"

using namespace torven;
using namespace torven::test;

namespace {

// Runs a list of exchanges one after another, each on a fresh simulated platform, and prints the
// virtual time each took, its lower bound and their ratio. A case couples a profile factory, a
// start action and the traffic expected on the line; the bound comes from the traffic alone, so it
// must match what the profile makes the engine send. The traffic builders stack up: reads and
// writes both begin with the identification frames and add their own.
constexpr double kByteMs = SimPlatform::kByteTimeNs / 1e6;
constexpr double kFirstByteDelayMs = 15;
constexpr double kBytePaceMs = 10;

// What an exchange puts on the line, frame by frame, in the order sent.
struct Traffic {
  Pace pace;
  std::vector<int> frames;  // lengths of the frames the sender sends
  int direct_bytes = 0;     // acknowledgements sent outside the sender
  int received = 0;

  // For the 8-byte handshake, with a byte taking about 1.04 ms at 9600 baud, byte pace gives 15 +
  // 7 * 10 + 1.04 = 86.04 ms and frame pace gives 15 + 8.33 = 23.33 ms. Direct and received bytes
  // add line time only, with no delay before them.
  double bound_ms() const {
    double ms = (direct_bytes + received) * kByteMs;
    for (int len : frames) {
      // Under byte pace a byte's line time runs inside the 10 ms gap after it; only the
      // last byte's line time adds to the frame.
      ms += kFirstByteDelayMs +
            (pace == Pace::Byte_Pace ? (len - 1) * kBytePaceMs + kByteMs : len * kByteMs);
    }
    return ms;
  }
};

Traffic identify_traffic(Pace pace) {
  return {pace, {8}, 0, 50};
}

// Needs at least one block, since the 5-byte frame is the first block's request and the loop adds
// a 4-byte one for each further block. Five blocks give frames of 8, 5, 4, 4, 4 and 4 bytes, 5
// acknowledgements and 50 + 5 * 69 = 395 bytes received.
Traffic read_traffic(Pace pace, int blocks) {
  Traffic t = identify_traffic(pace);
  t.frames.push_back(5);
  for (int k = 1; k < blocks; ++k) t.frames.push_back(4);
  t.direct_bytes = blocks;
  t.received += 69 * blocks;
  return t;
}

// Each 21-byte line is answered by one byte, so 14 lines give 15 frames with the handshake and 50
// + 14 = 64 bytes received.
Traffic write_traffic(Pace pace, int lines) {
  Traffic t = identify_traffic(pace);
  for (int n = 0; n < lines; ++n) t.frames.push_back(21);
  t.received += lines;
  return t;
}

struct Case {
  std::string name;
  // A factory, so that the profile is built inside the run and its hook can signal that run's own
  // flag. A write ignores the callback and its end is seen from the engine going idle.
  std::function<LinkProfile(std::function<void()> done)> profile;
  std::function<void(LinkEngine&)> start;
  Traffic traffic;
};

void run(const Case& c) {
  SimPlatform sim;
  bool done = false;
  // The hook keeps a reference to the flag, which is declared before the rig and so outlives it.
  SimEngineRig rig(sim, c.profile([&done] { done = true; }));
  const double t0 = sim.clock().now_ms();
  c.start(rig.engine);
  // An exchange ends at its done callback or when the engine falls idle. Idleness counts only once
  // virtual time has moved past the start, or an engine not yet busy would end the wait at once.
  // The limit is ten virtual minutes.
  const bool finished = sim.clock().run_until(
      [&] { return done || (!rig.engine.busy() && sim.clock().now_ms() > t0); }, 600'000);
  const double took = sim.clock().now_ms() - t0;
  const double bound = c.traffic.bound_ms();
  // The radio is new for each case, so a clean exchange shows exactly one handshake; any other
  // count marks the time as not comparable with the bound.
  const int handshakes = sim.radio().handshakes();
  std::printf("%-34s %10.1f %10.1f %7.3f %s\n", c.name.c_str(), took, bound, took / bound,
              !finished         ? "(did not finish)"
              : handshakes != 1 ? "(retried)"
                                : "");
}

}  // namespace

int main() {
  std::vector<Case> cases;
  cases.push_back({"main identification (byte pace)",
                   [](std::function<void()> done) { return main_window_profile(done); },
                   [](LinkEngine& e) { e.Restart_Link(); }, identify_traffic(Pace::Byte_Pace)});
  for (int blocks : {5, 51}) {
    cases.push_back({"read " + std::to_string(blocks) + " blocks (frame pace)",
                     [blocks](std::function<void()> done) {
                       // The block count is captured by value because this lambda is called after
                       // the loop has ended. Replacing the decode hook makes the read end when its
                       // data is handed over.
                       LinkProfile p = frame_read_profile(0x00, blocks);
                       p.decode = [done](ExchangeBase) { done(); };
                       return p;
                     },
                     [](LinkEngine& e) { e.read_button(); },
                     read_traffic(Pace::Frame_Pace, blocks)});
  }
  cases.push_back({"write 14 lines (byte pace)",
                   [](std::function<void()>) { return byte_write_profile(0x3E, 13); },
                   [](LinkEngine& e) { e.write_button(test_lines(14)); },
                   write_traffic(Pace::Byte_Pace, 14)});
  cases.push_back({"write 64 lines (frame pace)",
                   [](std::function<void()>) { return frame_write_profile(0x29, 64); },
                   [](LinkEngine& e) { e.write_button(test_lines(64)); },
                   write_traffic(Pace::Frame_Pace, 64)});

  cases.push_back({"settings read (its own profile)",
                   [](std::function<void()> done) {
                     LinkProfile p = settings::make_settings_profile();
                     p.decode = [done](ExchangeBase) { done(); };
                     return p;
                   },
                   [](LinkEngine& e) { e.read_button(); }, read_traffic(Pace::Byte_Pace, 5)});
  cases.push_back({"settings write (its own profile)",
                   [](std::function<void()>) { return settings::make_settings_profile(); },
                   [](LinkEngine& e) { e.write_button(test_lines(14)); },
                   write_traffic(Pace::Byte_Pace, 14)});

  std::printf("exchange against the simulated radio at 9600 baud, virtual time\n");
  std::printf(
      "bound: 15 ms before each frame, then its bytes' line time (frame pace) or 10 ms\n"
      "per further byte plus the last byte's line time (byte pace); plus the line time\n"
      "of every byte received and of each acknowledgement sent alone\n");
  std::printf("%-34s %10s %10s %7s\n", "exchange", "took ms", "bound ms", "ratio");
  for (const Case& c : cases) run(c);
  return 0;
}
