// The link engine's receive path on arbitrary bytes at arbitrary moments of a read, a write
// or an identification. Input: a selector byte (bits 0..2 the window: five-tone, DTMF,
// two-tone, settings, FM, channels, alignment, the main window's identification; bits 3..5
// the channel count; bit 6 answers, bit 7 a write), then chunks of [gap][length][bytes].
// Without bit 6 each chunk comes its gap in 20 ms units after the one before, from the
// click on. With it the chunks are answers, as from a radio that keeps no line time: each
// write to the port is answered by the next chunk, its gap in ms after that write (0: at
// once).
//
// Invariants. The engine sends only handshakes, read requests, acks and write frames; every
// request or frame addresses a step of its window's plan, a write frame carries a line
// staged for it, a read sends no write frame; the exchange ends, once, when the line falls
// silent. And the outcome: a completed exchange's last attempt sent exactly the handshake
// and its plan, every frame whole and in order, and heard an accepted identification after
// its handshake was out; then a write heard a 0x06 after each of its frames (any 0x06: an
// ack names no frame, so a stale or doubled one counts), and a read stored in each planned
// row 69 bytes the line brought after its request, the replies in plan order, and decoded
// once. A given-up read is never decoded, a given-up identification never reported.
#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "editors/alignment/alignment_form.h"
#include "editors/alignment/alignment_profile.h"
#include "editors/channels/channel_codec.h"
#include "editors/channels/channel_profile.h"
#include "editors/fm/fm_profile.h"
#include "editors/settings/settings_profile.h"
#include "editors/signalling/signalling_file.h"
#include "editors/signalling/signalling_profile.h"
#include "fake_serial_port.h"
#include "frame_decoder.h"
#include "fuzz_check.h"
#include "link/link_engine.h"
#include "link/main_profile.h"
#include "link/protocol.h"
#include "read_reply.h"
#include "recording_view.h"
#include "virtual_clock.h"

using namespace torven;
using namespace torven::channels;
using test::SentFrame;

namespace {

enum Which { kFiveTone, kDtmf, kTwoTone, kSettings, kFm, kChannels, kAlignment, kIdentify };

constexpr int kChannelCounts[8] = {1, 2, 3, 4, 5, 8, 17, 200};

// One window on the engine: its profile, what its write button sends and the objects its
// hooks use, with the hooks wrapped to count decodes and record what each attempt staged.
struct Window {
  explicit Window(ProgramState& state) : state(state) {}

  ProgramState& state;
  LinkEngine* engine = nullptr;  // set once the engine exists
  LinkProfile profile;
  std::optional<Lines> click;  // the write button's lines; nullopt: the window refuses
  ChannelTable table;
  std::unique_ptr<ChannelExchange> channels;
  std::unique_ptr<alignment::AlignmentForm> adj;
  std::function<Line(int, int)> frame_hook;  // the window's own, unwrapped
  std::vector<Lines> attempts;               // what encode_each_attempt staged, per attempt
  int decodes = 0, identified = 0;

