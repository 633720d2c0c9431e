// radio-sim: the simulated radio on a pseudo-terminal, for running the program or its
// end-to-end tests without a radio. Serves RadioSim through DIR/COMn at 9600 baud, or
// answering at once as a radio with a USB interface does (--speed).
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "fault_table.h"
#include "radio_sim.h"

namespace {

using torven::LineFault;
using torven::PeerSpeed;
using torven::RadioSim;

constexpr int64_t kIdleNs = int64_t{RadioSim::kIdleResetMs} * 1'000'000;
constexpr int64_t kReplugNs = 1'000'000'000;  // a disconnected cable comes back after 1 s
constexpr int64_t kDrainLimitNs = 1'000'000'000;
constexpr int64_t kDrainPollNs = 5'000'000;

volatile sig_atomic_t g_stop = 0;
void on_signal(int) {
  g_stop = 1;
}

int64_t now_ns() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return int64_t{ts.tv_sec} * 1'000'000'000 + ts.tv_nsec;
}

// The options, with every fault of kFaultTable under --fault or as an option of its own.
std::string help_text() {
  constexpr std::size_t kItemWidth = 21;  // "      NAME:ARG" padded, then the help
  auto lines = [](std::string_view help, std::size_t indent, std::string first) {
    std::string out;
    for (std::size_t from = 0; from <= help.size();) {
      const std::size_t to = std::min(help.find('\n', from), help.size());
      out += (out.empty() ? first : std::string(indent, ' ')) +
             std::string(help.substr(from, to - from)) + "\n";
      from = to + 1;
    }
    return out;
  };
  std::string radio, line;
  for (const torven::FaultRow& row : torven::kFaultTable) {
    std::string item(row.name);
    if (row.site == torven::FaultRow::Site::Radio) {
      if (!row.arg.empty()) item += ":" + std::string(row.arg);
      item = "      " + item;
      item += std::string(item.size() < 6 + kItemWidth ? 6 + kItemWidth - item.size() : 1, ' ');
      radio += lines(row.help, 6 + kItemWidth, item);
    } else {
      line += "  --" + item + " " + std::string(row.arg) + "\n";
      line += lines(row.help, kItemWidth, std::string(kItemWidth, ' '));
    }
  }
  return "usage: radio-sim [options]\n"
         "Serves the radio's programming protocol on a pseudo-terminal and makes the link\n"
         "DIR/COMn to it. Prints \"ready COMn -> /dev/pts/X\" once serving.\n"
         "\n"
         "  --dir DIR          folder for the COMn link (default \".\")\n"
         "  --port N           the n of COMn (default 3)\n"
         "  --speed SPEED      how the radio's side of the line answers:\n"
         "      paced                each byte takes its time at 9600 baud, both ways (default)\n"
         "      instant              every answer as soon as its request or frame is complete,\n"
         "                           in one piece, as a radio with a USB interface answers\n"
         "      latency:MS           paced, and each answer waits MS ms before it leaves\n"
         "  --image FILE       16384-byte memory image to serve; created from the built-in sample\n"
         "                     image if missing; written back (temporary file, then rename) after\n"
         "                     each write exchange. Without it the sample image is served and\n"
         "                     writes are kept in memory only.\n"
         "  --band DIGITS      the 12 band digits of the identification (default 400470136174)\n"
         "  --log              one line per frame on stderr\n"
         "  --fault NAME[:k]   inject a fault:\n" +
         radio +
         "  --fault-attempts N the fault applies to the first N handshakes only (default: all)\n" +
         line +
         "  --help             this text\n"
         "\n"
         "Ends on SIGTERM or SIGINT, removing its link and saving a changed image.\n";
}

struct Options {
  std::string dir = ".";
  int port = 3;
  std::string image;
  bool log = false;
  RadioSim::Fault fault = RadioSim::Fault::None;
  int fault_line = 0;
  int fault_attempts = -1;
  // The byte count of each line fault; 0: never.
  std::array<int, static_cast<std::size_t>(torven::LineFault::Count)> line_fault{};
  PeerSpeed speed;
  std::optional<std::array<uint8_t, 12>> band;
};

