// Peak memory of the program with every editor open, each after a read from the simulated
// radio (in virtual time), against the main window alone. Run under the platform to measure
// (QT_QPA_PLATFORM; offscreen by default).
#include <sys/resource.h>

#include <QApplication>
#include <QPushButton>
#include <cstdio>
#include <cstdlib>

#include "kit/editor_window.h"
#include "recording_message_boxes.h"
#include "shell/MDImain.h"
#include "shell/editor_registry.h"
#include "sim_platform.h"

namespace {

double peak_mib() {
  rusage ru{};
  getrusage(RUSAGE_SELF, &ru);
  return static_cast<double>(ru.ru_maxrss) / 1024.0;
}

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  torven::ProgramState state;
  torven::test::SimPlatform sim;
  sim.ports().existing = {3};
  torven::test::RecordingMessageBoxes boxes;
  torven::MDImain w(state, sim, boxes);
  w.MDIForm_Load();
  sim.clock().run_until([&] { return !w.panel_text(2).isEmpty(); }, 5000);
  QApplication::processEvents();
  const double main_only = peak_mib();

  int open = 0;
  for (const torven::EditorEntry& e : torven::editor_registry()) {
    if (e.window() == "frm_Adj_test") {
      w.Open_Adj_Test();
    } else {
      w.open_editor(e.window());
    }
    torven::EditorWindow* editor = w.open_editor_window(e.window());
    if (editor == nullptr) continue;
    ++open;
    editor->button(torven::EditorButton::Read)->click();
    sim.clock().run_until([&] { return !editor->engine().busy(); }, 600000);
    QApplication::processEvents();
  }
  std::printf("peak RSS, main window identified   %6.1f MiB  (target < 45)\n", main_only);
  std::printf("peak RSS, %d editors open and read  %6.1f MiB  (target < 70)\n", open, peak_mib());
  return 0;
}
