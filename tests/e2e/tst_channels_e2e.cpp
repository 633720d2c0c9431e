// The channel window end to end: the Qt serial adapter on a pseudo-terminal against the
// radio-sim program; 200 channels read, one cell edited, written back, and the simulator's
// image file compared with the expected bytes.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>
#include <iterator>

#include "editors/channels/channel_name.h"
#include "editors/channels/frm_chann.h"
#if __has_include("link/qt/qt_platform.h")
#include "link/qt/qt_platform.h"
#define TORVEN_HAVE_QT_PLATFORM 1
#endif
#include "recording_message_boxes.h"
#include "recording_view.h"
#include "shared/tables.h"

using namespace torven;

class tst_channels_e2e : public QObject {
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

  void readEditWriteReachesTheRadiosImage() {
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
    const ToneLabels tones(state.Tone_Name);
    QtPlatform platform;
    test::RecordingMessageBoxes boxes;
    test::RecordingView panels;
    AppContext ctx{state, platform, boxes, panels};
    auto* w = new frm_chann(ctx);
    w->Form_Load();

    w->findChild<QPushButton*>("Command_read")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!w->engine().busy(), 60000);
    QCOMPARE(boxes.boxes.size(), size_t(1));
    QCOMPARE(boxes.boxes[0].text, std::string("Чтение данных из транссивера завершено"));
    const std::vector<uint8_t> before = image_file();
    QCOMPARE(before.size(), size_t(0x4000));
    // The grid shows what the radio holds (bands follow the identification).
    for (int r = 1; r <= 200; ++r) {
      ChannRow expected;
      Chann_Rec rec;
      for (int i = 0; i < 16; ++i) rec[i] = before[static_cast<std::size_t>(16 * (r - 1) + i)];
      Show_Chann_Rec(expected, rec, tones);
      expected[16] = Show_Chann_Name(&before[static_cast<std::size_t>(0x1000 + 16 * (r - 1))]);
      for (int c = 1; c <= 16; ++c) {
        QCOMPARE(w->MSF_Chann->TextMatrix(r, c).toStdString(), expected[c]);
      }
    }

    // Edit the name of channel 3 with the text editor, then leave the cell.
    FlexGrid* grid = w->MSF_Chann;
    grid->set_current(3, 16);
    w->Edit_Chann_Cell();
    auto* text = w->findChild<QLineEdit*>("Text_Edit");
    QVERIFY(text->isVisible());
    text->setText("e2e");
    grid->set_current(3, 15);
    if (!grid->TextMatrix(3, 1).trimmed().isEmpty()) {
      QCOMPARE(grid->TextMatrix(3, 16), QString("E2E"));
    }

    w->findChild<QPushButton*>("Command_Write")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!w->engine().busy(), 120000);
    QCOMPARE(boxes.boxes.back().text, std::string("Запись данных в устройство успешна."));
    std::vector<uint8_t> expected = before;
    for (int r = 1; r <= 200; ++r) {
      const ChannRow row = [&] {
        ChannRow cells;
        for (int c = 1; c <= 16; ++c) cells[c] = grid->TextMatrix(r, c).toStdString();
        return cells;
      }();
      const ChannLine line = Row_To_Image(row, tones);
      const Chann_Name_Rec name = Get_Chann_Name(row[16]);
      for (int i = 0; i < 16; ++i) {
        expected[static_cast<std::size_t>(16 * (r - 1) + i)] = line[static_cast<std::size_t>(i)];
        expected[static_cast<std::size_t>(0x1000 + 16 * (r - 1) + i)] =
            name[static_cast<std::size_t>(i)];
      }
    }
    delete w;
    stop_sim();  // saves the written image

    const std::vector<uint8_t> after = image_file();
    QCOMPARE(after.size(), size_t(0x4000));
    for (std::size_t a = 0; a < after.size(); ++a) {
      if (after[a] != expected[a]) QFAIL(qPrintable(QString("byte 0x%1 differs").arg(a, 4, 16)));
    }
    QCOMPARE(after[0x1000 + 32], uint8_t('E'));
#endif
  }
};

QTEST_MAIN(tst_channels_e2e)
#include "tst_channels_e2e.moc"
