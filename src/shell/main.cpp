// The program: the application, the shared state, the Qt platform and the main window.
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <cstdlib>
#include <string>

#include "link/qt/qt_platform.h"
#include "shell/MDImain.h"
#include "shell/startup_probe.h"
#include "ui/qt_message_boxes.h"

namespace {

// TORVEN_SCREENSHOT=file.png:delay_ms saves the main window (or, with TORVEN_SCREENSHOT_OPEN
// naming a menu entry or Form_type, that child window) after the delay and quits;
// TORVEN_SCREENSHOT_LANG=chn switches to Chinese first. For the screenshot script.
void arm_screenshot(torven::MDImain& w) {
  const char* spec = std::getenv("TORVEN_SCREENSHOT");
  if (spec == nullptr) return;
  std::string s = spec;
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
    QTimer::singleShot(300, &w, [&w, path, what] {
      QWidget* target = &w;
      if (!what.empty()) {
        auto* mdi = w.findChild<QMdiArea*>();
        target = mdi != nullptr ? mdi->activeSubWindow() : nullptr;
      }
      // A window that is not there: no picture, and a failing exit status.
      // Exit at once: a modal box may be running its own event loop.
      const bool saved = target != nullptr && target->grab().save(path);
      std::exit(saved ? 0 : 2);
    });
  });
}

}  // namespace

int main(int argc, char** argv) {
  torven::ProbedApplication app(argc, argv);
  torven::ProgramState state;
  torven::QtPlatform platform;
  torven::QtMessageBoxes boxes;
  torven::MDImain w(state, platform, boxes);
  app.watch(&w);
  w.MDIForm_Load();
  arm_screenshot(w);
  return app.exec();
}
