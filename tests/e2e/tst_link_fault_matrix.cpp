// The link engine over the program's own serial port against radio-sim, whose radio hangs
// up for good at a random byte of the exchange (a byte it takes or a byte it sends), while
// the event loop is idle or busy (a timer blocks it for 20 ms every 5 ms, as a grid refill
// or painting can). Every run ends once, cleanly: completed, given up, or the port box;
// a write reports success only when the radio stored every line; no close outlasts its
// bound. Each row's tag names its seed, run and hang-up byte.
//
// The exchange's last byte either way is a row of its own: the radio goes once the host has
// read what it sent, so a read is done before its last ack is taken and a write's last ack
// gets through. The runs wait in a real event loop, blocked until the next event, as the
// program does.
//
// TORVEN_FAULT_RUNS sets the random runs per cell (default 1; the full matrix is 50 or more),
// TORVEN_FAULT_SEED the seed (default 24). A test function is one exchange, its rows both
// event loops; a table of each cell's ends and closes is printed at the end.
#include <QEventLoop>
#include <QTimer>
#include <QtTest>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <random>
#include <thread>

#include "editors/fm/fm_profile.h"
#include "editors/settings/settings_codec.h"
#include "editors/settings/settings_profile.h"
#include "exchange_bytes.h"
#include "link/link_engine.h"
#include "link/link_texts.h"
#include "link/main_profile.h"
#include "link/protocol.h"
#include "link/qt_serial_port.h"
#include "observed_platform.h"
#include "radio_sim_process.h"
#include "recording_view.h"
#include "shared/protocol_constants.h"

using namespace torven;
using test::RecordingView;

namespace {

enum class Kind { Identify, Read, Write };

struct Exchange {
  const char* name;
  Kind kind;
  LinkProfile (*profile)();
  int count;  // read blocks or written lines of the plan
};

const Exchange kIdentification{"identification", Kind::Identify,
                               [] { return main_window_profile(nullptr); }, 0};
const Exchange kSettingsRead{"settings read (byte pace)", Kind::Read,
                             settings::make_settings_profile, settings::kReadBlocks};
const Exchange kSettingsWrite{"settings write (byte pace)", Kind::Write,
                              settings::make_settings_profile, settings::kWriteLines};
const Exchange kFmRead{"FM read (frame pace)", Kind::Read, fm::make_fm_profile, fm::kReadBlocks};
const Exchange kFmWrite{"FM write (frame pace)", Kind::Write, fm::make_fm_profile, fm::kWriteLines};

// The retry pause only schedules the next attempt, which cannot open the vanished port:
// shortened so that a run takes about the reply time-out.
constexpr int kRetryPauseMs = 300;
// A close may take kDrainLimitMs; past this it did not keep its bound, however loaded the
// machine.
constexpr double kCloseLimitMs = QtSerialPort::kDrainLimitMs + 1000.0;
constexpr int kRunLimitMs = 60000;  // a run still going by then hangs

// Bytes the host sends and the radio sends in a whole exchange.
test::LineBytes exchange_bytes(const Exchange& ex) {
  switch (ex.kind) {
    case Kind::Identify:
      return test::identification_bytes();
    case Kind::Read:
      return test::read_bytes(ex.count);
    case Kind::Write:
      return test::write_bytes(ex.count);
  }
  return {};
}

int env_int(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text != nullptr && std::atoi(text) > 0 ? std::atoi(text) : fallback;
}

struct Figures {
  int runs = 0;
  std::map<ExchangeEnd, int> ends;
  int closes = 0;            // the program closed an open port (the hang-up did not)
  int completed_closes = 0;  // of those, in completed runs
  double longest_close_ms = 0;
  double longest_write_ms = 0;  // a write that meets the fault closes the port itself
};
std::map<std::string, Figures> g_figures;  // by cell

// Runs the event loop, blocked until each next event, until `loop` is quit or `ms` have
// passed.
void run_event_loop(QEventLoop& loop, int ms) {
  QTimer deadline;
  deadline.setSingleShot(true);
  QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
  deadline.start(ms);
  loop.exec();
}

}  // namespace

class TstLinkFaultMatrix : public QObject {
  Q_OBJECT

 private slots:
  void identification_data() { rows(kIdentification); }
  void identification() { run(kIdentification); }
  void settings_read_data() { rows(kSettingsRead); }
  void settings_read() { run(kSettingsRead); }
  void settings_write_data() { rows(kSettingsWrite); }
  void settings_write() { run(kSettingsWrite); }
  void fm_read_data() { rows(kFmRead); }
  void fm_read() { run(kFmRead); }
  void fm_write_data() { rows(kFmWrite); }
  void fm_write() { run(kFmWrite); }
  void cleanupTestCase();

 private:
  void rows(const Exchange& ex);
  void run(const Exchange& ex);
};

