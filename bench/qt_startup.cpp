// Start-up benchmark: fresh processes of the program and of a minimal Qt MDI window; from
// process start to the main window's first paint, from there to the handshake's first byte
// on the port (a pseudo-terminal answered by RadioSim), and peak memory.
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "radio_sim.h"

// Starts each program as a fresh child process and gathers three figures: the time to first paint,
// which the child reports on its standard output, the time from there to the first byte on the
// port, and peak memory. One poll loop reads the child's output and, for the main program, also
// plays the radio on the master side of a pseudo-terminal. The child finds the slave side through
// a COM3 link in a temporary directory. The loop ends when the child closes its output, and the
// medians over all runs are printed at the end.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// The child's reported time is subtracted from values taken here, so both processes must read the
// same monotonic clock.
int64_t now_ns() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
      .count();
}

// A time of -1 means that the event was not seen.
struct Run {
  double shown_ms = -1;       // process start to first paint
  double first_byte_ms = -1;  // first paint to the handshake's first byte
  double peak_mib = 0;
};

// Runs `exe` with `env_extra`; `pty_master` >= 0: answers the port with RadioSim and times the
// first byte.
Run run_once(const std::string& exe, const std::vector<std::string>& env_extra, int pty_master) {
  std::vector<std::string> env_s;
  for (char** e = environ; *e; ++e) env_s.emplace_back(*e);
  for (const auto& e : env_extra) env_s.push_back(e);
  // These pointers refer into the strings of env_s, which must not change or grow from here until
  // the spawn.
  std::vector<char*> envp;
  for (auto& e : env_s) envp.push_back(e.data());
  envp.push_back(nullptr);
  int out[2];
  if (pipe(out) != 0) return {};
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_adddup2(&fa, out[1], 1);
  posix_spawn_file_actions_addclose(&fa, out[0]);
  if (pty_master >= 0) posix_spawn_file_actions_addclose(&fa, pty_master);
  std::string exe_copy = exe;
  char* argv[] = {exe_copy.data(), nullptr};
  pid_t pid = 0;
  // Taken before the spawn, so that loading the executable and its libraries counts as start-up
  // time.
  const int64_t t0 = now_ns();
  if (posix_spawn(&pid, exe.c_str(), &fa, nullptr, argv, envp.data()) != 0) return {};
  posix_spawn_file_actions_destroy(&fa);
  // The parent's copy of the write end has to go, or the pipe would never report its end after the
  // child exits and the loop would run into the poll timeout.
  close(out[1]);

  Run r;
  int64_t shown_ns = -1, byte_ns = -1;
  std::string text;
  torven::RadioSim radio;
  bool out_open = true;
  while (out_open) {
    pollfd fds[2] = {{out[0], POLLIN, 0}, {pty_master, POLLIN, 0}};
    // Without a pseudo-terminal only the first entry is polled. Ten seconds without any event, or
    // an error, ends the loop.
    const int n = poll(fds, pty_master >= 0 ? 2 : 1, 10000);
    if (n <= 0) break;
    if (pty_master >= 0 && (fds[1].revents & POLLIN)) {
      uint8_t buf[512];
      const ssize_t got = read(pty_master, buf, sizeof buf);
      if (got > 0) {
        // Stamped before the simulator works out its reply, so that work is not counted.
        if (byte_ns < 0) byte_ns = now_ns();
        const auto reply = radio.receive(std::span<const uint8_t>(buf, static_cast<size_t>(got)));
        if (!reply.empty() && write(pty_master, reply.data(), reply.size()) < 0) break;
      }
    }
    // A hang-up is read as well: remaining text comes out first, and then a read of 0 closes the
    // loop.
    if (fds[0].revents & (POLLIN | POLLHUP)) {
      char buf[256];
      const ssize_t got = read(out[0], buf, sizeof buf);
      if (got <= 0) {
        out_open = false;
      } else {
        text.append(buf, static_cast<size_t>(got));
        // Output may arrive in pieces, so the text is gathered and the number parsed only once its
        // newline is there; otherwise half a number could be taken. The offset 6 skips "shown ".
        if (auto p = text.find("shown ");
            p != std::string::npos && shown_ns < 0 && text.find('\n', p) != std::string::npos) {
          shown_ns = std::stoll(text.substr(p + 6));
        }
      }
    }
  }
  close(out[0]);
  int status = 0;
  rusage ru{};
  // Waits for this one child and returns its own usage, where a total over children would keep the
  // largest peak of earlier runs. Linux gives the peak in KiB, hence the division by 1024.
  wait4(pid, &status, 0, &ru);
  if (shown_ns >= 0) r.shown_ms = static_cast<double>(shown_ns - t0) / 1e6;
  // Comes out negative if the first byte was sent before the paint.
  if (shown_ns >= 0 && byte_ns >= 0)
    r.first_byte_ms = static_cast<double>(byte_ns - shown_ns) / 1e6;
  r.peak_mib = static_cast<double>(ru.ru_maxrss) / 1024.0;
  return r;
}

