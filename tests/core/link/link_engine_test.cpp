/*
 * Runs the link engine against a scripted radio on a virtual clock and checks the frames on the
 * line, the receive tables and the texts shown. A test builds a window from a profile, usually
 * hooks a radio to its port, starts an exchange and advances the clock until the engine is idle.
 * It then compares what the radio recorded with what the recording view saw. The radio has to be
 * attached before the start, because it hears the program through the port's write callback.
 * Windows of one test share the program state, the clock and the port registry, so they can
 * compete for a COM port. No real time passes, so times are compared as exact numbers.
 */
#include "link/link_engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "editors/channels/channel_profile.h"
#include "fake_serial_port.h"
#include "link/main_profile.h"
#include "link/protocol.h"
#include "recording_view.h"
#include "virtual_clock.h"

namespace torven {
namespace {

using test::FakePorts;
using test::FakeSerialPort;
using test::RecordingView;
using test::VirtualClock;
using Kind = RecordingView::Kind;

std::vector<uint8_t> id_reply() {
  std::vector<uint8_t> r(kIdReplyLen, 0);
  // Digits, not characters: four groups of three read 400, 470, 136 and 174, the band limits that
  // the identification test expects in the panels and in the program state.
  const uint8_t digits[12] = {4, 0, 0, 4, 7, 0, 1, 3, 6, 1, 7, 4};
  std::copy(std::begin(digits), std::end(digits), r.begin() + 1);
  std::copy(kMakerCode.begin(), kMakerCode.end(), r.begin() + 13);
  const std::string model = "TD46U3", firmware = "123456", serial = "AAAAAABBBBBBCCCC";
  std::copy(model.begin(), model.end(), r.begin() + 17);
  std::copy(firmware.begin(), firmware.end(), r.begin() + 23);
  std::copy(serial.begin(), serial.end(), r.begin() + 33);
  r[49] = kIdEndByte;
  return r;
}

// What the radio took from the program.
struct Frame {
  // What take() recognised. Bytes that form none of these are dropped and leave no entry here.
  enum Kind { Handshake, Read, Write } kind;
  uint16_t address = 0;
  // Filled for write frames; handshakes and read requests leave it zero.
  Line data{};
  std::size_t length = 0;  // bytes on the line, a leading Ack_Byte included
  double at_ms = 0;        // when its last byte was written
};

// A radio scripted per test: answers the handshake, read requests and write frames from
// a 64 KiB image after `delay_us`, optionally in chunks, with surplus, or not at all.
class ScriptedRadio {
 public:
  // Hooks the radio to the port by replacing its write callback, so a window has one radio at a
  // time. The callback captures this object, which therefore must not move; the fixture keeps it
  // behind a unique_ptr.
  ScriptedRadio(VirtualClock& clock, FakeSerialPort& port) : clock_(clock), port_(port) {
    // Since 7 is odd, the 256 values of a page all differ, so a block read from a wrong offset
    // within its page does not compare equal.
    for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<uint8_t>(i * 7 + 3);
    port_.on_written = [this](std::span<const uint8_t> bytes) {
      for (uint8_t b : bytes) {
        byte_ms.push_back(clock_.now_ms());
        take(b);
        // Called after take(), so a test's hook sees the radio's state with this byte already
        // handled. The index counts over the whole run, retries included.
        if (on_byte) on_byte(byte_ms.size() - 1);
      }
    };
  }

  bool silent = false;
  int silent_attempts = 0;  // the first n handshakes get no answer
  std::vector<uint8_t> id = id_reply();
  std::vector<uint8_t> bad_id;  // answers the first handshake with this instead, if set
  // Microseconds from the last byte of a request to the first piece of its answer. The 5 ms here
  // is the 5 that shows up in the tests' expected times.
  int64_t delay_us = 5000;
  std::size_t chunk = 0;  // 0: each reply in one piece
  // Appended to whatever send() delivers, so identifications, read replies and single acks all
  // carry it.
  std::vector<uint8_t> surplus;
  std::set<int> no_ack_writes;  // write frames (counted over the run) left unacknowledged
  std::function<void(std::size_t)> on_byte;  // sees the index of every byte written
  std::vector<uint8_t> image = std::vector<uint8_t>(0x10000);

  std::vector<Frame> frames;
  std::vector<double> byte_ms;  // time of every byte written
  int handshakes = 0, acks = 0, writes = 0;

  // Picks the frames of one kind in the order they arrived, so that index k is the k-th request or
  // write on the line, retries included.
  std::vector<Frame> of(Frame::Kind kind) const {
    std::vector<Frame> out;
    for (const Frame& f : frames) {
      if (f.kind == kind) out.push_back(f);
    }
    return out;
  }
  // Schedules an answer on the clock instead of delivering it at once. The pieces are 100 us
  // apart: a 69-byte read reply with chunk 7 goes out as ten pieces, the first after 5000 us and
  // the last, of 6 bytes, after 5900 us.
  void send(std::vector<uint8_t> bytes) {
    bytes.insert(bytes.end(), surplus.begin(), surplus.end());
    // With chunk 0 the step is the whole size, so the loop runs once. An empty answer skips the
    // loop, so a step of 0 cannot make it spin.
    const std::size_t step = chunk == 0 ? bytes.size() : chunk;
    int64_t t = delay_us;
    for (std::size_t i = 0; i < bytes.size(); i += step, t += 100) {
      std::vector<uint8_t> piece(
          bytes.begin() + static_cast<std::ptrdiff_t>(i),
          bytes.begin() + static_cast<std::ptrdiff_t>(std::min(i + step, bytes.size())));
      // The piece is captured by value because it is delivered after this function has returned.
      clock_.after_us(t, [this, piece] { port_.deliver(piece); });
    }
  }

