// The program: the application, the shared state, the Qt platform and the main window.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStringList>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "kit/editor_window.h"
#include "kit/qt_message_boxes.h"
#include "link/qt_platform.h"
#include "shell/MDImain.h"
#include "shell/command_line.h"
#include "shell/startup_probe.h"

namespace {

// Developer screenshots, for scripts/screenshots; nothing happens without TORVEN_SCREENSHOT.
// TORVEN_SCREENSHOT=file.png:delay_ms saves the main window after the delay and quits;
// TORVEN_SCREENSHOT_OPEN=<proc_setup, about, Form_type or an editor window's name> saves that
// child window instead;
// TORVEN_SCREENSHOT_READ=1 also presses its Command_read and saves once the read has ended,
// closing the box it ends with (a modal box would otherwise stop the picture);
// TORVEN_SCREENSHOT_LANG=chn switches to Chinese first.
QWidget* active_child(torven::MDImain& w) {
  auto* mdi = w.findChild<QMdiArea*>();
  return mdi != nullptr ? mdi->activeSubWindow() : nullptr;
}

// Exits at once: a modal box may be running its own event loop.
[[noreturn]] void save_and_exit(QWidget* target, const QString& path) {
  const bool saved = target != nullptr && target->grab().save(path);
  std::exit(saved ? 0 : 2);  // a window that is not there: a failing exit status
}

bool engine_busy(QWidget* sub) {
  if (sub == nullptr) return false;
  auto* editor = sub->findChild<torven::EditorWindow*>();
  return editor != nullptr && editor->engine().busy();
}

// Polls until the read is over and no box is up, closing boxes; saves 300 ms later.
void read_then_save(torven::MDImain& w, const QString& path) {
  QWidget* sub = active_child(w);
  auto* read = sub != nullptr ? sub->findChild<QPushButton*>("Command_read") : nullptr;
  if (read == nullptr) std::exit(2);
  auto* poll = new QTimer(&w);
  QObject::connect(poll, &QTimer::timeout, &w, [&w, poll, sub, path] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      box->done(0);
      return;
    }
    if (engine_busy(sub)) return;
    poll->stop();
    // The read leaves the grid at its last rows; the first ones hold the sample's channels.
    for (auto* area : sub->findChildren<QAbstractScrollArea*>())
      area->verticalScrollBar()->setValue(0);
    QTimer::singleShot(300, &w, [sub, path] { save_and_exit(sub, path); });
  });
  poll->start(200);
  read->click();  // an error box opens here, inside the click; the poll closes it
}

void arm_screenshot(torven::MDImain& w) {
  const char* request = std::getenv("TORVEN_SCREENSHOT");
  if (request == nullptr) return;
  std::string s = request;
  int delay = 2000;
  if (auto colon = s.rfind(':'); colon != std::string::npos) {
    delay = std::atoi(s.c_str() + colon + 1);
    s.resize(colon);
  }
  const QString path = QString::fromStdString(s);
  const char* lang = std::getenv("TORVEN_SCREENSHOT_LANG");
  if (lang != nullptr && std::string(lang) == "chn") w.Language_chn_Click();
  QTimer::singleShot(delay, &w, [&w, path] {
    const char* open = std::getenv("TORVEN_SCREENSHOT_OPEN");
    const std::string what = open ? open : "";
    if (what == "proc_setup") w.proc_setup_Click();
    if (what == "about") w.about_Click();
    if (what == "Form_type") w.Open_Form_type();
    w.open_editor(what);  // an editor window's name
    const char* read = std::getenv("TORVEN_SCREENSHOT_READ");
    const bool and_read = read != nullptr && std::string(read) == "1";
    QTimer::singleShot(300, &w, [&w, path, what, and_read] {
      if (what.empty()) return save_and_exit(&w, path);
      if (and_read) return read_then_save(w, path);
      save_and_exit(active_child(w), path);
    });
  });
}

QStringList arguments_of(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

int answer(const torven::CommandLine& line) {
  std::fputs(line.out.toLocal8Bit().constData(), stdout);
  std::fputs(line.err.toLocal8Bit().constData(), stderr);
  return line.exit_code;
}

}  // namespace

int main(int argc, char** argv) {
  // Before the application object: the help, the version and the editor list need no display.
  torven::name_program();
  if (const auto asked = torven::read_command_line(arguments_of(argc, argv)); !asked.run)
    return answer(asked);
  // The application takes Qt's own options out of argv; what it leaves must be ours.
  torven::ProbedApplication app(argc, argv);
  const torven::CommandLine line =
      torven::read_what_qt_left(arguments_of(argc, argv), QGuiApplication::platformName());
  if (!line.run) return answer(line);
  torven::ProgramState state;
  torven::QtPlatform platform;
  torven::QtMessageBoxes boxes;
  torven::MDImain w(state, platform, boxes);
  app.watch(&w);
  w.MDIForm_Load();
  torven::open_requested(w, line);
  arm_screenshot(w);
  return app.exec();
}
