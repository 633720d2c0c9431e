/*
 * Drives one editor window end to end against a running radio simulator: opening a window starts
 * the simulator if needed, clicks run exchanges until the window's engine is idle, and
 * close_and_save() ends both and returns the radio's image. A true result from a read or write
 * means only that the engine went idle with the window still there, so whether the exchange worked
 * has to be judged from the boxes or the image.
 */
#include "e2e_rig.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdio>

#include "dialogs/file_dialog_kinds.h"
#include "kit/Form_file_name.h"
#include "radio_sim.h"

namespace torven::test {

E2eRig::E2eRig() : ctx{state, platform, boxes, panels} {
  state.Com_Port = 3;
  const char* row = QTest::currentDataTag();
  // A test without data rows has a null tag, and a row may be named for something else; both run
  // paced.
  speed = row != nullptr && PeerSpeed::from_name(row) ? row : "paced";
}

void E2eRig::peer_speed_rows() {
  QTest::addColumn<QString>("speed");
  for (const char* speed : {"paced", "instant"}) QTest::newRow(speed) << QString(speed);
}

// The window and its ports go before the platform and the simulator they use.
E2eRig::~E2eRig() {
  delete w.data();
}

bool E2eRig::start_sim() {
  if (!sim.start({"--speed", speed})) return false;
  sim.export_port_dir();
  return true;
}

EditorWindow* E2eRig::open_window(const std::string& window) {
  if (!sim.running() && !start_sim()) {
    qWarning("radio-sim did not report ready");
    return nullptr;
  }
  w = editors.open(window);
  if (!w) qWarning("no editor %s", window.c_str());
  return w;
}

bool E2eRig::click_and_wait(QPushButton* button, int timeout_ms) {
  if (!w) return false;
  button->click();
  // The wait also ends when the window is deleted, as w->engine() could not be called then; the
  // last test of w turns that into false.
  return QTest::qWaitFor([this] { return !w || !w->engine().busy(); }, timeout_ms) && w;
}

bool E2eRig::read(int timeout_ms) {
  return w && click_and_wait(w->Command_read, timeout_ms);
}

bool E2eRig::write(int timeout_ms) {
  return w && click_and_wait(w->Command_Write, timeout_ms);
}

bool E2eRig::press(QPushButton* button, int timeout_ms) {
  if (!w) return false;
  // Goes through Qt's mouse events, where click_and_wait() triggers the button directly.
  QTest::mouseClick(button, Qt::LeftButton);
  return QTest::qWaitFor([this] { return !w || !w->engine().busy(); }, timeout_ms) && w;
}

bool E2eRig::press_save() {
  if (!w) return false;
  QTest::mouseClick(w->Command_save, Qt::LeftButton);
  // The click may have deleted the window, so w is tested again.
  const Form_file_name* dialog = w ? find_file_dialog(ctx, w->frame().save_dialog) : nullptr;
  return dialog != nullptr && dialog->isVisible();
}

bool E2eRig::enter_save_name(const std::string& name, int timeout_ms) {
  if (!w) return false;
  const FileDialogKind kind = w->frame().save_dialog;
  const QPointer<Form_file_name> dialog = find_file_dialog(ctx, kind);
  if (!dialog || !dialog->isVisible()) return false;
  // Selects the name already in the box, so that typing replaces it.
  QTest::keyClick(dialog->Text1, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(dialog->Text1, QString::fromStdString(name));
  QTest::mouseClick(dialog->Command_enter, Qt::LeftButton);
  // An accepted name closes the dialog; a refused one leaves it open behind its box.
  if (dialog && !dialog->is_closed()) return false;
  // Uses the kind copied before the click, since the window may be gone by now.
  const RequestFlag flag = file_dialog_info(kind).flag;
  return QTest::qWaitFor([this, flag] { return !w || state.files.flag(flag) == 0; }, timeout_ms) &&
         w;
}

// With any other count the text lists them all, as "<2 boxes> [a] [b]", so a failed comparison
// shows what came up.
std::string E2eRig::only_box() const {
  if (boxes.boxes.size() == 1) return boxes.boxes[0].text;
  std::string list = "<" + std::to_string(boxes.boxes.size()) + " boxes>";
  for (const auto& box : boxes.boxes) list += " [" + box.text + "]";
  return list;
}

std::string E2eRig::last_box() const {
  return boxes.boxes.empty() ? std::string("<no boxes>") : boxes.boxes.back().text;
}

std::vector<uint8_t> E2eRig::close_and_save() {
  // The window goes while the simulator still runs, and the image is taken only after the stop.
  delete w.data();
  sim.stop();
  return sim.image_bytes();
}

// Empty when both are equal, else the first difference only, as "byte 0x0010 is 5, not 7". Sizes
// are compared first, which keeps expected[a] in range.
std::string E2eRig::image_diff(std::span<const uint8_t> got, std::span<const uint8_t> expected) {
  if (got.size() != expected.size()) {
    return std::to_string(got.size()) + " bytes, not " + std::to_string(expected.size());
  }
  for (std::size_t a = 0; a < got.size(); ++a) {
    if (got[a] != expected[a]) {
      char at[64];
      std::snprintf(at, sizeof at, "byte 0x%04zx is %d, not %d", a, got[a], expected[a]);
      return at;
    }
  }
  return {};
}

}  // namespace torven::test
