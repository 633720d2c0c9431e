/*
 * Plays the radio's end of the programming cable: host bytes go in through receive(), and the
 * radio's answer comes out. take() collects the bytes into frames with a small state machine, and
 * a full frame goes to its handler, which reads or changes image_ and builds a reply. Most replies
 * leave through send(), where the faults of the line are applied. A handshake has to come first:
 * it opens the session and resets the per-attempt counters that the faults are compared with. Acks
 * meant to arrive later are left in late_ instead of the returned bytes.
 */
#include "radio_sim.h"

#include <cstdio>

#include "fault_table.h"
#include "shared/protocol_constants.h"

namespace torven {

namespace {

constexpr uint8_t kReadCommand = 0x53;   // 'S'
constexpr uint8_t kWriteCommand = 0x58;  // 'X'
constexpr uint8_t kBlockSize = 0x40;
constexpr uint8_t kLineSize = 0x10;
// 0x06, 0x58, two address bytes, the length 0x10 and 16 data bytes; the leading 0x06 counts as
// part of the frame.
constexpr std::size_t kWriteFrameSize = 21;
// 0x53, two address bytes and the length 0x40.
constexpr std::size_t kReadRequestSize = 4;
constexpr uint8_t kIdEndByte = 0x55;
constexpr uint8_t kNak = 0x15;

// The mask acts as a remainder only while kImageSize is a power of two.
std::size_t wrap(std::size_t address) {
  return address & (RadioSim::kImageSize - 1);
}

std::string hex4(unsigned value) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%04X", value & 0xFFFFu);
  return text;
}

// Longer text is cut at width, shorter text is filled up with spaces; out must already reach to at
// + width.
void put_text(std::vector<uint8_t>& out, std::size_t at, const std::string& text,
              std::size_t width) {
  for (std::size_t i = 0; i < width; ++i)
    out[at + i] = i < text.size() ? static_cast<uint8_t>(text[i]) : uint8_t{' '};
}

// Packed BCD, least significant byte first, in 10 Hz steps.
void put_bcd(RadioSim::Image& image, std::size_t at, uint32_t steps) {
  // Two digits go into each byte: 43002500 is stored as the hex bytes 00 25 00 43. Digits beyond
  // the eighth are lost.
  for (std::size_t i = 0; i < 4; ++i) {
    const uint32_t low = steps % 10;
    const uint32_t high = (steps / 10) % 10;
    image[at + i] = static_cast<uint8_t>(high << 4 | low);
    steps /= 100;
  }
}

// One decimal digit per byte, most significant first.
void put_digits(RadioSim::Image& image, std::size_t at, uint32_t value, std::size_t count) {
  // Runs from the last digit back, so short values get leading zeros: 600 in six digits is 0 0 0 6
  // 0 0.
  for (std::size_t i = count; i-- > 0;) {
    image[at + i] = static_cast<uint8_t>(value % 10);
    value /= 10;
  }
}

// Writes neither padding nor an end mark; the bytes after the name keep what the image held.
void put_name(RadioSim::Image& image, std::size_t at, std::string_view name) {
  for (std::size_t i = 0; i < name.size(); ++i) image[at + i] = static_cast<uint8_t>(name[i]);
}

struct SampleChannel {
  uint32_t rx;  // 10 Hz steps
  uint32_t tx;  // 0: no transmit frequency
  // The first two go to record bytes 8 and 9, the last two to 10 and 11, and those only when tx is
  // not 0.
  uint8_t tone[4];
  uint8_t sig_info, byte13, byte14, byte15;
  const char* name;
};

// Sixteen channels in band A; tones are CtDcs codes (255 = none).
constexpr SampleChannel kSampleChannels[] = {
    {43002500, 43002500, {255, 255, 255, 255}, 255, 0x00, 0x01, 0x04, "CALL"},
    {43105000, 43105000, {8, 0, 8, 0}, 255, 0x00, 0x01, 0x04, "SIMPLX"},
    {43350000, 43350000, {255, 255, 13, 0}, 255, 0x00, 0x01, 0x44, "LOCAL"},
    {43850000, 43110000, {13, 0, 13, 0}, 255, 0x00, 0x01, 0x05, "RPT1"},
    {43922500, 43162500, {0, 23, 0, 23}, 255, 0x00, 0x01, 0x0C, "RPT2"},
    {44600625, 44600625, {255, 255, 255, 255}, 255, 0x00, 0x00, 0x44, "PMR1"},
    {44601875, 44601875, {255, 255, 255, 255}, 255, 0x00, 0x00, 0x44, "PMR2"},
    {44603125, 44603125, {255, 255, 255, 255}, 255, 0x00, 0x00, 0x44, "PMR3"},
    {45000000, 0, {255, 255, 255, 255}, 255, 0x00, 0x00, 0x04, "RXONLY"},
    {45512500, 45512500, {19, 0, 19, 0}, 0, 0x01, 0x01, 0x24, "DTMF1"},
    {46256250, 46256250, {255, 255, 255, 255}, 2, 0x12, 0x11, 0x34, "SEL5"},
    {46997500, 46997500, {0, 131, 0, 131}, 255, 0x00, 0x01, 0x06, "AB12"},
};

// Byte offsets into the image. Channels and names both take 16 bytes a row, so row 3 has its
// record at 0x0030 and its name at 0x1030.
constexpr std::size_t kChannelBase = 0x0000;
constexpr std::size_t kNameBase = 0x1000;
constexpr std::size_t kDtmfBase = 0x2900;
constexpr std::size_t kFmBase = 0x3000;
constexpr std::size_t kSettingsBase = 0x3E00;
constexpr std::size_t kVfoA = 0x3F00;
constexpr std::size_t kVfoB = 0x3F20;
constexpr std::size_t kBandBlock = 0x3F80;

}  // namespace

