// The channel window driven by its controls' names, on the simulated radio in virtual time.
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "editor_rig.h"
#include "editors/channels/channel_codec.h"
#include "editors/channels/channel_file.h"
#include "editors/channels/frm_chann.h"
#include "shared/text_file.h"
#include "user_input.h"

using namespace torven;
using namespace torven::channels;

namespace {

// A channel row as the program would show it, made by decoding a raw line, so its cells have the
// spelling the codec gives them. The name "R" + r is put in afterwards, since it isn't part of the
// line.
ChannRow radio_row(int r, const ToneLabels& tones) {
  ChannLine line{0x00, 0x25, 0x51, 0x14, 0x00, 0x00, 0x50, 0x14, 3,   0,   255,
                 255,  4,    0x11, 0x01, 0x44, 255,  255,  255,  255, 255, 255};
  // The last two digits of r, one per half byte: 77 gives 0x77 and 137 gives 0x37. Rows 100 apart
  // share the same line and differ by their names.
  line[1] = static_cast<uint8_t>((r / 10 % 10) << 4 | (r % 10));
  ChannRow row;
  Image_To_Row(row, line, tones);
  row[16] = "R" + std::to_string(r);
  return row;
}

}  // namespace

// Each test has its own rig. A click on Read or Write just starts an exchange; the test then moves
// the clock by hand to stop in the middle of it, or calls run_exchange() to bring it to its end.
class TstFrmChann : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<test::EditorRig> rig;
  // These three point into the rig and are valid from init() until cleanup() destroys it.
  ProgramState* state = nullptr;
  test::SimPlatform* platform = nullptr;
  test::RecordingMessageBoxes* boxes = nullptr;
  // Turns null once the window is deleted, which the closing test waits for.
  QPointer<frm_chann> w;
  std::unique_ptr<ToneLabels> tones;

  template <typename T>
  T* control(const char* name) {
    return rig->control<T>(name);
  }
  void click(const char* button) { control<QPushButton>(button)->click(); }
  QString cell(int r, int c) { return rig->cell("MSF_Chann", r, c); }
  bool run_exchange() { return rig->run_exchange(); }
  // Fills the radio's memory with radio_row(1) to radio_row(channels), encoded by the program's
  // own codec. Channel r has its line at 16 * (r - 1) and its name 0x1000 above that: channel 200
  // is at 0x0C70 and 0x1C70.
  void load_radio(int channels) {
    auto& image = platform->radio().image();
    for (int r = 1; r <= channels; ++r) {
      const ChannRow row = radio_row(r, *tones);
      const ChannLine line = Row_To_Image(row, *tones);
      const Chann_Name_Rec name = Get_Chann_Name(row[16]);
      // A line holds more than 16 bytes, but the first 16 are what the radio stores.
      for (int i = 0; i < 16; ++i) {
        image[static_cast<std::size_t>(16 * (r - 1) + i)] = line[static_cast<std::size_t>(i)];
        image[static_cast<std::size_t>(0x1000 + 16 * (r - 1) + i)] =
            name[static_cast<std::size_t>(i)];
      }
    }
  }

 private slots:
  void init() {
    rig = std::make_unique<test::EditorRig>("frm_chann");
    state = &rig->state;
    platform = &rig->sim;
    boxes = &rig->boxes;
    w = rig->window<frm_chann>();
    QVERIFY(w);
    // Set before any typing: the limits decide which frequencies are accepted, so 145 and 146 pass
    // and 500 does not.
    state->Band_Low = 136;  // a VHF radio's band, as its identification gives it
    state->Band_High = 175;
    tones = std::make_unique<ToneLabels>(state->Tone_Name);
    QVERIFY(QTest::qWaitForWindowExposed(w));
  }

  void cleanup() { rig.reset(); }

  void loadsAnEmptyNumberedGrid() {
    // 200 channels and the header row. Grid row r is labelled r - 1, so row 200 reads 199.
    QCOMPARE(w->MSF_Chann->Rows(), 201);
    QCOMPARE(cell(1, 0), QString("0"));
    QCOMPARE(cell(200, 0), QString("199"));
    QCOMPARE(w->windowTitle(), QString("Информация канала"));
    QCOMPARE(control<QPushButton>("Command_read")->text(), QString("Чтен"));
    QCOMPARE(cell(0, 1), QString("RX Частота  "));
    QVERIFY(!control<QLineEdit>("Text_Edit")->isVisible());
    QVERIFY(!control<QProgressBar>("ProgressBar1")->isVisible());
  }

  void readFillsTheGrid() {
    load_radio(200);
    click("Command_read");
    QVERIFY(w->engine().busy());
    QVERIFY(run_exchange());
    // The whole grid is compared, so a block stored at the wrong row shows up even where its
    // neighbours are right.
    for (int r = 1; r <= 200; ++r) {
      const ChannRow expected = radio_row(r, *tones);
      for (int c = 1; c <= 16; ++c) QCOMPARE(cell(r, c).toStdString(), expected[c]);
    }
    QCOMPARE(boxes->boxes.size(), std::size_t{1});
    QCOMPARE(boxes->boxes[0].text, std::string("Чтение данных из транссивера завершено"));
    // The label is blanked with 25 spaces at the end, not emptied.
    QCOMPARE(control<QLabel>("Label_tr_count")->text(), QString(25, ' '));
    QCOMPARE(control<QProgressBar>("ProgressBar1")->value(), 100);
  }

  void editingCommitsOnlyTheCellItWasOpenedOn() {
    rig->click_cell("MSF_Chann", 1, 1);
    auto* text = control<QLineEdit>("Text_Edit");
    QVERIFY(text->isVisible());
    QTest::keyClicks(text, " 145");
    QTest::keyClick(text, Qt::Key_Return);
    // Committing RX on a blank row also copies the frequency to TX and fills column 5, while
    // column 4 stays blank.
    QCOMPARE(cell(1, 1), QString("145.00000"));
    QCOMPARE(cell(1, 2), QString("145.00000"));
    QCOMPARE(cell(1, 4), QString());
    QCOMPARE(cell(1, 5), QString("Выс"));
    QVERIFY(text->isVisible());  // now on TX
    QCOMPARE(w->MSF_Chann->Col(), 2);
    QTest::keyClick(text, Qt::Key_Return);  // TX kept: on to the RX tone list
    auto* combo = control<QComboBox>("Combo_edit");
    QVERIFY(combo->isVisible());
    QCOMPARE(combo->count(), 261);
    QCOMPARE(combo->itemText(0), QString("ВЫК"));
    // The first item and the text shown differ in letter case, so the text can't be compared with
    // the item itself.
    QCOMPARE(combo->currentText(), QString("Вык"));

    QSignalSpy typed(combo, SIGNAL(Change()));
    QTest::keyClicks(combo, "x");  // pick-only: typing puts the text back
    // One key gives one Change(), although the text is put back as well.
    QCOMPARE(typed.count(), 1);
    QCOMPARE(combo->currentText(), QString("Вык"));
    combo->setCurrentIndex(2);
    const QString picked = combo->currentText();
    QTest::keyClick(combo, Qt::Key_Return);  // commits, opens column 4
    QCOMPARE(cell(1, 3), picked);
    QCOMPARE(w->MSF_Chann->Col(), 4);

    // Moves with the grid's own keys and by the program change nothing.
    w->MSF_Chann->setFocus();
    rig->click_cell("MSF_Chann", 1, 7);
    // Copied after the click on column 7, so whatever that click commits is already in the copy
    // and just the moves below are judged.
    const ChannRow before = [&] {
      ChannRow row;
      for (int c = 1; c <= 16; ++c) row[c] = cell(1, c).toStdString();
      return row;
    }();
    // The keys change both the column and the row, since leaving a cell either way could commit an
    // editor's text.
    for (const auto key : {Qt::Key_Left, Qt::Key_Left, Qt::Key_Down, Qt::Key_Up, Qt::Key_Right}) {
      QTest::keyClick(w->MSF_Chann, key);
    }
    w->Form_Activate();
    for (int c = 1; c <= 16; ++c) QCOMPARE(cell(1, c).toStdString(), before[c]);
    QVERIFY(boxes->boxes.empty());
  }

  // A click into the channel window while another editor is active: activating the window
  // moves the current cell to the last row, and the click still edits the row under the mouse.
  void aClickIntoTheInactiveWindowEditsTheRowUnderTheMouse() {
    // The FM editor first (opening it closes the channel editor), then the channel editor.
    EditorWindow* fm = rig->editors.open("frm_FM");
    QVERIFY(fm);
    auto* ch = qobject_cast<frm_chann*>(rig->editors.open("frm_chann"));
    QVERIFY(ch);
    FlexGrid* grid = ch->MSF_Chann;
    test::click_cell(grid, 1, 1);
    auto* text = ch->findChild<QLineEdit*>("Text_Edit");
    QTest::keyClicks(text, " 145");
    test::click_cell(fm->findChild<FlexGrid*>("MSF_Chann"), 2, 1);
    QVERIFY(rig->mdi->activeSubWindow());
    QCOMPARE(rig->mdi->activeSubWindow()->widget(), static_cast<QWidget*>(fm));
    grid->scrollToTop();  // as the user left it: no activation has run yet
    // The model leaves out the fixed row and column, so index (2, 0) is the grid's cell (3, 1).
    // The point is taken before the click, because activating the window may scroll the grid.
    const QPoint at = grid->visualRect(grid->model()->index(2, 0)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);  // channel 3's RX
    QCOMPARE(rig->mdi->activeSubWindow()->widget(), static_cast<QWidget*>(ch));
    QTest::keyClicks(text, " 146");
    QTest::keyClick(text, Qt::Key_Return);
    QCOMPARE(grid->TextMatrix(1, 1), QString("145.00000"));
    QCOMPARE(grid->TextMatrix(3, 1), QString("146.00000"));
    // Row 200 is where activation moves the current cell; text there would mean the click's edit
    // went to the wrong row.
    QCOMPARE(grid->TextMatrix(200, 1), QString());
  }

  void outOfRangeShowsItsMessage() {
    rig->click_cell("MSF_Chann", 2, 1);
    QTest::keyClicks(control<QLineEdit>("Text_Edit"), "500");
    // Clicking another cell commits the one being edited, which brings up the range check.
    rig->click_cell("MSF_Chann", 3, 5);
    QCOMPARE(boxes->boxes.size(), std::size_t{1});
    QCOMPARE(boxes->boxes[0].text, std::string("Частота приёмника за пределами диапаз"));
    QCOMPARE(boxes->boxes[0].title, std::string("Подтв.операции"));
    // The refused 500 is replaced by the lower limit, 136, rather than left in the cell or
    // blanked.
    QCOMPARE(cell(2, 1), QString("136.00000"));
    QCOMPARE(cell(2, 15), QString("1"));
  }

  void writeSendsTheGrid() {
    state->Chann_Total = 4;
    // Activation makes the grid take up the new count, so it comes before the rows are filled.
    w->Form_Activate();
    // Rows 11 to 14 go into grid rows 1 to 4, so the radio's bytes must come from the grid's
    // contents and not from the row number.
    for (int r = 1; r <= 4; ++r) w->form().rows().set_row(r, radio_row(r + 10, *tones));
    click("Command_Write");
    QVERIFY(run_exchange());
    for (int r = 1; r <= 4; ++r) {
      const ChannRow row = radio_row(r + 10, *tones);
      const ChannLine line = Row_To_Image(row, *tones);
      const Chann_Name_Rec name = Get_Chann_Name(row[16]);
      for (int i = 0; i < 16; ++i) {
        QCOMPARE(platform->radio().image()[static_cast<std::size_t>(16 * (r - 1) + i)],
                 line[static_cast<std::size_t>(i)]);
        QCOMPARE(platform->radio().image()[static_cast<std::size_t>(0x1000 + 16 * (r - 1) + i)],
                 name[static_cast<std::size_t>(i)]);
      }
    }
    QCOMPARE(boxes->boxes.back().text, std::string("Запись данных в устройство успешна."));
  }

  void buttonsAreRefusedWhileBusy() {
    load_radio(200);
    click("Command_read");
    // Far enough into the read for the engine to be busy, and well short of its end.
    platform->clock().advance_ms(400);
    QVERIFY(w->engine().busy());
    const std::string busy = std::string(38, ' ') + ".";
    const struct {
      const char* button;
      std::string text;
    } cases[] = {
        {"Command_read", busy},
        {"Command_Write", busy},
        {"Command_open", busy},
        {"Command_save", busy},
        {"Command_clear", "Read-write operating，don't clear operate .,"},
        {"Command_close", "Read-write operating，don't close the window. ,"},
    };
    for (const auto& c : cases) {
      // Emptied for each button, so that one box means one box for this click.
      boxes->boxes.clear();
      click(c.button);
      QCOMPARE(boxes->boxes.size(), std::size_t{1});
      QCOMPARE(boxes->boxes[0].text, c.text);
      QCOMPARE(boxes->boxes[0].title, std::string("Подтв.операции"));
    }
    QVERIFY(!w.isNull());
    QVERIFY(w->engine().busy());
    // The refused clicks must not have disturbed the read: it still ends, and the last channel is
    // in place.
    QVERIFY(run_exchange());
    QCOMPARE(cell(200, 16), QString("R200"));
  }

  void closingDuringAnExchangeWarnsAndCloses() {
    click("Command_read");
    platform->clock().advance_ms(400);
    boxes->boxes.clear();
    // Closing the window itself warns but goes ahead, unlike Command_close, which is refused
    // during an exchange.
    w->close();
    QCOMPARE(boxes->boxes.size(), std::size_t{1});
    QCOMPARE(boxes->boxes[0].text, std::string("Read-write operating，don't close the window.,"));
    QTRY_VERIFY(w.isNull());
    // Long enough for any timer left over from the exchange to fire after the window is deleted.
    platform->clock().advance_ms(20000);  // nothing of the window runs on
  }

  void countChangedDuringAReadResizesAtItsEnd() {
    load_radio(200);
    click("Command_read");
    platform->clock().advance_ms(400);
    state->Chann_Total = 10;
    w->Form_Activate();  // the settings window gave the count; this window comes back
    // The read still has rows up to 200 to fill, so the new count waits until it ends; then 10
    // channels and the header make 11 rows.
    QCOMPARE(w->MSF_Chann->Rows(), 201);
    QVERIFY(run_exchange());
    QCOMPARE(w->MSF_Chann->Rows(), 11);
    QCOMPARE(cell(10, 16), QString("R10"));
  }

  void aFileRequestWaitsForTheExchange() {
    QTemporaryDir dir;
    const std::string path = QDir(dir.path()).filePath("a.chann").toStdString();
    // Lines count from 1, so three entries hold two channels and entry 0 is unused.
    std::vector<ChannLine> lines(3);
    lines[1] = Row_To_Image(radio_row(77, *tones), *tones);
    lines[2] = Row_To_Image(radio_row(78, *tones), *tones);
    std::string error;
    QVERIFY(write_text_file_atomic(path, kChannFile.format({2, lines}), error));
    load_radio(200);
    click("Command_read");
    platform->clock().advance_ms(300);
    state->files.raise(RequestFlag::Open_Chann_Ok, w->editor_id(), path);
    // The request has been pending for 1500 ms, yet the count is still 200: the file isn't loaded
    // while the read runs.
    platform->clock().advance_ms(1500);
    QCOMPARE(state->Chann_Total, int16_t{200});
    QVERIFY(run_exchange());
    // Time for the window to notice the waiting request once the engine is free.
    platform->clock().advance_ms(600);
    QCOMPARE(state->Chann_Total, int16_t{2});
    QCOMPARE(w->MSF_Chann->Rows(), 3);
    QCOMPARE(cell(2, 16), QString("R78"));
    QCOMPARE(boxes->boxes.back().text, std::string("Загрузка параметров канала успешна."));
  }

  void aBadFileChangesNothing() {
    QTemporaryDir dir;
    const std::string path = QDir(dir.path()).filePath("bad.chann").toStdString();
    std::string error;
    // The count promises two channels, but one line of three numbers follows.
    QVERIFY(write_text_file_atomic(path, " 2 \r\n 1  2  3 \r\n", error));
    // A marked cell shows whether the grid was cleared or refilled before the file was found to be
    // bad.
    w->MSF_Chann->setTextMatrix(5, 1, "145.00000");
    state->files.raise(RequestFlag::Open_Chann_Ok, w->editor_id(), path);
    platform->clock().advance_ms(600);
    QCOMPARE(boxes->boxes.size(), std::size_t{1});
    QVERIFY(boxes->boxes[0].text.find("Ошибка файла параметров канала") == 0);
    QCOMPARE(state->Chann_Total, int16_t{200});
    QCOMPARE(w->MSF_Chann->Rows(), 201);
    QCOMPARE(cell(5, 1), QString("145.00000"));
  }

  void aFailedSaveShowsNoSuccess() {
    // The folder doesn't exist, so the file can't be created, whatever the rights of the user
    // running the test.
    state->files.raise(RequestFlag::Save_Chann_Ok, w->editor_id(), "/nonexistent-dir/x.chann");
    platform->clock().advance_ms(600);
    QCOMPARE(boxes->boxes.size(), std::size_t{1});
    QVERIFY(boxes->boxes[0].text.find("Ошибка сохранения параметров канала") == 0);
    // The box gives the failure on its first line and the reason on its second.
    QCOMPARE(boxes->boxes[0].text,
             std::string("Ошибка сохранения параметров канала\nпапка не найдена"));
    QCOMPARE(control<QLabel>("Label_tr_count")->text(), QString());
  }
};

QTEST_MAIN(TstFrmChann)
#include "tst_frm_chann.moc"
