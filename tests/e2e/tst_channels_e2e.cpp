// The channel window end to end: the Qt serial adapter on a pseudo-terminal against the
// radio-sim program; a few channels read, one cell edited, written back, and the simulator's
// image file compared with the expected bytes.

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "editors/channels/channel_name.h"
#include "editors/channels/frm_chann.h"
#include "link/qt/qt_platform.h"
#include "radio_sim_process.h"
#include "recording_message_boxes.h"
#include "recording_view.h"
#include "shared/tables.h"

using namespace torven;

class tst_channels_e2e : public QObject {
  Q_OBJECT

  test::RadioSimProcess sim_;

 private slots:
  void cleanup() { sim_.stop(); }

  void readEditWriteReachesTheRadiosImage() {
    QVERIFY(sim_.start());
    sim_.export_port_dir();

    // A small area: the full 200 channels add time, not coverage (the benchmark times them).
    constexpr int kChannels = 12;
    ProgramState state;
    state.Com_Port = 3;
    state.Chann_Total = kChannels;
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
    const std::vector<uint8_t> before = sim_.image_bytes();
    QCOMPARE(before.size(), size_t(0x4000));
    // The grid shows what the radio holds (bands follow the identification).
    for (int r = 1; r <= kChannels; ++r) {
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
    for (int r = 1; r <= kChannels; ++r) {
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
    sim_.stop();  // saves the written image

    const std::vector<uint8_t> after = sim_.image_bytes();
    QCOMPARE(after.size(), size_t(0x4000));
    for (std::size_t a = 0; a < after.size(); ++a) {
      if (after[a] != expected[a]) QFAIL(qPrintable(QString("byte 0x%1 differs").arg(a, 4, 16)));
    }
    QCOMPARE(after[0x1000 + 32], uint8_t('E'));
  }
};

QTEST_MAIN(tst_channels_e2e)
#include "tst_channels_e2e.moc"