RadioSim::RadioSim() : RadioSim(sample_image()) {}

RadioSim::RadioSim(const Image& image) : image_(image) {}

// A negative attempts value keeps the fault on without end. Otherwise the limit is a handshake
// number: after 2 handshakes, attempts = 1 gives 3, so the fault covers the third attempt and also
// whatever remains of the second. A line left dead by an earlier fault comes back to life here.
void RadioSim::set_fault(Fault fault, int fault_line, int attempts) {
  fault_ = fault;
  fault_line_ = fault_line < 0 ? 0 : fault_line;
  // Attempts are counted from the next handshake on.
  fault_attempts_ = attempts < 0 ? -1 : attempts + handshakes_;
  disconnected_ = false;
}

bool RadioSim::fault_active() const {
  return fault_ != Fault::None && (fault_attempts_ < 0 || handshakes_ <= fault_attempts_);
}

std::vector<uint8_t> RadioSim::receive(std::span<const uint8_t> bytes) {
  std::vector<uint8_t> out;
  // Late acks belong to a single call; what the previous call left is dropped here. frame_ and
  // state_ do carry over, so a frame may arrive split over several calls.
  late_ = {};
  for (uint8_t byte : bytes) take(byte, out);
  return out;
}

void RadioSim::note(std::string line) {
  if (log_frames) log.push_back(std::move(line));
}

