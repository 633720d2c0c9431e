/*
 * Runs long series of random reads and writes between the link engine and the simulated radio, in
 * virtual time, and checks each result against the radio's memory. An editor maker supplies a
 * profile and lines to write; Soak wraps that profile to record what is staged and decoded. For
 * each exchange it then draws a fault and a speed, presses the button, waits for the end and
 * compares. Checks depend on state reset before each button press, so exchanges run strictly one
 * after another. The outcomes are tallied per fault and per speed, then summed and printed as a
 * table.
 */
#include "exchange_soak.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <map>
#include <random>
#include <utility>

#include "editors/alignment/alignment_form.h"
#include "editors/alignment/alignment_profile.h"
#include "editors/channels/channel_profile.h"
#include "editors/fm/fm_profile.h"
#include "editors/settings/settings_codec.h"
#include "editors/settings/settings_profile.h"
#include "editors/signalling/signalling_profile.h"
#include "link/link_engine.h"
#include "link/link_texts.h"
#include "shared/protocol_constants.h"
#include "shared/tables.h"
#include "sim_engine_rig.h"

namespace torven::test {

using namespace channels;

// Without a default label a compiler can warn about an enumerator that has no name yet. A value
// outside the enumeration gives "?".
const char* soak_fault_name(SoakFault fault) {
  switch (fault) {
    case SoakFault::None:
      return "none";
    case SoakFault::Silence:
      return "Silence";
    case SoakFault::EarlyAck:
      return "EarlyAck";
    case SoakFault::NoAckAfterLine:
      return "NoAckAfterLine";
    case SoakFault::WrongMakerCode:
      return "WrongMakerCode";
    case SoakFault::SurplusBytes:
      return "SurplusBytes";
    case SoakFault::ShortReply:
      return "ShortReply";
    case SoakFault::Disconnect:
      return "Disconnect";
    case SoakFault::DroppedByte:
      return "DroppedByte";
    case SoakFault::NoiseBeforeReply:
      return "NoiseBeforeReply";
    case SoakFault::LateAck:
      return "LateAck";
    case SoakFault::StaleAck:
      return "StaleAck";
    case SoakFault::DuplicateAck:
      return "DuplicateAck";
  }
  return "?";
}

const char* soak_speed_name(SoakSpeed speed) {
  switch (speed) {
    case SoakSpeed::Paced:
      return "paced";
    case SoakSpeed::Instant:
      return "instant";
    case SoakSpeed::Latency:
      return "latency";
  }
  return "?";
}

namespace {
// A new tally field must be added here too, or it will be lost from the totals.
void add(SoakCounts::FaultTally& t, const SoakCounts::FaultTally& o) {
  t.injected += o.injected;
  t.completed += o.completed;
  t.given_up += o.given_up;
  t.known_limits += o.known_limits;
  t.lines_missing += o.lines_missing;
  t.mismatches += o.mismatches;
}
}  // namespace

// Adds everything but the name, which stays that of the left side. Notes are appended without a
// limit, so a total can hold more of them than a single run keeps.
SoakCounts& SoakCounts::operator+=(const SoakCounts& o) {
  exchanges += o.exchanges;
  reads += o.reads;
  writes += o.writes;
  refused_writes += o.refused_writes;
  for (std::size_t i = 0; i < by_fault.size(); ++i) add(by_fault[i], o.by_fault[i]);
  for (std::size_t i = 0; i < by_speed.size(); ++i) add(by_speed[i], o.by_speed[i]);
  completed += o.completed;
  completed_reads += o.completed_reads;
  given_up += o.given_up;
  other_end += o.other_end;
  known_limits += o.known_limits;
  lines_missing += o.lines_missing;
  mismatches += o.mismatches;
  virtual_ms += o.virtual_ms;
  notes.insert(notes.end(), o.notes.begin(), o.notes.end());
  return *this;
}

namespace {

using Image = RadioSim::Image;
constexpr std::size_t kLineSize = 16, kBlockSize = 64;

// Masking wraps an address only because the image size is a power of two: in an image of 0x4000
// bytes, 0xFFE0 becomes 0x3FE0.
std::size_t wrap(std::size_t address) {
  return address & (RadioSim::kImageSize - 1);
}

Lines random_lines(std::mt19937& rng, int count) {
  Lines lines(static_cast<std::size_t>(count));
  for (Line& line : lines)
    for (uint8_t& b : line) b = static_cast<uint8_t>(rng() & 0xFF);
  return lines;
}

// An editor whose write sends `count` staged lines of random bytes.
SoakEditorMaker staged_editor(std::string name, std::function<LinkProfile()> profile, int count) {
  return [name = std::move(name), profile = std::move(profile),
          count](const std::shared_ptr<SoakHost>&) {
    SoakEditor e;
    e.name = name;
    e.profile = profile();
    // The generator is shared, so copies of the editor continue one sequence and each write sends
    // new bytes. Its seed depends on the line count alone, not on the seed of the soak.
    auto rng = std::make_shared<std::mt19937>(0x50A4u + static_cast<uint32_t>(count));
    e.write_lines = [rng, count]() -> std::optional<Lines> { return random_lines(*rng, count); };
    e.owner = rng;
    return e;
  };
}

// The exchange is built from references to the state and the table, so both are declared before
// it. The constructor body runs after all three exist.
struct ChannelWindow {
  ChannelWindow() {
    Init_Tone_Tables(state);
    // Must match the table, which has one row more for the header.
    state.Chann_Total = 8;
  }
  ProgramState state;
  ChannelTable table{9};  // the header row and 8 channels
  ChannelExchange exchange{state, table};
};

SoakEditor channel_editor(const std::shared_ptr<SoakHost>& host) {
  auto w = std::make_shared<ChannelWindow>();
  SoakEditor e;
  e.name = "channels";
  // The host is still empty here. The lambdas look up host->engine when they are called, by which
  // time Soak has filled it in; reading the pointer now would keep a null.
  e.profile = w->exchange.profile([host]() -> const RxTable& { return host->engine->rx(); },
                                  [host]() -> const RxTable& { return host->engine->rx2(); });
  // Has to run before each button press, reads included.
  e.before_button = [w] { w->exchange.capture_count(); };
  e.write_lines = []() -> std::optional<Lines> { return Lines{}; };  // staged per frame
  // Keeps the window alive for as long as the editor, whose profile works on it.
  e.owner = w;
  return e;
}

struct AlignmentWindow {
  ProgramState state;
  alignment::AlignmentForm form{state, {}};
};

SoakEditor alignment_editor(const std::shared_ptr<SoakHost>& host) {
  auto w = std::make_shared<AlignmentWindow>();
  SoakEditor e;
  e.name = "alignment";
  e.profile = alignment::make_alignment_profile(
      w->form, [host]() -> const RxTable& { return host->engine->rx(); });
  // The form sees the band the engine's identification found.
  e.profile.decode = [w, host, decode = e.profile.decode](ExchangeBase base) {
    w->state.BandA_Low = host->state->BandA_Low;
    w->state.BandA_High = host->state->BandA_High;
    decode(base);
  };
  // A write can come before any read has completed, so the form needs values from the start.
  w->form.Load_Defaults();
  e.write_lines = [w]() -> std::optional<Lines> {
    alignment::AdjWrite write = w->form.Write_Lines();
    // A refusal becomes an empty optional, which the soak counts as a refused write and not as an
    // exchange.
    if (write.refusal) return std::nullopt;
    return std::move(write.lines);
  };
  e.owner = w;
  return e;
}

std::string hex4(std::size_t v) {
  // Room for seven digits and the terminator; snprintf would cut off anything longer.
  char text[8];
  std::snprintf(text, sizeof text, "%04zX", v);
  return text;
}

// One exchange's checks and counts.
class Soak {
 public:
  // The order matters: the editor is made with an empty host, its profile is wrapped, the rig
  // takes the wrapped copy, and only then does the host get the engine and state. The callbacks
  // hold `this`, so a Soak must stay where it was built.
  Soak(const SoakEditorMaker& make, uint32_t seed) : rng_(seed) {
    auto host = std::make_shared<SoakHost>();
    editor_ = make(host);
    counts_.name = editor_.name;
    LinkProfile profile = editor_.profile;
    // Record what the window staged for each frame, and every decode.
    staged_.record(profile);
    // Counts the call even if the editor has no decode of its own.
    profile.decode = [this, decode = profile.decode](ExchangeBase base) {
      ++decodes_;
      if (decode) decode(base);
    };
    rig_ = std::make_unique<SimEngineRig>(sim_, std::move(profile));
    host->engine = &rig_->engine;
    host->state = &rig_->state;
    rig_->engine.on_finished = [this](ExchangeEnd end) { ends_.push_back(end); };
  }

