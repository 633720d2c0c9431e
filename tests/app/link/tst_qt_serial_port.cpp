// The program's serial port on a pseudo-terminal: closing right after a write still lets
// every byte out, even those the port had not yet handed to the terminal.
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "link/qt_platform.h"

using namespace torven;

class TstQtSerialPort : public QObject {
  Q_OBJECT

 private slots:
  void close_lets_every_written_byte_out() {
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    QVERIFY(master >= 0);
    QVERIFY(grantpt(master) == 0 && unlockpt(master) == 0);
    char name[128];
    QVERIFY(ptsname_r(master, name, sizeof name) == 0);
    // The slave kept open here too, so that the master never sees a hang-up; raw, so that
    // every byte passes as it is.
    const int slave = ::open(name, O_RDWR | O_NOCTTY);
    QVERIFY(slave >= 0);
    termios tio{};
    QVERIFY(tcgetattr(slave, &tio) == 0);
    cfmakeraw(&tio);
    QVERIFY(tcsetattr(slave, TCSANOW, &tio) == 0);
    QTemporaryDir dir;
    QVERIFY(QFile::link(name, dir.filePath("COM5")));
    qputenv("TORVEN_PORT_DIR", dir.path().toUtf8());

    QtPlatform platform;
    auto port = platform.make_port();
    QVERIFY(port->open(5));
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
        pollfd p{master, POLLIN, 0};
        if (poll(&p, 1, 50) <= 0) {
          if (closed) break;  // the port is closed and nothing more comes
          continue;
        }
        uint8_t buf[4096];
        const ssize_t n = ::read(master, buf, sizeof buf);
        if (n > 0) got.insert(got.end(), buf, buf + n);
      }
    });
    port->write(sent);
    port->close();
    closed = true;
    reader.join();
    ::close(slave);
    ::close(master);
    qunsetenv("TORVEN_PORT_DIR");
    QCOMPARE(got.size(), sent.size());
    QVERIFY(got == sent);
  }
};

QTEST_MAIN(TstQtSerialPort)
#include "tst_qt_serial_port.moc"