void RadioSim::take(uint8_t byte, std::vector<uint8_t>& out) {
  frame_.push_back(byte);
  // The new byte is already in frame_, so its index is frame_.size() - 1.
  switch (state_) {
    case State::Idle:
      frame_.clear();
      start(byte);
      return;
    case State::AfterAck:
      if (byte == kWriteCommand) {
        state_ = State::WriteFrame;
        // Sent on the command byte, before the address and data have arrived; on_write_frame()
        // then sends no ack for this frame.
        if (in_session_ && !disconnected_ && active(Fault::EarlyAck)) out.push_back(Ack_Byte);
        return;
      }
      // The 0x06 was a lone acknowledgement, or the prefix of the first read request.
      if (byte != kReadCommand) {
        ++acks_taken_;
        note("<- ack");
      }
      // The byte after the 0x06 opens a frame of its own. Two 0x06 in a row thus count one ack and
      // leave the second one waiting in AfterAck.
      frame_.clear();
      state_ = State::Idle;
      start(byte);
      return;
    case State::Handshake:
      if (byte != Handshake_Frame[frame_.size() - 1]) {
        // The byte that does not match is left out of the count because start() tries it again as
        // the beginning of a frame. Three good bytes and a wrong fourth add 3 here.
        bytes_ignored_ += static_cast<int>(frame_.size()) - 1;
        frame_.clear();
        state_ = State::Idle;
        start(byte);
      } else if (frame_.size() == Handshake_Frame.size()) {
        state_ = State::Idle;
        on_handshake(out);
      }
      return;
    case State::ReadRequest:
      if (frame_.size() == kReadRequestSize) {
        state_ = State::Idle;
        // The length byte is checked only once the whole frame is in, so a wrong one discards all
        // its bytes and not just the command.
        if (frame_[3] == kBlockSize) {
          on_read_request(out);
        } else {
          bytes_ignored_ += static_cast<int>(kReadRequestSize);
        }
      }
      return;
    case State::WriteFrame:
      if (frame_.size() == kWriteFrameSize) {
        state_ = State::Idle;
        if (frame_[4] == kLineSize) {
          on_write_frame(out);
        } else {
          bytes_ignored_ += static_cast<int>(kWriteFrameSize);
        }
      }
      return;
  }
}

// Chooses the frame type by the first byte. A write command is not looked for here, since a write
// frame opens with 0x06 and is recognised in AfterAck.
void RadioSim::start(uint8_t byte) {
  frame_.assign(1, byte);
  if (byte == Ack_Byte) {
    state_ = State::AfterAck;
  } else if (byte == Handshake_Frame[0]) {
    state_ = State::Handshake;
  } else if (byte == kReadCommand) {
    state_ = State::ReadRequest;
  } else {
    frame_.clear();
    ++bytes_ignored_;
  }
}

// Gives up a frame that is still incomplete. A waiting 0x06 is settled as a lone ack, as no
// further byte can show it to be a prefix; the bytes of other partial frames count as ignored.
void RadioSim::reset_frame() {
  if (state_ == State::AfterAck) {
    ++acks_taken_;
    note("<- ack");
  } else if (state_ != State::Idle) {
    bytes_ignored_ += static_cast<int>(frame_.size());
  }
  frame_.clear();
  state_ = State::Idle;
}

// The handlers call this after sending their reply, so frame k is still answered before the line
// goes dead. With fault_line_ 2, the handshake and the first read get replies and the next frame
// gets none.
void RadioSim::frame_taken() {
  ++attempt_frames_;
  if (active(Fault::Disconnect) && attempt_frames_ >= fault_line_) {
    disconnected_ = true;
    note("-- line dead");
  }
}

// A linear congruential generator: the same starting value and the same calls give the same noise.
// The byte is taken from the high bits because the low bits of such a generator repeat in short
// cycles.
uint8_t RadioSim::draw_noise() {
  noise_ = noise_ * 1664525u + 1013904223u;
  return static_cast<uint8_t>(noise_ >> 24);
}