  void run(int exchanges) {
    // Reads and writes take turns, starting with a read; a refused write still uses up its turn.
    for (int n = 0; n < exchanges; ++n) one(n % 2 == 0 ? Direction::Read : Direction::Write);
  }
  SoakCounts counts() {
    SoakCounts c = counts_;
    c.virtual_ms = sim_.clock().now_ms();
    return c;
  }

 private:
  // The lines are asked for before anything is drawn, so a refused write takes no random numbers
  // and leaves the fault sequence as it was.
  void one(Direction dir) {
    std::optional<Lines> lines;
    if (editor_.before_button) editor_.before_button();
    if (dir == Direction::Write) {
      lines = editor_.write_lines();
      if (!lines) {
        ++counts_.refused_writes;
        return;
      }
    }
    const SoakFault fault = draw_fault();
    const SoakSpeed speed = draw_speed();
    // The checks raise only the overall counters. The difference from this copy is then charged to
    // both the fault and the speed, so a mismatch appears once in each tally.
    const SoakCounts was = counts_;
    exchange(dir, fault, lines);
    for (SoakCounts::FaultTally* t : {&counts_.by_fault[static_cast<std::size_t>(fault)],
                                      &counts_.by_speed[static_cast<std::size_t>(speed)]}) {
      ++t->injected;
      t->completed += counts_.completed - was.completed;
      t->given_up += counts_.given_up - was.given_up;
      t->known_limits += counts_.known_limits - was.known_limits;
      t->lines_missing += counts_.lines_missing - was.lines_missing;
      t->mismatches += counts_.mismatches - was.mismatches;
    }
  }

