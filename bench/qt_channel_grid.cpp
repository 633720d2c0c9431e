// Filling the 200-row channel grid: from a completed read (the decode of 51 block pairs)
// and from a channel file. Target: under 20 ms each.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "editors/channels/channel_codec.h"
#include "editors/channels/channel_file.h"
#include "editors/channels/frm_chann.h"
#include "shared/tables.h"
#include "shared/text_file.h"

namespace {

using namespace torven;
using namespace torven::channels;

class IdleTimer final : public Timer {
 public:
  void start(int) override { active_ = true; }
  void stop() override { active_ = false; }
  bool is_active() const override { return active_; }

 private:
  bool active_ = false;
};

// Opening always fails, so no exchange can start over this port and disturb the timing.
class NoPort final : public SerialPort {
 public:
  bool open(int) override { return false; }
  void close() override {}
  bool is_open() const override { return false; }
  void write(std::span<const uint8_t>) override {}
  void clear_input() override {}
};

class IdlePlatform final : public Platform {
 public:
  std::unique_ptr<SerialPort> make_port() override { return std::make_unique<NoPort>(); }
  std::unique_ptr<Timer> make_timer() override { return std::make_unique<IdleTimer>(); }
};

// Showing nothing keeps an unattended run from waiting for a click.
class QuietBoxes final : public MessageBoxes {
 public:
  void show(const std::string&, const std::string&, bool) override {}
};

class NoPanels final : public StatusPanels {
 public:
  void set_panel(int, const std::string&) override {}
};

// Rows differ in byte 12 and in the name, so a row put in the wrong place can be noticed: row 200
// gets 200 % 15 = 5 and "CH200". The name goes in after the image is decoded, so the decode cannot
// overwrite it.
ChannRow sample_row(int r, const ToneLabels& tones) {
  ChannRow row;
  ChannLine line;
  line.fill(255);
  const ChannLine base{0x00, 0x25, 0x51, 0x14, 0x00, 0x25, 0x51, 0x14,
                       1,    0,    0,    12,   3,    0x12, 0x11, 0x45};
  line = base;
  line[12] = static_cast<uint8_t>(r % 15);
  Image_To_Row(row, line, tones);
  row[16] = "CH" + std::to_string(r);
  return row;
}

// Only f is timed; setup runs before each clock start. With 21 runs the result is element 10 of
// the sorted times, which a few slow runs do not shift. Needs at least one run.
template <typename S, typename F>
double median_ms(int runs, S&& setup, F&& f) {
  std::vector<double> ms;
  for (int i = 0; i < runs; ++i) {
    setup();
    const auto t0 = std::chrono::steady_clock::now();
    f();
    ms.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  std::sort(ms.begin(), ms.end());
  return ms[ms.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  // Must be set before the application object is built, as Qt chooses its platform plugin there.
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  ProgramState state;
  Init_Tone_Tables(state);
  IdlePlatform platform;
  QuietBoxes boxes;
  NoPanels panels;
  AppContext ctx{state, platform, boxes, panels};
  auto* w = new frm_chann(ctx);
  w->Form_Load();
  app.processEvents();
  const ToneLabels tones(state.Tone_Name);

  // Receive tables as a read of 200 channels leaves them.
  RxTable& rx = w->engine().rx();
  RxTable& rx2 = w->engine().rx2();
  const int blocks = chann_block_pairs(200);
  // The channel reply of pair k sits at index k of the first table and its name reply at k + 1 of
  // the second. Each pair covers 64 bytes, four rows of 16: k = 50 holds rows 197 to 200, and k =
  // 51 starts at 64 * 50 = 0x0C80.
  for (int k = 1; k <= blocks; ++k) {
    auto& reply = rx[static_cast<std::size_t>(k)];
    auto& names = rx2[static_cast<std::size_t>(k + 1)];
    const int a = 64 * (k - 1);
    reply[2] = static_cast<int16_t>(a >> 8);
    reply[3] = static_cast<int16_t>(a & 0xFF);
    names[2] = static_cast<int16_t>((0x1000 + a) >> 8);
    // Adding 0x1000 leaves the low byte unchanged, so both replies share it.
    names[3] = static_cast<int16_t>(a & 0xFF);
    for (int j = 0; j < 4; ++j) {
      const ChannRow row = sample_row(4 * (k - 1) + j + 1, tones);
      const ChannLine line = Row_To_Image(row, tones);
      const Chann_Name_Rec name = Get_Chann_Name(row[16]);
      for (int b = 0; b < 16; ++b) {
        // Data starts at index 5, so the last byte of the fourth row lands at 5 + 48 + 15 = 68.
        reply[static_cast<std::size_t>(5 + 16 * j + b)] = line[static_cast<std::size_t>(b)];
        names[static_cast<std::size_t>(5 + 16 * j + b)] = name[static_cast<std::size_t>(b)];
      }
    }
  }
  w->exchange().capture_count();
  const RxTable rx_read = rx, rx2_read = rx2;  // the clear between runs refills the tables
  auto clear = [&] {
    w->Command_clear_Click();
    app.processEvents();
  };
  const double read_ms = median_ms(
      21,
      [&] {
        clear();
        rx = rx_read;
        rx2 = rx2_read;
      },
      [&] {
        // Processing events inside the timed part makes the repaint count too.
        w->decode_read({});
        app.processEvents();
      });

  QTemporaryDir dir;
  const std::string path = QDir(dir.path()).filePath("bench.chann").toStdString();
  // Rows are numbered from 1, so index 0 stays unused.
  std::vector<ChannLine> lines(201);
  for (int r = 1; r <= 200; ++r)
    lines[static_cast<std::size_t>(r)] = Row_To_Image(sample_row(r, tones), tones);
  std::string error;
  write_text_file_atomic(path, kChannFile.format({200, lines}), error);
  const double file_ms = median_ms(21, clear, [&] {
    state.files.File_Name = path;
    w->Open_File(state.files.File_Name);
    app.processEvents();
  });

  std::printf("channel grid, 200 rows, median of 21 (painting included):\n");
  std::printf("  fill from a read (decode of 51 block pairs): %.2f ms (target < 20 ms)\n", read_ms);
  std::printf("  fill from a file (read, check, decode): %.2f ms (target < 20 ms)\n", file_ms);
  // The file fill ran last, so these cells come from it; the name should read CH200.
  std::printf("  check: row 200 RX = %s, name = %s\n",
              w->MSF_Chann->TextMatrix(200, 1).toStdString().c_str(),
              w->MSF_Chann->TextMatrix(200, 16).toStdString().c_str());
  // The window uses the context and the objects behind it, so it goes before they leave scope.
  delete w;
  return 0;
}
