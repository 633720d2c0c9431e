// The settings window end to end: the Qt serial adapter on a pseudo-terminal against the
// radio-sim program; the simulator's image file shows what was written.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>
#include <iterator>

#include "editors/settings/frm_option.h"
#if __has_include("link/qt/qt_platform.h")
#include "link/qt/qt_platform.h"
#define TORVEN_HAVE_QT_PLATFORM 1
#endif
#include "recording_message_boxes.h"
#include "recording_view.h"
#include "shared/settings_offsets.h"
#include "shared/tables.h"

using namespace torven;

class tst_settings_e2e : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;
  pid_t pid_ = -1;

  QString image_path() const { return dir_.path() + "/radio.img"; }
  std::vector<uint8_t> image_file() const {
    std::ifstream in(image_path().toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  bool start_sim() {
    int fds[2];
    if (pipe(fds) != 0) return false;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(fds[1], STDOUT_FILENO);
      close(fds[0]);
      close(fds[1]);
      const std::string d = dir_.path().toStdString(), img = image_path().toStdString();
      execl(RADIO_SIM_PATH, RADIO_SIM_PATH, "--dir", d.c_str(), "--image", img.c_str(), "--port",
            "3", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    std::string line;
    char c;
    while (line.find('\n') == std::string::npos && read(fds[0], &c, 1) == 1) line += c;
    close(fds[0]);
    return line.rfind("ready COM3", 0) == 0;
  }
  void stop_sim() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
  }

 private slots:
  void cleanup() { stop_sim(); }

  void readChangeWriteReachesTheRadiosImage() {
#ifndef TORVEN_HAVE_QT_PLATFORM
    QSKIP("the Qt serial adapter is not in this build");
#else
    if (!QFileInfo::exists(RADIO_SIM_PATH)) QSKIP("radio-sim not built");
    QVERIFY(dir_.isValid());
    qputenv("TORVEN_PORT_DIR", dir_.path().toUtf8());
    QVERIFY(start_sim());

    ProgramState state;
    state.Com_Port = 3;
    Init_Tone_Tables(state);
    QtPlatform platform;
    test::RecordingMessageBoxes boxes;
    test::RecordingView panels;
    AppContext ctx{state, platform, boxes, panels};
    auto* w = new frm_option(ctx);
    w->Form_Load();

    w->findChild<QPushButton*>("Command_read")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!w->engine().busy(), 15000);
    QCOMPARE(boxes.boxes.size(), size_t(1));
    QCOMPARE(boxes.boxes[0].text, std::string("Чтение данных из устройства завершено."));
    const std::vector<uint8_t> before = image_file();

    auto* tot = w->findChild<QComboBox*>("Combo_tot");
    tot->setCurrentIndex(33);
    emit tot->activated(33);
    w->findChild<QPushButton*>("Command_Write")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!w->engine().busy(), 15000);
    QCOMPARE(boxes.boxes.back().text, std::string("Запись доп. параметров в транссивер завершена"));
    delete w;
    stop_sim();  // saves the changed image

    const std::vector<uint8_t> after = image_file();
    QCOMPARE(after.size(), size_t(0x4000));
    QCOMPARE(int(after[0x3E00 + Ofs_tot]), 33);
    if (before.size() == after.size()) {
      for (int a = 0x3E40; a < 0x3E60; ++a) QCOMPARE(after[a], before[a]);  // alignment bytes
      for (int a = 0x3E90; a < 0x3ED0; ++a) QCOMPARE(after[a], before[a]);
    }
    for (int a = 0x3ED0; a < 0x3EE0; ++a) QCOMPARE(int(after[a]), 0);
#endif
  }
};

QTEST_MAIN(tst_settings_e2e)
#include "tst_settings_e2e.moc"
