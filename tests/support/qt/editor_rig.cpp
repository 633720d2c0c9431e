/*
 * Opens one editor window inside a shown main window on the simulated platform and drives it
 * there. The constructor fills the shared state and shows the main window before it opens the
 * editor. The request methods then raise file requests in that same state under the editor's id,
 * and run_exchange() moves the virtual clock.
 */
#include "editor_rig.h"

#include <QtTest>

#include "dialogs/file_poll.h"
#include "shared/tables.h"
#include "user_input.h"

namespace torven::test {

EditorRig::EditorRig(const std::string& window, int16_t lang)
    : mdi(new QMdiArea), ctx{state, sim, boxes, panels, &main, mdi} {
  // Set first, so the loaders below, which are handed the same state, already find the language in
  // it.
  state.Lang_Chn = lang;
  state.Com_Port = 3;
  Load_Texts(state);
  Init_Tone_Tables(state);
  Init_Model_Tables(state);
  main.setCentralWidget(mdi);
  main.resize(1480, 900);
  main.show();
  w = editors.open(window);
}

// The main window (and with it every editor) goes before the platform its ports and
// timers came from: members are destroyed in reverse order.
EditorRig::~EditorRig() = default;

bool EditorRig::run_exchange(double max_ms) {
  // A window deleted in mid-exchange nulls w, and that ends the wait too.
  return sim.clock().run_until([this] { return !w || !w->engine().busy(); }, max_ms);
}

void EditorRig::click_cell(const char* grid_name, int row, int col, bool twice) const {
  test::click_cell(grid(grid_name), row, col, twice);
}

void EditorRig::request_open(const std::string& path) {
  state.files.raise(open_flag(w->frame().requests), w->editor_id(), path);
}

void EditorRig::request_save(const std::string& path) {
  state.files.raise(save_flag(w->frame().requests), w->editor_id(), path);
}

void EditorRig::close_frame() {
  unload_window(w);
}

bool EditorRig::is_open() const {
  return is_window_open(w);
}

void add_language_rows() {
  QTest::addColumn<int>("lang");
  QTest::newRow("Chinese") << -1;
  QTest::newRow("Russian") << 0;
}

}  // namespace torven::test
