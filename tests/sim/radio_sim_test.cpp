// The simulated radio: its answers to each frame, the sample image, and every fault.
#include "radio_sim.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fault_table.h"
#include "shared/protocol_constants.h"

namespace torven {
namespace {

using Bytes = std::vector<uint8_t>;
using Fault = RadioSim::Fault;

// The constant frame is copied into a vector so that tests can append to it or feed it in pieces.
Bytes handshake() {
  return Bytes(Handshake_Frame.begin(), Handshake_Frame.end());
}
// Builds 0x53, the address with its high byte first, and the length 0x40 (64): 0x3E40 gives 53 3E
// 40 40. With `with_ack` a 0x06 goes in front, which acknowledges the reply before it and makes
// the request five bytes long.
Bytes read_request(unsigned address, bool with_ack = false) {
  Bytes frame{0x53, static_cast<uint8_t>(address >> 8), static_cast<uint8_t>(address), 0x40};
  if (with_ack) frame.insert(frame.begin(), 0x06);
  return frame;
}
// A frame of 21 bytes: 0x06, 0x58, the address high byte first, the length 0x10, then 16 data
// bytes counting up from `fill`. A different fill per line lets a test tell which line was stored.
Bytes write_frame(unsigned address, uint8_t fill) {
  Bytes frame{0x06, 0x58, static_cast<uint8_t>(address >> 8), static_cast<uint8_t>(address), 0x10};
  for (uint8_t i = 0; i < 16; ++i) frame.push_back(static_cast<uint8_t>(fill + i));
  return frame;
}
// The size is tested first, so the reads at offsets 13 and 49 stay inside the reply. It may be
// longer than 50: an identification with surplus bytes behind it still passes, a short one fails.
bool id_accepted(const Bytes& id) {
  return id.size() >= 50 && std::equal(kMakerCode.begin(), kMakerCode.end(), id.begin() + 13) &&
         id[49] == 0x55;
}

// Pins the layout of the 50 bytes: band digits at 1 to 12, maker code from 13, model at 17 to 22,
// firmware at 23 to 28, serial at 33 to 48, end byte at 49. The identity is changed before the
// handshake, which is what asks for it.
TEST(RadioSim, IdentificationCarriesBandMakerModelFirmwareSerialAndEndByte) {
  RadioSim radio;
  radio.identity().band_digits = {4, 0, 0, 4, 7, 0, 1, 3, 6, 1, 7, 4};
  radio.identity().model = "AB";  // padded with blanks
  radio.identity().firmware = "123456";
  radio.identity().serial = "AAAAAABBBBBBCCCCXYZ";  // cut to 16
  const Bytes id = radio.receive(handshake());
  ASSERT_EQ(id.size(), 50u);
  EXPECT_TRUE(id_accepted(id));
  // The band digits travel as plain values 0 to 9, not as characters.
  EXPECT_EQ(Bytes(id.begin() + 1, id.begin() + 13), (Bytes{4, 0, 0, 4, 7, 0, 1, 3, 6, 1, 7, 4}));
  EXPECT_EQ(std::string(id.begin() + 17, id.begin() + 23), "AB    ");
  EXPECT_EQ(std::string(id.begin() + 23, id.begin() + 29), "123456");
  EXPECT_EQ(std::string(id.begin() + 33, id.begin() + 49), "AAAAAABBBBBBCCCC");
  EXPECT_EQ(radio.handshakes(), 1);
}

TEST(RadioSim, ReadReplyEchoesAddressAndCarriesTheBlock) {
  RadioSim radio;
  radio.receive(handshake());
  // Both forms of the request must give the same reply: 5 header bytes and 64 data bytes, 69 in
  // all. Reading the same address twice counts as two blocks.
  for (bool with_ack : {true, false}) {
    const Bytes reply = radio.receive(read_request(0x3E40, with_ack));
    ASSERT_EQ(reply.size(), 69u);
    EXPECT_EQ(reply[2], 0x3E);
    EXPECT_EQ(reply[3], 0x40);
    EXPECT_TRUE(std::equal(reply.begin() + 5, reply.end(), radio.image().begin() + 0x3E40));
  }
  EXPECT_EQ(radio.blocks_read(), 2);
}

TEST(RadioSim, AddressesBeyondTheImageWrapAround) {
  RadioSim radio;
  radio.receive(handshake());
  // 0xFFE0 & 0x3FFF is 0x3FE0, so both requests fetch the same 64 bytes, while the header echoes
  // the address as it was sent. From i = 32 on the block runs over the end of the image and
  // continues at 0x0000.
  for (unsigned address : {0x3FE0u, 0xFFE0u}) {
    const Bytes reply = radio.receive(read_request(address));
    ASSERT_EQ(reply.size(), 69u);
    EXPECT_EQ(reply[2], address >> 8);
    for (std::size_t i = 0; i < 64; ++i)
      EXPECT_EQ(reply[5 + i], radio.image()[(0x3FE0 + i) & 0x3FFF]) << i;
  }
  // 0xFFF8 lands on 0x3FF8: the first 8 bytes fill the image to its end and the other 8 go to
  // 0x0000 to 0x0007. The last of them is 0x10 + 15 = 0x1F.
  EXPECT_EQ(radio.receive(write_frame(0xFFF8, 0x10)), Bytes{0x06});
  EXPECT_EQ(radio.image()[0x3FF8], 0x10);
  EXPECT_EQ(radio.image()[0x0007], 0x1F);
}

TEST(RadioSim, WriteFrameIsStoredAndAcknowledged) {
  RadioSim radio;
  radio.receive(handshake());
  EXPECT_EQ(radio.receive(write_frame(0x2D10, 0x40)), Bytes{0x06});
  for (uint8_t i = 0; i < 16; ++i) EXPECT_EQ(radio.image()[0x2D10 + i], 0x40 + i);
  // The bytes just before and just after the line must keep their sample values, which catches a
  // write that is one byte off or too long.
  EXPECT_EQ(radio.image()[0x2D0F], RadioSim::sample_image()[0x2D0F]);
  EXPECT_EQ(radio.image()[0x2D20], RadioSim::sample_image()[0x2D20]);
  EXPECT_TRUE(radio.dirty);
  EXPECT_EQ(radio.lines_written(), 1);
}

TEST(RadioSim, LoneAcksAndUnknownBytesGetNoAnswer) {
  RadioSim radio;
  radio.receive(handshake());
  // A 0x06 also opens a write frame and may precede a read request, so the radio has to tell a
  // lone one by what follows. Three of them stand alone here; the other bytes are dropped without
  // an answer.
  EXPECT_TRUE(radio.receive(Bytes{0x06, 0x00, 0x06, 0x06, 0x99, 0x02, 0x54, 0x11}).empty());
  EXPECT_EQ(radio.acks_taken(), 3);
  // A cut-off handshake followed by a real frame: the frame is still recognised.
  EXPECT_EQ(radio.receive(read_request(0x0000)).size(), 69u);
  EXPECT_FALSE(radio.dirty);
}

// The radio must be identified before it takes data frames, so the other tests send a handshake
// first. Neither frame here may be answered, and the image must stay untouched.
TEST(RadioSim, DataFramesBeforeAnyHandshakeAreIgnored) {
  RadioSim radio;
  EXPECT_TRUE(radio.receive(read_request(0x0000, true)).empty());
  EXPECT_TRUE(radio.receive(write_frame(0x0000, 1)).empty());
  EXPECT_EQ(radio.image(), RadioSim::sample_image());
}

TEST(RadioSim, FramesArriveInAnyPieces) {
  RadioSim radio;
  Bytes all = handshake();
  const Bytes w = write_frame(0x3000, 7);
  all.insert(all.end(), w.begin(), w.end());
  Bytes out;
  // One byte per call forces the radio to keep its partial frame between calls. The output must
  // still be 50 identification bytes and one ack, 51 in all, with the ack last.
  for (uint8_t b : all) {
    const uint8_t one[1] = {b};
    const Bytes part = radio.receive(one);
    out.insert(out.end(), part.begin(), part.end());
  }
  ASSERT_EQ(out.size(), 51u);
  EXPECT_EQ(out.back(), 0x06);
}

TEST(RadioSim, ResetFrameAbandonsAPartialFrame) {
  RadioSim radio;
  radio.receive(handshake());
  const Bytes w = write_frame(0x0000, 1);
  // Ten of the 21 bytes are the header and 5 data bytes. The frame still lacks 11 bytes, which the
  // following handshake could otherwise be taken for; the final image check shows that no part of
  // it was stored.
  radio.receive(std::span(w).first(10));
  radio.reset_frame();
  EXPECT_EQ(radio.receive(handshake()).size(), 50u);
  EXPECT_EQ(radio.image(), RadioSim::sample_image());
}

TEST(RadioSim, SampleImageHoldsPlausibleChannelsNamesSettingsAndErasedRest) {
  const RadioSim::Image image = RadioSim::sample_image();
  int channels = 0;
  // Records of 16 bytes, channels from 0x0000 and names from 0x1000 with the same stride. A first
  // byte of 0xFF marks an erased record, and a channel and its name must agree about that.
  for (std::size_t ch = 0; ch < 200; ++ch) {
    const std::size_t rec = 16 * ch;
    if (image[rec] == 0xFF) {
      EXPECT_EQ(image[0x1000 + rec], 0xFF) << "name of empty channel " << ch;
      continue;
    }
    ++channels;
    uint32_t steps = 0;
    // Two decimal digits per byte, lowest pair first, so the loop runs from byte 3 down to 0:
    // bytes 00 00 50 43 give 43500000. The test in the condition comes before the decrement, which
    // lets the unsigned index reach 0 and stop.
    for (std::size_t i = 4; i-- > 0;) {
      ASSERT_LE(image[rec + i] >> 4, 9);
      ASSERT_LE(image[rec + i] & 0xF, 9);
      steps = steps * 100 + (image[rec + i] >> 4) * 10 + (image[rec + i] & 0xF);
    }
    EXPECT_GE(steps, 40000000u) << ch;
    EXPECT_LT(steps, 47000000u) << ch;
    EXPECT_NE(image[0x1000 + rec], 0xFF) << "channel " << ch << " has a name";
  }
  EXPECT_GE(channels, 8);
  // At least one record is empty, so the branch for erased channels above is really taken.
  EXPECT_EQ(image[16 * 199], 0xFF);
  EXPECT_GE(image[0x3E00 + 131], 1);
  EXPECT_LE(image[0x3E00 + 131], 200);
  EXPECT_EQ(Bytes(image.begin() + 0x3F80, image.begin() + 0x3F8C),
            (Bytes{4, 0, 0, 4, 7, 0, 1, 3, 6, 1, 7, 4}));
  EXPECT_EQ(image[0x3000], 0);  // first FM preset: 087.50000
  EXPECT_EQ(image[0x3001], 8);
  EXPECT_EQ(image[0x3A00], 0xFF);
}

// The loop goes over all_faults(), so a fault added there is tested without a change here.
TEST(RadioSim, FaultNamesRoundTrip) {
  for (Fault f : RadioSim::all_faults())
    EXPECT_EQ(RadioSim::fault_from_name(RadioSim::fault_name(f)), f);
  EXPECT_FALSE(RadioSim::fault_from_name("bogus").has_value());
  EXPECT_FALSE(RadioSim::fault_from_name("").has_value());
  EXPECT_FALSE(RadioSim::fault_from_name("vanish-after-bytes").has_value());  // a line fault
}

// Tests and scripts start radio-sim with these names: the table keeps them.
TEST(RadioSim, FaultNamesAreTheOnesInUse) {
  std::vector<std::string> radio, line;
  // Rows are split by site but keep the order of the table, so the comparisons below check order
  // as well as spelling.
  for (const FaultRow& row : kFaultTable)
    (row.site == FaultRow::Site::Radio ? radio : line).emplace_back(row.name);
  EXPECT_EQ(radio, (std::vector<std::string>{"none", "silence", "wrong-maker-code",
                                             "wrong-end-byte", "short-reply", "garbage-reply",
                                             "surplus-bytes", "early-ack", "no-ack-after-line",
                                             "wrong-echo-address", "disconnect", "dropped-byte",
                                             "noise-before-reply", "late-ack", "duplicate-ack"}));
  EXPECT_EQ(line, (std::vector<std::string>{"vanish-after-bytes", "vanish-after-sent-bytes"}));
  ASSERT_EQ(RadioSim::all_faults().size(), radio.size());
  EXPECT_EQ(RadioSim::all_faults().front(), Fault::None);
  EXPECT_EQ(RadioSim::fault_name(Fault::Count), "none");  // no fault, no row
}

// One script per fault: identify, read a block, write two lines.
struct FaultCase {
  Fault fault;
  // Second argument of set_fault; its meaning depends on the fault: lines still acknowledged,
  // frames answered before the radio dies, or the index of the byte to lose.
  int line;
  std::size_t id_size;
  bool id_ok;
  std::size_t read_size;
  unsigned echoed;  // address in header bytes 2 and 3
  // Empty means that the radio does not answer the write frame.
  Bytes write0_reply, write1_reply;
  // Counted apart from the acks, since a line can be stored although its ack is wrong or lost.
  int lines_stored;
  bool dead;
};

class RadioSimFaults : public testing::TestWithParam<FaultCase> {};

// The order of the calls is part of the test: faults count frames, lines or sent bytes from the
// handshake on, so moving a call would move the point where they strike.
TEST_P(RadioSimFaults, ScriptAnswers) {
  const FaultCase& c = GetParam();
  RadioSim radio;
  radio.set_fault(c.fault, c.line);
  const Bytes id = radio.receive(handshake());
  EXPECT_EQ(id.size(), c.id_size);
  EXPECT_EQ(id_accepted(id), c.id_ok);
  const Bytes block = radio.receive(read_request(0x0040, true));
  EXPECT_EQ(block.size(), c.read_size);
  // The size test keeps the header reads inside a missing reply, and a garbage reply has no
  // address to compare.
  if (block.size() >= 4 && c.fault != Fault::GarbageReply) {
    EXPECT_EQ(block[2] << 8 | block[3], static_cast<int>(c.echoed));
  }
  EXPECT_EQ(radio.receive(Bytes{0x06}), Bytes{});
  EXPECT_EQ(radio.receive(write_frame(0x2000, 0x30)), c.write0_reply);
  EXPECT_EQ(radio.receive(write_frame(0x2010, 0x50)), c.write1_reply);
  EXPECT_EQ(radio.lines_written(), c.lines_stored);
  // The first byte at 0x2010 tells whether the second line was stored. This needs a sample image
  // that does not already hold 0x50 there.
  EXPECT_EQ(radio.image()[0x2010] == 0x50, c.lines_stored == 2);
  EXPECT_EQ(radio.disconnected(), c.dead);
}

const Bytes kAck{0x06};
const Bytes kAckSurplus{0x06, 0xA5, 0x00, 0x5A};

// Surplus adds three bytes to each reply: 53, 72 and 4. Disconnect with 2 answers the handshake
// and the read, then is dead for both writes. NoAckAfterLine with 1 acknowledges the first line
// and neither answers nor stores the second. GarbageReply answers writes with 0x15 but stores
// them. DroppedByte at 119 loses the first ack, yet both lines are stored.
INSTANTIATE_TEST_SUITE_P(
    EachFault, RadioSimFaults,
    testing::Values(
        FaultCase{Fault::None, 0, 50, true, 69, 0x0040, kAck, kAck, 2, false},
        FaultCase{Fault::Silence, 0, 0, false, 0, 0, {}, {}, 0, false},
        FaultCase{Fault::WrongMakerCode, 0, 50, false, 69, 0x0040, kAck, kAck, 2, false},
        FaultCase{Fault::WrongEndByte, 0, 50, false, 69, 0x0040, kAck, kAck, 2, false},
        FaultCase{Fault::ShortReply, 0, 49, false, 68, 0x0040, kAck, kAck, 2, false},
        FaultCase{Fault::GarbageReply, 0, 50, false, 69, 0, {0x15}, {0x15}, 2, false},
        FaultCase{Fault::SurplusBytes, 0, 53, true, 72, 0x0040, kAckSurplus, kAckSurplus, 2, false},
        FaultCase{Fault::EarlyAck, 0, 50, true, 69, 0x0040, kAck, kAck, 2, false},
        FaultCase{Fault::NoAckAfterLine, 1, 50, true, 69, 0x0040, kAck, {}, 1, false},
        FaultCase{Fault::WrongEchoAddress, 0, 50, true, 69, 0x0080, kAck, kAck, 2, false},
        FaultCase{Fault::Disconnect, 2, 50, true, 69, 0x0040, {}, {}, 0, true},
        // Bytes 0..49 identification, 50..118 the block, 119 the first ack.
        FaultCase{Fault::DroppedByte, 119, 50, true, 69, 0x0040, {}, kAck, 2, false}),
    [](const testing::TestParamInfo<FaultCase>& info) {
      // GoogleTest takes only letters, digits and underscores in a parameter name, so the hyphens
      // are replaced: wrong-end-byte becomes wrong_end_byte.
      std::string name(RadioSim::fault_name(info.param.fault));
      std::replace(name.begin(), name.end(), '-', '_');
      return name;
    });

TEST(RadioSim, EarlyAckComesWithTheFrameStartAndNoneAfter) {
  RadioSim radio;
  radio.set_fault(Fault::EarlyAck);
  radio.receive(handshake());
  const Bytes frame = write_frame(0x3E00, 0);
  // Index 1 is the 0x58: a 0x06 at index 0 could still be a lone ack. No second ack may follow at
  // the last byte, although the line is stored then.
  std::vector<std::size_t> answered_at;
  for (std::size_t i = 0; i < frame.size(); ++i) {
    const Bytes out = radio.receive(std::span(frame).subspan(i, 1));
    if (!out.empty()) {
      EXPECT_EQ(out, Bytes{0x06});
      answered_at.push_back(i);
    }
  }
  EXPECT_EQ(answered_at, std::vector<std::size_t>{1});
  EXPECT_EQ(radio.lines_written(), 1);
}

TEST(RadioSim, NoAckAfterLineCountsLinesPerAttempt) {
  RadioSim radio;
  radio.set_fault(Fault::NoAckAfterLine, 2);
  // The handshake restarts the count, so the second attempt again gets two acks before the
  // silence.
  for (int attempt = 0; attempt < 2; ++attempt) {
    radio.receive(handshake());
    EXPECT_EQ(radio.receive(write_frame(0x2000, 0)), kAck);
    EXPECT_EQ(radio.receive(write_frame(0x2010, 0)), kAck);
    EXPECT_EQ(radio.receive(write_frame(0x2020, 0)), Bytes{});
  }
}

// A fault limited to the first attempts leaves later handshakes to a healthy radio.
struct AttemptCase {
  Fault fault;
  int line;
  // How many handshakes meet the fault; -1 means all of them.
  int attempts;
  std::vector<bool> answered;  // per handshake: an accepted identification came back
};

class RadioSimAttempts : public testing::TestWithParam<AttemptCase> {};

TEST_P(RadioSimAttempts, HealthyAfterTheLimit) {
  const AttemptCase& c = GetParam();
  RadioSim radio;
  radio.set_fault(c.fault, c.line, c.attempts);
  for (std::size_t h = 0; h < c.answered.size(); ++h) {
    EXPECT_EQ(id_accepted(radio.receive(handshake())), c.answered[h]) << "handshake " << h + 1;
    // Stay in the attempt: a read whose answer depends on the fault.
    radio.receive(read_request(0x0000, true));
  }
}

// Noise before reply 0 shifts the maker code, and losing byte 20 leaves 49 bytes, so both fail the
// identification. Disconnect with 0 answers nothing at all, not even the handshake.
INSTANTIATE_TEST_SUITE_P(
    Limits, RadioSimAttempts,
    testing::Values(AttemptCase{Fault::Silence, 0, 2, {false, false, true, true}},
                    AttemptCase{Fault::WrongMakerCode, 0, 1, {false, true}},
                    AttemptCase{Fault::Silence, 0, -1, {false, false, false, false, false}},
                    // Dead after its first frame (the answered handshake), back for attempt 3.
                    AttemptCase{Fault::Disconnect, 1, 2, {true, false, true}},
                    AttemptCase{Fault::Disconnect, 0, -1, {false, false, false}},
                    AttemptCase{Fault::DroppedByte, 20, 1, {false, true}},
                    AttemptCase{Fault::NoiseBeforeReply, 0, 2, {false, false, true}}),
    [](const testing::TestParamInfo<AttemptCase>& info) {
      // The name joins fault, limit and line because names must be unique in a suite and Silence
      // and Disconnect each occur twice.
      std::string name(RadioSim::fault_name(info.param.fault));
      std::replace(name.begin(), name.end(), '-', '_');
      const int n = info.param.attempts;
      return name + (n < 0 ? "_Always" : "_ForAttempts" + std::to_string(n)) + "_Line" +
             std::to_string(info.param.line);
    });

// The replies to one attempt: identification, a block, the acks of two lines.
std::vector<Bytes> attempt_replies(RadioSim& radio) {
  // A braced list is evaluated from left to right, so the handshake is sure to go first. Function
  // arguments would not give that order.
  return {radio.receive(handshake()), radio.receive(read_request(0x0040, true)),
          radio.receive(write_frame(0x2000, 0x30)), radio.receive(write_frame(0x2010, 0x50))};
}

// Puts the replies end to end, so that an index counts bytes over the whole attempt.
Bytes joined(const std::vector<Bytes>& replies) {
  Bytes all;
  for (const Bytes& r : replies) all.insert(all.end(), r.begin(), r.end());
  return all;
}

TEST(RadioSim, DroppedByteLosesTheChosenByteOfEveryAttempt) {
  RadioSim healthy;
  const Bytes line = joined(attempt_replies(healthy));
  ASSERT_EQ(line.size(), 121u);
  // The first and last byte of each reply: 0 and 49, 50 and 118, then the single acks at 119 and
  // 120. 121 lies behind the 50 + 69 + 1 + 1 bytes, so nothing is lost. The second attempt must
  // lose the same byte, as the count starts again at its handshake.
  for (int at : {0, 13, 49, 50, 118, 119, 120, 121}) {
    SCOPED_TRACE(at);
    RadioSim radio;
    radio.set_fault(Fault::DroppedByte, at);
    Bytes expected = line;
    if (at < static_cast<int>(line.size())) expected.erase(expected.begin() + at);
    for (int attempt = 0; attempt < 2; ++attempt)
      EXPECT_EQ(joined(attempt_replies(radio)), expected) << "attempt " << attempt;
    EXPECT_EQ(radio.lines_written(), 4);  // a lost ack still leaves the line stored
  }
}

TEST(RadioSim, NoiseComesBeforeTheChosenReplyOnly) {
  RadioSim healthy;
  const std::vector<Bytes> clean = attempt_replies(healthy);
  for (std::size_t hit = 0; hit < clean.size(); ++hit) {
    SCOPED_TRACE(hit);
    RadioSim radio;
    // Fixed junk makes the expected bytes exact; its 0x06 looks like an ack. Replies are counted
    // from 0: the identification, the block, then the two acks.
    radio.junk = {0x06, 0xFF, 0x00};
    radio.set_fault(Fault::NoiseBeforeReply, static_cast<int>(hit));
    std::vector<Bytes> expected = clean;
    expected[hit].insert(expected[hit].begin(), radio.junk.begin(), radio.junk.end());
    EXPECT_EQ(attempt_replies(radio), expected);
    EXPECT_EQ(radio.lines_written(), 2);
  }
  // Drawn junk: 1..3 bytes, the reply whole behind it.
  RadioSim radio;
  radio.set_fault(Fault::NoiseBeforeReply, 1);
  std::vector<std::size_t> lengths;
  for (int attempt = 0; attempt < 12; ++attempt) {
    const Bytes block = attempt_replies(radio)[1];
    ASSERT_GE(block.size(), 70u);
    ASSERT_LE(block.size(), 72u);
    // Compared from the end, because the length of the junk in front is not known.
    EXPECT_TRUE(std::equal(clean[1].begin(), clean[1].end(), block.end() - 69));
    lengths.push_back(block.size() - 69);
  }
  EXPECT_NE(std::count(lengths.begin(), lengths.end(), lengths[0]), 12) << "junk of one length";
}

// Only write acks are late (LateAck) or sent twice (DuplicateAck), each by the fault's
// delay, and only within the attempts limit; the line is stored at once all the same.
TEST(RadioSim, LateAndDuplicateAcksComeOnlyForWriteFramesOfTheFaultyAttempts) {
  for (const Fault fault : {Fault::LateAck, Fault::DuplicateAck}) {
    SCOPED_TRACE(RadioSim::fault_name(fault));
    RadioSim radio;
    radio.set_fault(fault, 1500, 1);
    for (int attempt = 0; attempt < 2; ++attempt) {
      SCOPED_TRACE(attempt);
      const bool faulty = attempt == 0;
      EXPECT_TRUE(id_accepted(radio.receive(handshake())));
      EXPECT_TRUE(radio.late().bytes.empty());
      EXPECT_EQ(radio.receive(read_request(0x0040, true)).size(), 69u);
      EXPECT_TRUE(radio.late().bytes.empty());
      // The fill differs per attempt (0x30, then 0x31), so the image check below proves that this
      // attempt's own line was stored.
      const Bytes frame = write_frame(0x2000, static_cast<uint8_t>(0x30 + attempt));
      // Byte by byte, as the line models feed it: only the frame's last byte is answered.
      for (std::size_t i = 0; i + 1 < frame.size(); ++i) {
        EXPECT_TRUE(radio.receive(Bytes{frame[i]}).empty());
        EXPECT_TRUE(radio.late().bytes.empty());
      }
      const Bytes now = radio.receive(Bytes{frame.back()});
      EXPECT_EQ(now, faulty && fault == Fault::LateAck ? Bytes{} : Bytes{0x06});
      EXPECT_EQ(radio.late().bytes, faulty ? Bytes{0x06} : Bytes{});
      EXPECT_EQ(radio.late().ms, faulty ? 1500 : 0);
      EXPECT_EQ(radio.late().again, faulty && fault == Fault::DuplicateAck);
      EXPECT_EQ(radio.image()[0x2000], 0x30 + attempt);
      // One more byte, which earns no answer, must clear what late() held: it describes only the
      // latest call.
      EXPECT_TRUE(radio.receive(Bytes{0x00}).empty());
      EXPECT_TRUE(radio.late().bytes.empty()) << "the delay belongs to one reply";
    }
    EXPECT_EQ(radio.lines_written(), 2);
    EXPECT_EQ(radio.duplicate_acks(), fault == Fault::DuplicateAck ? 1 : 0);
  }
}

TEST(RadioSim, ADuplicateWithoutDelayFollowsTheAckAtOnce) {
  RadioSim radio;
  radio.set_fault(Fault::DuplicateAck, 0);
  radio.receive(handshake());
  // With no delay there is nothing to hold back, so both acks are in the direct answer and late()
  // stays empty.
  EXPECT_EQ(radio.receive(write_frame(0x2000, 1)), (Bytes{0x06, 0x06}));
  EXPECT_TRUE(radio.late().bytes.empty());
}

TEST(PeerSpeed, NamesRoundTripAndBadOnesAreRefused) {
  for (const PeerSpeed& speed :
       {PeerSpeed::paced(), PeerSpeed::instant(), PeerSpeed::latency(0), PeerSpeed::latency(900)}) {
    EXPECT_EQ(PeerSpeed::from_name(speed.name()), speed) << speed.name();
  }
  EXPECT_EQ(PeerSpeed::latency(250).name(), "latency:250");
  // The name is case-sensitive and needs a plain number after the colon: no sign, no trailing
  // text, and not seven digits.
  for (const char* bad : {"", "fast", "latency", "latency:", "latency:-1", "latency:1x",
                          "latency:1234567", "Paced"}) {
    EXPECT_FALSE(PeerSpeed::from_name(bad)) << bad;
  }
  // An instant radio's bytes take no line time; a latency only delays the answer.
  EXPECT_EQ(PeerSpeed::instant().byte_ns(), 0);
  EXPECT_EQ(PeerSpeed::latency(7).byte_ns(), PeerSpeed::kByteTimeNs);
  EXPECT_EQ(PeerSpeed::latency(7).answer_delay_ns(), 7'000'000);
  EXPECT_EQ(PeerSpeed::paced().answer_delay_ns(), 0);
}

TEST(RadioSim, LogHasOneLinePerFrame) {
  RadioSim radio;
  radio.log_frames = true;
  radio.receive(handshake());
  radio.receive(read_request(0x3E00, true));
  radio.receive(Bytes{0x06});
  radio.receive(write_frame(0x3E00, 0));
  // Four calls, four lines: the lone 0x06 has a line of its own, while the 0x06 in front of the
  // read request does not push that request off index 1.
  EXPECT_EQ(radio.log.size(), 4u);
  EXPECT_NE(radio.log[1].find("0x3E00"), std::string::npos);
}

}  // namespace
}  // namespace torven