  // Sets the radio's speed for the next exchange; bytes still on the line keep theirs.
  SoakSpeed draw_speed() {
    // The standard distribution works on integers, not enumerations. Its bounds are inclusive,
    // hence the - 1, and the enumerators must run from 0 without gaps.
    const auto speed = static_cast<SoakSpeed>(
        std::uniform_int_distribution<int>(0, static_cast<int>(kSoakSpeeds) - 1)(rng_));
    switch (speed) {
      case SoakSpeed::Paced:
        sim_.radio().speed = PeerSpeed::paced();
        break;
      case SoakSpeed::Instant:
        sim_.radio().speed = PeerSpeed::instant();
        break;
      case SoakSpeed::Latency:
        sim_.radio().speed = PeerSpeed::latency(std::uniform_int_distribution<int>(1, 900)(rng_));
        break;
    }
    return speed;
  }

  void exchange(Direction dir, SoakFault fault, const std::optional<Lines>& lines) {
    ++counts_.exchanges;
    ++(dir == Direction::Read ? counts_.reads : counts_.writes);
    // Arms the radio before the button is pressed, so that the first handshake already meets the
    // fault.
    inject(fault, dir);
    ends_.clear();
    rig_->view.clear();
    staged_.clear();
    decodes_ = 0;
    // Overwrites the rows of the previous exchange; otherwise a block that never arrived could
    // pass with old bytes.
    for (RxTable* table : {&rig_->engine.rx(), &rig_->engine.rx2()})
      for (auto& row : *table) row.fill(-1);
    // A copy, as the radio changes its image during the exchange. The counters below run on
    // through the whole soak, so only their differences say anything about this exchange.
    const Image before = sim_.radio().image();
    const int lines_before = sim_.radio().lines_written();
    const int handshakes_before = sim_.radio().handshakes();
    const int foreign_before = sim_.foreign_deliveries();
    const bool started =
        dir == Direction::Read ? rig_->engine.read_button() : rig_->engine.write_button(*lines);
    if (started && !rig_->run_until_idle(3'600'000)) note(dir, fault, "never ended");
    // The engine is stopped first, then the bytes still on the line are let through to the radio,
    // so that the image is final when it is compared.
    rig_->engine.shutdown();
    sim_.clock().advance_ms(sim_.ms_to_drain());
    // The attempt that ended the exchange met the fault.
    faulted_end_ = sim_.radio().handshakes() - handshakes_before <= fault_attempts_;
    // The next click may come at once or after the radio dropped a partial frame; anything
    // still on the line then lands in the next exchange, whose checks would see it.
    sim_.radio().set_fault(RadioSim::Fault::None);
    // Late acks still on their way are let through first, so that each outcome is charged to
    // the fault that made it (a stale 0x06 before a block is junk before a reply).
    sim_.clock().advance_ms(late_ms_ + static_cast<double>(sim_.radio().speed.latency_ms));
    // Read only now, so that a late ack that arrived during the wait above counts too.
    foreign_ = sim_.foreign_deliveries() != foreign_before;
    // Up to twice the idle reset time, so the next exchange starts sometimes before and sometimes
    // after the radio has dropped a partial frame.
    sim_.clock().advance_ms(
        std::uniform_int_distribution<int>(0, 2 * RadioSim::kIdleResetMs)(rng_));

    // The checks below use ends_[0], and two ends would be an error as well: an exchange must
    // finish exactly once.
    if (ends_.size() != 1) {
      note(dir, fault, std::to_string(ends_.size()) + " ends");
      return;
    }
    const Image& after = sim_.radio().image();
    check_said(dir, fault, ends_[0]);
    switch (ends_[0]) {
      case ExchangeEnd::Completed:
        ++counts_.completed;
        if (dir == Direction::Read) ++counts_.completed_reads;
        dir == Direction::Read
            ? check_read_completed(fault)
            : check_write_completed(fault, before, sim_.radio().lines_written() - lines_before);
        break;
      case ExchangeEnd::GivenUp:
        ++counts_.given_up;
        if (dir == Direction::Read) {
          // A read that gives up must not hand a partial result to the window.
          if (decodes_ != 0) note(dir, fault, "a given-up read was decoded");
          if (after != before) note(dir, fault, "a read changed the radio");
        } else {
          check_lines_old_or_staged(fault, before, "given-up write");
        }
        break;
      default:
        ++counts_.other_end;
        note(dir, fault, "refused");
        break;
    }
  }

