// The DTMF window end to end: the Qt serial adapter on a pseudo-terminal against the
// radio-sim program; the simulator's image file shows what was written.

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "editors/dtmf/frm_dtmf.h"
#include "link/qt/qt_platform.h"
#include "radio_sim_process.h"
#include "recording_message_boxes.h"
#include "recording_view.h"
#include "shared/tables.h"

using namespace torven;

class tst_dtmf_e2e : public QObject {
  Q_OBJECT

  test::RadioSimProcess sim_;

  static void click_cell(FlexGrid* grid, int r, int c) {
    const QRect rect = grid->visualRect(grid->model()->index(r - 1, c - 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rect.center());
  }

 private slots:
  void cleanup() { sim_.stop(); }

  void readEditWriteReachesTheRadiosImage() {
    QVERIFY(sim_.start());
    sim_.export_port_dir();

    ProgramState state;
    state.Com_Port = 3;
    Load_Texts(state);
    QtPlatform platform;
    test::RecordingMessageBoxes boxes;
    test::RecordingView panels;
    AppContext ctx{state, platform, boxes, panels};
    auto* w = new frm_dtmf(ctx);
    w->Form_Load();

    w->findChild<QPushButton*>("Command_read")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!w->engine().busy(), 15000);
    QCOMPARE(boxes.boxes.size(), size_t(1));
    QCOMPARE(boxes.boxes[0].text, std::string("Чтение данных из устройства завершено."));
    const std::vector<uint8_t> before = sim_.image_bytes();

    auto* grid = w->findChild<FlexGrid*>("MSF_Encode");
    click_cell(grid, 2, 1);
    auto* editor = w->findChild<QLineEdit*>("Text_Encode");
    QVERIFY(editor->isVisible());
    editor->selectAll();
    QTest::keyClicks(editor, "789");
    click_cell(grid, 3, 1);
    QCOMPARE(grid->TextMatrix(2, 1), QString("789"));

    w->findChild<QPushButton*>("Command_Write")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!w->engine().busy(), 15000);
    QCOMPARE(boxes.boxes.back().text,
             std::string("Параметры сигнала успешно записаны в устройство"));
    const Lines sent = w->model().staged();
    delete w;
    sim_.stop();  // saves the changed image

    const std::vector<uint8_t> after = sim_.image_bytes();
    QCOMPARE(after.size(), size_t(0x4000));
    const uint8_t entry2[] = {7, 8, 9, 0xFF, 0xFF};
    for (int i = 0; i < 5; ++i) QCOMPARE(int(after[0x2910 + i]), int(entry2[i]));
    // The area is what the window encoded at the click, the rest of the radio as it was.
    for (int l = 0; l < 64; ++l)
      for (int b = 0; b < 16; ++b) QCOMPARE(after[0x2900 + 16 * l + b], sent[l][b]);
    if (before.size() == after.size()) {
      for (int a = 0; a < 0x2900; ++a) QCOMPARE(after[a], before[a]);
      for (int a = 0x2D00; a < 0x4000; ++a) QCOMPARE(after[a], before[a]);
      // Bytes the editor does not manage come back as read.
      for (int a = 0x2BF0; a < 0x2C00; ++a) QCOMPARE(after[a], before[a]);
    }
  }
};

QTEST_MAIN(tst_dtmf_e2e)
#include "tst_dtmf_e2e.moc"
