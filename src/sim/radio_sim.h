// The radio's side of the programming protocol over a 16 KiB memory image, with faults
// to inject. Byte-driven and timeless: the caller models the line at the radio's peer
// speed (see tests/support and tools/radio-sim).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace torven {

// How fast the radio's side of the line answers, for the line models to keep to. A radio
// behind a 9600-baud cable takes a byte time per byte each way; one with a native USB
// serial interface (or an emulator) answers as soon as a request or frame is complete;
// either may think a while before it answers.
struct PeerSpeed {
  enum class Kind { Paced, Instant, Latency };
  // One byte on a 9600-baud line: 10 bits.
  static constexpr int64_t kByteTimeNs = 1'041'667;

  Kind kind = Kind::Paced;
  int latency_ms = 0;  // Latency: the wait before each answer leaves, on a paced line

  static PeerSpeed paced() { return {}; }
  static PeerSpeed instant() { return {Kind::Instant, 0}; }
  static PeerSpeed latency(int ms) { return {Kind::Latency, ms}; }

  // The time one byte takes on the line, either way.
  int64_t byte_ns() const { return kind == Kind::Instant ? 0 : kByteTimeNs; }
  // The wait between the last byte of a request or frame and its answer.
  int64_t answer_delay_ns() const {
    return kind == Kind::Latency ? int64_t{latency_ms} * 1'000'000 : 0;
  }
  // "paced", "instant" or "latency:MS", as radio-sim's --speed takes them.
  std::string name() const;
  static std::optional<PeerSpeed> from_name(std::string_view name);
  bool operator==(const PeerSpeed&) const = default;
};

class RadioSim {
 public:
  static constexpr std::size_t kImageSize = 0x4000;
  using Image = std::array<uint8_t, kImageSize>;

  static constexpr std::size_t kIdReplySize = 50;
  static constexpr std::size_t kReadReplySize = 69;
  // A partial frame is abandoned when the line has been quiet this long (callers that
  // know time call reset_frame()).
  static constexpr int kIdleResetMs = 300;

  // What each fault does, its name and its number (fault_line): kFaultTable in
  // fault_table.h.
  enum class Fault {
    None,
    Silence,
    WrongMakerCode,
    WrongEndByte,
    ShortReply,
    GarbageReply,
    SurplusBytes,
    EarlyAck,
    NoAckAfterLine,
    WrongEchoAddress,
    Disconnect,
    DroppedByte,
    NoiseBeforeReply,
    LateAck,
    DuplicateAck,
    Count  // not a fault: how many there are
  };

  struct Identity {
    std::array<uint8_t, 12> band_digits{4, 0, 0, 4, 7, 0, 1, 3, 6, 1, 7, 4};
    std::string model = "TD46U3";             // 6 characters (cut or padded with blanks)
    std::string firmware = "010203";          // 6 characters
    std::string serial = "TV2612170000001A";  // 16 characters
  };

  // The surplus bytes SurplusBytes appends to every reply (never 0x06).
  static constexpr std::array<uint8_t, 3> kSurplus{0xA5, 0x00, 0x5A};
  // NoiseBeforeReply's junk. Empty: 1..3 bytes drawn afresh for each reply it hits, of any
  // value, 0x06 included: junk on a real line (a cable seated, a transmitter keyed nearby)
  // follows no rule, so the program must stand junk that looks like an acknowledgement.
  std::vector<uint8_t> junk;

  RadioSim();  // the built-in sample image
  explicit RadioSim(const Image& image);

  // Bytes from the host; returns what the radio sends back at once, in order.
  std::vector<uint8_t> receive(std::span<const uint8_t> bytes);
  // Drops a partly received frame (the line was idle for kIdleResetMs).
  void reset_frame();
  // What the last receive() made that leaves the radio `ms` later than its other answers
  // (LateAck, DuplicateAck); empty when nothing. The radio keeps no time, so the line model
  // does the waiting; callers that time replies pass one byte at a time.
  struct Late {
    int ms = 0;
    std::vector<uint8_t> bytes;
    bool again = false;  // a second answer to a frame already answered
  };
  const Late& late() const { return late_; }

  // How the line models pace this radio's bytes and answers.
  PeerSpeed speed;

  // `attempts` -1: always; n: only while at most n handshakes have been taken, so the
  // attempts after the first n find a healthy radio.
  void set_fault(Fault fault, int fault_line = 0, int attempts = -1);
  Fault fault() const { return fault_; }
  bool fault_active() const;
  // The line is dead: nothing is answered until a handshake arrives for which the
  // fault no longer applies.
  bool disconnected() const { return disconnected_; }

  Image& image() { return image_; }
  const Image& image() const { return image_; }
  Identity& identity() { return identity_; }
  const Identity& identity() const { return identity_; }

  // Counts of what the radio has taken since construction.
  int handshakes() const { return handshakes_; }
  int lines_written() const { return lines_written_; }
  int blocks_read() const { return blocks_read_; }
  int acks_taken() const { return acks_taken_; }
  int bytes_ignored() const { return bytes_ignored_; }
  int duplicate_acks() const { return duplicates_; }  // DuplicateAck: second acks made
  // Set by every stored write frame; the caller clears it after saving the image.
  bool dirty = false;
  // One line per frame taken or sent, when logging is on.
  bool log_frames = false;
  std::vector<std::string> log;

  static Image sample_image();
  // The identification reply this radio sends when healthy.
  std::vector<uint8_t> identification() const;

  // From kFaultTable: --fault's name for a fault, and every fault (None first).
  static std::string_view fault_name(Fault fault);
  static std::optional<Fault> fault_from_name(std::string_view name);
  static const std::vector<Fault>& all_faults();

 private:
  enum class State { Idle, AfterAck, Handshake, ReadRequest, WriteFrame };

  void take(uint8_t byte, std::vector<uint8_t>& out);
  void start(uint8_t byte);
  void on_handshake(std::vector<uint8_t>& out);
  void on_read_request(std::vector<uint8_t>& out);
  void on_write_frame(std::vector<uint8_t>& out);
  void frame_taken();
  bool active(Fault f) const { return fault_ == f && fault_active(); }
  void send(std::vector<uint8_t> reply, std::vector<uint8_t>& out);
  uint8_t draw_noise();
  void note(std::string line);

  Image image_{};
  Identity identity_;
  Fault fault_ = Fault::None;
  int fault_line_ = 0;
  int fault_attempts_ = -1;
  bool disconnected_ = false;
  bool in_session_ = false;  // a handshake was taken: data frames are served
  int handshakes_ = 0, lines_written_ = 0, blocks_read_ = 0, acks_taken_ = 0;
  int bytes_ignored_ = 0;
  int attempt_frames_ = 0;   // frames taken since the last handshake, the handshake included
  int attempt_lines_ = 0;    // write frames taken since the last handshake
  int attempt_replies_ = 0;  // replies sent since the last handshake
  int attempt_sent_ = 0;     // bytes put on the line since the last handshake
  int duplicates_ = 0;
  Late late_;
  uint32_t noise_ = 0x12345678;
  State state_ = State::Idle;
  std::vector<uint8_t> frame_;  // bytes of the frame being received
};

}  // namespace torven