  SoakFault draw_fault() {
    return static_cast<SoakFault>(std::uniform_int_distribution<int>(0, kSoakFaults - 1)(rng_));
  }

  // Arms one fault and sets the members by which the checks later judge the exchange: how many
  // attempts it covers, which reply gets junk and how late an ack can be. They are reset first, so
  // nothing is carried over from the fault before.
  void inject(SoakFault fault, Direction dir) {
    using F = RadioSim::Fault;
    constexpr int kTimeout = LinkEngine::kReplyTimeoutMs, kNear = 50;
    RadioSim& radio = sim_.radio();
    const int attempts = std::uniform_int_distribution<int>(1, 4)(rng_);
    const LinkProfile& profile = rig_->engine.profile();
    // Two more than the longer plan, so a fault may also fall behind the last frame and never
    // strike.
    const int lines = std::max(profile.write_last(), profile.read_blocks()) + 2;
    const int line = std::uniform_int_distribution<int>(0, std::max(lines, 1))(rng_);
    // Roughly what the radio sends in an attempt: identification, then blocks or acks.
    const int reply_size = dir == Direction::Read ? static_cast<int>(RadioSim::kReadReplySize) : 1;
    // For a read with lines = 3 this is 50 + 3 * 69 = 257 bytes, for a write 50 + 3 = 53. The draw
    // includes the upper bound.
    const int sent = static_cast<int>(RadioSim::kIdReplySize) + lines * reply_size;
    fault_attempts_ = attempts;
    noise_reply_ = -1;
    late_ms_ = 0;
    foreign_ = false;
    radio.junk.clear();
    switch (fault) {
      case SoakFault::None:
        radio.set_fault(F::None);
        // With no faulty attempts, one handshake is enough to make faulted_end_ false.
        fault_attempts_ = 0;
        break;
      case SoakFault::Silence:
        radio.set_fault(F::Silence, 0, attempts);
        break;
      case SoakFault::EarlyAck:
        radio.set_fault(F::EarlyAck);
        break;
      case SoakFault::NoAckAfterLine:
        radio.set_fault(F::NoAckAfterLine, line);
        break;
      case SoakFault::WrongMakerCode:
        radio.set_fault(F::WrongMakerCode, 0, attempts);
        break;
      case SoakFault::SurplusBytes:
        radio.set_fault(F::SurplusBytes);
        break;
      case SoakFault::ShortReply:
        radio.set_fault(F::ShortReply, 0, attempts);
        break;
      case SoakFault::Disconnect:
        radio.set_fault(F::Disconnect, line, attempts);
        break;
      case SoakFault::DroppedByte:
        radio.set_fault(F::DroppedByte, std::uniform_int_distribution<int>(0, sent)(rng_),
                        attempts);
        break;
      case SoakFault::NoiseBeforeReply:
        // Junk of any value, 0x06 made common: junk that looks like an ack must be stood too.
        radio.junk.resize(std::uniform_int_distribution<std::size_t>(1, 3)(rng_));
        // One byte in four is forced to be an ack; left to chance it would be one in 256.
        for (uint8_t& b : radio.junk)
          b = rng_() % 4 == 0 ? Ack_Byte : static_cast<uint8_t>(rng_() & 0xFF);
        // Counted from 0 with the identification, so the block of plan step s is reply s + 1.
        noise_reply_ = line;
        radio.set_fault(F::NoiseBeforeReply, line, attempts);
        break;
      case SoakFault::LateAck: {
        // Near the time-out both ways, so that the ack and the time-out race too.
        const bool within = rng_() % 2 == 0;
        // Half the delays end at least kNear before the time-out. The others run from there to the
        // end of the pause before a retry.
        const int delay = within ? std::uniform_int_distribution<int>(1, kTimeout - kNear)(rng_)
                                 : std::uniform_int_distribution<int>(
                                       kTimeout - kNear, kTimeout + profile.retry_pause_ms)(rng_);
        radio.set_fault(F::LateAck, delay, attempts);
        late_ms_ = delay;
        break;
      }
      case SoakFault::StaleAck: {
        // The radio fault is the same as for LateAck, but the delay is never shorter than time-out
        // plus pause, so the ack can fall into a later attempt and be taken for another frame's.
        const int delay = std::uniform_int_distribution<int>(
            kTimeout + profile.retry_pause_ms, kTimeout + profile.retry_pause_ms + 1500)(rng_);
        radio.set_fault(F::LateAck, delay, attempts);
        late_ms_ = delay;
        break;
      }
      case SoakFault::DuplicateAck: {
        // A delay of 0 sends both acks together.
        const int delay = std::uniform_int_distribution<int>(0, 400)(rng_);
        radio.set_fault(F::DuplicateAck, delay);
        late_ms_ = delay;
        break;
      }
    }
    // Faults that last through every attempt.
    if (fault == SoakFault::EarlyAck || fault == SoakFault::NoAckAfterLine ||
        fault == SoakFault::SurplusBytes || fault == SoakFault::DuplicateAck)
      fault_attempts_ = std::numeric_limits<int>::max();
  }

