// Write and Save with a cell editor still open, end to end: the Qt serial adapter on a
// pseudo-terminal against the radio-sim program, and the real save dialog. What the open text
// box or pick list shows reaches the radio's image or the file; a value its rules refuse
// stops the write or the save with a box, and nothing is sent or written.

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QtTest>
#include <span>

#include "dialogs/file_dialog_kinds.h"
#include "e2e_rig.h"
#include "editors/dtmf/dtmf_codec.h"
#include "editors/dtmf/dtmf_rules.h"
#include "editors/dtmf/frm_dtmf.h"
#include "editors/fm/fm_codec.h"
#include "editors/fm/fm_file.h"
#include "editors/fm/fm_rules.h"
#include "editors/fm/frm_FM.h"
#include "kit/channel_grid_texts.h"
#include "shared/tables.h"
#include "user_input.h"

using namespace torven;
using test::click_cell;

namespace {

const std::string kReadDone = "Чтение данных из устройства завершено.";
const std::string kWritten = "Параметры сигнала успешно записаны в устройство";
constexpr std::size_t kFmBase = 0x3000;  // preset n's record at kFmBase + 16 (n - 1)
constexpr int kRow = 2;                  // the preset the tests edit

fm::FmRow fm_row_of(std::span<const uint8_t> image, int row) {
  std::array<int16_t, 16> rec{};
  for (std::size_t i = 0; i < 16; ++i) rec[i] = image[kFmBase + 16 * (row - 1) + i];
  return fm::decode_record(std::span<const int16_t, 16>(rec));
}

// The text box opened on the preset's frequency by a click, everything selected and
// `typed` typed over it: the cell is left open.
void type_frequency(frm_FM* w, const QString& typed) {
  click_cell(w->MSF_Chann, kRow, fm::col::kFreq);
  QVERIFY(w->Text_Edit->isVisible());
  QTest::keyClick(w->Text_Edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(w->Text_Edit, typed);
  QCOMPARE(w->Text_Edit->text(), typed);
}

std::string range_box(const ProgramState& state) {
  return fm::message_box(fm::FmMessage::FreqRange, fm::band_limits(state))
      .text.pick(state.Lang_Chn);
}

// Opens the registry's window `name` on the simulated radio and reads it: `w` the window,
// `before` the radio's image as read.
template <typename W>
void open_and_read(test::E2eRig& rig, const char* name, int timeout_ms, W*& w,
                   std::vector<uint8_t>& before) {
  w = rig.open<W>(name);
  QVERIFY(w);
  QVERIFY(rig.read(timeout_ms));
  QCOMPARE(rig.only_box(), kReadDone);
  before = rig.image();
  QCOMPARE(before.size(), size_t(0x4000));
}

// The working folder, where the file dialogs open, for one test.
class WorkingFolder {
 public:
  explicit WorkingFolder(const QString& path) : was_(QDir::currentPath()) {
    ok = QDir::setCurrent(path);
  }
  ~WorkingFolder() { QDir::setCurrent(was_); }
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;
  bool ok = false;

 private:
  QString was_;
};

}  // namespace

class tst_open_editor_e2e : public QObject {
  Q_OBJECT

 private slots:
  // The FM grid's text box: a frequency typed and Write pressed without leaving the cell.
  void fmWriteTakesTheOpenTextBox_data() { test::E2eRig::peer_speed_rows(); }
  void fmWriteTakesTheOpenTextBox() {
    test::E2eRig rig;
    frm_FM* w = nullptr;
    std::vector<uint8_t> before;
    open_and_read(rig, "frm_FM", 30000, w, before);
    QVERIFY(!QTest::currentTestFailed());
    const QString shown = w->MSF_Chann->TextMatrix(kRow, fm::col::kFreq);

    type_frequency(w, "99.9");
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(w->MSF_Chann->TextMatrix(kRow, fm::col::kFreq), shown);  // not committed yet
    QVERIFY(rig.press(w->Command_Write, 30000));
    QCOMPARE(rig.boxes.boxes.size(), size_t(2));
    QCOMPARE(rig.last_box(), kWritten);
    QCOMPARE(w->MSF_Chann->TextMatrix(kRow, fm::col::kFreq), QString("99.90000"));
    QVERIFY(!w->Text_Edit->isVisible());  // committed as a leave commits

    // The grid emptied, then read again: the radio gives the value back.
    QTest::mouseClick(w->Command_clear, Qt::LeftButton);
    QCOMPARE(w->MSF_Chann->TextMatrix(kRow, fm::col::kFreq), QString());
    QVERIFY(rig.read(30000));
    QCOMPARE(rig.last_box(), kReadDone);
    QCOMPARE(w->MSF_Chann->TextMatrix(kRow, fm::col::kFreq), QString("99.90000"));

    fm::FmRow row = fm_row_of(before, kRow);
    row.freq = "99.90000";
    const fm::FM_Channel_Record edited = fm::encode_record(row);
    std::vector<uint8_t> expected = before;
    std::copy(edited.begin(), edited.end(), expected.begin() + kFmBase + 16 * (kRow - 1));
    const std::vector<uint8_t> after = rig.close_and_save();
    const std::string diff = test::E2eRig::image_diff(after, expected);
    QVERIFY2(diff.empty(), diff.c_str());
  }

