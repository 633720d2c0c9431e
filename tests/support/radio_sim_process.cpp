/*
 * Runs the simulator as a child process on a temporary folder and follows it through its stdout
 * and its exit status. start() forks and waits for the ready line; stop() asks the child to end
 * and kill_now() forces it, and both reap it and reset pid_. The folder lasts as long as the
 * object, across several runs.
 */
#include "radio_sim_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace torven::test {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {
constexpr auto kWait = std::chrono::seconds(5);
}

#ifdef RADIO_SIM_PATH
const std::string RadioSimProcess::kDefaultProgram = RADIO_SIM_PATH;
#else
const std::string RadioSimProcess::kDefaultProgram = "radio-sim";
#endif

RadioSimProcess::RadioSimProcess() {
  std::string templ = (fs::temp_directory_path() / "radio-sim.XXXXXX").string();
  // mkdtemp() fills in the X's in place. If it fails, dir_ stays empty and start() refuses to run.
  if (mkdtemp(templ.data()) != nullptr) dir_ = templ;
}

RadioSimProcess::~RadioSimProcess() {
  // The child must be gone before the folder it works in is removed.
  stop();
  if (!dir_.empty()) {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
}

bool RadioSimProcess::start(const std::vector<std::string>& extra, int port, bool with_image,
                            const std::string& program) {
  if (dir_.empty() || running()) return false;
  std::vector<std::string> args{program, "--dir", dir_, "--port", std::to_string(port)};
  if (with_image) args.insert(args.end(), {"--image", image()});
  args.insert(args.end(), extra.begin(), extra.end());
  // Everything the child needs is made before the fork: in a threaded parent the child may
  // only call async-signal-safe functions (no allocation) until it execs.
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  // Both ends close on exec: the program keeps only the stdout it is given, and no other
  // child started meanwhile holds this pipe open.
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return false;
  pid_ = fork();
  if (pid_ < 0) {
    close(fds[0]);
    close(fds[1]);
    return false;
  }
  if (pid_ == 0) {
    // The copy made by dup2() does not close on exec, so stdout outlives both pipe ends.
    if (dup2(fds[1], STDOUT_FILENO) < 0) _exit(127);
    execv(argv[0], argv.data());
    // _exit() skips the exit handlers and buffered output the child copied from the parent.
    _exit(127);
  }
  // With the parent's write end closed, a child that dies early ends the read loop at once instead
  // of after the full wait.
  close(fds[1]);
  out_ = fds[0];
  std::string line;
  const auto deadline = Clock::now() + kWait;
  while (line.find('\n') == std::string::npos && Clock::now() < deadline) {
    // Waiting in slices of 100 ms lets the loop check its deadline even when nothing arrives.
    pollfd p{out_, POLLIN, 0};
    if (poll(&p, 1, 100) > 0) {
      char buf[256];
      const ssize_t n = read(out_, buf, sizeof buf);
      if (n <= 0) break;
      line.append(buf, static_cast<std::size_t>(n));
    }
  }
  ready_line_ = line.substr(0, line.find('\n'));
  // Only the start of the line is compared. On false the child may still run, and pid_ is kept so
  // that stop() can reap it.
  return ready_line_.rfind("ready COM" + std::to_string(port), 0) == 0;
}

bool RadioSimProcess::stop() {
  bool clean = true;
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    const auto deadline = Clock::now() + kWait;
    int status = 0;
    // Zero means the child still runs; any other result ends the loop.
    while (waitpid(pid_, &status, WNOHANG) == 0) {
      if (Clock::now() > deadline) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
        clean = false;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    exit_status_ = status;
    // Forgotten once reaped, as the system may give the number to another process.
    pid_ = -1;
  }
  if (out_ >= 0) close(out_);
  out_ = -1;
  return clean;
}

std::vector<uint8_t> RadioSimProcess::image_bytes() const {
  std::ifstream in(image(), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void RadioSimProcess::export_port_dir() const {
  setenv("TORVEN_PORT_DIR", dir_.c_str(), 1);
}

void RadioSimProcess::kill_now() {
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  // Waits without a limit, since SIGKILL cannot be ignored.
  waitpid(pid_, &exit_status_, 0);
  pid_ = -1;
}

}  // namespace torven::test
