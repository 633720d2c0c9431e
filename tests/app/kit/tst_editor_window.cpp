// The window base's teardown: once an editor's own members are gone, nothing its controls
// do as they go reaches the window or a binding of it, whichever way it was wired.
#include <QLineEdit>
#include <QtTest>

#include "kit/editor_window.h"
#include "kit/form_binding.h"
#include "recording_message_boxes.h"
#include "recording_view.h"
#include "sim_platform.h"

using namespace torven;

namespace {

int reached = 0;  // calls that came in after the editor's members were gone

// A control that signals, and sends itself an event, as it goes.
class Parting : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
  ~Parting() override {
    emit parting();
    QEvent e(QEvent::User);
    QCoreApplication::sendEvent(this, &e);
  }

 signals:
  void parting();
};

// Watches the control's events as an editor or a binding would.
class Watcher : public FormBinding {
 public:
  using FormBinding::FormBinding;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::User) ++reached;
    return false;
  }
};

const EditorDescriptor& test_descriptor() {
  static const EditorDescriptor d{.frame = {.name = "frm_test", .third_button = "Command_def"}};
  return d;
}

// An editor wired every way the editors wire their controls: to its own slot, to a lambda,
// as an event filter, and through a binding.
class Editor : public EditorWindow {
 public:
  explicit Editor(AppContext& ctx) : EditorWindow(ctx, test_descriptor()) {
    auto* control = new Parting(this);
    auto* binding = new Watcher(this);
    connect(control, &Parting::parting, this, &Editor::on_parting);
    connect(control, &Parting::parting, this, [] { ++reached; });
    connect(control, &Parting::parting, binding, [] { ++reached; });
    control->installEventFilter(this);
    control->installEventFilter(binding);
  }
  void Form_Load() override {}

 protected:
  Lines encode_for_write() override { return {}; }
  void third_button_action() override {}
  void Open_File(const std::string&) override {}
  void Save_File(const std::string&) override {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::User) ++reached;
    return false;
  }

 private:
  void on_parting() { ++reached; }
};

}  // namespace

class TstEditorWindow : public QObject {
  Q_OBJECT

 private slots:
  void controls_going_reach_nothing_of_the_editor() {
    ProgramState state;
    test::SimPlatform sim;
    test::RecordingMessageBoxes boxes;
    test::RecordingView panels;
    AppContext ctx{state, sim, boxes, panels, nullptr, nullptr};
    reached = 0;
    delete new Editor(ctx);
    QCOMPARE(reached, 0);
  }
};

QTEST_MAIN(TstEditorWindow)
#include "tst_editor_window.moc"
