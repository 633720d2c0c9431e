// A soak of every editor's read and write against the simulated radio in virtual time,
// with a fault drawn at random for each exchange, checking after each one what the radio
// holds and what the window received against what the exchange's plan said.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "link/link_profile.h"
#include "radio_sim.h"

namespace torven::test {

struct SimEngineRig;

// The faults the soak draws from, each equally likely.
enum class SoakFault {
  None,
  Silence,           // the first 1..4 attempts
  EarlyAck,          // every attempt
  NoAckAfterLine,    // every attempt, from a random line on
  WrongMakerCode,    // the first 1..4 attempts
  SurplusBytes,      // every attempt
  ShortReply,        // the first 1..4 attempts
  Disconnect,        // the first 1..4 attempts, after a random number of frames
  DroppedByte,       // the first 1..4 attempts, a random byte of what the radio sends
  NoiseBeforeReply,  // the first 1..4 attempts, 1..3 junk bytes before a random reply
  LateAck,           // the first 1..4 attempts, write acks late: half the time within the
                     // reply time-out, else up to past the retry pause into the next attempt
};
inline constexpr std::size_t kSoakFaults = 11;
const char* soak_fault_name(SoakFault fault);

// One editor window as the soak drives it. Its hooks may reach the rig once it is built.
struct SoakEditor {
  std::string name;
  LinkProfile profile;
  // Before each button (a count captured at the click, say).
  std::function<void()> before_button;
  // What the write button sends; nullopt: the window refuses to write now.
  std::function<std::optional<Lines>()> write_lines;
  std::shared_ptr<void> owner;  // the window's objects the hooks use
};
// Builds an editor; `rig` is set before any exchange starts.
using SoakEditorMaker = std::function<SoakEditor(const std::shared_ptr<SimEngineRig*>& rig)>;

// Every editor: settings, channels (8 channels), DTMF, two-tone, five-tone, FM, alignment.
std::vector<SoakEditorMaker> soak_editors();

struct SoakCounts {
  std::string name;
  int exchanges = 0, reads = 0, writes = 0;
  int refused_writes = 0;  // the window had nothing to send: no exchange
  struct FaultTally {
    int injected = 0, completed = 0, given_up = 0, known_limits = 0, mismatches = 0;
  };
  std::array<FaultTally, kSoakFaults> by_fault{};  // per SoakFault
  int completed = 0, given_up = 0, other_end = 0;
  int completed_reads = 0;
  // Completed exchanges the protocol cannot tell went wrong, each checked to be exactly
  // the known loss: junk before a read reply (the block shown begins with the junk, as no
  // header byte is tested).
  int known_limits = 0;
  int mismatches = 0;
  double virtual_ms = 0;           // the soak's virtual time
  std::vector<std::string> notes;  // the first mismatches, described

  SoakCounts& operator+=(const SoakCounts& other);
};

// Runs `exchanges` exchanges (read first, then alternately) of one editor on a fresh
// simulated radio, faults drawn from `seed`.
SoakCounts run_exchange_soak(const SoakEditorMaker& make, int exchanges, uint32_t seed);

// The counts as a table, one line per editor and the total.
std::string format_soak_counts(const std::vector<SoakCounts>& counts);

}  // namespace torven::test