void TstLinkFaultMatrix::rows(const Exchange& ex) {
  QTest::addColumn<bool>("busy");
  QTest::addColumn<bool>("radio_side");  // the hang-up follows a byte the radio sent
  QTest::addColumn<int>("byte");         // 1-based, of that side's bytes in the exchange
  QTest::addColumn<QString>("speed");
  const int runs = env_int("TORVEN_FAULT_RUNS", 1);
  const int seed = env_int("TORVEN_FAULT_SEED", 24);
  const auto [host, radio] = exchange_bytes(ex);
  for (bool busy : {false, true}) {
    std::seed_seq seq{seed, static_cast<int>(ex.kind), ex.count, busy ? 1 : 0};
    std::mt19937 rng(seq);
    if (ex.kind == Kind::Identify) {
      // The case that overflowed the stack: the radio gone after 4 bytes of the handshake,
      // noticed by the next byte's write rather than by the read notifier.
      QTest::newRow(busy ? "busy: host byte 4, paced" : "idle: host byte 4, paced")
          << busy << false << 4 << QString("paced");
    }
    for (int r = 0; r < runs; ++r) {
      // Any byte of the exchange, either way, equally likely.
      const int k = std::uniform_int_distribution<int>(1, host + radio)(rng);
      const bool radio_side = k > host;
      const int byte = radio_side ? k - host : k;
      const QString speed = std::uniform_int_distribution<int>(0, 1)(rng) ? "instant" : "paced";
      const QString tag = QStringLiteral("%1 seed %2 run %3: %4 byte %5/%6, %7")
                              .arg(busy ? "busy" : "idle")
                              .arg(seed)
                              .arg(r)
                              .arg(radio_side ? "radio" : "host")
                              .arg(byte)
                              .arg(radio_side ? radio : host)
                              .arg(speed);
      QTest::newRow(qPrintable(tag)) << busy << radio_side << byte << speed;
    }
    // The last byte either way: the exchange completes, then the program closes its port
    // while the radio goes.
    const char* loop = busy ? "busy" : "idle";
    QTest::addRow("%s: host byte %d, the last, paced", loop, host)
        << busy << false << host << QString("paced");
    QTest::addRow("%s: radio byte %d, the last, instant", loop, radio)
        << busy << true << radio << QString("instant");
  }
}