// One reply as the line carries it: junk before it, surplus after it, a byte lost.
void RadioSim::send(std::vector<uint8_t> reply, std::vector<uint8_t>& out) {
  // attempt_replies_ still counts only the earlier replies here, so 0 means the identification.
  if (active(Fault::NoiseBeforeReply) && attempt_replies_ == fault_line_) {
    // Bytes preset in junk are used as they are; if there are none, one to three are drawn.
    std::vector<uint8_t> noise = junk;
    if (noise.empty()) {
      noise.resize(1 + draw_noise() % 3);
      for (auto& b : noise) b = draw_noise();
    }
    reply.insert(reply.begin(), noise.begin(), noise.end());
    note("-- " + std::to_string(noise.size()) + " junk bytes before the reply");
  }
  if (active(Fault::SurplusBytes)) reply.insert(reply.end(), kSurplus.begin(), kSurplus.end());
  const int sent = static_cast<int>(reply.size());
  // fault_line_ counts bytes from the start of the attempt: with 50 sent earlier and fault_line_
  // 52, this reply loses its byte 2.
  if (active(Fault::DroppedByte) && fault_line_ >= attempt_sent_ &&
      fault_line_ < attempt_sent_ + sent) {
    reply.erase(reply.begin() + (fault_line_ - attempt_sent_));
    note("-- byte " + std::to_string(fault_line_) + " of the attempt lost");
  }
  // Adds the length before the loss. With the shortened length, losing the last byte of one reply
  // would cost the next reply its first byte too.
  attempt_sent_ += sent;
  ++attempt_replies_;
  out.insert(out.end(), reply.begin(), reply.end());
}

// Starts from zeros, so positions not filled below stay 0. Model, firmware and serial have fixed
// widths and are padded by put_text().
std::vector<uint8_t> RadioSim::identification() const {
  std::vector<uint8_t> id(kIdReplySize, 0);
  for (std::size_t i = 0; i < identity_.band_digits.size(); ++i)
    id[1 + i] = identity_.band_digits[i];
  for (std::size_t i = 0; i < kMakerCode.size(); ++i) id[13 + i] = kMakerCode[i];
  put_text(id, 17, identity_.model, 6);
  put_text(id, 23, identity_.firmware, 6);
  put_text(id, 33, identity_.serial, 16);
  id[49] = kIdEndByte;
  return id;
}

void RadioSim::on_handshake(std::vector<uint8_t>& out) {
  // Raised before any fault is tested, because fault_active() compares this number with the limit
  // from set_fault().
  ++handshakes_;
  in_session_ = true;
  attempt_frames_ = 0;
  attempt_lines_ = 0;
  attempt_replies_ = 0;
  attempt_sent_ = 0;
  // A dead line recovers only once the fault has run out of attempts; while it is active, later
  // handshakes stay unanswered.
  if (disconnected_ && !fault_active()) disconnected_ = false;
  // With k = 0 the line dies before the identification; frame_taken() would act only after it was
  // sent.
  if (!disconnected_ && active(Fault::Disconnect) && fault_line_ == 0) {
    disconnected_ = true;
    note("-- line dead");
  }
  if (disconnected_) return;
  if (active(Fault::Silence)) {
    note("<- handshake (silent)");
    frame_taken();
    return;
  }
  std::vector<uint8_t> id = identification();
  if (active(Fault::WrongMakerCode)) id[16] ^= 0x20;
  if (active(Fault::WrongEndByte)) id[49] = 0xAA;
  if (active(Fault::ShortReply)) id.pop_back();
  if (active(Fault::GarbageReply)) {
    for (auto& b : id) b = draw_noise();
    // Noise could hit the right value by chance. Flipping all bits makes sure that the maker
    // code's first byte and the end byte are wrong.
    if (id[13] == kMakerCode[0]) id[13] ^= 0xFF;
    if (id[49] == kIdEndByte) id[49] ^= 0xFF;
  }
  note("<- handshake -> identification (" + std::to_string(id.size()) + " bytes)");
  send(std::move(id), out);
  frame_taken();
}

