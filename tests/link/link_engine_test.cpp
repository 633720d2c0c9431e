/*
 * Runs a LinkEngine against a simulated radio on virtual time, so waits of seconds cost no real
 * time. Bytes the engine writes to its fake port reach a scripted radio, which cuts them into
 * frames, records them, and schedules its replies on the same clock to be delivered back to that
 * port. A test builds a window, attaches a radio to its port, presses a button, runs the clock
 * until the engine is idle, and then checks the recorded frames. The radio must be attached before
 * the button is pressed, or nothing answers.
 */
#include "link/link_engine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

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

// Builds the identity reply by position; bytes not copied into, such as byte 0 and bytes 29..32,
// stay zero.
std::vector<uint8_t> id_reply() {
  std::vector<uint8_t> r(kIdReplyLen, 0);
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
  enum Kind { Handshake, Read, Write } kind;
  uint16_t address = 0;
  Line data{};
  std::size_t length = 0;  // bytes on the line, a leading Ack_Byte included
  // Virtual time, so gaps between frames can be compared exactly.
  double at_ms = 0;        // when its last byte was written
};

// A radio scripted per test: answers the handshake, read requests and write frames from
// a 64 KiB image after `delay_us`, optionally in chunks, with surplus, or not at all.
class ScriptedRadio {
 public:
  ScriptedRadio(VirtualClock& clock, FakeSerialPort& port) : clock_(clock), port_(port) {
    // Gives neighbouring bytes different values (3, 10, 17, ...), so data shifted by a byte shows
    // up.
    for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<uint8_t>(i * 7 + 3);
    port_.on_written = [this](std::span<const uint8_t> bytes) {
      for (uint8_t b : bytes) {
        // Bytes handed over in one write share one time; only separately written bytes show a
        // pace.
        byte_ms.push_back(clock_.now_ms());
        take(b);
      }
    };
  }

  // Frames are still parsed and recorded while silent; only the replies are withheld.
  bool silent = false;
  int silent_attempts = 0;  // the first n handshakes get no answer
  std::vector<uint8_t> id = id_reply();
  // Depends on the handshake count being 1, so it is never sent when silent_attempts is above 0.
  std::vector<uint8_t> bad_id;  // answers the first handshake with this instead, if set
  int64_t delay_us = 5000;
  std::size_t chunk = 0;  // 0: each reply in one piece
  // Appended to every reply, acks included, before the reply is cut into chunks.
  std::vector<uint8_t> surplus;
  // Counts from 0: with 3, the first three writes are acked and the fourth and later ones are not.
  int no_ack_from_write = -1;  // write frames from this one on (counted over the run) get no ack
  std::vector<uint8_t> image = std::vector<uint8_t>(0x10000);

  std::vector<Frame> frames;
  std::vector<double> byte_ms;  // time of every byte written
  int handshakes = 0, acks = 0, writes = 0;

  std::vector<Frame> of(Frame::Kind kind) const {
    std::vector<Frame> out;
    for (const Frame& f : frames) {
      if (f.kind == kind) out.push_back(f);
    }
    return out;
  }
  // Schedules all pieces at once, 100 us apart after the initial delay. With chunk 20, a 69-byte
  // read reply goes out as 20, 20, 20 and 9 bytes at 5000, 5100, 5200 and 5300 us.
  void send(std::vector<uint8_t> bytes) {
    bytes.insert(bytes.end(), surplus.begin(), surplus.end());
    const std::size_t step = chunk == 0 ? bytes.size() : chunk;
    int64_t t = delay_us;
    for (std::size_t i = 0; i < bytes.size(); i += step, t += 100) {
      std::vector<uint8_t> piece(
          bytes.begin() + static_cast<std::ptrdiff_t>(i),
          bytes.begin() + static_cast<std::ptrdiff_t>(std::min(i + step, bytes.size())));
      clock_.after_us(t, [this, piece] { port_.deliver(piece); });
    }
  }