  // A given-up exchange says so with the box and the label; a completed one never does.
  void check_said(Direction dir, SoakFault fault, ExchangeEnd end) {
    const int lang = rig_->state.Lang_Chn;
    const std::string& box = link_texts::kGiveUpBox.text.pick(lang);
    bool shown = false;
    // Other boxes may have been shown as well, so all of them are searched for this text.
    for (const auto& e : rig_->view.boxes()) shown = shown || e.text == box;
    if (end == ExchangeEnd::GivenUp &&
        (!shown || rig_->view.status != link_texts::kGiveUpLabel.pick(lang)))
      note(dir, fault, "given up without saying so");
    if (end == ExchangeEnd::Completed && shown) note(dir, fault, "completed, but said given up");
  }

  std::optional<Line> staged(const Step& step) const { return staged_.of(rig_->engine, step); }
  std::optional<Image> written(const Image& before, std::size_t steps) const {
    return staged_.written(rig_->engine, before, steps);
  }

  // `stored`: the lines the radio took during the exchange, over all its attempts.
  void check_write_completed(SoakFault fault, const Image& before, int stored) {
    const Image& after = sim_.radio().image();
    const Plan& plan = rig_->engine.plan();
    // One frame per plan step.
    const int frames = static_cast<int>(plan.size());
    if (foreign_) {
      // A 0x06 no frame earned reached the window: an ack names no frame, so the write may
      // have moved on early. Known; every line must still be old or staged, and the soak
      // counts how often one is missing.
      ++counts_.known_limits;
      // An image that differs from the full plan is counted but is no mismatch by itself; the next
      // check decides whether its lines are acceptable.
      const std::optional<Image> expected = written(before, plan.size());
      if (expected && after != *expected) ++counts_.lines_missing;
      check_lines_old_or_staged(fault, before, "completed write after a foreign ack");
      return;
    }
    // Lines repeated by a retry count again, so more than `frames` is normal. Fewer proves that a
    // line never reached the radio, even where the old bytes happen to equal the staged ones.
    if (stored < frames)
      note(Direction::Write, fault,
           "completed write: the radio took " + std::to_string(stored) + " of " +
               std::to_string(frames) + " lines");
    const std::optional<Image> expected = written(before, plan.size());
    if (!expected) {
      note(Direction::Write, fault, "a step without a staged line");
      return;
    }
    // Stops at the first wrong byte, so one bad write counts as one mismatch and not as hundreds.
    for (std::size_t a = 0; a < after.size(); ++a)
      if (after[a] != (*expected)[a]) {
        note(Direction::Write, fault,
             "completed write: byte " + hex4(a) + " is " + std::to_string(after[a]) + ", not " +
                 std::to_string((*expected)[a]));
        return;
      }
  }