struct Stats {
  double median, min, max;
};
// Takes a copy, so the caller's order is kept. Nine runs give element 4 as the median; an even
// count gives the upper of the two middle values, and no runs give -1.
Stats stats(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  if (v.empty()) return {-1, -1, -1};
  return {v[v.size() / 2], v.front(), v.back()};
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : 9;
  // Both programs are looked up beside this executable, whatever the working directory is.
  const std::filesystem::path here = std::filesystem::canonical("/proc/self/exe").parent_path();
  const std::string program = (here / "torven").string();
  const std::string minimal = (here / "bench_qt_minimal_mdi").string();

  char tmpl[] = "/tmp/torven_bench_XXXXXX";
  if (mkdtemp(tmpl) == nullptr) return 1;
  const std::string dir = tmpl;
  // Nothing here stops a child, so each run relies on the child exiting by itself.
  std::vector<std::string> probe{"TORVEN_STARTUP_PROBE=1", "TORVEN_EXIT_AFTER_MS=400"};
  // Offscreen (the default here) with a 1280 x 1024 screen, so no small-screen box waits.
  const char* qpa = getenv("QT_QPA_PLATFORM");
  if (qpa == nullptr || std::string(qpa).rfind("offscreen", 0) == 0) {
    const std::string config = dir + "/screen.json";
    if (FILE* f = fopen(config.c_str(), "w")) {
      std::fputs(R"({"screens":[{"name":"S","x":0,"y":0,"width":1280,"height":1024,)"
                 R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})",
                 f);
      fclose(f);
    }
    probe.push_back("QT_QPA_PLATFORM=offscreen:configfile=" + config);
  }

  std::vector<double> min_shown, min_mem, prog_shown, prog_byte, prog_mem;
  // Alternating the two programs spreads slow changes in machine load over both medians.
  for (int i = 0; i < runs; ++i) {
    const Run m = run_once(minimal, probe, -1);
    min_shown.push_back(m.shown_ms);
    min_mem.push_back(m.peak_mib);

    // A new pseudo-terminal for each run means no bytes are left over from the run before.
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return 1;
    const std::string slave = ptsname(master);
    const int keep = open(slave.c_str(), O_RDWR | O_NOCTTY);  // the line stays up between opens
    // The slave's name can change from run to run, and creating a link fails while the old one
    // exists.
    std::filesystem::remove(dir + "/COM3");
    std::filesystem::create_symlink(slave, dir + "/COM3");
    auto env = probe;
    env.push_back("TORVEN_PORT_DIR=" + dir);
    const Run p = run_once(program, env, master);
    close(keep);
    close(master);
    prog_shown.push_back(p.shown_ms);
    prog_byte.push_back(p.first_byte_ms);
    prog_mem.push_back(p.peak_mib);
  }
  std::filesystem::remove_all(dir);

  const Stats ms = stats(min_shown), ps = stats(prog_shown), pb = stats(prog_byte);
  const Stats mm = stats(min_mem), pm = stats(prog_mem);
  std::printf("runs: %d, platform: %s\n", runs, qpa ? qpa : "offscreen 1280x1024");
  std::printf("minimal MDI window   start->shown  median %7.1f ms  (min %.1f, max %.1f)\n",
              ms.median, ms.min, ms.max);
  std::printf("torven main window   start->shown  median %7.1f ms  (min %.1f, max %.1f)\n",
              ps.median, ps.min, ps.max);
  std::printf("ratio torven/minimal (medians)     %.2f   (target <= 1.30)\n",
              ps.median / ms.median);
  std::printf(
      "shown->handshake first byte        median %7.1f ms  (min %.1f, max %.1f)  (target <= 20)\n",
      pb.median, pb.min, pb.max);
  std::printf("peak RSS minimal     median %6.1f MiB (min %.1f, max %.1f)\n", mm.median, mm.min,
              mm.max);
  std::printf("peak RSS torven      median %6.1f MiB (min %.1f, max %.1f)  (target < 45)\n",
              pm.median, pm.min, pm.max);
  return 0;
}