 private:
  // Adds one byte and consumes whatever is complete. An unfinished frame waits in pending_ for
  // more bytes; a first byte that starts no known frame is dropped and parsing resumes at the next
  // one.
  void take(uint8_t b) {
    pending_.push_back(b);
    for (;;) {
      if (pending_.empty()) return;
      const uint8_t first = pending_[0];
      if (first == Handshake_Frame[0]) {
        if (pending_.size() < 8) return;
        if (std::equal(Handshake_Frame.begin(), Handshake_Frame.end(), pending_.begin())) {
          frames.push_back({Frame::Handshake, 0, {}, 8, clock_.now_ms()});
          ++handshakes;
          pending_.erase(pending_.begin(), pending_.begin() + 8);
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
        const std::size_t len = first == Ack_Byte ? 5 : 4;
        if (pending_.size() < len) return;
        // Counted from the frame's end, so the address is found with or without the leading
        // Ack_Byte: bytes 1 and 2 of 4, or 2 and 3 of 5.
        const uint16_t a = make_address(pending_[len - 3], pending_[len - 2]);
        frames.push_back({Frame::Read, a, {}, len, clock_.now_ms()});
        pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(len));
        std::vector<uint8_t> reply{0x57, 0x00, high_byte(a), low_byte(a), 0x40};
        for (int i = 0; i < 64; ++i) reply.push_back(image[(a + i) & 0xFFFF]);
        if (!silent) send(reply);
        continue;
      } else if (first == Ack_Byte && pending_.size() >= 2 && pending_[1] == kWriteCommand) {
        if (pending_.size() < kWriteFrameLen) return;
        Frame f{Frame::Write,
                make_address(pending_[2], pending_[3]),
                {},
                kWriteFrameLen,
                clock_.now_ms()};
        // The 16 data bytes follow the ack, command, address and length. They are kept in the
        // frame only; image is not updated, so a later read still returns the old content.
        std::copy(pending_.begin() + 5, pending_.begin() + 21, f.data.begin());
        frames.push_back(f);
        pending_.erase(pending_.begin(), pending_.begin() + kWriteFrameLen);
        const bool ack = !silent && (no_ack_from_write < 0 || writes < no_ack_from_write);
        ++writes;
        if (ack) send({Ack_Byte});
        continue;
      } else if (first == Ack_Byte) {
        if (pending_.size() < 2) return;  // may still become a frame
        // Counts only acks that lead no read or write frame. An ack that is the last byte sent
        // stays pending and uncounted until another byte arrives.
        ++acks;
      }
      pending_.erase(pending_.begin());
    }
  }

  VirtualClock& clock_;
  FakeSerialPort& port_;
  std::vector<uint8_t> pending_;
};

// One window: its port, three timers, view and engine, on a shared clock and ports.
struct Window {
  Window(ProgramState& state, VirtualClock& clock, FakePorts& ports, LinkProfile profile)
      : port(ports),
        t1(clock.make_timer()),
        t2(clock.make_timer()),
        t3(clock.make_timer()),
        view([&clock] { return clock.now_ms(); }),
        engine(state, std::move(profile), port, *t1, *t2, *t3, view, view) {}
  // The engine is constructed from the members above it, so it must stay last: members are built
  // in this order and destroyed in reverse.
  FakeSerialPort port;
  std::unique_ptr<Timer> t1, t2, t3;
  RecordingView view;
  LinkEngine engine;
};

class LinkEngineTest : public ::testing::Test {
 protected:
  LinkEngineTest() { state.Com_Port = 3; }

  // Held by pointer, so the returned reference stays valid when further windows are added. The
  // radio below needs this too, since its callbacks capture its address.
  Window& window(LinkProfile profile) {
    windows_.push_back(std::make_unique<Window>(state, clock, ports, std::move(profile)));
    return *windows_.back();
  }
  ScriptedRadio& radio(Window& w) {
    radios_.push_back(std::make_unique<ScriptedRadio>(clock, w.port));
    return *radios_.back();
  }
  // The limit is in virtual milliseconds and keeps an engine that never finishes from hanging the
  // test.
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
  LinkProfile p;
  p.pace = Pace::Byte_Pace;
  p.retry_pause_ms = 5000;
  p.read_base = 0x3E;
  p.write_base = 0x3E;
  p.read_blocks = [] { return 5; };
  // An inclusive index: 13 means 14 lines, so the caller must supply at least 14.
  p.write_last = [] { return 13; };
  p.write_end = WriteEnd::LastIndex;
  p.read_done_label = {"可选参数读出正常 ！", std::string(34, ' ')};
  p.write_done_box = {
      {"向对讲机写入可选参数完毕 ！", "Запись доп. параметров в транссивер завершена"},
      {kTitleChn, kTitleRusUpper}};
  p.write_done_label = {"可选参数写入完毕 ！", std::string(37, ' ')};
  return p;
}

// Each byte tells its row and column: row 2, column 5 holds 37. Values repeat from row 16 on,
// where the byte wraps.
Lines numbered_lines(std::size_t n) {
  Lines lines(n);
  for (std::size_t r = 0; r < n; ++r) {
    for (std::size_t c = 0; c < 16; ++c) lines[r][c] = static_cast<uint8_t>(r * 16 + c);
  }
  return lines;
}

// Five blocks must give exactly five read requests and rows 0..13 exactly 14 write frames, with
// the port closed again at the end.
TEST_F(LinkEngineTest, SmokeReadAndWrite) {
  Window& w = window(settings_like());
  ScriptedRadio& r = radio(w);
  ASSERT_TRUE(w.engine.read_button());
  ASSERT_TRUE(run_idle(w));
  EXPECT_EQ(r.of(Frame::Read).size(), 5u);
  ASSERT_TRUE(w.engine.write_button(numbered_lines(14)));
  ASSERT_TRUE(run_idle(w));
  EXPECT_EQ(r.of(Frame::Write).size(), 14u);
  EXPECT_FALSE(w.port.is_open());
}

}  // namespace
}  // namespace torven