void RadioSim::on_read_request(std::vector<uint8_t>& out) {
  // Before the first handshake a request counts as ignored bytes; on a dead line it is dropped
  // without being counted.
  if (!in_session_) {
    bytes_ignored_ += static_cast<int>(kReadRequestSize);
    return;
  }
  if (disconnected_) return;
  const unsigned address = static_cast<unsigned>(frame_[1]) << 8 | frame_[2];
  if (active(Fault::Silence)) {
    frame_taken();
    return;
  }
  // Only the echoed address is shifted: a read of 0x1000 returns the data of 0x1000 labelled
  // 0x1040. The mask brings 0xFFC0 round to 0x0000.
  const unsigned echo = active(Fault::WrongEchoAddress) ? (address + kBlockSize) & 0xFFFF : address;
  std::vector<uint8_t> reply(kReadReplySize);
  reply[0] = 0x57;  // 'W'
  reply[1] = 0x00;
  reply[2] = static_cast<uint8_t>(echo >> 8);
  reply[3] = static_cast<uint8_t>(echo & 0xFF);
  reply[4] = kBlockSize;
  // Addresses beyond the image wrap around it, as the radio's address decoder does.
  for (std::size_t i = 0; i < kBlockSize; ++i) reply[5 + i] = image_[wrap(address + i)];
  if (active(Fault::ShortReply)) reply.pop_back();
  if (active(Fault::GarbageReply))
    for (auto& b : reply) b = draw_noise();
  ++blocks_read_;
  note("<- read " + hex4(address) + " -> block (" + std::to_string(reply.size()) + " bytes)");
  send(std::move(reply), out);
  frame_taken();
}

void RadioSim::on_write_frame(std::vector<uint8_t>& out) {
  if (!in_session_) {
    bytes_ignored_ += static_cast<int>(kWriteFrameSize);
    return;
  }
  if (disconnected_) return;
  // The address is one place further on than in a read request, because frame_[0] holds the 0x06.
  const unsigned address = static_cast<unsigned>(frame_[2]) << 8 | frame_[3];
  const int line = attempt_lines_++;
  if (active(Fault::Silence) || (active(Fault::NoAckAfterLine) && line >= fault_line_)) {
    note("<- write " + hex4(address) + " (dropped, no ack)");
    frame_taken();
    return;
  }
  // The line is stored before the answer is chosen, so the faults below change only the ack: a
  // host that gets a nak has still had its data written.
  for (std::size_t i = 0; i < kLineSize; ++i) image_[wrap(address + i)] = frame_[5 + i];
  ++lines_written_;
  dirty = true;
  if (active(Fault::EarlyAck)) {
    note("<- write " + hex4(address) + " (acknowledged early)");
  } else if (active(Fault::GarbageReply)) {
    note("<- write " + hex4(address) + " -> nak");
    send({kNak}, out);
  } else if (active(Fault::LateAck)) {
    note("<- write " + hex4(address) + " -> ack " + std::to_string(fault_line_) + " ms late");
    std::vector<uint8_t> ack;
    // Goes through send() into a buffer of its own, so the reply and byte counters advance as for
    // a prompt ack, while the byte itself waits in late_.
    send({Ack_Byte}, ack);
    late_.ms = fault_line_;
    late_.bytes.insert(late_.bytes.end(), ack.begin(), ack.end());
  } else if (active(Fault::DuplicateAck)) {
    note("<- write " + hex4(address) + " -> ack, and again " + std::to_string(fault_line_) +
         " ms later");
    send({Ack_Byte}, out);
    ++duplicates_;
    // No delay means that both acks leave together. The second one bypasses send() in either case,
    // so the attempt's counters see a single reply.
    if (fault_line_ == 0) {
      out.push_back(Ack_Byte);
    } else {
      late_.ms = fault_line_;
      late_.bytes.push_back(Ack_Byte);
      late_.again = true;
    }
  } else {
    note("<- write " + hex4(address) + " -> ack");
    send({Ack_Byte}, out);
  }
  frame_taken();
}

std::string_view RadioSim::fault_name(Fault fault) {
  // The table is indexed by the enum value, so a value outside the range must not reach
  // fault_row().
  if (fault < Fault::None || fault >= Fault::Count) return "none";
  return fault_row(fault).name;
}