  // Out of the FM range, the open text box's rule refuses at Write: its box says why, the
  // cell takes the rule's value, and nothing goes to the radio.
  void fmWriteRefusedByTheOpenTextBoxSendsNothing() {
    test::E2eRig rig;
    frm_FM* w = nullptr;
    std::vector<uint8_t> before;
    open_and_read(rig, "frm_FM", 30000, w, before);
    QVERIFY(!QTest::currentTestFailed());
    // Had the write gone out, the rule's value would show in the image.
    QVERIFY(fm_row_of(before, kRow).freq != "87.00000");
    const Lines staged = w->engine().tx_lines();

    type_frequency(w, "86.9");
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(rig.press(w->Command_Write, 30000));
    QCOMPARE(rig.boxes.boxes.size(), size_t(2));
    QCOMPARE(rig.last_box(), range_box(rig.state));
    QCOMPARE(w->MSF_Chann->TextMatrix(kRow, fm::col::kFreq), QString("87.00000"));
    QVERIFY(w->engine().tx_lines() == staged);  // no exchange was handed any lines

    const std::vector<uint8_t> after = rig.close_and_save();
    const std::string diff = test::E2eRig::image_diff(after, before);
    QVERIFY2(diff.empty(), diff.c_str());
    QCOMPARE(rig.boxes.boxes.size(), size_t(2));
  }

  // The DTMF decode page's function list, open over its cell: an item picked with the
  // arrow key and Write pressed without leaving the cell.
  void dtmfWriteTakesTheOpenPickList_data() { test::E2eRig::peer_speed_rows(); }
  void dtmfWriteTakesTheOpenPickList() {
    test::E2eRig rig;
    Load_Texts(rig.state);
    frm_dtmf* w = nullptr;
    std::vector<uint8_t> before;
    open_and_read(rig, "frm_dtmf", 15000, w, before);
    QVERIFY(!QTest::currentTestFailed());

    auto* tabs = w->findChild<QTabBar*>("TabStrip1");
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    QCOMPARE(tabs->currentIndex(), 1);
    // A function stands only beside a group code: the first entry the radio gave one.
    auto* grid = w->findChild<FlexGrid*>("MSF_Decode");
    int entry = 1;
    while (entry <= dtmf::kDtmfEntries && grid->TextMatrix(entry, 1).trimmed().isEmpty()) ++entry;
    QVERIFY2(entry <= dtmf::kDtmfEntries, "the sample image holds no decode code");
    const QString shown = grid->TextMatrix(entry, 2);

    click_cell(grid, entry, 2);
    auto* list = w->findChild<QComboBox*>("Combo_Decode");
    QVERIFY(list->isVisible());
    const int from = list->currentIndex();
    // The list opens on the cell's own item; a cell the radio left without one, on none.
    const int own = dtmf::function_byte(shown.toStdString());
    QCOMPARE(from, shown.isEmpty() ? -1 : own);
    // An item whose byte differs from what the cell would send uncommitted.
    const int to = own == 1 ? 2 : 1;
    for (int at = from; at != to; at += to > from ? 1 : -1)
      QTest::keyClick(list, to > from ? Qt::Key_Down : Qt::Key_Up);
    QCOMPARE(list->currentIndex(), to);
    QCOMPARE(grid->TextMatrix(entry, 2), shown);  // not committed yet

    QVERIFY(rig.press(w->Command_Write, 15000));
    QCOMPARE(rig.boxes.boxes.size(), size_t(2));
    QCOMPARE(rig.last_box(), kWritten);
    QCOMPARE(grid->TextMatrix(entry, 2), list->itemText(to));
    const Lines sent = w->form().staged();
    const std::vector<uint8_t> after = rig.close_and_save();

    QCOMPARE(after.size(), size_t(0x4000));
    const int reply_line = dtmf::kReplyLine + entry - 1;
    QCOMPARE(int(after[dtmf::kDtmfAreaBase + 16 * reply_line + dtmf::kFunction]), to);
    // The area is what the window encoded, the rest of the radio as it was.
    for (int l = 0; l < dtmf::kDtmfLines; ++l)
      for (int b = 0; b < 16; ++b) QCOMPARE(after[dtmf::kDtmfAreaBase + 16 * l + b], sent[l][b]);
    for (int a = 0; a < dtmf::kDtmfAreaBase; ++a) QCOMPARE(after[a], before[a]);
    for (int a = dtmf::kDtmfAreaBase + 16 * dtmf::kDtmfLines; a < 0x4000; ++a)
      QCOMPARE(after[a], before[a]);
  }

