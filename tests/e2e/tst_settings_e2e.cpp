// The settings window end to end: the Qt serial adapter on a pseudo-terminal against the
// radio-sim program; the simulator's image file shows what was written.

#include <QComboBox>
#include <QPushButton>
#include <QtTest>

#include "editors/settings/frm_option.h"
#include "link/qt/qt_platform.h"
#include "radio_sim_process.h"
#include "recording_message_boxes.h"
#include "recording_view.h"
#include "shared/settings_offsets.h"
#include "shared/tables.h"

using namespace torven;

class tst_settings_e2e : public QObject {
  Q_OBJECT

  test::RadioSimProcess sim_;

 private slots:
  void cleanup() { sim_.stop(); }

  void readChangeWriteReachesTheRadiosImage() {
    QVERIFY(sim_.start());
    sim_.export_port_dir();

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
    const std::vector<uint8_t> before = sim_.image_bytes();

    auto* tot = w->findChild<QComboBox*>("Combo_tot");
    tot->setCurrentIndex(33);
    emit tot->activated(33);
    w->findChild<QPushButton*>("Command_Write")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!w->engine().busy(), 15000);
    QCOMPARE(boxes.boxes.back().text, std::string("Запись доп. параметров в транссивер завершена"));
    delete w;
    sim_.stop();  // saves the changed image

    const std::vector<uint8_t> after = sim_.image_bytes();
    QCOMPARE(after.size(), size_t(0x4000));
    QCOMPARE(int(after[0x3E00 + Ofs_tot]), 33);
    if (before.size() == after.size()) {
      for (int a = 0x3E40; a < 0x3E60; ++a) QCOMPARE(after[a], before[a]);  // alignment bytes
      for (int a = 0x3E90; a < 0x3ED0; ++a) QCOMPARE(after[a], before[a]);
    }
    for (int a = 0x3ED0; a < 0x3EE0; ++a) QCOMPARE(int(after[a]), 0);
  }
};

QTEST_MAIN(tst_settings_e2e)
#include "tst_settings_e2e.moc"