 private:
  // Parses the line one byte at a time: bytes gather in pending_ until its front forms a frame.
  // The loop goes on after each frame or dropped byte and returns when the buffer is empty or
  // holds just the beginning of something.
  void take(uint8_t b) {
    pending_.push_back(b);
    for (;;) {
      if (pending_.empty()) return;
      const uint8_t first = pending_[0];
      // This has to come before the frame checks. Both a lone ack and the first request after an
      // identification start with Ack_Byte, and expect_ack_ tells them apart: it is set when a
      // read reply goes out and cleared by one ack.
      if (first == Ack_Byte && expect_ack_) {  // the program's ack of a read reply
        ++acks;
        expect_ack_ = false;
        pending_.erase(pending_.begin());
        continue;
      }
      if (first == Handshake_Frame[0]) {
        if (pending_.size() < 8) return;
        // Eight bytes that start like a handshake but differ from it fall through to the erase at
        // the loop's end, which drops one byte and tries again from the next.
        if (std::equal(Handshake_Frame.begin(), Handshake_Frame.end(), pending_.begin())) {
          frames.push_back({Frame::Handshake, 0, {}, 8, clock_.now_ms()});
          ++handshakes;
          pending_.erase(pending_.begin(), pending_.begin() + 8);
          // The handshake is already counted here, so silent_attempts = 2 leaves exactly the first
          // two unanswered. It stays in frames and handshakes even when the radio says nothing.
          if (silent || handshakes <= silent_attempts) continue;
          if (!bad_id.empty() && handshakes == 1) {
            send(bad_id);
          } else {
            send(id);
          }
          continue;
        }
      } else if (first == kReadCommand ||
                 (first == Ack_Byte && pending_.size() >= 2 && pending_[1] == kReadCommand)) {
        // The first read request of an attempt carries the ack of the identification in front and
        // is 5 bytes long; later ones are 4, because the ack of the previous reply was consumed on
        // its own above.
        const std::size_t len = first == Ack_Byte ? 5 : 4;
        if (pending_.size() < len) return;
        // Counting from the end makes one expression serve both lengths: the address is at 2 and 3
        // in a 5-byte request, and at 1 and 2 in a 4-byte one.
        const uint16_t a = make_address(pending_[len - 3], pending_[len - 2]);
        frames.push_back({Frame::Read, a, {}, len, clock_.now_ms()});
        pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(len));
        // A 5-byte header with the address echoed, then 64 image bytes, 69 in total. The engine's
        // table rows keep the same layout, so image byte i ends up in column 5 + i.
        std::vector<uint8_t> reply{0x57, 0x00, high_byte(a), low_byte(a), 0x40};
        for (int i = 0; i < 64; ++i) reply.push_back(image[(a + i) & 0xFFFF]);
        if (!silent) {
          send(reply);
          expect_ack_ = true;
        }
        continue;
      } else if (first == Ack_Byte && pending_.size() >= 2 && pending_[1] == kWriteCommand) {
        // A write frame is the ack, the command, two address bytes, one more byte and 16 data
        // bytes. The data therefore lies at 5..20 of the 21.
        if (pending_.size() < kWriteFrameLen) return;
        Frame f{Frame::Write,
                make_address(pending_[2], pending_[3]),
                {},
                kWriteFrameLen,
                clock_.now_ms()};
        std::copy(pending_.begin() + 5, pending_.begin() + 21, f.data.begin());
        frames.push_back(f);
        pending_.erase(pending_.begin(), pending_.begin() + kWriteFrameLen);
        // Tested before writes is incremented, so the numbers in no_ack_writes start at 0. A line
        // sent again by a retry gets a new number.
        const bool ack = !silent && no_ack_writes.count(writes) == 0;
        ++writes;
        if (ack) send({Ack_Byte});
        continue;
      } else if (first == Ack_Byte && pending_.size() < 2) {
        // A single Ack_Byte may be the start of a read request or a write frame, so it waits for
        // the next byte instead of being dropped.
        return;  // may still become a frame
      }
      // Reached when the front matches no frame. Dropping one byte lets the parser find the next
      // frame start after noise.
      pending_.erase(pending_.begin());
    }
  }

  VirtualClock& clock_;
  FakeSerialPort& port_;
  std::vector<uint8_t> pending_;
  bool expect_ack_ = false;
};

// One window: its port, three timers, view and engine, on a shared clock and ports.
struct Window {
  // The initializers run in the order of the member declarations, not of this list. The engine is
  // built from the port, the timers and the view, so it has to stay the last member; it is then
  // also the first to be destroyed. The one view is passed for both view parameters.
  Window(ProgramState& state, VirtualClock& clock, FakePorts& ports, LinkProfile profile)
      : port(ports),
        t1(clock.make_timer()),
        t2(clock.make_timer()),
        t3(clock.make_timer()),
        view([&clock] { return clock.now_ms(); }),
        engine(state, std::move(profile), port, *t1, *t2, *t3, view, view) {}
  FakeSerialPort port;
  std::unique_ptr<Timer> t1, t2, t3;
  RecordingView view;
  LinkEngine engine;
};

// Owns what the windows share. The state, clock and ports are declared before the windows and
// radios that use them, so they are destroyed after them. Windows and radios sit behind unique_ptr
// so that the references handed out stay valid when a second one is added.
class LinkEngineTest : public ::testing::Test {
 protected:
  LinkEngineTest() { state.Com_Port = 3; }

  Window& window(LinkProfile profile) {
    windows_.push_back(std::make_unique<Window>(state, clock, ports, std::move(profile)));
    return *windows_.back();
  }
  ScriptedRadio& radio(Window& w) {
    radios_.push_back(std::make_unique<ScriptedRadio>(clock, w.port));
    return *radios_.back();
  }
  // Runs virtual time until the exchange is over. The default limit of 60 s is well above a
  // settings read that gives up, which takes 4 * (85 + 1000 + 5000) = 24340 ms.
  bool run_idle(Window& w, double max_ms = 60000) {
    return clock.run_until([&w] { return !w.engine.busy(); }, max_ms);
  }

  ProgramState state;
  VirtualClock clock;
  FakePorts ports;

