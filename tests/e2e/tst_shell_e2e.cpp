// The main window with the real serial port against the radio-sim program on a
// pseudo-terminal, in real time.
#include <QLabel>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <vector>

#include "observed_platform.h"
#include "radio_sim_process.h"
#include "recording_message_boxes.h"
#include "shared/protocol_constants.h"
#include "shell/MDImain.h"

using torven::test::RecordingMessageBoxes;

namespace torven {

class TstShellE2e : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void identifies_over_the_real_port();
  void simulator_vanishes_mid_identification();
  void a_port_opens_for_one_window_at_a_time();

 private:
  QString panel(int n) const {
    auto* label = w_->findChild<QLabel*>(QStringLiteral("Panel%1").arg(n));
    return label ? label->text() : QString();
  }

  // A fresh simulator (with `extra` options) and main window.
  bool bring_up(const std::vector<std::string>& extra = {});

  std::unique_ptr<test::RadioSimProcess> sim_;
  ProgramState state_;
  std::unique_ptr<test::ObservedPlatform> platform_;
  RecordingMessageBoxes boxes_;
  std::unique_ptr<MDImain> w_;
};

bool TstShellE2e::bring_up(const std::vector<std::string>& extra) {
  cleanup();
  sim_ = std::make_unique<test::RadioSimProcess>();
  if (!sim_->start(extra, 3, false)) return false;
  sim_->export_port_dir();
  state_ = ProgramState{};
  platform_ = std::make_unique<test::ObservedPlatform>();
  boxes_.boxes.clear();
  w_ = std::make_unique<MDImain>(state_, *platform_, boxes_);
  return true;
}

void TstShellE2e::init() {
  QVERIFY2(bring_up(), "radio-sim did not report ready");
}

void TstShellE2e::cleanup() {
  w_.reset();
  platform_.reset();
  sim_.reset();
  qunsetenv("TORVEN_PORT_DIR");
}

void TstShellE2e::identifies_over_the_real_port() {
  w_->MDIForm_Load();
  QCOMPARE(state_.Com_Port, 3);  // the only port in the folder
  QTRY_VERIFY_WITH_TIMEOUT(!panel(2).isEmpty(), 10000);
  QCOMPARE(panel(2), QStringLiteral("TD46U3"));
  QCOMPARE(panel(4), QStringLiteral("TV2612--170000--001A"));
  QCOMPARE(panel(6), QStringLiteral("01.02.0.3"));
  QCOMPARE(panel(8), QString::fromUtf8(" 400-- 470 MГц"));
  QCOMPARE(panel(10), QString::fromUtf8(" 136-- 174 MГц"));
  QVERIFY(w_->findChild<QAction*>("chann_edit")->isEnabled());
  QVERIFY(!w_->engine().port().is_open());
  QVERIFY(boxes_.boxes.empty() || boxes_.boxes[0].text.find("1024") != std::string::npos);
}

void TstShellE2e::simulator_vanishes_mid_identification() {
  // The simulator takes the first two bytes of the handshake and is gone before it could
  // answer, wherever the program is at that moment.
  QVERIFY2(bring_up({"--vanish-after-bytes", "2"}), "radio-sim did not report ready");
  std::vector<ExchangeEnd> ends;
  w_->engine().on_finished = [&ends](ExchangeEnd end) { ends.push_back(end); };
  w_->MDIForm_Load();
  const std::size_t boxes_before = boxes_.boxes.size();  // a small-screen warning, if any
  // The reply time-out ends the attempt; the retry cannot open the vanished port: one port
  // box and the exchange is over, without the give-up texts.
  QTRY_VERIFY_WITH_TIMEOUT(!ends.empty(), 10000);
  QCOMPARE(ends.size(), size_t(1));
  QVERIFY(ends[0] == ExchangeEnd::PortRefused);
  QCOMPARE(boxes_.boxes.size(), boxes_before + 1);
  QCOMPARE(boxes_.boxes.back().text, std::string("Ошибка открытия комм.-порта"));
  QCOMPARE(platform_->port_errors, 1);  // the port closed itself and reported once
  QVERIFY(!w_->engine().busy());
  // Nothing is left that could show more: no timer runs and the port is closed; what was
  // already posted changes nothing either.
  QVERIFY(!platform_->timer_running());
  QVERIFY(!w_->engine().port().is_open());
  QCoreApplication::processEvents();
  QCOMPARE(ends.size(), size_t(1));
  QCOMPARE(boxes_.boxes.size(), boxes_before + 1);
  QVERIFY(panel(2).isEmpty());
  QCOMPARE(panel(4), QString());
}

void TstShellE2e::a_port_opens_for_one_window_at_a_time() {
  auto first = platform_->make_port();
  auto second = platform_->make_port();
  QVERIFY(first->open(3));
  QVERIFY(!first->open(3));  // already open
  QVERIFY(!second->open(3));
  QVERIFY(!second->open(4));  // not there
  first->close();
  QVERIFY(second->open(3));
  // Bytes both ways: the handshake gets the 50-byte identification.
  QByteArray got;
  second->on_received = [&](std::span<const uint8_t> b) {
    got.append(reinterpret_cast<const char*>(b.data()), static_cast<qsizetype>(b.size()));
  };
  second->write(Handshake_Frame);
  QTRY_VERIFY_WITH_TIMEOUT(got.size() >= 50, 5000);
  QCOMPARE(static_cast<uint8_t>(got[49]), 0x55);
}

}  // namespace torven

QTEST_MAIN(torven::TstShellE2e)
#include "tst_shell_e2e.moc"