bool parse_int(const std::string& text, int low, int high, int& out) {
  if (text.empty() || text.size() > 9) return false;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  if (value < low || value > high) return false;
  out = value;
  return true;
}

// The line fault an option names ("--NAME" of its row).
std::optional<torven::LineFault> line_fault(const std::string& option) {
  if (option.rfind("--", 0) != 0) return std::nullopt;
  for (const torven::FaultRow& row : torven::kFaultTable)
    if (row.site == torven::FaultRow::Site::Line && row.name == option.substr(2)) return row.line;
  return std::nullopt;
}

// Returns 0 to run, 1 when --help was shown, 2 on a usage error.
int parse_options(int argc, char** argv, Options& opt) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    std::string value;
    const auto eq = arg.find('=');
    const bool has_inline = arg.rfind("--", 0) == 0 && eq != std::string::npos;
    if (has_inline) {
      value = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
    }
    auto need = [&](std::string& out) {
      if (has_inline) {
        out = value;
        return true;
      }
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string v;
    if (arg == "--help" || arg == "-h") {
      std::fputs(help_text().c_str(), stdout);
      return 1;
    } else if (arg == "--log") {
      opt.log = true;
    } else if (arg == "--dir" && need(v)) {
      opt.dir = v;
    } else if (arg == "--image" && need(v)) {
      opt.image = v;
    } else if (arg == "--port" && need(v)) {
      if (!parse_int(v, 1, 255, opt.port)) {
        std::fprintf(stderr, "radio-sim: bad --port '%s'\n", v.c_str());
        return 2;
      }
    } else if (arg == "--speed" && need(v)) {
      const auto speed = PeerSpeed::from_name(v);
      if (!speed) {
        std::fprintf(stderr, "radio-sim: unknown speed '%s' (see --help)\n", v.c_str());
        return 2;
      }
      opt.speed = *speed;
    } else if (arg == "--fault-attempts" && need(v)) {
      if (!parse_int(v, 0, 1'000'000, opt.fault_attempts)) {
        std::fprintf(stderr, "radio-sim: bad --fault-attempts '%s'\n", v.c_str());
        return 2;
      }
    } else if (const auto line = line_fault(arg); line && need(v)) {
      if (!parse_int(v, 1, 1'000'000'000, opt.line_fault[static_cast<std::size_t>(*line)])) {
        std::fprintf(stderr, "radio-sim: bad %s '%s'\n", arg.c_str(), v.c_str());
        return 2;
      }
    } else if (arg == "--band" && need(v)) {
      std::array<uint8_t, 12> digits{};
      bool ok = v.size() == digits.size();
      for (std::size_t d = 0; ok && d < digits.size(); ++d) {
        ok = v[d] >= '0' && v[d] <= '9';
        digits[d] = static_cast<uint8_t>(v[d] - '0');
      }
      if (!ok) {
        std::fprintf(stderr, "radio-sim: --band needs 12 digits, got '%s'\n", v.c_str());
        return 2;
      }
      opt.band = digits;
    } else if (arg == "--fault" && need(v)) {
      const auto colon = v.find(':');
      const auto fault = RadioSim::fault_from_name(v.substr(0, colon));
      if (!fault || (colon != std::string::npos &&
                     !parse_int(v.substr(colon + 1), 0, 1'000'000, opt.fault_line))) {
        std::fprintf(stderr, "radio-sim: unknown fault '%s' (see --help)\n", v.c_str());
        return 2;
      }
      opt.fault = *fault;
    } else {
      std::fprintf(stderr, "radio-sim: unknown or incomplete option '%s' (see --help)\n", argv[i]);
      return 2;
    }
  }
  return 0;
}

bool load_image(const std::string& path, RadioSim::Image& image) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in.eof() && in.fail()) return false;
  if (data.size() != image.size()) {
    std::fprintf(stderr, "radio-sim: %s holds %zu bytes, not %zu\n", path.c_str(), data.size(),
                 image.size());
    return false;
  }
  for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<uint8_t>(data[i]);
  return true;
}