 private:
  std::vector<std::unique_ptr<Window>> windows_;
  std::vector<std::unique_ptr<ScriptedRadio>> radios_;
};

// The settings window's shape: Byte_Pace, 0x3E, five blocks, rows 0..13.
LinkProfile settings_like() {
  // The values here are the source of many expected numbers below: five blocks from 0x3E00 fill
  // rows 2 to 6, and a last index of 13 means 14 lines, 0 to 13. A byte-paced handshake takes 85
  // ms, and the retry pause is 5000 ms.
  LinkProfile p;
  p.pace = Pace::Byte_Pace;
  p.retry_pause_ms = 5000;
  p.read_base = 0x3E;
  p.write_base = 0x3E;
  p.read_blocks = [] { return 5; };
  p.write_last = [] { return 13; };
  p.write_end = WriteEnd::LastIndex;
  p.texts.read_done_label = {"可选参数读出正常 ！", std::string(34, ' ')};
  p.texts.write_done_box = {
      {"向对讲机写入可选参数完毕 ！", "Запись доп. параметров в транссивер завершена"},
      {kTitleChn, kTitleRusUpper}};
  p.texts.write_done_label = {"可选参数写入完毕 ！", std::string(37, ' ')};
  return p;
}

Lines numbered_lines(std::size_t n) {
  Lines lines(n);
  for (std::size_t r = 0; r < n; ++r) {
    for (std::size_t c = 0; c < 16; ++c) lines[r][c] = static_cast<uint8_t>(r * 16 + c);
  }
  return lines;
}

// The start label in Russian is 29 spaces, so tests compare the exact count of blanks.
const std::string kStartRus(29, ' ');
const std::string kStartChn = "正在与对讲机联络 ！";

std::string blanks(int n) {
  return std::string(static_cast<std::size_t>(n), ' ');
}

// ---- the main window ----

struct LangCase {
  // 0 selects the Russian texts and -1 the Chinese ones.
  int16_t lang;
  const char* panel3;
  const char* panel4;
};

class MainWindowGiveUp : public LinkEngineTest, public ::testing::WithParamInterface<LangCase> {};

// With a silent radio the main window sends four handshakes and then reports the loss in panels 3
// and 4, without a message box. The panels come when the fourth pause ends, at 4 * 2585 = 10340
// ms, not at the last time-out.
TEST_P(MainWindowGiveUp, FourAttemptsOfSendingWaitingAndPauseThenTheStatusBar) {
  state.Lang_Chn = GetParam().lang;
  int identified = 0;
  Window& w = window(main_window_profile([&identified] { ++identified; }));
  ScriptedRadio& r = radio(w);
  r.silent = true;
  // Each attempt: 85 ms sending, 1000 ms waiting, 1500 ms pause.
  const double attempt = 85 + 1000 + 1500;
  std::vector<bool> open_in_pause;
  for (int a = 0; a < 4; ++a) {
    // Looks at the port 1 ms after each time-out: an attempt's wait ends at 85 + 1000 = 1085 ms,
    // so 1086 is just inside the pause, where the port must already be closed.
    clock.at(static_cast<int64_t>((attempt * a + 1086) * 1000),
             [&] { open_in_pause.push_back(w.port.is_open()); });
  }
  w.engine.Restart_Link();
  ASSERT_TRUE(run_idle(w));

  ASSERT_EQ(r.byte_ms.size(), 32u);
  for (int a = 0; a < 4; ++a) {
    for (int b = 0; b < 8; ++b) {
      // Byte pace: the first byte leaves 15 ms after the start and the others 10 ms apart, so the
      // eighth goes at 85 ms, which is the sending time used above.
      EXPECT_EQ(r.byte_ms[static_cast<std::size_t>(a * 8 + b)], attempt * a + 15 + 10 * b);
    }
  }
  EXPECT_EQ(r.handshakes, 4);
  EXPECT_EQ(open_in_pause, std::vector<bool>(4, false));
  ASSERT_EQ(w.view.events.size(), 2u);
  EXPECT_EQ(w.view.events[0].kind, Kind::Panel);
  EXPECT_EQ(w.view.events[0].value, 3);
  EXPECT_EQ(w.view.events[0].text, GetParam().panel3);
  EXPECT_EQ(w.view.events[1].value, 4);
  EXPECT_EQ(w.view.events[1].text, GetParam().panel4);
  EXPECT_EQ(w.view.events[1].at_ms, attempt * 4);
  EXPECT_EQ(identified, 0);
  EXPECT_FALSE(w.port.is_open());
  EXPECT_FALSE(w.t1->is_active() || w.t2->is_active() || w.t3->is_active());
}

INSTANTIATE_TEST_SUITE_P(Languages, MainWindowGiveUp,
                         ::testing::Values(LangCase{0, "Стат:", "Связь потеряна"},
                                           LangCase{-1, "状态:", "联机故障 ！"}),
                         [](const auto& info) {
                           return std::string(info.param.lang != 0 ? "Chinese" : "Russian");
                         });

TEST_F(LinkEngineTest, MainWindowIdentificationFillsTheStatusBarAndLetsThePortGo) {
  int identified = 0;
  // The callback needs the window, which does not exist while its profile is being made. It
  // captures this pointer by reference, and the pointer is set before the exchange starts.
  Window* wp = nullptr;
  Window& w = window(main_window_profile([&] {
    ++identified;
    EXPECT_EQ(wp->view.panels.size(), 5u);  // the panels come first
  }));
  wp = &w;
  radio(w);
  w.engine.Restart_Link();
  // The reply is in after about 90 ms. A limit of 500 ms leaves no room for a second attempt, so
  // success here means the first one worked.
  ASSERT_TRUE(run_idle(w, 500));
  EXPECT_EQ(identified, 1);
  const std::map<int, std::string> panels{{2, "TD46U3"},
                                          {4, "AAAAAA--BBBBBB--CCCC"},
                                          {6, "12.34.5.6"},
                                          {8, " 400-- 470 MГц"},
                                          {10, " 136-- 174 MГц"}};
  EXPECT_EQ(w.view.panels, panels);
  EXPECT_TRUE(w.view.boxes().empty());
  EXPECT_EQ(state.BandA_Low, 400);
  // The state holds each upper limit one above the digits sent, 470 giving 471 and 174 giving 175,
  // while the panels show the digits' own values.
  EXPECT_EQ(state.BandA_High, 471);
  EXPECT_EQ(state.BandB_Low, 136);
  EXPECT_EQ(state.BandB_High, 175);
  EXPECT_EQ(state.Band_Low, 400);
  EXPECT_EQ(state.Band_High, 471);
  EXPECT_FALSE(w.port.is_open());
  EXPECT_FALSE(w.t1->is_active() || w.t2->is_active() || w.t3->is_active());
}

TEST_F(LinkEngineTest, NoPortAtStartShowsOneBoxAndMakesNoAttempt) {
  ports.existing.clear();
  Window& w = window(main_window_profile([] {}));
  w.engine.Restart_Link();
  // Longer than four full attempts of 2585 ms, so a retry or a give-up text would have shown by
  // now.
  clock.advance_ms(20000);
  ASSERT_EQ(w.view.events.size(), 1u);
  EXPECT_EQ(w.view.events[0].text, "Ошибка открытия комм.-порта");
  EXPECT_EQ(w.view.events[0].title, "Подтв.Операции");
  EXPECT_EQ(state.Port_Err, -1);
  EXPECT_FALSE(w.engine.busy());
}

TEST_F(LinkEngineTest, RejectedIdentificationIsDroppedAndTheAttemptRetries) {
  struct Case {
    const char* what;
    std::size_t index;
    uint8_t value;
  };
  // Breaks the first and the last byte of the maker code and the end byte, one per pass, so each
  // check has to reject the reply by itself.
  const Case cases[] = {
      {"maker byte 0", 13, 0x00}, {"maker byte 3", 16, 0x4F}, {"end byte", 49, 0x56}};
  for (const Case& c : cases) {
    int identified = 0;
    Window& w = window(main_window_profile([&] { ++identified; }));
    ScriptedRadio& r = radio(w);
    r.bad_id = id_reply();
    r.bad_id[c.index] = c.value;
    // The passes share one clock, which no longer stands at 0 after the first, so times are
    // measured from here.
    const double start = clock.now_ms();
    w.engine.Restart_Link();
    ASSERT_TRUE(run_idle(w)) << c.what;
    EXPECT_EQ(r.handshakes, 2) << c.what;
    EXPECT_EQ(identified, 1) << c.what;
    EXPECT_TRUE(w.view.boxes().empty()) << c.what;
    // The second attempt waited for the first one's time-out and pause.
    EXPECT_EQ(r.of(Frame::Handshake)[1].at_ms - start, 85 + 1000 + 1500 + 85) << c.what;
  }
}

// A restart during a pause does not cancel the pause's timer. The first attempt times out at 1085
// ms and would resume at 2585 ms; the restart at 2000 ms sends its own handshake, and the old
// pause still starts another at 2585 ms.
TEST_F(LinkEngineTest, RestartDuringThePauseRunsAtOnceAndThePendingPauseStillEnds) {
  Window& w = window(main_window_profile([] {}));
  ScriptedRadio& r = radio(w);
  r.silent = true;
  w.engine.Restart_Link();
  clock.advance_ms(2000);  // in the pause that ends at 2585
  ASSERT_FALSE(w.port.is_open());
  w.engine.Restart_Link();  // the port dialog's OK
  ASSERT_TRUE(run_idle(w));
  const auto hs = r.of(Frame::Handshake);
  // The first attempt plus four of the restart. The one that the old pause sets off uses up one of
  // those four instead of adding to them.
  ASSERT_EQ(hs.size(), 5u);  // 1, the restart, then its attempt and two retries left
  EXPECT_EQ(hs[1].at_ms, 2000 + 85);
  EXPECT_EQ(hs[2].at_ms, 2585 + 85);
  EXPECT_EQ(w.view.panels.at(4), "Связь потеряна");
}

// After a shutdown in the middle of a read, no timer may fire and no text may appear, and the COM
// port has to be free for other windows. The 60 s that follow are longer than all the retries
// would take.
TEST_F(LinkEngineTest, ClosingTheWindowMidExchangeLeavesNothingRunning) {
  Window& w = window(settings_like());
  ScriptedRadio& r = radio(w);
  ASSERT_TRUE(w.engine.read_button());
  ASSERT_TRUE(clock.run_until([&] { return r.of(Frame::Read).size() == 2; }, 2000));
  w.engine.shutdown();
  EXPECT_FALSE(w.port.is_open());
  EXPECT_FALSE(w.engine.busy());
  const std::size_t events = w.view.events.size();
  clock.advance_ms(60000);
  EXPECT_EQ(w.view.events.size(), events);
  EXPECT_EQ(r.handshakes, 1);
  EXPECT_FALSE(ports.registry.held(state.Com_Port));
}

TEST_F(LinkEngineTest, ALoadFillsRowsZeroToSixtyFiveOfBothReceiveTables) {
  Window& w = window(settings_like());
  w.engine.fill_receive_tables(255);
  EXPECT_EQ(w.engine.rx()[0][0], 255);
  EXPECT_EQ(w.engine.rx()[65][70], 255);
  EXPECT_EQ(w.engine.rx2()[13][68], 255);
  EXPECT_EQ(w.engine.rx()[66][0], 0);
  w.engine.fill_receive_tables(0);
  EXPECT_EQ(w.engine.rx2()[65][70], 0);
}

// ---- reads and writes of the common data phase ----

TEST_F(LinkEngineTest, ReadOfFiveBlocksFillsRowsTwoToSixWithProgressAndLabels) {
  LinkProfile p = settings_like();
  int decoded = 0;
  Window* wp = nullptr;
  // The decode callback must find the exchange already over: the port closed and the engine idle.
  p.decode = [&](ExchangeBase) {
    ++decoded;
    EXPECT_FALSE(wp->port.is_open());
    EXPECT_FALSE(wp->engine.busy());
  };
  Window& w = window(std::move(p));
  wp = &w;
  ScriptedRadio& r = radio(w);
  // Cleared first, so the 400 checked at the end can come only from this exchange's
  // identification.
  state.Band_Low = 0;

  ASSERT_TRUE(w.engine.read_button());
  ASSERT_TRUE(run_idle(w));

  const std::vector<Frame> reads = r.of(Frame::Read);
  ASSERT_EQ(reads.size(), 5u);
  for (std::size_t k = 0; k < 5; ++k) {
    EXPECT_EQ(reads[k].address, 0x3E00 + 64 * k);
    EXPECT_EQ(reads[k].length, k == 0 ? 5u : 4u);
  }
  // Every reply is acknowledged, the last one too, though no request follows it.
  EXPECT_EQ(r.acks, 5);
  // Checks the whole table, so that a byte written outside rows 2 to 6 is found as well. In those
  // rows columns 0 to 4 hold the reply's header and columns 5 to 68 its 64 data bytes.
  for (int row = 0; row <= 70; ++row) {
    for (int b = 0; b < 69; ++b) {
      int16_t expected = 0;
      if (row >= 2 && row <= 6) {
        const int a = 0x3E00 + 64 * (row - 2);
        expected = b == 2   ? a >> 8
                   : b == 3 ? a & 0xFF
                   : b >= 5 ? r.image[static_cast<std::size_t>(a + b - 5)]
                   : b == 0 ? 0x57
                   : b == 4 ? 0x40
                            : 0;
      }
      ASSERT_EQ(w.engine.rx()[static_cast<std::size_t>(row)][static_cast<std::size_t>(b)], expected)
          << row << "," << b;
    }
  }
  // The value is the row number * 100 / 6, sent with the requests for rows 3 to 6: 300 / 6 = 50,
  // then 66, 83 and 100. The last 100 is the one set on completion.
  EXPECT_EQ(w.view.progress_values(), (std::vector<int>{0, 50, 66, 83, 100, 100}));
  EXPECT_EQ(w.view.statuses(),
            (std::vector<std::string>{kStartRus, blanks(8) + "3" + blanks(11),
                                      blanks(8) + "4" + blanks(11), blanks(8) + "5" + blanks(11),
                                      blanks(8) + "6" + blanks(11), blanks(34)}));
  ASSERT_EQ(w.view.boxes().size(), 1u);
  EXPECT_EQ(w.view.events.back().kind, Kind::Box);  // the label first, then the box
  EXPECT_EQ(w.view.events.back().text, "Чтение данных из устройства завершено.");
  EXPECT_EQ(w.view.events.back().title, "Подтв.Операции");
  EXPECT_EQ(decoded, 1);
  EXPECT_EQ(w.view.panels.at(2), "TD46U3");  // an editor's identification refreshes them too
  EXPECT_EQ(state.Band_Low, 400);
  EXPECT_FALSE(w.port.is_open());
}

// The settings window's remapping of its write lines.
uint16_t settings_override(uint16_t a, Direction dir) {
  if (dir != Direction::Write) return a;
  if (a == 0x3E40 || a == 0x3E50) return 0x3E60;
  if (a >= 0x3E90 && a <= 0x3EC0) return static_cast<uint16_t>(0x3F00 + (a - 0x3E90));
  return a;
}

TEST_F(LinkEngineTest, LastIndexWriteOfThirteenSendsFourteenFramesWithLabels) {
  LinkProfile p = settings_like();
  p.address_override = settings_override;
  state.Lang_Chn = -1;
  Window& w = window(std::move(p));
  ScriptedRadio& r = radio(w);
  const Lines lines = numbered_lines(14);
  ASSERT_TRUE(w.engine.write_button(lines));
  ASSERT_TRUE(run_idle(w));

  const std::vector<uint16_t> addresses{0x3E00, 0x3E10, 0x3E20, 0x3E30, 0x3E60, 0x3E60, 0x3E60,
                                        0x3E70, 0x3E80, 0x3F00, 0x3F10, 0x3F20, 0x3F30, 0x3ED0};
  const std::vector<Frame> writes = r.of(Frame::Write);
  ASSERT_EQ(writes.size(), 14u);
  for (std::size_t n = 0; n < 14; ++n) {
    EXPECT_EQ(writes[n].address, addresses[n]) << n;
    EXPECT_EQ(writes[n].data, lines[n]) << n;
  }
  // Byte_Pace: a 21-byte frame takes 215 ms from its start.
  EXPECT_EQ(writes[1].at_ms - writes[0].at_ms, 5 + 215);

  std::vector<int> progress{0};
  std::vector<std::string> labels{kStartChn};
  for (int n = 1; n <= 13; ++n) {
    progress.push_back(n * 100 / 13);
    labels.push_back("正在写入  " + std::to_string(n - 1) + "  数据块");
  }
  labels.push_back("可选参数写入完毕 ！");
  EXPECT_EQ(w.view.progress_values(), progress);
  EXPECT_EQ(progress[1], 7);
  EXPECT_EQ(w.view.statuses(), labels);
  ASSERT_EQ(w.view.boxes().size(), 1u);
  // On a write the box comes before the final label, the reverse of this profile's read, where the
  // box is last.
  EXPECT_EQ(w.view.events[w.view.events.size() - 2].text, "向对讲机写入可选参数完毕 ！");
  EXPECT_EQ(w.view.events[w.view.events.size() - 2].title, "操作提示");
  EXPECT_EQ(w.view.progress, 100);
  EXPECT_FALSE(w.port.is_open());
}

TEST_F(LinkEngineTest, CountWriteOfSixtyFourSendsLinesZeroToSixtyThree) {
  LinkProfile p;
  p.write_base = 0x20;
  p.write_last = [] { return 64; };
  p.write_end = WriteEnd::Count;
  Window& w = window(std::move(p));
  ScriptedRadio& r = radio(w);
  const Lines lines = numbered_lines(64);
  ASSERT_TRUE(w.engine.write_button(lines));
  ASSERT_TRUE(run_idle(w));
  const std::vector<Frame> writes = r.of(Frame::Write);
  ASSERT_EQ(writes.size(), 64u);
  for (std::size_t n = 0; n < 64; ++n) {
    EXPECT_EQ(writes[n].address, 0x2000 + 16 * n);
    EXPECT_EQ(writes[n].data, lines[n]);
  }
  // Frame_Pace: the whole handshake leaves in one tick, 15 ms after the start.
  EXPECT_EQ(r.byte_ms[0], 15);
  EXPECT_EQ(r.byte_ms[7], 15);
  EXPECT_EQ(w.view.progress_values().back(), 63 * 100 / 64);
  EXPECT_EQ(w.view.statuses()[63], "Запись62  Data Block");
}

// A radio may answer at once (a USB interface, an emulator) or think for 900 ms: an ack
// that comes after its whole frame was handed to the port counts, however soon, and so
// does a reply. Each pace reads and writes in one attempt either way.
TEST_F(LinkEngineTest, AnswersAtOnceOrAfterNineHundredMsCompleteInOneAttempt) {
  for (const Pace pace : {Pace::Byte_Pace, Pace::Frame_Pace}) {
    for (const int64_t delay_us : {int64_t{0}, int64_t{1000}, int64_t{900'000}}) {
      SCOPED_TRACE(testing::Message()
                   << "pace " << static_cast<int>(pace) << ", " << delay_us << " us");
      LinkProfile p = settings_like();
      p.pace = pace;
      // A new window per combination, all on the same COM port. This works because each exchange
      // releases the port when it ends.
      Window& w = window(std::move(p));
      ScriptedRadio& r = radio(w);
      r.delay_us = delay_us;
      ASSERT_TRUE(w.engine.read_button());
      ASSERT_TRUE(run_idle(w));
      const Lines lines = numbered_lines(14);
      ASSERT_TRUE(w.engine.write_button(lines));
      ASSERT_TRUE(run_idle(w));
      // One handshake for the read and one for the write; a third would mean that an answer had
      // been missed and the attempt repeated.
      EXPECT_EQ(r.handshakes, 2);
      EXPECT_EQ(r.of(Frame::Read).size(), 5u);
      const std::vector<Frame> writes = r.of(Frame::Write);
      ASSERT_EQ(writes.size(), 14u);
      for (std::size_t n = 0; n < 14; ++n) EXPECT_EQ(writes[n].data, lines[n]) << n;
      ASSERT_EQ(w.view.boxes().size(), 2u);
      EXPECT_EQ(w.view.boxes()[1].text, "Запись доп. параметров в транссивер завершена");
      // Row 6 holds the fifth block, which starts at 0x3E00 + 4 * 64 = 0x3F00.
      EXPECT_EQ(w.engine.rx()[6][5], r.image[0x3F00]);
    }
  }
}

TEST_F(LinkEngineTest, AckBeforeAFrameIsCompleteIsDroppedAndTheAttemptTimesOut) {
  Window& w = window(settings_like());
  ScriptedRadio& r = radio(w);
  // The real ack of the first frame is withheld, so the early one is the only ack that could move
  // the engine on.
  r.no_ack_writes = {0};
  // 0x06 while the first write frame is half sent (bytes 8..28 of the line).
  r.on_byte = [&](std::size_t index) {
    // Index 18 is the 11th byte of the first write frame, after the 8 handshake bytes. The ack
    // comes 1 ms later, well before the next byte, which is due 10 ms after this one.
    if (index == 8 + 10)
      clock.after_us(1000, [&] { w.port.deliver(std::vector<uint8_t>{Ack_Byte}); });
  };
  ASSERT_TRUE(w.engine.write_button(numbered_lines(14)));
  ASSERT_TRUE(run_idle(w));
  EXPECT_EQ(r.handshakes, 2);
  const std::vector<Frame> writes = r.of(Frame::Write);
  // One frame from the failed attempt and 14 from the retry.
  ASSERT_EQ(writes.size(), 15u);
  EXPECT_EQ(writes[1].address, 0x3E00);  // the retry starts again at line 0
  EXPECT_EQ(r.of(Frame::Handshake)[1].at_ms, writes[0].at_ms + 1000 + 5000 + 85);
  EXPECT_EQ(w.view.boxes().size(), 1u);
}

TEST_F(LinkEngineTest, AddressOverrideSparesTheFirstFrameOfEachDirection) {
  LinkProfile p;
  p.read_base = 0x31;
  p.write_base = 0x31;
  p.read_blocks = [] { return 2; };
  p.write_last = [] { return 2; };
  p.address_override = [](uint16_t a, Direction dir) {
    return static_cast<uint16_t>(a + (dir == Direction::Read ? 0x0100 : 0x0200));
  };
  // An override that would move the base: only later frames pass through it.
  Window& w = window(std::move(p));
  ScriptedRadio& r = radio(w);
  ASSERT_TRUE(w.engine.read_button());
  ASSERT_TRUE(run_idle(w));
  ASSERT_TRUE(w.engine.write_button(numbered_lines(2)));
  ASSERT_TRUE(run_idle(w));
  const auto reads = r.of(Frame::Read);
  const auto writes = r.of(Frame::Write);
  ASSERT_EQ(reads.size(), 2u);
  ASSERT_EQ(writes.size(), 2u);
  EXPECT_EQ(reads[0].address, 0x3100);
  // The second read block would be at 0x3140 and gets 0x0100 added. The second write line would be
  // at 0x3110 and gets 0x0200, which makes 0x3310.
  EXPECT_EQ(reads[1].address, 0x3240);
  EXPECT_EQ(writes[0].address, 0x3100);
  EXPECT_EQ(writes[1].address, 0x3310);
}

// ---- retries, busy and the port ----

TEST_F(LinkEngineTest, ButtonsDuringTheRetryPauseShowTheBusyBox) {
  Window& w = window(settings_like());
  ScriptedRadio& r = radio(w);
  r.silent = true;
  ASSERT_TRUE(w.engine.read_button());
  // 1185 ms is 100 ms into the pause, so the port is closed although the exchange still counts as
  // busy. Both buttons have to be judged by the exchange, not by the port.
  clock.advance_ms(85 + 1000 + 100);
  ASSERT_TRUE(w.t3->is_active());
  EXPECT_FALSE(w.port.is_open());
  EXPECT_FALSE(w.engine.read_button());
  EXPECT_FALSE(w.engine.write_button(numbered_lines(14)));
  const auto boxes = w.view.boxes();
  ASSERT_EQ(boxes.size(), 2u);
  for (const auto& b : boxes) {
    EXPECT_EQ(b.text, blanks(38) + ".");
    EXPECT_EQ(b.title, "Подтв.операции");
  }
  EXPECT_EQ(w.engine.link_state().Retry_Left, 3);
  // The refused write must not turn the waiting read into a write, so the mode is checked along
  // with the retry count.
  EXPECT_EQ(w.engine.link_state().Wr_Mode, 0);
  EXPECT_EQ(r.handshakes, 1);
  // The pause ends at 6085 ms and the second handshake is complete at 6170 ms, 15 ms before the
  // time reached here.
  clock.advance_ms(5000);
  EXPECT_EQ(r.handshakes, 2);  // the read goes on
}

struct GiveUpCase {
  int16_t lang;
  const char* box;
  const char* title;
  const char* label;
};

class EditorGiveUp : public LinkEngineTest, public ::testing::WithParamInterface<GiveUpCase> {};

TEST_P(EditorGiveUp, BoxThenProgressZeroThenLabelAfterTheFourthAttempt) {
  state.Lang_Chn = GetParam().lang;
  Window& w = window(settings_like());
  ScriptedRadio& r = radio(w);
  r.silent = true;
  ASSERT_TRUE(w.engine.read_button());
  ASSERT_TRUE(run_idle(w));
  EXPECT_EQ(r.handshakes, 4);
  const auto& e = w.view.events;
  ASSERT_GE(e.size(), 3u);
  const std::size_t n = e.size();
  EXPECT_EQ(e[n - 3].kind, Kind::Box);
  EXPECT_EQ(e[n - 3].text, GetParam().box);
  EXPECT_EQ(e[n - 3].title, GetParam().title);
  // The fourth attempt also waits out its pause before the texts appear: 4 * 6085 = 24340 ms.
  EXPECT_EQ(e[n - 3].at_ms, 4 * (85 + 1000 + 5000));
  EXPECT_EQ(e[n - 2].kind, Kind::ProgressValue);
  EXPECT_EQ(e[n - 2].value, 0);
  EXPECT_EQ(e[n - 1].kind, Kind::Status);
  EXPECT_EQ(e[n - 1].text, GetParam().label);
  // An editor reports the loss in its own window; unlike the main window it leaves the status bar
  // alone.
  EXPECT_TRUE(w.view.panels.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Languages, EditorGiveUp,
    ::testing::Values(GiveUpCase{0, "Сбой связи с передатчиком", "Подтв.операции",
                                 "Связь потеряна"},
                      GiveUpCase{-1, "与对讲机联络失败 ！", "操作提示", "与对讲机通讯故障 ！"}),
    [](const auto& info) { return std::string(info.param.lang != 0 ? "Chinese" : "Russian"); });

TEST_F(LinkEngineTest, ASecondWindowCannotTakeAHeldPortAndTheFirstGoesOn) {
  Window& first = window(settings_like());
  radio(first);
  LinkProfile p;
  p.read_base = 0x20;
  p.read_blocks = [] { return 16; };
  p.texts.port_message = PortMessage::B;
  Window& second = window(std::move(p));

  ASSERT_TRUE(first.engine.read_button());
  // Far enough for the first window to be past its handshake and holding the port.
  clock.advance_ms(300);
  ASSERT_TRUE(first.engine.busy());
  EXPECT_FALSE(second.engine.read_button());
  ASSERT_EQ(second.view.events.size(), 1u);
  EXPECT_EQ(second.view.events[0].text, "Ошибка Комм.-порта. Выберите правильный порт");
  EXPECT_EQ(second.view.events[0].title, "Подтв.операции");
  EXPECT_FALSE(second.engine.busy());
  // The second window's refused start changed nothing of the first's exchange.
  EXPECT_EQ(first.engine.base().hi, 0x3E);
  // Still 0 although this profile asks for 0x20: a start refused for the port must not set the
  // bases.
  EXPECT_EQ(second.engine.base().hi, 0);

  ASSERT_TRUE(run_idle(first));
  EXPECT_EQ(first.view.boxes().size(), 1u);
  EXPECT_EQ(first.view.progress, 100);
}

TEST_F(LinkEngineTest, RetryWhosePortWasTakenDuringThePauseEndsWithoutGiveUpTexts) {
  Window& w = window(settings_like());
  ScriptedRadio& r = radio(w);
  r.silent = true;
  FakeSerialPort other(ports);
  ASSERT_TRUE(w.engine.read_button());
  // Ten milliseconds into the pause, when the engine has let the port go and another owner can
  // take it.
  clock.advance_ms(85 + 1000 + 10);
  ASSERT_TRUE(other.open(state.Com_Port));
  clock.advance_ms(5000);
  EXPECT_FALSE(w.engine.busy());
  ASSERT_EQ(w.view.boxes().size(), 1u);
  EXPECT_EQ(w.view.boxes()[0].text, "Ошибка открытия комм.-порта");
  // Only the start label: a retry refused for its port ends with the port error box, without the
  // lost-link label or a reset of the bar.
  EXPECT_EQ(w.view.statuses(), std::vector<std::string>{kStartRus});
  EXPECT_TRUE(w.view.of(Kind::ProgressValue).empty());
  clock.advance_ms(30000);
  EXPECT_EQ(r.handshakes, 1);
  EXPECT_EQ(w.view.boxes().size(), 1u);
}

TEST_F(LinkEngineTest, PulledCableEndsTheAttemptByTimeOutAndTheRetryReopens) {
  Window& w = window(settings_like());
  ScriptedRadio& r = radio(w);
  ASSERT_TRUE(w.engine.read_button());
  ASSERT_TRUE(clock.run_until([&] { return r.of(Frame::Read).size() == 2; }, 2000));
  // From here nothing arrives, so the attempt ends by its time-out. The retry then opens the port
  // a second time and reads all blocks from the start.
  w.port.fail();
  ASSERT_TRUE(run_idle(w));
  EXPECT_EQ(r.handshakes, 2);
  EXPECT_EQ(w.port.opens(), 2);
  EXPECT_EQ(w.view.boxes().size(), 1u);  // the read-done box only
  EXPECT_EQ(w.view.progress, 100);
}

class ChunkedDelivery : public LinkEngineTest,
                        public ::testing::WithParamInterface<std::pair<std::size_t, bool>> {};

TEST_P(ChunkedDelivery, RepliesInPiecesOrWithSurplusGiveTheSameExchange) {
  Window& w = window(settings_like());
  ScriptedRadio& r = radio(w);
  r.chunk = GetParam().first;
  // The surplus holds several acks. Had they stayed in the buffer after a reply, each could pass
  // for the answer to the next write frame.
  if (GetParam().second) r.surplus = {Ack_Byte, 0x55, Ack_Byte, 0x00, 0x53, 0x06, 0x06};
  ASSERT_TRUE(w.engine.read_button());
  ASSERT_TRUE(run_idle(w));
  EXPECT_EQ(r.handshakes, 1);
  for (int row = 2; row <= 6; ++row) {
    const int a = 0x3E00 + 64 * (row - 2);
    for (int i = 0; i < 64; ++i) {
      ASSERT_EQ(w.engine.rx()[static_cast<std::size_t>(row)][static_cast<std::size_t>(5 + i)],
                r.image[static_cast<std::size_t>(a + i)]);
    }
  }
  // Row 7 follows the last block; surplus after that reply must not spill into it.
  EXPECT_EQ(w.engine.rx()[7][5], 0);
  ASSERT_TRUE(w.engine.write_button(numbered_lines(14)));
  ASSERT_TRUE(run_idle(w));
  EXPECT_EQ(r.handshakes, 2);
  EXPECT_EQ(r.of(Frame::Write).size(), 14u);  // surplus 0x06 never counts twice
  EXPECT_EQ(w.view.progress_values().back(), 100);
  EXPECT_EQ(w.view.boxes().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Pieces, ChunkedDelivery,
                         ::testing::Values(std::pair<std::size_t, bool>{1, false},
                                           std::pair<std::size_t, bool>{7, false},
                                           std::pair<std::size_t, bool>{0, true},
                                           std::pair<std::size_t, bool>{1, true}),
                         [](const auto& info) {
                           // Gives names such as ChunksOf1WithSurplus. GoogleTest wants them
                           // unique and made of letters and digits, so they contain no spaces or
                           // dashes.
                           const std::size_t chunk = info.param.first;
                           return (chunk == 0 ? std::string("WholeReplies")
                                              : "ChunksOf" + std::to_string(chunk)) +
                                  (info.param.second ? "WithSurplus" : "");
                         });

// ---- what a write sends ----

TEST_F(LinkEngineTest, EveryAttemptSendsTheClickSnapshotThroughTheAttemptHook) {
  LinkProfile p;
  p.write_base = 0x20;
  p.write_last = [] { return 4; };
  int attempts = 0;
  Window* wp = nullptr;
  p.encode_each_attempt = [&](Lines& lines) {
    EXPECT_TRUE(wp->port.is_open());
    ++attempts;
    lines[3][15] = static_cast<uint8_t>(0xA0 + attempts);
  };
  Window& w = window(std::move(p));
  wp = &w;
  ScriptedRadio& r = radio(w);
  r.no_ack_writes = {1};  // the first attempt fails after line 0

  Lines window_lines = numbered_lines(4);
  ASSERT_TRUE(w.engine.write_button(window_lines));
  const Lines snapshot = window_lines;
  // Changed after the click but before any frame has left. None of the 0xEE bytes may reach the
  // radio, so the engine has to send the lines as they were at the click.
  window_lines[0].fill(0xEE);  // the window changes its lines meanwhile
  window_lines[3].fill(0xEE);
  ASSERT_TRUE(run_idle(w));

  EXPECT_EQ(attempts, 2);
  const auto writes = r.of(Frame::Write);
  ASSERT_EQ(writes.size(), 2u + 4u);
  Line last = snapshot[3];
  last[15] = 0xA2;
  EXPECT_EQ(writes[0].data, snapshot[0]);
  EXPECT_EQ(writes[2].data, snapshot[0]);
  EXPECT_EQ(writes[5].data, last);
}

TEST_F(LinkEngineTest, TooFewStagedLinesRefuseTheWriteInsteadOfSendingUnstagedOnes) {
  Window& w = window(settings_like());  // lines 0..13
  ScriptedRadio& r = radio(w);
  EXPECT_FALSE(w.engine.write_button(numbered_lines(13)));
  clock.advance_ms(10000);
  EXPECT_TRUE(r.byte_ms.empty());
  EXPECT_FALSE(w.engine.busy());
  EXPECT_FALSE(w.port.is_open());
  // Said, not silent: a retry or a button never ends without a text.
  ASSERT_EQ(w.view.boxes().size(), 1u);
  EXPECT_EQ(w.view.boxes()[0].text, "Объём данных не помещается в окно, обмен не начат.");
}

// Every exchange a start began ends in exactly one finished event, after its texts.
TEST_F(LinkEngineTest, EveryExchangeEndsInOneFinishedEventAfterItsTexts) {
  enum class Arrange { Healthy, Silent, PortHeld };
  struct Case {
    const char* name;
    Arrange arrange;
    bool write;
    ExchangeEnd end;
  };
  const Case cases[] = {
      {"read completed", Arrange::Healthy, false, ExchangeEnd::Completed},
      {"write completed", Arrange::Healthy, true, ExchangeEnd::Completed},
      {"silent radio", Arrange::Silent, false, ExchangeEnd::GivenUp},
      {"port held elsewhere", Arrange::PortHeld, false, ExchangeEnd::PortRefused},
  };
  FakeSerialPort other(ports);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own port, COM3 to COM6, so the one held in the last case does not affect
    // the others.
    state.Com_Port = static_cast<int16_t>(3 + (&c - cases));
    Window& w = window(settings_like());
    ScriptedRadio& r = radio(w);
    r.silent = c.arrange == Arrange::Silent;
    if (c.arrange == Arrange::PortHeld) {
      ASSERT_TRUE(other.open(state.Com_Port));
    }
    std::vector<ExchangeEnd> ends;
    std::size_t events_at_end = 0;
    // Notes how many events the view had when the exchange finished. If the count is the same 20 s
    // later, no text came after the finish. The callback refers to variables of this pass, so the
    // exchange has to end before the pass does.
    w.engine.on_finished = [&](ExchangeEnd end) {
      ends.push_back(end);
      events_at_end = w.view.events.size();
    };
    if (c.write) {
      w.engine.write_button(numbered_lines(14));
    } else {
      w.engine.read_button();
    }
    ASSERT_TRUE(run_idle(w, 120000));
    clock.advance_ms(20000);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0], c.end);
    EXPECT_EQ(events_at_end, w.view.events.size());
  }
}

// The two windows share the program state, including the COM port number, but an exchange keeps
// its own address base. If the base were shared, the main window's identification would shift the
// addresses of the requests still to come.
TEST_F(LinkEngineTest, AnotherWindowsStartLeavesARunningExchangeOnItsOwnBases) {
  LinkProfile p = settings_like();  // COM3, base 0x3E
  // Twelve blocks, up to 0x3E00 + 11 * 64 = 0x40C0, keep the read going while the main window
  // identifies.
  p.read_blocks = [] { return 12; };
  Window& settings = window(std::move(p));
  ScriptedRadio& radio3 = radio(settings);
  Window& main = window(main_window_profile([] {}));
  radio(main);
  ASSERT_TRUE(settings.engine.read_button());
  // Identified, the first blocks under way.
  ASSERT_TRUE(clock.run_until([&settings] { return settings.engine.step() >= 2; }, 5000));
  state.Com_Port = 4;          // the port dialog moves the main window to COM4 ...
  main.engine.Restart_Link();  // ... which identifies again while the read runs
  ASSERT_TRUE(run_idle(settings));
  const auto reads = radio3.of(Frame::Read);
  ASSERT_EQ(reads.size(), 12u);
  for (std::size_t k = 0; k < reads.size(); ++k) {
    EXPECT_EQ(reads[k].address, 0x3E00 + 64 * k) << "request " << k;
  }
  EXPECT_EQ(settings.engine.base().hi, 0x3E);
  EXPECT_EQ(settings.view.boxes().size(), 1u);  // read complete, nothing else
  EXPECT_EQ(settings.view.progress, 100);
}

TEST_F(LinkEngineTest, AReplyArrivingDuringARefusedSecondOpeningIsKept) {
  int identified = 0;
  Window& w = window(main_window_profile([&identified] { ++identified; }));
  ScriptedRadio& r = radio(w);
  r.chunk = 10;  // the reply arrives in pieces
  w.engine.Restart_Link();
  // Stops when the first piece is in and the others, 100 us apart, are still to come. An opening
  // that cleared the received bytes here would leave the identification short and cause a
  // time-out.
  ASSERT_TRUE(clock.run_until([&w] { return w.engine.waiting() > 0; }, 5000));
  w.engine.Open_Port();  // the port dialog's OK: this port is held, the opening is refused
  clock.advance_ms(200);
  EXPECT_EQ(identified, 1);
  EXPECT_EQ(r.handshakes, 1);  // no time-out, no second attempt
}

// ---- the channel editor's record/name alternation ----

LinkProfile channel_like(int n) {
  // The channel editor's shape: its plan alternates a channel block or record with a name block or
  // record. Lines are made on demand by encode_frame, so a write needs none staged.
  LinkProfile p;
  p.plan = channels::chann_pairs_plan;
  // Channels in groups of four, rounded up, plus one more block: 1 and 4 channels give 2 blocks, 5
  // channels give 3.
  p.read_blocks = [n] { return n / 4 + (n % 4 != 0 ? 1 : 0) + 1; };
  p.write_last = [n] { return n; };
  p.write_end = WriteEnd::LastIndex;
  p.encode_frame = [](int x, int part) {
    Line l;
    // Part 0 is the record, filled with the channel number; otherwise it is the name, a letter
    // followed by 0xFF. The two differ in content, so a swapped pair is noticed.
    if (part == 0) {
      l.fill(static_cast<uint8_t>(x));
    } else {
      l.fill(0xFF);
      l[0] = static_cast<uint8_t>('A' + x);
    }
    return l;
  };
  p.texts.write_progress = {{"正在写入  ", blanks(10)}, {"  信道", blanks(9)}};
  p.texts.port_message = PortMessage::B;
  p.texts.read_done_order = Order::BoxThenLabel;
  p.texts.read_done_label = {"信道数据读出正常 ！", blanks(25)};
  p.texts.read_done_box = {{"从对讲机中读取数据完毕 ！", "Чтение данных из транссивера завершено"},
                           {kTitleChn, kTitleRusLower}};
  p.texts.write_done_box = {{"向对讲机写入数据完毕 ！", "Запись данных в устройство успешна."},
                            {kTitleChn, kTitleRusLower}};
  p.texts.write_done_label = {"信道数据写入完毕 ！", blanks(21)};
  return p;
}

class ChannelPairs : public LinkEngineTest, public ::testing::WithParamInterface<int> {};

TEST_P(ChannelPairs, ReadAlternatesChannelAndNameBlocks) {
  const int n = GetParam();
  const int b = n / 4 + (n % 4 != 0 ? 1 : 0) + 1;
  Window& w = window(channel_like(n));
  ScriptedRadio& r = radio(w);
  ASSERT_TRUE(w.engine.read_button());
  ASSERT_TRUE(run_idle(w));

  const auto reads = r.of(Frame::Read);
  ASSERT_EQ(reads.size(), static_cast<std::size_t>(2 * b));
  // The block numbers expected in the labels. With 4 channels there are two pairs and the list is
  // 2, 2, 3; the bar then shows 66, 66 and 100 after its first 0, and 100 again on completion.
  std::vector<int> progress{0}, numbers;
  for (int x = 1; x <= b; ++x) {
    EXPECT_EQ(reads[static_cast<std::size_t>(2 * x - 2)].address, 64 * (x - 1));
    EXPECT_EQ(reads[static_cast<std::size_t>(2 * x - 1)].address, 0x1000 + 64 * (x - 1));
    // Channel block x in row x, name block x in row x + 1 of the second table.
    EXPECT_EQ(w.engine.rx()[static_cast<std::size_t>(x)][2], (64 * (x - 1)) >> 8);
    EXPECT_EQ(w.engine.rx()[static_cast<std::size_t>(x)][3], (64 * (x - 1)) & 0xFF);
    EXPECT_EQ(w.engine.rx2()[static_cast<std::size_t>(x + 1)][2], (0x1000 + 64 * (x - 1)) >> 8);
    EXPECT_EQ(w.engine.rx2()[static_cast<std::size_t>(x + 1)][3], (64 * (x - 1)) & 0xFF);
    numbers.push_back(x + 1);             // after the name request of pair x
    if (x < b) numbers.push_back(x + 1);  // after the channel request of pair x + 1
  }
  EXPECT_EQ(reads[0].length, 5u);
  EXPECT_EQ(w.engine.rx()[0][2], 0);
  EXPECT_EQ(w.engine.rx()[static_cast<std::size_t>(b + 1)][2], 0);
  EXPECT_EQ(w.engine.rx2()[1][2], 0);
  std::vector<std::string> labels{kStartRus};
  for (int k : numbers) {
    progress.push_back(k * 100 / (b + 1));
    labels.push_back(blanks(8) + std::to_string(k) + blanks(11));
  }
  progress.push_back(100);
  labels.push_back(blanks(25));
  EXPECT_EQ(w.view.progress_values(), progress);
  EXPECT_EQ(w.view.statuses(), labels);
  EXPECT_EQ(numbers.back(), b + 1);
  EXPECT_EQ(progress[progress.size() - 2], 100);  // with the request for name block B
  const auto& e = w.view.events;
  EXPECT_EQ(e[e.size() - 2].kind, Kind::Box);  // box, then label
  EXPECT_EQ(e[e.size() - 2].text, "Чтение данных из транссивера завершено");
  // The engine must stop on the plan's last step, neither before it nor past its end.
  EXPECT_EQ(w.engine.step() + 1, w.engine.plan().size());  // ended on its last step
}

TEST_P(ChannelPairs, WriteSendsRecordThenNameAndEndsOnTheLastNameAck) {
  const int n = GetParam();
  Window& w = window(channel_like(n));
  ScriptedRadio& r = radio(w);
  ASSERT_TRUE(w.engine.write_button({}));
  ASSERT_TRUE(run_idle(w));

  const auto writes = r.of(Frame::Write);
  // Channels count from 1 here, so a last index of n gives n pairs, not n + 1.
  ASSERT_EQ(writes.size(), static_cast<std::size_t>(2 * n));
  std::vector<int> progress{0};
  std::vector<std::string> labels{kStartRus};
  for (int x = 1; x <= n; ++x) {
    const Frame& rec = writes[static_cast<std::size_t>(2 * x - 2)];
    const Frame& name = writes[static_cast<std::size_t>(2 * x - 1)];
    EXPECT_EQ(rec.address, 16 * (x - 1));
    EXPECT_EQ(rec.data[0], x);
    EXPECT_EQ(rec.data[15], x);
    EXPECT_EQ(name.address, 0x1000 + 16 * (x - 1));
    EXPECT_EQ(name.data[0], 'A' + x);
    EXPECT_EQ(name.data[1], 0xFF);
    // The first channel sets no progress. With 5 channels the bar goes 40, 60, 80, 100 while the
    // label shows 1 to 4; with one channel only the initial 0 appears.
    if (x >= 2) {
      progress.push_back(x * 100 / n);
      labels.push_back(blanks(10) + std::to_string(x - 1) + blanks(9));
    }
  }
  EXPECT_EQ(w.view.progress_values(), progress);
  labels.push_back(blanks(21));
  EXPECT_EQ(w.view.statuses(), labels);
  ASSERT_EQ(w.view.boxes().size(), 1u);
  EXPECT_EQ(w.view.boxes()[0].text, "Запись данных в устройство успешна.");
  // Done on the acknowledgement of name N: nothing more went out after it.
  EXPECT_EQ(w.view.boxes()[0].at_ms, writes.back().at_ms + r.delay_us / 1000.0);
  EXPECT_EQ(w.engine.step() + 1, w.engine.plan().size());  // ended on its last step
}

// One channel, exactly one group of four and one more than that, which covers both outcomes of the
// rounding in the block count.
INSTANTIATE_TEST_SUITE_P(Counts, ChannelPairs, ::testing::Values(1, 4, 5),
                         [](const auto& info) { return std::to_string(info.param) + "Channels"; });

}  // namespace
}  // namespace torven
