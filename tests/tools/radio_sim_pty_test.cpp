// The radio-sim program on a real pseudo-terminal: plain POSIX termios as the client.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "fault_table.h"
#include "radio_sim.h"
#include "radio_sim_process.h"
#include "shared/protocol_constants.h"

namespace torven {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;
using Clock = std::chrono::steady_clock;

constexpr auto kWait = std::chrono::seconds(5);  // every wait is bounded

class RadioSimProgram : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(sim_.dir().empty());
    dir_ = sim_.dir();
    image_ = sim_.image();
  }

  void TearDown() override {
    if (port_ >= 0) close(port_);
    if (sim_.running()) stop();
  }

  // Starts the program and waits for its "ready" line.
  void start(const std::vector<std::string>& extra = {}) {
    ASSERT_TRUE(sim_.start(extra)) << sim_.ready_line();
    ASSERT_EQ(sim_.ready_line().rfind("ready COM3 -> /dev/pts/", 0), 0u) << sim_.ready_line();
  }

  void stop() {
    EXPECT_TRUE(sim_.stop()) << "radio-sim ignored SIGTERM";
    exit_status_ = sim_.exit_status();
  }

  void open_port() {
    port_ = open((dir_ / "COM3").c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(port_, 0);
    termios tio{};
    ASSERT_EQ(tcgetattr(port_, &tio), 0);
    cfmakeraw(&tio);
    cfsetispeed(&tio, B9600);
    cfsetospeed(&tio, B9600);
    ASSERT_EQ(tcsetattr(port_, TCSANOW, &tio), 0);
  }

  void send(const Bytes& bytes) {
    ASSERT_EQ(write(port_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }

  // Reads exactly n bytes, or what came within the bounded wait or before a hang-up.
  Bytes receive(std::size_t n) {
    Bytes got;
    const auto deadline = Clock::now() + kWait;
    while (got.size() < n && Clock::now() < deadline) {
      pollfd p{port_, POLLIN, 0};
      if (poll(&p, 1, 50) <= 0) continue;
      if (p.revents & POLLIN) {
        uint8_t buf[128];
        const ssize_t r = read(port_, buf, std::min(sizeof buf, n - got.size()));
        if (r == 0 || (r < 0 && errno != EAGAIN && errno != EINTR)) break;  // hung up
        if (r > 0) got.insert(got.end(), buf, buf + r);
      } else if (p.revents & (POLLHUP | POLLERR)) {
        break;
      }
    }
    return got;
  }

  // Whether the link is gone within the bounded wait.
  bool link_gone() const {
    const auto deadline = Clock::now() + kWait;
    while (fs::is_symlink(dir_ / "COM3") && Clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return !fs::is_symlink(dir_ / "COM3");
  }

  Bytes image_file() const {
    std::ifstream in(image_, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

  Bytes handshake() const { return Bytes(Handshake_Frame.begin(), Handshake_Frame.end()); }

  test::RadioSimProcess sim_;
  fs::path dir_, image_;
  int port_ = -1;
  int exit_status_ = 0;
};

// Every peer speed serves the same exchange; only the timing differs.
class RadioSimProgramAtSpeed : public RadioSimProgram,
                               public testing::WithParamInterface<const char*> {};

TEST_P(RadioSimProgramAtSpeed, IdentifiesReadsWritesAndSavesTheImage) {
  start({"--speed", GetParam()});
  const RadioSim::Image sample = RadioSim::sample_image();
  EXPECT_EQ(image_file(), Bytes(sample.begin(), sample.end()));  // created from the sample
  open_port();

  send(handshake());
  const Bytes id = receive(50);
  ASSERT_EQ(id.size(), 50u);
  EXPECT_TRUE(std::equal(kMakerCode.begin(), kMakerCode.end(), id.begin() + 13));
  EXPECT_EQ(id[49], 0x55);

  send({0x06, 0x53, 0x3E, 0x00, 0x40});
  const Bytes block = receive(69);
  ASSERT_EQ(block.size(), 69u);
  EXPECT_EQ(block[2], 0x3E);
  EXPECT_EQ(block[3], 0x00);
  EXPECT_TRUE(std::equal(block.begin() + 5, block.end(), sample.begin() + 0x3E00));
  send({0x06});

  Bytes frame{0x06, 0x58, 0x30, 0x10, 0x10};
  for (uint8_t i = 0; i < 16; ++i) frame.push_back(static_cast<uint8_t>(0xA0 + i));
  send(frame);
  EXPECT_EQ(receive(1), Bytes{0x06});

  // Written back once the line has been idle.
  Bytes saved;
  const auto deadline = Clock::now() + kWait;
  do {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    saved = image_file();
  } while ((saved.size() != sample.size() || saved[0x3010] != 0xA0) && Clock::now() < deadline);
  ASSERT_EQ(saved.size(), sample.size());
  for (uint8_t i = 0; i < 16; ++i) EXPECT_EQ(saved[0x3010 + i], 0xA0 + i);
  EXPECT_EQ(saved[0x300F], sample[0x300F]);
  EXPECT_EQ(saved[0x3020], sample[0x3020]);

  // The client closes and reopens the port: the program still serves it.
  close(port_);
  port_ = -1;
  open_port();
  send(handshake());
  EXPECT_EQ(receive(50).size(), 50u);

  close(port_);
  port_ = -1;
  stop();
  EXPECT_TRUE(WIFEXITED(exit_status_));
  EXPECT_EQ(WEXITSTATUS(exit_status_), 0);
  EXPECT_FALSE(fs::is_symlink(dir_ / "COM3"));
}

INSTANTIATE_TEST_SUITE_P(Speeds, RadioSimProgramAtSpeed,
                         testing::Values("paced", "instant", "latency:40"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           return name.substr(0, name.find(':'));
                         });

TEST_F(RadioSimProgram, ServesAnExistingImageAndInjectsFaults) {
  RadioSim::Image custom = RadioSim::sample_image();
  custom[0x0005] = 0x42;
  {
    std::ofstream out(image_, std::ios::binary);
    out.write(reinterpret_cast<const char*>(custom.data()),
              static_cast<std::streamsize>(custom.size()));
  }
  start({"--fault", "wrong-end-byte", "--fault-attempts", "1", "--band", "136174400470"});
  open_port();
  send(handshake());
  Bytes id = receive(50);
  ASSERT_EQ(id.size(), 50u);
  EXPECT_NE(id[49], 0x55);
  send(handshake());
  id = receive(50);
  ASSERT_EQ(id.size(), 50u);
  EXPECT_EQ(id[49], 0x55);
  EXPECT_EQ(Bytes(id.begin() + 1, id.begin() + 13), (Bytes{1, 3, 6, 1, 7, 4, 4, 0, 0, 4, 7, 0}));
  send({0x06, 0x53, 0x00, 0x00, 0x40});
  const Bytes block = receive(69);
  ASSERT_EQ(block.size(), 69u);
  EXPECT_EQ(block[5 + 5], 0x42);

  // Ended right after a write: the changed image is saved on the way out.
  Bytes frame{0x06, 0x58, 0x00, 0x00, 0x10};
  frame.resize(21, 0x11);
  send(frame);
  EXPECT_EQ(receive(1), Bytes{0x06});
  stop();
  const Bytes saved = image_file();
  ASSERT_EQ(saved.size(), custom.size());
  EXPECT_EQ(saved[0x0005], 0x11);
}

// The line faults reach the program's radio as named: it sends what RadioSim sends.
TEST_F(RadioSimProgram, DropsAByteOrSendsJunkAsTold) {
  for (const auto& [fault, line] : {std::pair{RadioSim::Fault::DroppedByte, 60},
                                    std::pair{RadioSim::Fault::NoiseBeforeReply, 1}}) {
    const std::string flag = std::string(RadioSim::fault_name(fault)) + ":" + std::to_string(line);
    SCOPED_TRACE(flag);
    Bytes script = handshake();
    for (uint8_t b : {0x06, 0x53, 0x3E, 0x00, 0x40}) script.push_back(b);
    RadioSim local;
    local.set_fault(fault, line);
    const Bytes expected = local.receive(script);
    if (fault == RadioSim::Fault::DroppedByte)
      ASSERT_EQ(expected.size(), 118u);
    else
      ASSERT_GT(expected.size(), 119u);

    start({"--fault", flag});
    open_port();
    send(script);
    EXPECT_EQ(receive(expected.size()), expected);
    close(port_);
    port_ = -1;
    stop();
  }
}

// A late ack leaves after replies the radio made later: a block asked for right after the
// frame comes first, then the ack; the line is stored all the same.
TEST_F(RadioSimProgram, SendsTheAckLateAsTold) {
  start({"--fault", "late-ack:800"});
  open_port();
  send(handshake());
  ASSERT_EQ(receive(50).size(), 50u);
  Bytes frame{0x06, 0x58, 0x00, 0x00, 0x10};
  frame.resize(21, 0x5A);
  Bytes script = frame;
  for (uint8_t b : {0x53, 0x00, 0x00, 0x40}) script.push_back(b);
  send(script);
  const Bytes got = receive(70);
  ASSERT_EQ(got.size(), 70u);
  EXPECT_EQ(got[0], 0x57);
  EXPECT_TRUE(std::all_of(got.begin() + 5, got.begin() + 21, [](uint8_t b) { return b == 0x5A; }))
      << "the line is stored before its ack";
  EXPECT_EQ(got.back(), 0x06);
}

// A duplicated ack follows the first after its delay; the line is stored once.
TEST_F(RadioSimProgram, SendsTheAckTwiceAsTold) {
  start({"--fault", "duplicate-ack:100", "--speed", "instant"});
  open_port();
  send(handshake());
  ASSERT_EQ(receive(50).size(), 50u);
  Bytes frame{0x06, 0x58, 0x00, 0x00, 0x10};
  frame.resize(21, 0x5B);
  send(frame);
  EXPECT_EQ(receive(2), (Bytes{0x06, 0x06}));
}

// Gone for good after the Nth byte either way: it answers what the bytes it took complete,
// sends not one byte past its limit, takes nothing more, and the host reads everything it
// sent before the link and the terminal go.
TEST_F(RadioSimProgram, VanishesAfterTheNthByteOnceTheHostHasReadIt) {
  // The host sends a handshake and a read request: 8 + 5 bytes.
  struct Case {
    const char* name;
    std::vector<std::string> options;
    std::size_t received;  // bytes the host gets
  };
  const Case cases[] = {
      {"mid-handshake", {"--vanish-after-bytes", "7"}, 0},
      {"the handshake's last byte", {"--vanish-after-bytes", "8"}, 50},
      {"mid-request", {"--vanish-after-bytes", "10"}, 50},
      {"the request's last byte", {"--vanish-after-bytes", "13"}, 50 + 69},
      {"mid-identification", {"--vanish-after-sent-bytes", "20"}, 20},
      {"the identification's last byte", {"--vanish-after-sent-bytes", "50"}, 50},
  };
  Bytes script = handshake();
  for (uint8_t b : {0x06, 0x53, 0x3E, 0x00, 0x40}) script.push_back(b);
  for (const Case& c : cases) {
    for (const char* speed : {"instant", "paced"}) {
      SCOPED_TRACE(std::string(c.name) + ", " + speed);
      std::vector<std::string> options = c.options;
      options.insert(options.end(), {"--speed", speed});
      start(options);
      open_port();
      send(script);
      EXPECT_EQ(receive(50 + 69).size(), c.received);
      EXPECT_TRUE(link_gone());
      close(port_);
      port_ = -1;
      stop();
      EXPECT_TRUE(WIFEXITED(exit_status_));
      EXPECT_EQ(WEXITSTATUS(exit_status_), 0);
    }
  }
}

// A host that never reads does not keep a vanished radio: the terminal goes after the
// drain bound all the same.
TEST_F(RadioSimProgram, VanishesWhenTheHostNeverReads) {
  start({"--vanish-after-sent-bytes", "20", "--speed", "instant"});
  open_port();
  send(handshake());
  EXPECT_TRUE(link_gone());
}

// --help lists every fault of the table under the name --fault takes, and every line
// fault as its option.
TEST_F(RadioSimProgram, HelpListsEveryFaultOfTheTable) {
  const std::string cmd = std::string(RADIO_SIM_PATH) + " --help";
  FILE* pipe = popen(cmd.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string help;
  char buf[512];
  while (std::fgets(buf, sizeof buf, pipe) != nullptr) help += buf;
  const int status = pclose(pipe);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  for (const FaultRow& row : kFaultTable) {
    std::string item(row.name);
    if (!row.arg.empty())
      item += (row.site == FaultRow::Site::Radio ? ":" : " ") + std::string(row.arg);
    if (row.site == FaultRow::Site::Line) item = "--" + item;
    const std::size_t at = help.find("  " + item);
    ASSERT_NE(at, std::string::npos) << item << " not in\n" << help;
    EXPECT_TRUE(help[at + 2 + item.size()] == ' ' || help[at + 2 + item.size()] == '\n') << item;
    const std::string first_help_line(row.help.substr(0, row.help.find('\n')));
    EXPECT_NE(help.find(first_help_line), std::string::npos) << item;
    if (row.site == FaultRow::Site::Radio) {
      EXPECT_EQ(RadioSim::fault_from_name(row.name), row.fault);
    }
  }
}

TEST_F(RadioSimProgram, RefusesBadOptions) {
  for (const char* bad :
       {"--fault=nonsense", "--band=12345", "--port=x", "--frobnicate", "--speed=fast",
        "--speed=latency:x", "--speed", "--vanish-after-sent-bytes=0"}) {
    const std::string cmd = std::string(RADIO_SIM_PATH) + " " + bad + " >/dev/null 2>&1";
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << bad;
    EXPECT_EQ(WEXITSTATUS(status), 2) << bad;
  }
}

}  // namespace
}  // namespace torven