// Temporary file in the same folder, then rename: the image is whole or unchanged.
bool save_image(const std::string& path, const RadioSim::Image& image) {
  std::string temp = path + ".XXXXXX";
  const int fd = mkstemp(temp.data());
  if (fd < 0) {
    std::fprintf(stderr, "radio-sim: cannot write near %s: %s\n", path.c_str(),
                 std::strerror(errno));
    return false;
  }
  std::size_t done = 0;
  bool ok = true;
  while (ok && done < image.size()) {
    const ssize_t n = ::write(fd, image.data() + done, image.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && errno != EINTR) {
      ok = false;
    }
  }
  ok = ok && fchmod(fd, 0644) == 0 && fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  ok = ok && std::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) {
    std::fprintf(stderr, "radio-sim: cannot save %s: %s\n", path.c_str(), std::strerror(errno));
    ::unlink(temp.c_str());
  }
  return ok;
}

// A pseudo-terminal whose slave side this process keeps open, so the master never sees
// a hang-up when the client closes and reopens the port.
struct Pty {
  int master = -1;
  int slave = -1;
  std::string slave_name;

  bool open() {
    master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return fail("posix_openpt");
    char name[128];
    if (ptsname_r(master, name, sizeof name) != 0) return fail("ptsname");
    slave_name = name;
    slave = ::open(name, O_RDWR | O_NOCTTY);
    if (slave < 0) return fail("open slave");
    termios tio{};
    if (tcgetattr(slave, &tio) != 0) return fail("tcgetattr");
    cfmakeraw(&tio);
    cfsetispeed(&tio, B9600);
    cfsetospeed(&tio, B9600);
    if (tcsetattr(slave, TCSANOW, &tio) != 0) return fail("tcsetattr");
    const int flags = fcntl(master, F_GETFL);
    if (flags < 0 || fcntl(master, F_SETFL, flags | O_NONBLOCK) != 0) return fail("fcntl");
    return true;
  }
  bool fail(const char* what) {
    std::fprintf(stderr, "radio-sim: %s: %s\n", what, std::strerror(errno));
    close();
    return false;
  }
  void close() {
    if (master >= 0) ::close(master);
    if (slave >= 0) ::close(slave);
    master = slave = -1;
  }
};

class Server {
 public:
  Server(const Options& opt, RadioSim& radio)
      : opt_(opt), radio_(radio), link_(opt.dir + "/COM" + std::to_string(opt.port)) {}

  bool start() {
    if (!pty_.open() || !make_link()) return false;
    std::printf("ready COM%d -> %s\n", opt_.port, pty_.slave_name.c_str());
    std::fflush(stdout);
    return true;
  }