void TstLinkFaultMatrix::run(const Exchange& ex) {
  QFETCH(bool, busy);
  QFETCH(bool, radio_side);
  QFETCH(int, byte);
  QFETCH(QString, speed);
  const QString where = QString::fromUtf8(QTest::currentDataTag());
  qInfo("run %s", QTest::currentDataTag());  // named before a crash could cut the log

  test::RadioSimProcess sim;
  QVERIFY2(sim.start({"--speed", speed.toStdString(),
                      radio_side ? "--vanish-after-sent-bytes" : "--vanish-after-bytes",
                      std::to_string(byte)}),
           "radio-sim did not report ready");
  sim.export_port_dir();

  ProgramState state;
  state.Com_Port = 3;
  test::ObservedPlatform platform;
  RecordingView view;
  LinkProfile profile = ex.profile();
  profile.retry_pause_ms = kRetryPauseMs;
  auto engine = make_link_engine(platform, state, profile, view, view);
  std::vector<ExchangeEnd> ends;
  QEventLoop running;
  engine->on_finished = [&ends, &running](ExchangeEnd end) {
    ends.push_back(end);
    running.quit();
  };

  QTimer busy_loop;
  busy_loop.setInterval(5);
  QObject::connect(&busy_loop, &QTimer::timeout,
                   [] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); });
  if (busy) busy_loop.start();

  Lines lines(static_cast<std::size_t>(ex.count));
  for (std::size_t n = 0; n < lines.size(); ++n)
    for (std::size_t i = 0; i < lines[n].size(); ++i)
      lines[n][i] = static_cast<uint8_t>(byte * 7 + n * 16 + i * 3);
  switch (ex.kind) {
    case Kind::Identify:
      engine->Restart_Link();
      break;
    case Kind::Read:
      QVERIFY2(engine->read_button(), qPrintable(where));
      break;
    case Kind::Write:
      QVERIFY2(engine->write_button(lines), qPrintable(where));
      break;
  }
  if (ends.empty()) run_event_loop(running, kRunLimitMs);
  const bool ended = !ends.empty();
  QEventLoop settling;  // whatever is still posted may not end it again
  run_event_loop(settling, busy ? 200 : 50);
  busy_loop.stop();
  QVERIFY2(ended, qPrintable("no end within the limit: " + where));
  QVERIFY2(ends.size() == 1, qPrintable(QStringLiteral("%1 ends: ").arg(ends.size()) + where));
  const ExchangeEnd end = ends[0];
  QVERIFY2(end != ExchangeEnd::Refused, qPrintable(where));
  QVERIFY2(!engine->busy() && !engine->port().is_open() && !platform.timer_running(),
           qPrintable("left running: " + where));
  QVERIFY2(platform.most_errors_in_opening <= 1, qPrintable("reported twice: " + where));
  QVERIFY2(
      platform.longest_close_ms < kCloseLimitMs,
      qPrintable(QStringLiteral("a close took %1 ms: ").arg(platform.longest_close_ms) + where));
  QVERIFY2(
      platform.longest_write_ms < kCloseLimitMs,
      qPrintable(QStringLiteral("a write took %1 ms: ").arg(platform.longest_write_ms) + where));

  // The texts of the end that came, and no other's.
  const int lang = state.Lang_Chn;
  const std::vector<RecordingView::Event> boxes = view.boxes();
  auto shown = [&boxes](const std::string& text) {
    return !text.empty() && std::any_of(boxes.begin(), boxes.end(),
                                        [&text](const auto& b) { return b.text == text; });
  };
  const BoxText& port_box = profile.texts.port_message == PortMessage::A ? link_texts::kPortErrorA
                                                                         : link_texts::kPortErrorB;
  const std::string& done_box = ex.kind == Kind::Write
                                    ? profile.texts.write_done_box.text.pick(lang)
                                    : profile.texts.read_done_box.text.pick(lang);
  if (end == ExchangeEnd::PortRefused)
    QVERIFY2(shown(port_box.text.pick(lang)), qPrintable("no port box: " + where));
  if (end == ExchangeEnd::GivenUp && ex.kind != Kind::Identify)
    QVERIFY2(shown(link_texts::kGiveUpBox.text.pick(lang)), qPrintable("no give-up box: " + where));
  if (end != ExchangeEnd::Completed && ex.kind != Kind::Identify)
    QVERIFY2(!shown(done_box), qPrintable("success shown without success: " + where));

  sim.stop();
  if (end == ExchangeEnd::Completed && ex.kind == Kind::Read) {
    // Reported read: each planned row holds the radio's block for its request.
    const std::vector<uint8_t> image = sim.image_bytes();
    QVERIFY2(image.size() == 0x4000, qPrintable(where));
    for (const Step& step : engine->plan()) {
      const auto& row = engine->rx(step.table)[static_cast<std::size_t>(step.row)];
      for (std::size_t i = 0; i < 64; ++i) {
        QVERIFY2(int(row[5 + i]) == image[(step.address + i) & 0x3FFF],
                 qPrintable(QStringLiteral("row %1 not the radio's: ").arg(step.row) + where));
      }
    }
  }
  if (end == ExchangeEnd::Completed && ex.kind == Kind::Write) {
    // Reported written: the radio stored every line of the plan (the last for an address).
    const std::vector<uint8_t> image = sim.image_bytes();
    QVERIFY2(image.size() == 0x4000, qPrintable(where));
    std::map<uint16_t, int> last_row;
    for (const Step& step : engine->plan()) last_row[step.address] = step.row;
    for (const auto& [address, row] : last_row) {
      for (std::size_t i = 0; i < 16; ++i) {
        QVERIFY2(image[(address + i) & 0x3FFF] == lines[static_cast<std::size_t>(row)][i],
                 qPrintable(QStringLiteral("line %1 not stored: ").arg(row) + where));
      }
    }
  }

  Figures& f = g_figures[std::string(ex.name) + (busy ? ", busy loop" : ", idle loop")];
  ++f.runs;
  ++f.ends[end];
  f.closes += platform.closes;
  if (end == ExchangeEnd::Completed) f.completed_closes += platform.closes;
  f.longest_close_ms = std::max(f.longest_close_ms, platform.longest_close_ms);
  f.longest_write_ms = std::max(f.longest_write_ms, platform.longest_write_ms);
  engine.reset();
  qunsetenv("TORVEN_PORT_DIR");
}

// One line a cell: its runs by end, the closes the program made (all, and those of completed
// runs) and the longest close and write.
void TstLinkFaultMatrix::cleanupTestCase() {
  if (g_figures.empty()) return;
  qInfo("%-38s %5s %9s %8s %8s %6s %11s %9s %9s", "cell", "runs", "completed", "given up",
        "port box", "closes", "closes done", "close ms", "write ms");
  for (const auto& [cell, f] : g_figures) {
    auto count = [&f](ExchangeEnd end) {
      const auto it = f.ends.find(end);
      return it == f.ends.end() ? 0 : it->second;
    };
    qInfo("%-38s %5d %9d %8d %8d %6d %11d %9.1f %9.1f", cell.c_str(), f.runs,
          count(ExchangeEnd::Completed), count(ExchangeEnd::GivenUp),
          count(ExchangeEnd::PortRefused), f.closes, f.completed_closes, f.longest_close_ms,
          f.longest_write_ms);
  }
}

QTEST_MAIN(TstLinkFaultMatrix)
#include "tst_link_fault_matrix.moc"
