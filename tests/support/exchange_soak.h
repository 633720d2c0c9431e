// A soak of every editor's read and write against the simulated radio in virtual time,
// with a fault and the radio's peer speed drawn at random for each exchange, checking after
// each one what the radio holds and what the window received against what the exchange's
// plan said.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "link/link_profile.h"
#include "radio_sim.h"

namespace torven {
class LinkEngine;
struct ProgramState;
}  // namespace torven

namespace torven::test {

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
                     // reply time-out, else up to the end of the retry pause
  StaleAck,          // the first 1..4 attempts, write acks so late that they come after the
                     // retry pause, in a later attempt
  DuplicateAck,      // every attempt, each write ack again 0..400 ms after the first
};
inline constexpr std::size_t kSoakFaults = 13;
const char* soak_fault_name(SoakFault fault);

// The radio's peer speed, drawn for each exchange: paced at 9600 baud, instant, or paced
// with 1..900 ms before each answer.
enum class SoakSpeed { Paced, Instant, Latency };
inline constexpr std::size_t kSoakSpeeds = 3;
const char* soak_speed_name(SoakSpeed speed);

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
// What an editor's hooks may reach of the engine that runs it: its receive tables and the
// band the identification found. Set before any exchange starts.
struct SoakHost {
  LinkEngine* engine = nullptr;
  ProgramState* state = nullptr;
};
// Builds an editor on `host`.
using SoakEditorMaker = std::function<SoakEditor(const std::shared_ptr<SoakHost>& host)>;

// Every editor: settings, channels (8 channels), DTMF, two-tone, five-tone, FM, alignment.
std::vector<SoakEditorMaker> soak_editors();

// What a window staged for each frame of its writes, whether its lines are a snapshot
// taken at the click or staged one by one before each frame (encode_frame).
class StagedLines {
 public:
  // Makes `profile`'s frame hook record what it stages; before the engine is made.
  void record(LinkProfile& profile);
  // Forgets what the last write staged.
  void clear() { framed_->clear(); }
  // The line staged for `step` of the last attempt on `engine`.
  std::optional<Line> of(const LinkEngine& engine, const Step& step) const;
  // `before` with the lines staged for the first `steps` steps of `engine`'s plan written in
  // order at their addresses; nullopt when a step has none.
  std::optional<RadioSim::Image> written(const LinkEngine& engine, const RadioSim::Image& before,
                                         std::size_t steps) const;

 private:
  bool per_frame_ = false;
  std::shared_ptr<std::map<std::pair<int, int>, Line>> framed_ =
      std::make_shared<std::map<std::pair<int, int>, Line>>();
};

struct SoakCounts {
  std::string name;
  int exchanges = 0, reads = 0, writes = 0;
  int refused_writes = 0;  // the window had nothing to send: no exchange
  struct FaultTally {
    int injected = 0, completed = 0, given_up = 0, known_limits = 0, lines_missing = 0,
        mismatches = 0;
  };
  std::array<FaultTally, kSoakFaults> by_fault{};  // per SoakFault
  std::array<FaultTally, kSoakSpeeds> by_speed{};  // per SoakSpeed
  int completed = 0, given_up = 0, other_end = 0;
  int completed_reads = 0;
  // Completed exchanges the protocol cannot tell went wrong, each checked to be exactly
  // the known loss: junk before a read reply (the block shown begins with the junk, as no
  // header byte is tested); a write that took a 0x06 no frame of its attempt earned (a
  // stale ack after the retry pause, a duplicated ack: an ack names no frame), whose lines
  // must each be the radio's old one or a staged one.
  int known_limits = 0;
  // Of those writes, how many left the radio without one of the lines (holding its old
  // bytes).
  int lines_missing = 0;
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