  void run(const sigset_t& wait_mask) {
    while (!g_stop) {
      const int64_t now = now_ns();
      step(now);
      if (g_stop) break;
      const int64_t deadline = next_deadline();
      pollfd fds[1];
      nfds_t nfds = 0;
      if (pty_.master >= 0) {
        fds[0] = {pty_.master, static_cast<short>(POLLIN | (write_blocked_ ? POLLOUT : 0)), 0};
        nfds = 1;
      }
      timespec timeout{};
      timespec* tp = nullptr;
      if (deadline >= 0) {
        const int64_t wait = deadline > now ? deadline - now : 0;
        timeout.tv_sec = static_cast<time_t>(wait / 1'000'000'000);
        timeout.tv_nsec = static_cast<long>(wait % 1'000'000'000);
        tp = &timeout;
      }
      const int ready = ppoll(fds, nfds, tp, &wait_mask);
      if (ready < 0) {
        if (errno == EINTR) continue;
        std::fprintf(stderr, "radio-sim: poll: %s\n", std::strerror(errno));
        return;
      }
      if (nfds == 1 && (fds[0].revents & POLLOUT)) write_blocked_ = false;
      if (nfds == 1 && (fds[0].revents & POLLIN)) read_input();
      if (nfds == 1 && (fds[0].revents & (POLLHUP | POLLERR)) && !(fds[0].revents & POLLIN)) {
        // Not expected while the slave is held; avoid spinning if it happens anyway.
        timespec pause{0, 10'000'000};
        nanosleep(&pause, nullptr);
      }
    }
  }

  void finish() {
    remove_link();
    pty_.close();
    save_if_dirty();
  }

 private:
  struct InByte {
    int64_t arrival_ns;
    uint8_t byte;
  };

  bool make_link() {
    struct stat st {};
    if (lstat(link_.c_str(), &st) == 0) {
      if (!S_ISLNK(st.st_mode)) {
        std::fprintf(stderr, "radio-sim: %s exists and is not a link\n", link_.c_str());
        return false;
      }
      ::unlink(link_.c_str());
    }
    if (symlink(pty_.slave_name.c_str(), link_.c_str()) != 0) {
      std::fprintf(stderr, "radio-sim: cannot make %s: %s\n", link_.c_str(), std::strerror(errno));
      return false;
    }
    return true;
  }

  // Removes the link only while it still points at this process's terminal.
  void remove_link() {
    char target[256];
    const ssize_t n = readlink(link_.c_str(), target, sizeof target - 1);
    if (n <= 0) return;
    target[n] = '\0';
    if (pty_.slave_name == target) ::unlink(link_.c_str());
  }

  void save_if_dirty() {
    if (!radio_.dirty || opt_.image.empty()) return;
    if (save_image(opt_.image, radio_.image())) {
      radio_.dirty = false;
      if (opt_.log) std::fprintf(stderr, "radio-sim: image saved to %s\n", opt_.image.c_str());
    }
  }

  void read_input() {
    uint8_t buf[512];
    for (;;) {
      const ssize_t n = ::read(pty_.master, buf, sizeof buf);
      if (n <= 0) return;        // EAGAIN, or nothing more
      if (vanishing_) continue;  // the radio is gone
      const int64_t now = now_ns();
      for (ssize_t i = 0; i < n; ++i) {
        // The bytes reach the radio one byte time apart, as on the cable (none: at once).
        in_free_ns_ = std::max(now, in_free_ns_) + radio_.speed.byte_ns();
        in_.push_back({in_free_ns_, buf[i]});
      }
    }
  }

  void step(int64_t now) {
    if (replug_at_ns_ >= 0 && now >= replug_at_ns_) replug();
    while (!in_.empty() && in_.front().arrival_ns <= now) {
      const InByte in = in_.front();
      in_.pop_front();
      take(in);
    }
    if (last_in_ns_ >= 0 && in_.empty() && now - last_in_ns_ >= kIdleNs) {
      radio_.reset_frame();
      save_if_dirty();  // the write exchange is over
      last_in_ns_ = -1;
    }
    send_due(now);
    if (vanish_due_) {
      // It has sent its last byte: nothing more leaves.
      vanish_due_ = false;
      out_.clear();
      late_.clear();
      start_vanishing();
    }
    if (vanishing_) {
      if (out_.empty() && late_.empty() && host_has_read(now)) vanish();
      return;
    }
    if (hang_up_pending_ && out_.empty() && late_.empty() && host_has_read(now)) hang_up(now);
  }

  // Closing the terminal discards what the host has not read yet, which a pulled cable
  // does not take back from the host: a hang-up waits until the host has read what was
  // sent, or kDrainLimitNs has passed. The kernel hands bytes written here to the host's
  // side later; a poll there hands them over first, so it sees every byte not yet read.
  bool host_has_read(int64_t now) {
    if (drain_by_ns_ < 0) drain_by_ns_ = now + kDrainLimitNs;
    pollfd host{pty_.slave, POLLIN, 0};
    if (pty_.slave >= 0 && poll(&host, 1, 0) == 1 && (host.revents & POLLIN) && now < drain_by_ns_)
      return false;
    drain_by_ns_ = -1;
    return true;
  }

  void take(const InByte& in) {
    if (vanished_ || vanishing_) return;
    if (last_in_ns_ >= 0 && in.arrival_ns - last_in_ns_ >= kIdleNs) radio_.reset_frame();
    last_in_ns_ = in.arrival_ns;
    const int handshakes = radio_.handshakes();
    const bool was_dead = radio_.disconnected();
    const uint8_t one[1] = {in.byte};
    const std::vector<uint8_t> reply = radio_.receive(one);
    // A new handshake after writes ends the previous write exchange.
    if (radio_.handshakes() != handshakes) save_if_dirty();
    for (const std::string& line : radio_.log) std::fprintf(stderr, "%s\n", line.c_str());
    radio_.log.clear();
    const int64_t byte_ns = radio_.speed.byte_ns();
    const int64_t leave_ns = in.arrival_ns + radio_.speed.answer_delay_ns();
    if (!radio_.late().bytes.empty()) {
      // Slipped in between the other replies when its time comes, as in the line model.
      int64_t at = leave_ns + int64_t{radio_.late().ms} * 1'000'000;
      for (uint8_t b : radio_.late().bytes) late_.push_back({at += byte_ns, b});
      std::stable_sort(late_.begin(), late_.end(), [](const InByte& a, const InByte& b) {
        return a.arrival_ns < b.arrival_ns;
      });
    }
    for (uint8_t b : reply) {
      out_free_ns_ = std::max(leave_ns, out_free_ns_) + byte_ns;
      out_.push_back({out_free_ns_, b});
    }
    if (!was_dead && radio_.disconnected()) hang_up_pending_ = true;
    const int vanish_after = opt_.line_fault[static_cast<std::size_t>(LineFault::VanishAfterBytes)];
    if (vanish_after > 0 && ++bytes_taken_ == vanish_after) start_vanishing();
  }

  // The radio is gone: it takes nothing more, and sends only what it has already made;
  // the terminal goes once the host has read that.
  void start_vanishing() {
    vanishing_ = true;
    in_.clear();
    hang_up_pending_ = false;
    drain_by_ns_ = -1;
  }

  // The link goes first, so that no client can open the port again once it sees the
  // terminal close.
  void vanish() {
    if (opt_.log) std::fprintf(stderr, "radio-sim: vanishing\n");
    vanished_ = true;
    vanishing_ = false;
    remove_link();
    pty_.close();
    in_.clear();
    out_.clear();
    late_.clear();
    hang_up_pending_ = false;
    replug_at_ns_ = -1;
    g_stop = 1;
  }

  void send_due(int64_t now) {
    // A late reply's bytes first: their time was set when the radio made them.
    write_due(late_, now);
    const int64_t byte_ns = radio_.speed.byte_ns();
    if (byte_ns == 0) {
      // No line time: what is due goes in one write, as one answer.
      write_due(out_, now);
      return;
    }
    while (!out_.empty() && out_.front().arrival_ns <= now && write_some(&out_.front().byte, 1)) {
      out_.pop_front();
      // Late by more than a byte (client not reading, scheduler): pace on from now
      // rather than bursting.
      if (!out_.empty() && out_.front().arrival_ns + byte_ns < now) rebase(now);
    }
  }

  // Writes the bytes of `queue` that are due, in as few writes as the terminal takes.
  void write_due(std::deque<InByte>& queue, int64_t now) {
    uint8_t buf[512];
    for (;;) {
      std::size_t n = 0;
      while (n < queue.size() && n < sizeof buf && queue[n].arrival_ns <= now) {
        buf[n] = queue[n].byte;
        ++n;
      }
      if (n == 0) return;
      const std::size_t written = write_some(buf, n);
      queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(written));
      if (written < n) return;
    }
  }

  // How many of the bytes were written: fewer when the terminal is full or gone.
  std::size_t write_some(const uint8_t* bytes, std::size_t count) {
    const int vanish_after_sent =
        opt_.line_fault[static_cast<std::size_t>(LineFault::VanishAfterSentBytes)];
    if (vanish_after_sent > 0) {
      // Not one byte past the limit: the radio is gone once it has sent that many.
      count = std::min(count, static_cast<std::size_t>(vanish_after_sent - bytes_sent_));
      if (count == 0) return 0;
    }
    while (!write_blocked_ && pty_.master >= 0) {
      const ssize_t n = ::write(pty_.master, bytes, count);
      if (n > 0) {
        bytes_sent_ += static_cast<int>(n);
        if (bytes_sent_ == vanish_after_sent) vanish_due_ = true;
        return static_cast<std::size_t>(n);
      }
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
        write_blocked_ = true;
      } else if (n < 0 && errno == EINTR) {
        continue;
      } else {
        out_.clear();
        late_.clear();
      }
      return 0;
    }
    return 0;
  }