  // A write that may have left lines out: nothing off its plan changed, and each line the
  // plan covers holds the radio's old line or one the window staged for it.
  void check_lines_old_or_staged(SoakFault fault, const Image& before, const std::string& what) {
    const Image& after = sim_.radio().image();
    const Plan& plan = rig_->engine.plan();
    // Marks each byte the plan may touch, wrapped as the radio wraps it. Any other byte must be
    // unchanged.
    std::vector<bool> covered(after.size(), false);
    for (const Step& step : plan)
      for (std::size_t i = 0; i < kLineSize; ++i) covered[wrap(step.address + i)] = true;
    for (std::size_t a = 0; a < after.size(); ++a)
      if (!covered[a] && after[a] != before[a]) {
        note(Direction::Write, fault, what + " changed byte " + hex4(a) + " off its plan");
        return;
      }
    for (const Step& step : plan) {
      // Whole lines are compared, so a line that is half old and half new fails.
      Line now{}, old{};
      for (std::size_t i = 0; i < kLineSize; ++i) {
        now[i] = after[wrap(step.address + i)];
        old[i] = before[wrap(step.address + i)];
      }
      if (now == old) continue;
      // Several steps may write to one address, and the line staged for any of them will do. A
      // step with nothing staged gives an empty optional, which never equals a line.
      const bool staged_here = std::any_of(plan.begin(), plan.end(), [&](const Step& other) {
        return other.address == step.address && staged(other) == now;
      });
      if (!staged_here)
        note(Direction::Write, fault,
             what + " left line " + hex4(step.address) + " neither old nor staged");
    }
  }

  // The reply the radio sends for `step`, as the line carried it when junk came first.
  std::vector<uint8_t> reply_on_line(const Step& step, bool junk_first) {
    const Image& image = sim_.radio().image();
    std::vector<uint8_t> line;
    // With two junk bytes the line holds 2 + 5 + 64 = 71 bytes, of which the engine takes the
    // first 69.
    if (junk_first) line = sim_.radio().junk;
    line.insert(line.end(), {0x57, 0x00, static_cast<uint8_t>(step.address >> 8),
                             static_cast<uint8_t>(step.address & 0xFF), kBlockSize});
    for (std::size_t i = 0; i < kBlockSize; ++i) line.push_back(image[wrap(step.address + i)]);
    return line;
  }

