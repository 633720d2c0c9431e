// The radio's side of the programming protocol over a 16 KiB memory image, with faults
// to inject. Byte-driven and timeless: the caller models the line (see tests/support and
// tools/radio-sim, which pace bytes at 9600 baud).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace torven {

class RadioSim {
 public:
  static constexpr std::size_t kImageSize = 0x4000;
  using Image = std::array<uint8_t, kImageSize>;

  enum class Fault {
    None,
    Silence,            // answers nothing at all
    WrongMakerCode,     // identification with a different maker code
    WrongEndByte,       // identification whose byte 49 is not 0x55
    ShortReply,         // replies cut short (identification and read replies)
    GarbageReply,       // replies of the right length filled with noise
    SurplusBytes,       // extra bytes after every reply
    EarlyAck,           // 0x06 as soon as a write frame starts, none after it
    NoAckAfterLine,     // no acknowledgement from write line `fault_line` on
    WrongEchoAddress,   // read replies echo another address in header bytes 2 and 3
    Disconnect,         // the line goes dead after `fault_line` frames
  };

  struct Identity {
    std::array<uint8_t, 12> band_digits{4, 0, 0, 4, 7, 0, 1, 3, 6, 1, 7, 4};
    std::string model = "TD46U3";              // 6 characters
    std::string firmware = "010203";           // 6 characters
    std::string serial = "TV2612170000001A";   // 16 characters
  };

  RadioSim();  // the built-in sample image
  explicit RadioSim(const Image& image);

  // Bytes from the host; returns what the radio sends back, in order.
  std::vector<uint8_t> receive(std::span<const uint8_t> bytes);

  void set_fault(Fault fault, int fault_line = 0, int attempts = -1);  // attempts -1: always
  Fault fault() const { return fault_; }
  bool disconnected() const { return disconnected_; }

  Image& image() { return image_; }
  const Image& image() const { return image_; }
  Identity& identity() { return identity_; }

  // Counts of what the radio has taken since construction.
  int handshakes() const { return handshakes_; }
  int lines_written() const { return lines_written_; }
  int blocks_read() const { return blocks_read_; }
  // Set by every accepted write frame; the caller clears it after saving the image.
  bool dirty = false;
  // One line per frame taken or sent, when logging is on.
  bool log_frames = false;
  std::vector<std::string> log;

  static Image sample_image();

 private:
  std::vector<uint8_t> identification() const;
  void take(uint8_t byte, std::vector<uint8_t>& out);

  Image image_{};
  Identity identity_;
  Fault fault_ = Fault::None;
  int fault_line_ = 0;
  int fault_attempts_ = -1;
  bool disconnected_ = false;
  int handshakes_ = 0, lines_written_ = 0, blocks_read_ = 0, frames_ = 0;
  std::vector<uint8_t> frame_;  // bytes of the frame being received
};

}  // namespace torven