const std::vector<RadioSim::Fault>& RadioSim::all_faults() {
  // Built on the first call and then shared. Line faults are left out, since RadioSim does not
  // make them.
  static const std::vector<Fault> faults = [] {
    std::vector<Fault> out;
    for (const FaultRow& row : kFaultTable)
      if (row.site == FaultRow::Site::Radio) out.push_back(row.fault);
    return out;
  }();
  return faults;
}

std::optional<RadioSim::Fault> RadioSim::fault_from_name(std::string_view name) {
  for (Fault f : all_faults())
    if (fault_name(f) == name) return f;
  return std::nullopt;
}

std::string PeerSpeed::name() const {
  switch (kind) {
    case Kind::Paced:
      return "paced";
    case Kind::Instant:
      return "instant";
    case Kind::Latency:
      return "latency:" + std::to_string(latency_ms);
  }
  return "paced";
}

// Accepts the forms that name() produces; anything else gives nullopt. The number may have leading
// zeros but no sign.
std::optional<PeerSpeed> PeerSpeed::from_name(std::string_view name) {
  if (name == "paced") return paced();
  if (name == "instant") return instant();
  constexpr std::string_view kLatency = "latency:";
  if (name.substr(0, kLatency.size()) != kLatency) return std::nullopt;
  const std::string_view digits = name.substr(kLatency.size());
  // Six digits give at most 999999, so ms cannot overflow an int. "latency:250" builds up as 2,
  // 25, 250.
  if (digits.empty() || digits.size() > 6) return std::nullopt;
  int ms = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    ms = ms * 10 + (c - '0');
  }
  return latency(ms);
}