  void check_read_completed(SoakFault fault) {
    if (decodes_ != 1) note(Direction::Read, fault, "decoded " + std::to_string(decodes_) + "x");
    const Image& image = sim_.radio().image();
    const Plan& plan = rig_->engine.plan();
    for (std::size_t s = 0; s < plan.size(); ++s) {
      const Step& step = plan[s];
      const auto& row = rig_->engine.rx(step.table)[static_cast<std::size_t>(step.row)];
      // Junk before a block's reply: the engine takes the first 69 bytes on the line, as the
      // protocol has it (no header byte is tested), so the block shows shifted. Known; it
      // must be exactly that shift, and only there.
      if (fault == SoakFault::NoiseBeforeReply && faulted_end_ &&
          noise_reply_ == static_cast<int>(s) + 1) {
        ++counts_.known_limits;
        const std::vector<uint8_t> line = reply_on_line(step, true);
        // With two junk bytes the row starts with them, then 57 00 and the address. Its last two
        // bytes are the ones cut off from the block.
        if (!std::equal(line.begin(), line.begin() + RadioSim::kReadReplySize, row.begin()))
          note(Direction::Read, fault,
               "completed read: row " + std::to_string(step.row) + " is not junk + reply");
        continue;
      }
      // The data starts behind the 5 header bytes. A byte that was never received still holds the
      // -1 from before the exchange.
      for (std::size_t i = 0; i < kBlockSize; ++i)
        if (row[5 + i] != image[wrap(step.address + i)]) {
          note(Direction::Read, fault,
               "completed read: row " + std::to_string(step.row) + " byte " + std::to_string(i) +
                   " differs from " + hex4(wrap(step.address + i)));
          return;
        }
    }
  }

  void note(Direction dir, SoakFault fault, const std::string& what) {
    // Each mismatch is counted, but only the first ten keep their text, which bounds the output of
    // a failing run.
    ++counts_.mismatches;
    if (counts_.notes.size() < 10)
      counts_.notes.push_back(editor_.name + (dir == Direction::Read ? " read" : " write") + " (" +
                              soak_fault_name(fault) + "): " + what);
  }