  void rebase(int64_t now) {
    int64_t t = now;
    for (InByte& b : out_) b.arrival_ns = (t += radio_.speed.byte_ns());
    out_free_ns_ = t;
  }

  void hang_up(int64_t now) {
    hang_up_pending_ = false;
    if (opt_.log) std::fprintf(stderr, "radio-sim: line dead, hanging up\n");
    remove_link();
    pty_.close();
    in_.clear();
    out_.clear();
    late_.clear();
    write_blocked_ = false;
    replug_at_ns_ = now + kReplugNs;
  }

  void replug() {
    replug_at_ns_ = -1;
    if (!pty_.open() || !make_link()) {
      g_stop = 1;
      return;
    }
    if (opt_.log)
      std::fprintf(stderr, "radio-sim: back on COM%d -> %s\n", opt_.port, pty_.slave_name.c_str());
  }

  int64_t next_deadline() const {
    int64_t d = -1;
    auto consider = [&d](int64_t t) {
      if (t >= 0 && (d < 0 || t < d)) d = t;
    };
    if (!in_.empty()) consider(in_.front().arrival_ns);
    if (!out_.empty() && !write_blocked_) consider(out_.front().arrival_ns);
    if (!late_.empty() && !write_blocked_) consider(late_.front().arrival_ns);
    if (last_in_ns_ >= 0) consider(last_in_ns_ + kIdleNs);
    consider(replug_at_ns_);
    if ((hang_up_pending_ || vanishing_) && out_.empty() && late_.empty())
      consider(now_ns() + kDrainPollNs);
    return d;
  }

