// The program's serial port on a pseudo-terminal: closing right after a write still lets
// every byte out, even those the port had not yet handed to the terminal; a terminal that
// goes away ends in one closed port and one report, whatever the port was doing; and a
// peer that reads nothing cannot hold a close for longer than its bound.
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "link/qt_platform.h"
#include "shared/protocol_constants.h"

using namespace torven;

namespace {

constexpr int kCom = 5;

// A pseudo-terminal linked as COM5 in a folder of its own. The test keeps the slave side
// open too, so that the master never sees a hang-up until hang_up() closes both ends.
struct Pty {
  int master = -1;
  int slave = -1;
  QTemporaryDir dir;

  bool open() {
    master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return false;
    char name[128];
    if (ptsname_r(master, name, sizeof name) != 0) return false;
    slave = ::open(name, O_RDWR | O_NOCTTY);
    if (slave < 0) return false;
    // Raw, so that every byte passes as it is.
    termios tio{};
    if (tcgetattr(slave, &tio) != 0) return false;
    cfmakeraw(&tio);
    if (tcsetattr(slave, TCSANOW, &tio) != 0) return false;
    if (!QFile::link(name, dir.filePath(QStringLiteral("COM%1").arg(kCom)))) return false;
    qputenv("TORVEN_PORT_DIR", dir.path().toUtf8());
    return true;
  }
  // Both ends go, as when the cable of a USB serial adapter is pulled.
  void hang_up() {
    if (master >= 0) ::close(master);
    if (slave >= 0) ::close(slave);
    master = slave = -1;
  }
  ~Pty() {
    hang_up();
    qunsetenv("TORVEN_PORT_DIR");
  }
};

const std::vector<uint8_t> kFrame(21, 0x5A);  // a write frame's length

// The program's port opened on COM5 of its own pseudo-terminal; the port goes first, the
// terminal last.
struct PortOnPty {
  Pty pty;
  QtPlatform platform;
  std::unique_ptr<SerialPort> port;
  bool open() { return pty.open() && (port = platform.make_port())->open(kCom); }
};

}  // namespace

class TstQtSerialPort : public QObject {
  Q_OBJECT

 private slots:
  void close_lets_every_written_byte_out();
  void terminal_gone_ends_in_one_closed_port_and_one_report_data();
  void terminal_gone_ends_in_one_closed_port_and_one_report();
  void close_from_inside_on_received();
  void a_peer_that_reads_nothing_cannot_hold_the_close();
};

void TstQtSerialPort::close_lets_every_written_byte_out() {
  PortOnPty on;
  QVERIFY(on.open());
  auto& [pty, platform, port] = on;
  // Far more than the terminal buffers: the port keeps the rest until the reader, which
  // starts late, makes room.
  std::vector<uint8_t> sent(256 * 1024);
  for (std::size_t i = 0; i < sent.size(); ++i) sent[i] = static_cast<uint8_t>(i * 31 + 7);
  std::vector<uint8_t> got;
  std::atomic<bool> closed{false};
  std::thread reader([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (got.size() < sent.size() && std::chrono::steady_clock::now() < deadline) {
      pollfd p{pty.master, POLLIN, 0};
      if (poll(&p, 1, 50) <= 0) {
        if (closed) break;  // the port is closed and nothing more comes
        continue;
      }
      uint8_t buf[4096];
      const ssize_t n = ::read(pty.master, buf, sizeof buf);
      if (n > 0) got.insert(got.end(), buf, buf + n);
    }
  });
  port->write(sent);
  port->close();
  closed = true;
  reader.join();
  QCOMPARE(got.size(), sent.size());
  QVERIFY(got == sent);
}

// What the port's owner does once the terminal has gone; `port` is open and reports to
// `errors`.
using Steps = std::function<void(SerialPort& port)>;
Q_DECLARE_METATYPE(Steps)

