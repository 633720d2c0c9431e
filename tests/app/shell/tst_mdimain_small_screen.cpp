// The main window's start-up on an 800 x 600 screen: the warning, then the normal start-up.
#include <QLabel>
#include <QtTest>

#include "recording_message_boxes.h"
#include "shell/MDImain.h"
#include "sim_platform.h"
#include "test_screen.h"

namespace torven {

class TstMdimainSmallScreen : public QObject {
  Q_OBJECT

 private slots:
  void warns_in_chinese_then_starts_up() {
    ProgramState state;
    test::SimPlatform sim;
    sim.ports().existing = {1, 2, 3};
    test::RecordingMessageBoxes boxes;
    MDImain w(state, sim, boxes);
    bool shown_before = false;
    int port_at_box = 0;
    boxes.on_show = [&](const test::RecordingMessageBoxes::Box&) {
      if (boxes.boxes.size() == 1) {
        shown_before = w.isVisible();
        port_at_box = state.Com_Port;
      }
    };
    w.MDIForm_Load();
    QCOMPARE(boxes.boxes.size(), 1u);
    QCOMPARE(boxes.boxes[0].text, std::string("建议将计算机的显示模式设置为 1024 X 768 "));
    QCOMPARE(boxes.boxes[0].title, std::string("操作提示"));
    QVERIFY(boxes.boxes[0].exclamation);
    QVERIFY(shown_before);     // the window is shown first,
    QCOMPARE(port_at_box, 1);  // and the port probe follows the box
    QVERIFY(sim.clock().run_until(
        [&] { return !w.findChild<QLabel*>(QStringLiteral("Panel2"))->text().isEmpty(); }, 3000));
    QCOMPARE(state.Com_Port, 3);
  }
};

}  // namespace torven

int main(int argc, char** argv) {
  return torven::test::exec_on_screen<torven::TstMdimainSmallScreen>(argc, argv, 800, 600);
}

#include "tst_mdimain_small_screen.moc"