  const RxTable& rx(RxSlot slot) const { return engine->rx(slot); }
};

// Rows 2..13 as a read of the alignment area fills them: each byte a function of its
// address.
RxTable adj_sample() {
  RxTable rx{};
  for (int k = 0; k < alignment::kAdjReadBlocks; ++k) {
    const uint16_t address = alignment::adj_read_address(k);
    fuzz::lay_read_reply(rx[static_cast<std::size_t>(alignment::kAdjFirstRxRow + k)], address,
                         [address](std::size_t i) { return ((address + i) * 7) & 0xFF; });
  }
  return rx;
}

void set_up(Window& w, Which which, int channels, bool write) {
  Lines staged;
  switch (which) {
    case kFiveTone:
      w.profile = signalling::signalling_profile(signalling::kFiveToneSig);
      break;
    case kDtmf:
      w.profile = signalling::signalling_profile(signalling::kDtmfSig);
      break;
    case kTwoTone:
      w.profile = signalling::signalling_profile(signalling::kTwoToneSig);
      break;
    case kSettings:
      w.profile = settings::make_settings_profile();
      break;
    case kFm:
      w.profile = fm::make_fm_profile();
      break;
    case kChannels: {
      // Rows that encode to lines of their own, so a frame of the wrong row shows.
      w.state.Chann_Total = static_cast<int16_t>(channels);
      w.table.set_rows(channels + 1);
      for (int r = 1; r <= channels; ++r) {
        w.table.cell(r, channels::col::kRx) = std::to_string(400 + r % 70) + ".12500";
        w.table.cell(r, channels::col::kName) = "N" + std::to_string(r);
      }
      w.channels = std::make_unique<ChannelExchange>(w.state, w.table);
      w.channels->capture_count();
      w.profile = w.channels->profile([&w]() -> const RxTable& { return w.rx(RxSlot::Rx); },
                                      [&w]() -> const RxTable& { return w.rx(RxSlot::Rx2); });
      w.click = Lines{};
      break;
    }
    case kAlignment: {
      w.state.BandA_Low = 400;  // as the sample radio identifies
      w.state.BandA_High = 471;
      w.adj = std::make_unique<alignment::AlignmentForm>(w.state, FormSink{});
      w.adj->Load_Defaults();
      w.adj->Show_Read_Blocks(adj_sample());
      w.profile = alignment::make_alignment_profile(
          *w.adj, [&w]() -> const RxTable& { return w.rx(RxSlot::Rx); });
      const alignment::AdjWrite lines = w.adj->Write_Lines();
      FUZZ_CHECK(!lines.refusal);
      w.click = lines.lines;
      break;
    }
    case kIdentify:
      w.profile = main_window_profile([&w] { ++w.identified; });
      break;
  }
  if (write && !w.click) {
    // Distinct lines, as a window's click stages them, one for every line the plan sends.
    const Direction dir = Direction::Write;
    for (const Step& s :
         exchange_plan(w.profile, dir, w.profile.write_last(), {w.profile.write_base, 0}))
      if (static_cast<std::size_t>(s.row) >= staged.size())
        staged.resize(static_cast<std::size_t>(s.row) + 1);
    for (std::size_t n = 0; n < staged.size(); ++n) {
      for (std::size_t b = 0; b < 16; ++b) staged[n][b] = static_cast<uint8_t>(n * 16 + b);
      staged[n][15] = static_cast<uint8_t>(n);
    }
    w.click = staged;
  }
  if (w.profile.decode) {
    w.profile.decode = [&w, decode = w.profile.decode](ExchangeBase base) {
      ++w.decodes;
      decode(base);
    };
  }
  if (w.profile.encode_each_attempt) {
    w.profile.encode_each_attempt = [&w, encode = w.profile.encode_each_attempt](Lines& lines) {
      encode(lines);
      w.attempts.push_back(lines);
    };
  }
  w.frame_hook = w.profile.encode_frame;
}

// The plan the engine must keep to: the profile's own, on the profile's base.
Plan expected_plan(const LinkProfile& p, Direction dir) {
  if (p.identify_only) return {};
  const bool write = dir == Direction::Write;
  const int last = write ? p.write_last() : p.read_blocks();
  return exchange_plan(p, dir, last, {write ? p.write_base : p.read_base, 0});
}

// The lines a write may send for `step`: staged by the frame hook just before the frame (the
// window's rows do not change meanwhile), by an attempt's encode, or at the click.
std::vector<Line> lines_for(const Window& w, const Step& step, bool last_attempt_only) {
  const auto row = static_cast<std::size_t>(step.row);
  if (w.frame_hook) return {w.frame_hook(step.row, step.part)};
  if (w.profile.encode_each_attempt) {
    std::vector<Line> out;
    for (std::size_t a = last_attempt_only && !w.attempts.empty() ? w.attempts.size() - 1 : 0;
         a < w.attempts.size(); ++a)
      if (row < w.attempts[a].size()) out.push_back(w.attempts[a][row]);
    return out;
  }
  if (w.click && row < w.click->size()) return {(*w.click)[row]};
  return {};
}

// What the line brought, byte by byte, and what the engine wrote, each byte with the
// moment (in the order of writes and deliveries) it went.
struct LineLog {
  std::vector<uint8_t> heard;
  std::vector<uint64_t> heard_at, written_at;
  std::size_t attempt_from = 0;  // where the last attempt's bytes begin in `written`
  int opens_seen = 0;
  uint64_t moment = 0;
};

// The first position from `from` on where `n` bytes brought after moment `after` satisfy
// `fits`; nullopt when none does.
template <class Fits>
std::optional<std::size_t> find_heard(const LineLog& log, std::size_t from, uint64_t after,
                                      std::size_t n, Fits fits) {
  for (std::size_t i = from; i + n <= log.heard.size(); ++i)
    if (log.heard_at[i] > after && fits(i)) return i;
  return std::nullopt;
}

void check_completed(Window& w, const test::FakeSerialPort& port, const LineLog& log, Direction dir,
                     const Plan& plan) {
  const bool identify = w.profile.identify_only;
  // What the last attempt must have sent, and where each of its frames ends in it.
  std::vector<uint8_t> expected(Handshake_Frame.begin(), Handshake_Frame.end());
  std::vector<std::size_t> ends{expected.size() - 1};
  auto add = [&](auto bytes) {
    expected.insert(expected.end(), bytes.begin(), bytes.end());
    ends.push_back(expected.size() - 1);
  };
  for (std::size_t s = 0; s < plan.size() && !identify; ++s) {
    if (dir == Direction::Write) {
      const std::vector<Line> lines = lines_for(w, plan[s], true);
      FUZZ_CHECK(lines.size() == 1);
      add(write_frame(plan[s].address, lines.front()));
    } else {
      if (s == 0) {
        add(first_read_request(plan[s].address));
      } else {
        add(read_request(plan[s].address));
      }
      expected.push_back(Ack_Byte);  // the reply's
    }
  }
  FUZZ_CHECK(log.attempt_from <= port.written.size());
  FUZZ_CHECK(std::equal(expected.begin(), expected.end(), port.written.begin() + log.attempt_from,
                        port.written.end()));
  auto sent_at = [&](std::size_t frame) { return log.written_at[log.attempt_from + ends[frame]]; };

  // An identification accepted after the handshake was out.
  auto id = find_heard(log, 0, sent_at(0), kIdReplyLen, [&](std::size_t i) {
    return id_accepted(std::span<const uint8_t>(log.heard.data() + i, kIdReplyLen));
  });
  FUZZ_CHECK(id.has_value());
  std::size_t from = *id + kIdReplyLen;
  if (identify) {
    FUZZ_CHECK(w.identified == 1);
    return;
  }
  for (std::size_t s = 0; s < plan.size(); ++s) {
    const Step& step = plan[s];
    if (dir == Direction::Write) {
      const auto at = find_heard(log, from, sent_at(s + 1), 1,
                                 [&](std::size_t i) { return log.heard[i] == Ack_Byte; });
      FUZZ_CHECK(at.has_value());
      from = *at + 1;
      continue;
    }
    // A later step to the same row overwrites it: this reply only has to fit somewhere.
    bool kept = true;
    for (std::size_t l = s + 1; l < plan.size(); ++l)
      kept &= plan[l].row != step.row || plan[l].table != step.table;
    const auto& row = w.rx(step.table)[static_cast<std::size_t>(step.row)];
    const auto at = find_heard(log, from, sent_at(s + 1), kReadReplyLen, [&](std::size_t i) {
      if (!kept) return true;
      for (std::size_t b = 0; b < kReadReplyLen; ++b)
        if (row[b] != log.heard[i + b]) return false;
      return true;
    });
    FUZZ_CHECK(at.has_value());
    from = *at + kReadReplyLen;
  }
  if (dir == Direction::Read) FUZZ_CHECK(w.decodes == 1 || !w.profile.decode);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const auto which = static_cast<Which>(data[0] & 0x07);
  const bool identify = which == kIdentify;
  const bool write = (data[0] & 0x80) != 0 && !identify;
  const bool answers = (data[0] & 0x40) != 0;
  const Direction dir = write ? Direction::Write : Direction::Read;

  test::VirtualClock clock;
  test::FakePorts ports;
  test::FakeSerialPort port(ports);
  auto t1 = clock.make_timer(), t2 = clock.make_timer(), t3 = clock.make_timer();
  test::RecordingView view([&clock] { return clock.now_ms(); });
  ProgramState state;
  state.Com_Port = 3;
  Window w(state);
  set_up(w, which, kChannelCounts[(data[0] >> 3) & 0x07], write);
  const Plan plan = expected_plan(w.profile, dir);
  LinkEngine engine(state, w.profile, port, *t1, *t2, *t3, view, view);
  w.engine = &engine;
  for (RxTable* table : {&engine.rx(RxSlot::Rx), &engine.rx(RxSlot::Rx2)})
    for (auto& row : *table) row.fill(-1);
  std::vector<ExchangeEnd> ends;
  engine.on_finished = [&ends](ExchangeEnd end) { ends.push_back(end); };

  struct Chunk {
    int64_t gap_us;
    std::vector<uint8_t> bytes;
  };
  std::deque<Chunk> chunks;
  for (size_t i = 1; i + 1 < size;) {
    const size_t len = std::min<size_t>(data[i + 1], size - i - 2);
    chunks.push_back({static_cast<int64_t>(data[i]) * (answers ? 1'000 : 20'000),
                      std::vector<uint8_t>(data + i + 2, data + i + 2 + len)});
    i += 2 + len;
  }
  LineLog log;
  auto deliver = [&port, &log](const std::vector<uint8_t>& bytes) {
    ++log.moment;
    if (port.is_open()) {
      log.heard.insert(log.heard.end(), bytes.begin(), bytes.end());
      log.heard_at.insert(log.heard_at.end(), bytes.size(), log.moment);
    }
    port.deliver(bytes);
  };
  // Chunks of the input at their moments, from the click on, or as answers to writes.
  int64_t at_us = 0;
  port.on_written = [&](std::span<const uint8_t> bytes) {
    ++log.moment;
    log.written_at.insert(log.written_at.end(), bytes.size(), log.moment);
    if (port.opens() != log.opens_seen) {  // an attempt's first byte
      log.opens_seen = port.opens();
      log.attempt_from = port.written.size() - bytes.size();
    }
    if (!answers || chunks.empty()) return;
    Chunk next = std::move(chunks.front());
    chunks.pop_front();
    at_us = clock.now_us() + next.gap_us;
    clock.at(at_us, [&deliver, bytes = std::move(next.bytes)] { deliver(bytes); });
  };
  if (!answers) {
    for (Chunk& chunk : chunks) {
      at_us += chunk.gap_us;
      clock.at(at_us, [&deliver, bytes = std::move(chunk.bytes)] { deliver(bytes); });
    }
  }

  if (identify) {
    engine.Restart_Link();
  } else if (write) {
    if (!w.click || !engine.write_button(*w.click)) return 0;
  } else {
    if (!engine.read_button()) return 0;
  }
  // Past the last chunk the line is silent: the engine must give up or finish, once.
  const bool ended = clock.run_until([&] { return !engine.busy() && clock.now_us() > at_us; },
                                     static_cast<double>(at_us) / 1000.0 + 600'000);
  FUZZ_CHECK(ended);
  FUZZ_CHECK(ends.size() == 1);
  switch (ends.front()) {
    case ExchangeEnd::Completed:
      check_completed(w, port, log, dir, plan);
      break;
    case ExchangeEnd::GivenUp:
      FUZZ_CHECK(w.decodes == 0 && w.identified == 0);
      break;
    default:
      FUZZ_CHECK(!"refused after a start");
  }

  // Some profiles send several lines to one address (the last one stays): a frame must
  // carry the line of one of the steps at its address.
  std::multimap<uint16_t, const Step*> steps;
  for (const Step& s : plan) steps.emplace(s.address, &s);
  for (const SentFrame& f : test::decode_sent(port.written)) {
    switch (f.kind) {
      case SentFrame::Kind::Handshake:
      case SentFrame::Kind::Ack:
        break;
      case SentFrame::Kind::Read:
        FUZZ_CHECK(!write && !identify);
        FUZZ_CHECK(steps.count(f.address) > 0);
        break;
      case SentFrame::Kind::Write: {
        FUZZ_CHECK(write);
        const auto [first, last] = steps.equal_range(f.address);
        FUZZ_CHECK(first != last);
        bool staged_here = false;
        for (auto it = first; it != last; ++it)
          for (const Line& line : lines_for(w, *it->second, false)) staged_here |= f.data == line;
        FUZZ_CHECK(staged_here);
        break;
      }
      case SentFrame::Kind::Unknown:
        FUZZ_CHECK(!"a byte outside every frame");
        break;
    }
  }
  return 0;
}
