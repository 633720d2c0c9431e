/*
 * Runs channel reads and writes through the link engine against a simulated radio in virtual time,
 * and checks the bytes sent, the cells filled and what the view showed. The radio keeps 16-byte
 * records from address 0 and names from 0x1000, so channel r sits at 16 * (r - 1) in both areas.
 * Each engine test calls make(), fills the radio or the table, calls capture_count() and only then
 * presses a button and runs the clock until the engine is idle. attempts_of splits the written
 * bytes by handshake, so a retry can be told from the first try. The later tests call the placing
 * and encoding functions directly, without an engine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "channel_test_support.h"
#include "editors/channels/channel_codec.h"
#include "editors/channels/channel_profile.h"
#include "editors/channels/channel_texts.h"
#include "fake_serial_port.h"
#include "link/link_engine.h"
#include "recording_view.h"
#include "shared/numbers.h"
#include "sim_platform.h"

namespace torven::channels {
namespace {

using test::default_row;
using test::tones;
using Kind = test::RecordingView::Kind;

// The channel a test radio holds at row r (1-based), and its name.
ChannRow radio_row(int r) {
  // Every third row has no TX frequency, so the empty case turns up in each longer run.
  ChannRow row = default_row("145.12500", r % 3 ? "150.00000" : "");
  row[3] = tones().label(r % 60);
  if (row[2].empty()) row[4].clear();  // a channel without TX shows no TX tone
  row[7] = channels::texts::kPttId[r % 4];
  row[8] = channels::texts::kOptSig[r % 6];
  // Stays within 1..15, the range the record can hold: row 14 gives 15 and row 15 starts again at
  // 1.
  row[15] = std::to_string(r % 15 + 1);
  row[16] = "N" + std::to_string(r);
  return row;
}

// 256 channels is the most that fits: their records end at 0x0FFF, just below the first name.
void load_radio(RadioSim& radio, int channels) {
  auto& image = radio.image();
  for (int r = 1; r <= channels; ++r) {
    const ChannLine line = Row_To_Image(radio_row(r), tones());
    const Chann_Name_Rec name = Get_Chann_Name(radio_row(r)[16]);
    for (int i = 0; i < 16; ++i) {
      image[static_cast<std::size_t>(16 * (r - 1) + i)] = line[static_cast<std::size_t>(i)];
      image[static_cast<std::size_t>(0x1000 + 16 * (r - 1) + i)] =
          name[static_cast<std::size_t>(i)];
    }
  }
}

// For a read request data stays zero, as only the address is taken from the line.
struct Request {
  bool write;
  uint16_t address;
  Line data{};
};

// The requests and frames on the line after each handshake, from the bytes written.
std::vector<std::vector<Request>> attempts_of(const std::vector<uint8_t>& bytes) {
  std::vector<std::vector<Request>> out;
  std::size_t i = 0;
  while (i < bytes.size()) {
    const uint8_t b = bytes[i];
    if (b == 0x02) {
      out.emplace_back();
      // Whole handshakes and frames are stepped over, so a data byte of 0x02 or 0x53 is not taken
      // for the start of something new.
      i += 8;
    } else if (b == 0x06 && i + 1 < bytes.size() && bytes[i + 1] == 0x58) {
      // The 0x06 before a write frame is counted with it: marker bytes at i and i + 1, the address
      // high byte first, one byte skipped, then 16 data bytes from i + 5, 21 in all.
      Request req{true, static_cast<uint16_t>(bytes[i + 2] << 8 | bytes[i + 3])};
      for (int k = 0; k < 16; ++k) req.data[static_cast<std::size_t>(k)] = bytes[i + 5 + k];
      // back() needs an entry, so a handshake must come before the first request.
      out.back().push_back(req);
      i += 21;
    } else if (b == 0x53) {
      out.back().push_back({false, static_cast<uint16_t>(bytes[i + 1] << 8 | bytes[i + 2])});
      i += 4;
    } else {
      // Any other byte, such as a 0x06 with no frame behind it, is passed over.
      ++i;
    }
  }
  return out;
}

class ChannelExchangeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state.Tone_Name = test::tone_state().Tone_Name;
    state.Com_Port = 3;
  }

  // Builds everything afresh for a channel count, so one test can run several counts. The view,
  // the platform and its radio live on between calls, which is why the loops clear the view and
  // reload the radio's image.
  void make(int channels) {
    engine.reset();  // before the port and timers it holds
    state.Chann_Total = static_cast<int16_t>(channels);
    // Row 0 is not a channel, so the table needs one row more than the count.
    table = std::make_unique<ChannelTable>(channels + 1);
    exchange = std::make_unique<ChannelExchange>(state, *table);
    port = platform.make_port();
    for (auto& t : timers) t = platform.make_timer();
    // The two lambdas look engine up when called: it is still null while the new engine is being
    // constructed, and the receive tables belong to that engine.
    engine = std::make_unique<LinkEngine>(
        state,
        exchange->profile([this]() -> const RxTable& { return engine->rx(); },
                          [this]() -> const RxTable& { return engine->rx2(); }),
        *port, *timers[0], *timers[1], *timers[2], view, view);
  }

  const std::vector<uint8_t>& written() {
    return dynamic_cast<test::FakeSerialPort&>(engine->port()).written;
  }

  // False means the engine was still busy after ten minutes of virtual time.
  bool run() {
    return platform.clock().run_until([this] { return !engine->busy(); }, 600000);
  }

  // Members are destroyed in reverse order, so the engine goes before the timers, port, exchange
  // and table it works with.
  ProgramState state;
  test::SimPlatform platform;
  test::RecordingView view{[this] { return platform.clock().now_ms(); }};
  std::unique_ptr<ChannelTable> table;
  std::unique_ptr<ChannelExchange> exchange;
  std::unique_ptr<SerialPort> port;
  std::unique_ptr<Timer> timers[3];
  std::unique_ptr<LinkEngine> engine;
};

TEST_F(ChannelExchangeTest, ReadsBlockPairsAndPlacesEveryChannel) {
  for (const int n : {1, 4, 5, 200}) {
    SCOPED_TRACE(n);
    make(n);
    // The radio holds more channels than are asked for. With a count of 5 the second block also
    // brings records 6..8, for which the table has no rows.
    load_radio(platform.radio(), 256);
    view.clear();
    exchange->capture_count();
    ASSERT_TRUE(engine->read_button());
    ASSERT_TRUE(run());

    const int b = chann_block_pairs(n);
    const auto attempts = attempts_of(written());
    ASSERT_FALSE(attempts.empty());
    const auto& reqs = attempts.back();
    ASSERT_EQ(reqs.size(), static_cast<std::size_t>(2 * b));
    for (int k = 0; k < b; ++k) {
      EXPECT_EQ(reqs[static_cast<std::size_t>(2 * k)].address, 64 * k);
      EXPECT_EQ(reqs[static_cast<std::size_t>(2 * k + 1)].address, 0x1000 + 64 * k);
    }
    for (int r = 1; r <= n; ++r) {
      ChannRow expected = radio_row(r);
      // Cell 0 is not part of what a read fills, so it stays empty in the table.
      expected[0].clear();
      EXPECT_EQ(table->row(r), expected) << "row " << r;
    }

    // Labels count Blk_No after each request: 2, 2, 3, 3, .., B, B, B + 1.
    std::vector<std::string> labels;
    labels.push_back(std::string(29, ' '));
    // With b = 2 this adds the label 2 twice and the line after the loop adds 3. With b = 1 the
    // loop adds nothing and 2 is the only number shown.
    for (int x = 2; x <= b; ++x) {
      labels.push_back(std::string(8, ' ') + std::to_string(x) + std::string(11, ' '));
      labels.push_back(labels.back());
    }
    labels.push_back(std::string(8, ' ') + std::to_string(b + 1) + std::string(11, ' '));
    labels.push_back(std::string(25, ' '));
    EXPECT_EQ(view.statuses(), labels);
    EXPECT_EQ(view.progress_values().back(), 100);
    const auto boxes = view.boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Чтение данных из транссивера завершено");
    EXPECT_EQ(boxes[0].title, "Подтв.операции");
  }
}

TEST_F(ChannelExchangeTest, WritesRecordThenNameForEveryChannel) {
  for (const int n : {1, 4, 5, 200}) {
    SCOPED_TRACE(n);
    make(n);
    // A zeroed image lets the check after the loop prove that the address behind the last record
    // was left alone.
    platform.radio().image().fill(0);
    for (int r = 1; r <= n; ++r) table->set_row(r, radio_row(r));
    view.clear();
    exchange->capture_count();
    // No lines are passed in; the frames come from the table, row by row, through the exchange.
    ASSERT_TRUE(engine->write_button({}));
    ASSERT_TRUE(run());

    const auto attempts = attempts_of(written());
    const auto& frames = attempts.back();
    ASSERT_EQ(frames.size(), static_cast<std::size_t>(2 * n));
    for (int r = 1; r <= n; ++r) {
      // Frames come in pairs, so channel r has its record at index 2r - 2 and its name at 2r - 1.
      const auto& rec = frames[static_cast<std::size_t>(2 * (r - 1))];
      const auto& name = frames[static_cast<std::size_t>(2 * r - 1)];
      EXPECT_EQ(rec.address, 16 * (r - 1));
      EXPECT_EQ(name.address, 0x1000 + 16 * (r - 1));
      const ChannLine line = Row_To_Image(radio_row(r), tones());
      for (int i = 0; i < 16; ++i) EXPECT_EQ(rec.data[i], line[i]) << r;
      EXPECT_EQ(name.data, Get_Chann_Name(radio_row(r)[16])) << r;
      for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(platform.radio().image()[static_cast<std::size_t>(16 * (r - 1) + i)], line[i]);
      }
    }
    EXPECT_EQ(platform.radio().image()[static_cast<std::size_t>(16 * n)], 0);  // nothing beyond

    std::vector<int> progress{0};
    std::vector<std::string> labels{std::string(29, ' ')};
    // Progress runs one ahead of the label: for n = 5 it goes 0, 40, 60, 80, 100 beside labels 1
    // to 4. The division drops the remainder, so n = 200 reports 1 for both x = 2 and x = 3. A
    // single channel reports just 0.
    for (int x = 2; x <= n; ++x) {
      progress.push_back(x * 100 / n);
      labels.push_back(std::string(10, ' ') + std::to_string(x - 1) + std::string(9, ' '));
    }
    labels.push_back(std::string(21, ' '));
    EXPECT_EQ(view.progress_values(), progress);
    EXPECT_EQ(view.statuses(), labels);
    ASSERT_EQ(view.boxes().size(), 1u);
    EXPECT_EQ(view.boxes()[0].text, "Запись данных в устройство успешна.");
    // The label keeps the bytes of the last record encoded, which is the name of channel n.
    EXPECT_EQ(exchange->Label_chann(), label_values(Get_Chann_Name(radio_row(n)[16]).data()));
  }
}

TEST_F(ChannelExchangeTest, ARetryStartsAgainFromTheFirstPair) {
  make(5);
  for (int r = 1; r <= 5; ++r) table->set_row(r, radio_row(r));
  // The first attempt breaks off partway, and the second must send all ten frames again, not just
  // the rest.
  platform.radio().set_fault(RadioSim::Fault::NoAckAfterLine, 3, 1);
  exchange->capture_count();
  ASSERT_TRUE(engine->write_button({}));
  ASSERT_TRUE(run());
  const auto attempts = attempts_of(written());
  ASSERT_EQ(attempts.size(), 2u);
  EXPECT_EQ(attempts[1].size(), 10u);
  EXPECT_EQ(attempts[1][0].address, 0x0000);
  EXPECT_EQ(attempts[1][1].address, 0x1000);
  ASSERT_EQ(view.boxes().size(), 1u);
  EXPECT_EQ(view.boxes()[0].text, "Запись данных в устройство успешна.");
}

TEST_F(ChannelExchangeTest, TheCountIsTheOneCapturedAtTheStart) {
  make(8);
  load_radio(platform.radio(), 16);
  exchange->capture_count();
  ASSERT_TRUE(engine->read_button());
  // Far enough for the exchange to be under way, but not finished, when the count changes.
  platform.clock().advance_ms(300);
  state.Chann_Total = 2;  // the settings window changes the count meanwhile
  ASSERT_TRUE(run());
  const auto attempts = attempts_of(written());
  EXPECT_EQ(attempts.back().size(), static_cast<std::size_t>(2 * chann_block_pairs(8)));
  for (int r = 1; r <= 8; ++r) EXPECT_EQ(table->row(r)[16], "N" + std::to_string(r));
}

// Received blocks placed by the echoed address, on a table smaller than the radio.
TEST(ShowReadBlocks, PlacesByEchoAndSkipsRowsBeyondTheCount) {
  RxTable rx{}, rx2{};
  // Filled with 255 so that unused rows echo 0xFFFF, outside both areas. Zeros would echo 0x0000,
  // the address of the first record block.
  for (auto& row : rx) row.fill(255);
  for (auto& row : rx2) row.fill(255);
  // Lays a reply out as received: the address in elements 2 and 3, then four 16-byte lines from
  // element 5.
  auto put = [](RxTable& t, int k, int address, const std::function<Line(int)>& line) {
    auto& reply = t[static_cast<std::size_t>(k)];
    reply[2] = static_cast<int16_t>(address >> 8);
    reply[3] = static_cast<int16_t>(address & 0xFF);
    for (int j = 0; j < 4; ++j) {
      const Line l = line(j);
      for (int b = 0; b < 16; ++b) reply[static_cast<std::size_t>(5 + 16 * j + b)] = l[b];
    }
  };
  auto record = [](int r) {
    // r is captured by value because the inner lambda is used after record() has returned.
    return [r](int j) {
      const ChannLine c = Row_To_Image(radio_row(r + j), tones());
      Line l;
      for (int i = 0; i < 16; ++i) l[i] = c[i];
      return l;
    };
  };
  auto name = [](int r) { return [r](int j) { return Get_Chann_Name(radio_row(r + j)[16]); }; };
  put(rx, 1, 0x0040, record(5));    // block 1 echoes channel block 2: rows 5..8
  put(rx, 2, 0x0000, record(1));    // rows 1..4
  put(rx, 3, 0x0C80, record(201));  // beyond the count: nothing
  put(rx2, 2, 0x1000, name(1));
  put(rx2, 3, 0x0040, name(5));  // outside the name area: the walk ends here
  put(rx2, 4, 0x1040, name(5));

  ChannelTable table(7);  // six channels
  // Record replies start at row 1 of their table and name replies at row 2, so three blocks are
  // rows 1..3 here and 2..4 below.
  Show_Read_Blocks(table, rx, 3, 6, 0, 0, tones());
  Show_Read_Name(table, rx2, 3, 6);
  for (int r = 1; r <= 6; ++r) {
    ChannRow expected = radio_row(r);
    expected[0].clear();
    // The names for rows 5 and up sit behind the reply that ended the walk, so they are not shown.
    if (r >= 5) expected[16].clear();
    EXPECT_EQ(table.row(r), expected) << r;
  }
}

}  // namespace
}  // namespace torven::channels

namespace torven::channels {
namespace {

TEST(ChannelExchangeRows, AnEmptyRowShowsItsOwnBytesInTheLabelNotTheLastRecords) {
  ProgramState state;
  state.Tone_Name = test::tone_state().Tone_Name;
  state.Chann_Total = 2;
  ChannelTable table(3);
  // Only channel 1 gets frequencies; channel 2 stays blank and must encode to 255 throughout.
  table.cell(1, 1) = "145.12500";
  table.cell(1, 2) = "145.12500";
  ChannelExchange exchange(state, table);
  exchange.capture_count();
  // Encoding row 1 first leaves its bytes in the label, so a label not updated for the empty row
  // would still show them.
  const Line record = exchange.encode_record(1);
  EXPECT_EQ(exchange.Label_chann(), label_values(record.data()));
  Line empty;
  empty.fill(255);
  EXPECT_EQ(exchange.encode_record(2), empty);
  EXPECT_EQ(exchange.Label_chann(), label_values(empty.data()));
}

TEST(ChannelExchangeRows, RowsTheGridDoesNotHaveAreNeverTouched) {
  ProgramState state;
  state.Tone_Name = test::tone_state().Tone_Name;
  state.Chann_Total = 8;
  ChannelTable table(3);  // the grid has two channels
  ChannelExchange exchange(state, table);
  exchange.capture_count();
  Line empty;
  empty.fill(255);
  EXPECT_EQ(exchange.encode_record(5), empty);
  EXPECT_EQ(exchange.encode_name(5), empty);
  RxTable rx{}, rx2{};
  // Makes name block 1 echo 0x1000. The zeroed record replies already echo 0x0000, a valid
  // address, so both kinds reach for rows past the end of the grid.
  rx2[2][2] = 0x10;
  exchange.decode(rx, rx2, {});  // blocks name rows 1..8: only 1 and 2 exist
  EXPECT_EQ(table.Rows(), 3);
  // Four zero bytes decode to this text, which shows that the existing rows were filled while the
  // others were skipped.
  EXPECT_EQ(table.row(1)[1], "00000000");
}

}  // namespace
}  // namespace torven::channels