  const Options& opt_;
  RadioSim& radio_;
  std::string link_;
  Pty pty_;
  std::deque<InByte> in_;    // host bytes on their way to the radio
  std::deque<InByte> out_;   // radio bytes, each with the time it is written
  std::deque<InByte> late_;  // late replies' bytes (LateAck), likewise
  int64_t in_free_ns_ = 0, out_free_ns_ = 0;
  int64_t last_in_ns_ = -1;
  int64_t replug_at_ns_ = -1;
  bool write_blocked_ = false;
  bool hang_up_pending_ = false;
  int64_t drain_by_ns_ = -1;  // a hang-up waiting for the host to read goes by then
  int bytes_taken_ = 0;
  int bytes_sent_ = 0;
  bool vanish_due_ = false;  // the last byte it may send has been sent
  bool vanishing_ = false;   // gone, but what it sent has not all been read
  bool vanished_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  const int parsed = parse_options(argc, argv, opt);
  if (parsed == 1) return 0;
  if (parsed == 2) return 2;

  RadioSim::Image image = RadioSim::sample_image();
  if (!opt.image.empty()) {
    struct stat st {};
    if (stat(opt.image.c_str(), &st) == 0) {
      if (!load_image(opt.image, image)) return 1;
    } else if (!save_image(opt.image, image)) {
      return 1;
    }
  }
  RadioSim radio(image);
  radio.log_frames = opt.log;
  if (opt.band) radio.identity().band_digits = *opt.band;
  radio.set_fault(opt.fault, opt.fault_line, opt.fault_attempts);
  radio.speed = opt.speed;

  // The signals are taken only inside ppoll, so none is lost between checks.
  sigset_t blocked, wait_mask;
  sigemptyset(&blocked);
  sigaddset(&blocked, SIGTERM);
  sigaddset(&blocked, SIGINT);
  sigaddset(&blocked, SIGHUP);
  sigprocmask(SIG_BLOCK, &blocked, &wait_mask);
  sigdelset(&wait_mask, SIGTERM);
  sigdelset(&wait_mask, SIGINT);
  sigdelset(&wait_mask, SIGHUP);
  struct sigaction sa {};
  sa.sa_handler = on_signal;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGTERM, &sa, nullptr);
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGHUP, &sa, nullptr);
  signal(SIGPIPE, SIG_IGN);

  Server server(opt, radio);
  if (!server.start()) return 1;
  server.run(wait_mask);
  server.finish();
  return 0;
}