  // Save with the FM text box open, typed into before the save button or while its dialog
  // stands open (the window's poll then commits it before the file is written).
  void fmSaveTakesTheOpenTextBox_data() {
    QTest::addColumn<bool>("before_dialog");
    QTest::addColumn<QString>("typed");
    QTest::newRow("typed, then Save") << true << QString("99.9");
    QTest::newRow("Save, then typed") << false << QString("99.9");
    QTest::newRow("out of range typed, then Save") << true << QString("86.9");
    QTest::newRow("Save, then out of range typed") << false << QString("86.9");
  }
  void fmSaveTakesTheOpenTextBox() {
    QFETCH(bool, before_dialog);
    QFETCH(QString, typed);
    const bool in_range = typed == "99.9";
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const WorkingFolder folder(dir.path());
    QVERIFY(folder.ok);
    test::E2eRig rig;
    auto* w = rig.open<frm_FM>("frm_FM");
    QVERIFY(w);
    const std::string name =
        std::string("open") + file_dialog_info(w->frame().save_dialog).ext_lower;
    const QString path = QDir(dir.path()).filePath(QString::fromStdString(name));
    const QString shown = w->MSF_Chann->TextMatrix(kRow, fm::col::kFreq);

    if (before_dialog) {
      type_frequency(w, typed);
      QVERIFY(!QTest::currentTestFailed());
    }
    const bool dialog = rig.press_save();
    if (before_dialog && !in_range) {
      // Refused at the button: its box, and no dialog to name a file in.
      QVERIFY(!dialog);
      QCOMPARE(rig.only_box(), range_box(rig.state));
      QCOMPARE(w->MSF_Chann->TextMatrix(kRow, fm::col::kFreq), QString("87.00000"));
      return;
    }
    QVERIFY(dialog);
    if (!before_dialog) {
      type_frequency(w, typed);
      QVERIFY(!QTest::currentTestFailed());
    }
    // Committed at the button when typed before it; otherwise still open.
    QCOMPARE(w->MSF_Chann->TextMatrix(kRow, fm::col::kFreq),
             before_dialog ? QString("99.90000") : shown);
    QVERIFY(rig.boxes.boxes.empty());

    QVERIFY(rig.enter_save_name(name, 5000));
    if (!in_range) {
      QCOMPARE(rig.only_box(), range_box(rig.state));
      QCOMPARE(w->MSF_Chann->TextMatrix(kRow, fm::col::kFreq), QString("87.00000"));
      QVERIFY(!QFile::exists(path));
      return;
    }
    const auto& saved = channel_grid_texts::kSaved.text;
    QCOMPARE(rig.only_box(), saved.pick(rig.state.Lang_Chn));
    QCOMPARE(w->MSF_Chann->TextMatrix(kRow, fm::col::kFreq), QString("99.90000"));
    FileFailure failure;
    const auto rows = fm::kFmFile.open(path.toStdString(), failure, rig.state.Lang_Chn);
    QVERIFY2(rows.has_value(), failure.text(rig.state.Lang_Chn).c_str());
    // The file holds what the grid shows.
    for (int r = 1; r <= fm::kChannels; ++r) {
      const fm::FmRow& row = (*rows)[static_cast<std::size_t>(r - 1)];
      QCOMPARE(QString::fromStdString(row.freq), w->MSF_Chann->TextMatrix(r, fm::col::kFreq));
      QCOMPARE(QString::fromStdString(row.name), w->MSF_Chann->TextMatrix(r, fm::col::kName));
    }
    QCOMPARE((*rows)[kRow - 1].freq, std::string("99.90000"));
  }
};

QTEST_MAIN(tst_open_editor_e2e)
#include "tst_open_editor_e2e.moc"