  std::mt19937 rng_;
  // Declared before the rig, which refers to it, so that it is destroyed after the rig. The same
  // holds for the editor, whose window the engine's callbacks use.
  SimPlatform sim_;
  SoakEditor editor_;
  std::unique_ptr<SimEngineRig> rig_;
  std::vector<ExchangeEnd> ends_;
  int fault_attempts_ = 0;  // how many attempts meet the fault
  int noise_reply_ = -1;    // NoiseBeforeReply: the reply of an attempt the junk precedes
  int late_ms_ = 0;         // LateAck, StaleAck, DuplicateAck: how late an ack leaves the radio
  bool foreign_ = false;    // a 0x06 no frame earned reached the window
  // The attempt that ended the exchange was one of those that met the fault.
  bool faulted_end_ = false;
  StagedLines staged_;
  int decodes_ = 0;
  SoakCounts counts_;
};

}  // namespace

void StagedLines::record(LinkProfile& profile) {
  per_frame_ = static_cast<bool>(profile.encode_frame);
  if (!per_frame_) return;
  // The closure holds the shared map and not `this`, so recording goes on if the object is copied.
  // A frame encoded again in a retry replaces its earlier entry, so the latest line counts as
  // staged.
  profile.encode_frame = [framed = framed_, encode = profile.encode_frame](int row, int part) {
    Line line = encode(row, part);
    (*framed)[{row, part}] = line;
    return line;
  };
}

std::optional<Line> StagedLines::of(const LinkEngine& engine, const Step& step) const {
  // Lines made per frame are looked up by row and part; a frame that was never encoded has none.
  // Otherwise the row indexes the engine's list, and a negative or too large row gives no line.
  if (per_frame_) {
    auto it = framed_->find({step.row, step.part});
    if (it == framed_->end()) return std::nullopt;
    return it->second;
  }
  const Lines& lines = engine.tx_lines();
  if (step.row < 0 || static_cast<std::size_t>(step.row) >= lines.size()) return std::nullopt;
  return lines[static_cast<std::size_t>(step.row)];
}

std::optional<RadioSim::Image> StagedLines::written(const LinkEngine& engine,
                                                    const RadioSim::Image& before,
                                                    std::size_t steps) const {
  RadioSim::Image image = before;
  const Plan& plan = engine.plan();
  // Applies the steps in plan order, so a later line for the same address wins, as it does in the
  // radio. A single step without a line makes the whole result empty.
  for (std::size_t s = 0; s < steps && s < plan.size(); ++s) {
    const std::optional<Line> line = of(engine, plan[s]);
    if (!line) return std::nullopt;
    for (std::size_t i = 0; i < kLineSize; ++i) image[wrap(plan[s].address + i)] = (*line)[i];
  }
  return image;
}

std::vector<SoakEditorMaker> soak_editors() {
  // These are makers, not editors: each run builds its own window, so no state passes from one
  // soak to the next.
  return {
      staged_editor("settings", settings::make_settings_profile, settings::kWriteLines),
      channel_editor,
      staged_editor(
          "DTMF", [] { return signalling::signalling_profile(signalling::kDtmfSig); },
          signalling::kDtmfSig.line_count),
      staged_editor(
          "two-tone", [] { return signalling::signalling_profile(signalling::kTwoToneSig); },
          signalling::kTwoToneSig.line_count),
      staged_editor(
          "five-tone", [] { return signalling::signalling_profile(signalling::kFiveToneSig); },
          signalling::kFiveToneSig.line_count),
      staged_editor("FM", fm::make_fm_profile, fm::kWriteLines),
      alignment_editor,
  };
}

SoakCounts run_exchange_soak(const SoakEditorMaker& make, int exchanges, uint32_t seed) {
  // Each run has its own simulated radio and random sequence, so runs do not affect one another.
  Soak soak(make, seed);
  soak.run(exchanges);
  return soak.counts();
}

std::string format_soak_counts(const std::vector<SoakCounts>& counts) {
  std::string out;
  char line[256];
  std::snprintf(line, sizeof line, "%-10s %6s %6s %6s %4s", "editor", "exch", "reads", "writes",
                "refd");
  out += line;
  for (std::size_t f = 0; f < kSoakFaults; ++f) {
    // The precision cuts names to five characters to fit the column: NoAckAfterLine is headed
    // NoAck.
    std::snprintf(line, sizeof line, " %5.5s", soak_fault_name(static_cast<SoakFault>(f)));
    out += line;
  }
  out += "   compl giveup other limit missing mismatch virtual-s\n";
  SoakCounts total;
  total.name = "total";
  // Prints one editor or the total; the widths must match the heading above. Virtual time is kept
  // in milliseconds and shown in seconds.
  auto row = [&](const SoakCounts& c) {
    std::snprintf(line, sizeof line, "%-10s %6d %6d %6d %4d", c.name.c_str(), c.exchanges, c.reads,
                  c.writes, c.refused_writes);
    out += line;
    for (const SoakCounts::FaultTally& t : c.by_fault) {
      std::snprintf(line, sizeof line, " %5d", t.injected);
      out += line;
    }
    std::snprintf(line, sizeof line, "  %6d %6d %5d %5d %7d %8d %9.0f\n", c.completed, c.given_up,
                  c.other_end, c.known_limits, c.lines_missing, c.mismatches, c.virtual_ms / 1000);
    out += line;
  };
  for (const SoakCounts& c : counts) {
    row(c);
    // The total is built up while the rows are printed, so it is complete only after this loop.
    total += c;
  }
  row(total);
  // Shared by the fault and the speed tables, with the same column widths as `heading`.
  auto tally = [&](const char* name, const SoakCounts::FaultTally& t) {
    std::snprintf(line, sizeof line, "%-16s %8d %9d %8d %5d %7d %8d\n", name, t.injected,
                  t.completed, t.given_up, t.known_limits, t.lines_missing, t.mismatches);
    out += line;
  };
  auto heading = [&](const char* first) {
    std::snprintf(line, sizeof line, "\n%-16s %8s %9s %8s %5s %7s %8s\n", first, "injected",
                  "completed", "given-up", "limit", "missing", "mismatch");
    out += line;
  };
  heading("fault (all)");
  for (std::size_t f = 0; f < kSoakFaults; ++f)
    tally(soak_fault_name(static_cast<SoakFault>(f)), total.by_fault[f]);
  heading("peer speed (all)");
  for (std::size_t v = 0; v < kSoakSpeeds; ++v)
    tally(soak_speed_name(static_cast<SoakSpeed>(v)), total.by_speed[v]);
  // The total has gathered the notes of all editors, up to ten from each.
  for (const std::string& n : total.notes) out += "  " + n + "\n";
  return out;
}

}  // namespace torven::test