// Fills everything with 0xFF first, then lets each block overwrite its own area, so unused channel
// records and names look erased.
RadioSim::Image RadioSim::sample_image() {
  Image image;
  image.fill(0xFF);  // erased memory

  std::size_t row = 0;
  for (const SampleChannel& ch : kSampleChannels) {
    const std::size_t rec = kChannelBase + 16 * row;
    put_bcd(image, rec, ch.rx);
    // Without a transmit frequency, bytes 4 to 7 and 10 to 11 stay 0xFF, as for RXONLY.
    if (ch.tx != 0) {
      put_bcd(image, rec + 4, ch.tx);
      image[rec + 10] = ch.tone[2];
      image[rec + 11] = ch.tone[3];
    }
    image[rec + 8] = ch.tone[0];
    image[rec + 9] = ch.tone[1];
    image[rec + 12] = ch.sig_info;
    image[rec + 13] = ch.byte13;
    image[rec + 14] = ch.byte14;
    image[rec + 15] = ch.byte15;
    put_name(image, kNameBase + 16 * row, ch.name);
    ++row;
  }

  // DTMF: three encode entries with acknowledge groups, two decode entries, timings.
  const uint8_t encode[3][5] = {{1, 0, 1, 255, 255}, {2, 0, 2, 255, 255}, {1, 2, 3, 4, 5}};
  // The DTMF area is laid out in rows of 16 bytes: row 16 is at 0x2A00, row 31 at 0x2AF0, row 32
  // at 0x2B00 and row 63 at 0x2CF0.
  for (std::size_t e = 0; e < 3; ++e)
    for (std::size_t i = 0; i < 5; ++i) image[kDtmfBase + 16 * e + i] = encode[e][i];
  for (std::size_t i = 0; i < 3; ++i) image[kDtmfBase + 16 * 16 + i] = static_cast<uint8_t>(9 - i);
  const uint8_t timing[6] = {5, 5, 10, 11, 0, 12};
  for (std::size_t i = 0; i < 6; ++i) image[kDtmfBase + 16 * 31 + i] = timing[i];
  const uint8_t decode[2][5] = {{1, 0, 1, 255, 255}, {11, 9, 9, 12, 255}};
  for (std::size_t d = 0; d < 2; ++d)
    for (std::size_t i = 0; i < 5; ++i) image[kDtmfBase + 16 * (32 + d) + i] = decode[d][i];
  image[kDtmfBase + 16 * 63] = 9;  // reset time 1000 ms

  // FM presets: frequency digits, then the name placed by its length; the rest empty.
  struct Preset {
    uint32_t steps;
    const char* name;
  };
  const Preset presets[] = {
      {8750000, "EUROPA"}, {8890000, "JAZZ"}, {10170000, "NEWS"}, {10590000, "ROCK1"}};
  // Indexed by the name's length, so a preset name may have at most six characters. JAZZ starts at
  // byte 10 and EUROPA at byte 8; both end at byte 13.
  constexpr std::size_t kFirstNameByte[7] = {0, 11, 11, 10, 10, 9, 8};
  for (std::size_t n = 0; n < 16; ++n) {
    const std::size_t rec = kFmBase + 16 * n;
    for (std::size_t i = 0; i < 8; ++i) image[rec + i] = 0;
    if (n < std::size(presets)) {
      put_digits(image, rec, presets[n].steps, 8);
      const std::string_view name = presets[n].name;
      put_name(image, rec + kFirstNameByte[name.size()], name);
    }
  }

  // Settings area: the editor writes zeros where it keeps nothing.
  for (std::size_t a = kSettingsBase; a < kSettingsBase + 0x40; ++a) image[a] = 0;
  const std::pair<std::size_t, uint8_t> settings[] = {
      {2, 3},  {3, 1},  {6, 3},  {9, 1},  {14, 1}, {15, 1}, {19, 1}, {22, 1}, {31, 1},
      {38, 1}, {39, 2}, {41, 1}, {42, 2}, {43, 3}, {49, 2}, {50, 1}, {51, 0}};
  // Has to follow the zero fill, which would otherwise wipe these values.
  for (const auto& [offset, value] : settings) image[kSettingsBase + offset] = value;
  for (std::size_t a = kSettingsBase + 0x60; a < kSettingsBase + 0x90; ++a) image[a] = 0;
  // One digit per byte: 12345 fills offsets 96 to 100, inside the range from 0x60 that was just
  // cleared.
  put_digits(image, kSettingsBase + 96, 12345, 5);  // ANI code
  put_digits(image, kSettingsBase + 102, 0, 6);     // no password
  image[kSettingsBase + 129] = 1;                   // channel mode
  image[kSettingsBase + 131] = 16;                  // channels in use
  image[kSettingsBase + 132] = 0x81;                // menu and FM radio on
  for (std::size_t a = kSettingsBase + 0xD0; a < kSettingsBase + 0xE0; ++a) image[a] = 0;

  // VFO A 430.02500 MHz; VFO B 145.50000 MHz, 0.600 MHz offset downwards.
  for (std::size_t a = kVfoA; a < kVfoA + 64; ++a) image[a] = 0;
  put_digits(image, kVfoA, 43002500, 8);
  image[kVfoA + 25] = 1;
  image[kVfoA + 27] = 2;
  // VFO B begins 32 bytes after VFO A, so the 64 bytes cleared above cover both.
  put_digits(image, kVfoB, 14550000, 8);
  // The offset counts in 1 kHz steps, unlike the frequencies in 10 Hz steps: 600 is 0.600 MHz.
  put_digits(image, kVfoB + 8, 600, 6);
  image[kVfoB + 24] = 1;
  image[kVfoB + 26] = 2;
  image[kVfoB + 27] = 2;

  // Band limits 400-470 and 136-174 MHz.
  const uint8_t bands[12] = {4, 0, 0, 4, 7, 0, 1, 3, 6, 1, 7, 4};
  // Three digits make one limit: 4 0 0 and 4 7 0, then 1 3 6 and 1 7 4.
  for (std::size_t i = 0; i < 12; ++i) image[kBandBlock + i] = bands[i];
  return image;
}

}  // namespace torven
