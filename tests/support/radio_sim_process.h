// The radio-sim program run from a test or a benchmark: a fresh folder for its link and
// image file, start until its "ready" line, stop on SIGTERM. Every wait is bounded.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace torven::test {

class RadioSimProcess {
 public:
  RadioSimProcess();   // makes the folder
  ~RadioSimProcess();  // stops the program and removes the folder
  RadioSimProcess(const RadioSimProcess&) = delete;
  RadioSimProcess& operator=(const RadioSimProcess&) = delete;

  // Starts RADIO_SIM_PATH (or `program`) with --dir, --port and, unless `with_image` is
  // false, --image dir()/radio.img, plus `extra`. True once it reported "ready COMn".
  bool start(const std::vector<std::string>& extra = {}, int port = 3, bool with_image = true,
             const std::string& program = kDefaultProgram);
  // SIGTERM, then SIGKILL after a bounded wait; true when it ended on SIGTERM.
  bool stop();
  // The simulator dies at once, as when its cable is pulled.
  void kill_now();

  const std::string& dir() const { return dir_; }
  std::string image() const { return dir_ + "/radio.img"; }
  std::string link(int port = 3) const { return dir_ + "/COM" + std::to_string(port); }
  // The image file as the program last saved it.
  std::vector<uint8_t> image_bytes() const;
  // Points the program's port names at this folder (TORVEN_PORT_DIR).
  void export_port_dir() const;
  const std::string& ready_line() const { return ready_line_; }
  int exit_status() const { return exit_status_; }
  bool running() const { return pid_ > 0; }

  static const std::string kDefaultProgram;

 private:
  std::string dir_;
  std::string ready_line_;
  pid_t pid_ = -1;
  int out_ = -1;
  int exit_status_ = 0;
};

}  // namespace torven::test