void TstQtSerialPort::terminal_gone_ends_in_one_closed_port_and_one_report_data() {
  QTest::addColumn<Steps>("steps");
  QTest::addColumn<bool>("close_in_on_error");
  const Steps write_close = [](SerialPort& p) {
    p.write(kFrame);
    p.close();
  };
  QTest::newRow("write, close") << write_close << false;
  QTest::newRow("write, write, close") << Steps([](SerialPort& p) {
    p.write(kFrame);
    p.write(kFrame);
    p.close();
  }) << false;
  QTest::newRow("write, close; on_error closes") << write_close << true;
  QTest::newRow("clear, write, close") << Steps([](SerialPort& p) {
    p.clear_input();
    p.write(kFrame);
    p.close();
  }) << true;
  // The event loop sees the hang-up first, as when the window is idle.
  QTest::newRow("events, write, close") << Steps([](SerialPort& p) {
    QTest::qWait(50);
    p.write(kFrame);
    p.close();
  }) << true;
  QTest::newRow("close") << Steps([](SerialPort& p) { p.close(); }) << false;
}

void TstQtSerialPort::terminal_gone_ends_in_one_closed_port_and_one_report() {
  QFETCH(Steps, steps);
  QFETCH(bool, close_in_on_error);
  PortOnPty on;
  QVERIFY(on.open());
  auto& [pty, platform, port] = on;
  int errors = 0;
  bool open_in_on_error = false;
  port->on_error = [&] {
    ++errors;
    open_in_on_error = port->is_open();
    if (close_in_on_error) port->close();
  };
  pty.hang_up();
  steps(*port);
  QVERIFY(!port->is_open());
  QVERIFY(!platform.registry().held(kCom));
  QTest::qWait(50);  // nothing posted meanwhile reports again
  // A write meets the fault and reports it; a close the owner asked for may close a dead
  // terminal without a word. Never twice.
  if (QTest::currentDataTag() == QByteArray("close")) {
    QVERIFY(errors <= 1);
  } else {
    QCOMPARE(errors, 1);
  }
  QVERIFY(!open_in_on_error);  // the port had closed itself before it reported
  port->close();               // nothing more to do
  QVERIFY(!port->is_open());
}

void TstQtSerialPort::close_from_inside_on_received() {
  PortOnPty on;
  QVERIFY(on.open());
  auto& [pty, platform, port] = on;
  int chunks = 0;
  int errors = 0;
  port->on_received = [&](std::span<const uint8_t>) {
    ++chunks;
    port->write(std::vector<uint8_t>{Ack_Byte});
    port->close();
  };
  port->on_error = [&] { ++errors; };
  QCOMPARE(::write(pty.master, "abc", 3), ssize_t(3));
  QTRY_VERIFY_WITH_TIMEOUT(chunks > 0, 5000);
  QVERIFY(!port->is_open());
  QCOMPARE(::write(pty.master, "def", 3), ssize_t(3));
  QTest::qWait(50);
  QCOMPARE(chunks, 1);
  QCOMPARE(errors, 0);
  // The ack written before the close reached the peer.
  char got = 0;
  pollfd p{pty.master, POLLIN, 0};
  QVERIFY(poll(&p, 1, 1000) == 1);
  QCOMPARE(::read(pty.master, &got, 1), ssize_t(1));
  QCOMPARE(static_cast<uint8_t>(got), Ack_Byte);
  QVERIFY(port->open(kCom));  // closed cleanly: it opens again
}

void TstQtSerialPort::a_peer_that_reads_nothing_cannot_hold_the_close() {
  PortOnPty on;
  QVERIFY(on.open());
  auto& [pty, platform, port] = on;
  int errors = 0;
  port->on_error = [&] { ++errors; };
  // Far more than the terminal buffers, and nobody reads.
  port->write(std::vector<uint8_t>(256 * 1024, 0x55));
  QElapsedTimer closing;
  closing.start();
  port->close();
  const qint64 took = closing.elapsed();
  qInfo("close with a peer that reads nothing: %lld ms", took);
  // The bound is 1 s; the rest is slack for a loaded machine. A close without a bound
  // would wait here until the peer reads, which it never does.
  QVERIFY2(took < 3000, qPrintable(QStringLiteral("close took %1 ms").arg(took)));
  QVERIFY(!port->is_open());
  QCOMPARE(errors, 0);
}

QTEST_MAIN(TstQtSerialPort)
#include "tst_qt_serial_port.moc"
