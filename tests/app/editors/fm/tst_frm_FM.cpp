// The FM window driven by its controls' names on the editor rig: the simulated radio in
// virtual time, message boxes recorded.
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>
#include <span>
#include <vector>

#include "editor_rig.h"
#include "editors/fm/fm_codec.h"
#include "editors/fm/frm_FM.h"
#include "frame_decoder.h"
#include "user_input.h"

using namespace torven;
using test::EditorRig;
using test::SentFrame;

namespace {

// Returns the window as its own class, so that tests can reach members such as MSF_Chann,
// editor_state() and Form_Activate() that a lookup by control name does not give.
frm_FM* fm_window(EditorRig& r) {
  return r.window<frm_FM>();
}

QString cell(EditorRig& r, int row, int col) {
  return r.cell("MSF_Chann", row, col);
}

// Opens the cell editor on (row, col), types `text`, and leaves the cell for another.
void type_into_cell(EditorRig& r, int row, int col, const QString& text) {
  // The click opens Text_Edit over the cell. A failed check below returns from this helper alone:
  // QtTest records the failure, but the calling test goes on.
  r.click_cell("MSF_Chann", row, col);
  auto* edit = r.find<QLineEdit>("Text_Edit");
  QVERIFY(edit->isVisible());
  // Selecting everything first makes the typed keys replace the cell's old text instead of adding
  // to it.
  edit->selectAll();
  QTest::keyClicks(edit, text);
  // Moving the current cell is what commits the text. The target differs from the start in both
  // row and column and stays on the grid: (3, 1) moves to (4, 2), and (16, 2) moves to (15, 1).
  fm_window(r)->MSF_Chann->set_current(row == 16 ? 15 : row + 1, col == 1 ? 2 : 1);
}

// Keeps the order of sending, so comparing the result with a list checks the sequence of requests
// as well as the addresses.
std::vector<uint16_t> addresses(std::span<const SentFrame> frames) {
  std::vector<uint16_t> out;
  for (const SentFrame& f : frames) out.push_back(f.address);
  return out;
}

// The identification's band limits, upper limits held one above the radio's.
void set_bands(EditorRig& r) {
  // With 471 and 175 held here, the highest values the band boxes accept are 470 and 174, which is
  // what the tests below expect to see put back.
  r.state.BandA_Low = 400;
  r.state.BandA_High = 471;
  r.state.BandB_Low = 136;
  r.state.BandB_High = 175;
}

}  // namespace

// Checks the FM window through its controls, its recorded message boxes and the frames it sends to
// the simulated radio. Each test builds its own rig, so no grid, state or radio image carries
// over. A button click starts an exchange, and run_exchange() carries it to its end before the
// results are compared. Slots ending in _data supply the rows for the test of the same name.
class tst_frm_FM : public QObject {
  Q_OBJECT

 private slots:
  void loadShowsCaptionsAndDemoPresets_data() { test::add_language_rows(); }
  void loadShowsCaptionsAndDemoPresets() {
    QFETCH(int, lang);
    // Language 0 selects the Russian texts and a nonzero value the Chinese ones; other tests pass
    // -1 for Chinese.
    const bool chn = lang != 0;
    EditorRig r("frm_FM", static_cast<int16_t>(lang));
    QVERIFY(fm_window(r));
    QCOMPARE(r.w->windowTitle(), QString(chn ? "FM 收音机频道编辑" : "ФМ-Радио Информация"));
    const struct {
      const char* name;
      const char* chn;
      const char* rus;
    } captions[] = {
        {"Command_read", "读 取", "Чтен"},    {"Command_Write", "写  入", "Зап."},
        {"Command_clear", "清  除", "Очист"}, {"Command_save", "保  存", "Сохр"},
        {"Command_open", "打  开", "Откр"},   {"Command_close", "关  闭", "Закр."},
    };
    for (const auto& c : captions) {
      QCOMPARE(r.find<QPushButton>(c.name)->text(), QString(chn ? c.chn : c.rus));
    }
    const struct {
      const char* name;
      const char* chn;
      const char* rus;
    } labels[] = {
        {"Lb_range", " FM 收音频率范围", "Диапаз. ФМ Частот"},
        {"Lb_TO_FM", "到", "TO"},
        {"LB_TO_A", "到", "TO"},
        {"LB_TO_B", "到", "TO"},
        {"Label_A", " A 段频率范围 ", "Диапазон частот группы A"},
        {"Label_B", " B 段频率范围 ", "Диапазон частот группы В"},
        {"Label1", "MHZ", "MHZ"},
        {"Label3", "MHZ", "MHZ"},
    };
    for (const auto& l : labels) {
      QCOMPARE(r.find<QLabel>(l.name)->text(), QString(chn ? l.chn : l.rus));
    }
    QCOMPARE(cell(r, 0, 1), QString(chn ? "  接  收  频  率 (MHZ)  " : " Частота приёма (MГц)"));
    QCOMPARE(cell(r, 0, 2), QString(chn ? "     电    台    名    称    " : " Имя ФМ-станции"));

    // Row 0 holds the captions, so 17 rows make 16 stations, numbered 1 to 16 in column 0.
    QCOMPARE(fm_window(r)->MSF_Chann->Rows(), 17);
    QCOMPARE(cell(r, 1, 0), QString("1"));
    QCOMPARE(cell(r, 16, 0), QString("16"));
    // After loading, the current cell is the number cell of the last row, so no station cell is
    // being edited yet.
    QCOMPARE(fm_window(r)->MSF_Chann->Row(), 16);
    QCOMPARE(fm_window(r)->MSF_Chann->Col(), 0);
    QCOMPARE(cell(r, 1, 1), QString("88.90000"));
    QCOMPARE(cell(r, 1, 2), QString("DLNEW"));
    QCOMPARE(cell(r, 12, 1), QString("103.90000"));
    QCOMPARE(cell(r, 16, 2), QString("CCTV9"));
    // These rows have no preset. The write test relies on row 3 being empty, and the typed
    // frequency test uses it as a blank target.
    for (int row : {3, 5, 15}) QVERIFY(cell(r, row, 1).isEmpty() && cell(r, row, 2).isEmpty());
    QCOMPARE(r.find<QLineEdit>("Text_pvfo1_FM")->text(), QString("87.00000"));
    QCOMPARE(r.find<QLineEdit>("Text_pvfo2_FM")->text(), QString("108.00000"));
    QVERIFY(!r.find<QLineEdit>("Text_Edit")->isVisible());
    QVERIFY(!r.find<QWidget>("Combo_edit")->isVisible());
    QVERIFY(!r.find<QProgressBar>("ProgressBar1")->isVisible());
    QVERIFY(r.boxes.boxes.empty());
  }

  void readRequestsTheFiveBlocksAndShowsThem() {
    EditorRig r("frm_FM");
    r.button(EditorButton::Read)->click();
    QVERIFY(r.run_exchange());
    const auto reads = test::sent_of(r.sim.to_radio(), SentFrame::Kind::Read);
    // The first four requests step by 0x40 and cover 0x3000 to 0x30FF, that is 16 stations of 16
    // bytes each. The fifth fetches the band limits at 0x3F80.
    QCOMPARE(addresses(reads), (std::vector<uint16_t>{0x3000, 0x3040, 0x3080, 0x30C0, 0x3F80}));
    QCOMPARE(cell(r, 1, 1), QString("87.50000"));
    QCOMPARE(cell(r, 1, 2), QString("EUROPA"));
    QCOMPARE(cell(r, 4, 1), QString("105.90000"));
    QCOMPARE(cell(r, 4, 2), QString("ROCK1"));
    // The demo presets filled some of these rows, such as 103.90000 in row 12, so the loop proves
    // that a read replaces the whole grid and does not merge into it.
    for (int row = 5; row <= 16; ++row) QVERIFY(cell(r, row, 1).isEmpty());
    QCOMPARE(r.find<QLineEdit>("Text_pvfo1_A")->text(), QString("400.00000"));
    QCOMPARE(r.find<QLineEdit>("Text_pvfo2_A")->text(), QString("470.00000"));
    QCOMPARE(r.find<QLineEdit>("Text_pvfo1_B")->text(), QString("136.00000"));
    QCOMPARE(r.find<QLineEdit>("Text_pvfo2_B")->text(), QString("174.00000"));
    QCOMPARE(r.boxes.boxes.size(), std::size_t{1});
    QCOMPARE(r.boxes.boxes[0].text, std::string("Чтение данных из устройства завершено."));
    QCOMPARE(r.boxes.boxes[0].title, std::string("Подтв.Операции"));
    QCOMPARE(r.find<QProgressBar>("ProgressBar1")->value(), 100);
    // The label ends as 34 blanks and not as an empty string, so a test with isEmpty() would fail
    // here.
    QCOMPARE(r.find<QLabel>("Label_tr_count")->text(), QString(34, ' '));
  }

  void writeSendsSeventeenFramesTheLastToTheBandBlock() {
    EditorRig r("frm_FM", -1);
    const char* bands[] = {"400.00000", "470.00000", "136.00000", "174.00000"};
    const char* boxes[] = {"Text_pvfo1_A", "Text_pvfo2_A", "Text_pvfo1_B", "Text_pvfo2_B"};
    // This test writes without reading the radio first, so it supplies the four band limits
    // itself.
    for (int i = 0; i < 4; ++i) r.find<QLineEdit>(boxes[i])->setText(bands[i]);
    r.button(EditorButton::Write)->click();
    QVERIFY(r.run_exchange());
    const auto writes = test::sent_of(r.sim.to_radio(), SentFrame::Kind::Write);
    QCOMPARE(writes.size(), std::size_t{17});
    // Frame k carries grid row k + 1: row 1 goes to 0x3000 and row 16 to 0x30F0.
    for (std::size_t k = 0; k < 16; ++k) QCOMPARE(writes[k].address, uint16_t(0x3000 + 16 * k));
    QCOMPARE(writes[16].address, uint16_t(0x3F80));
    QCOMPARE(writes[0].data, fm::encode_record({"88.90000", "DLNEW"}));
    // Frame 2 is row 3, which is empty. Empty rows are sent as an encoded blank record and not
    // skipped, so a station removed from the grid is also overwritten in the radio.
    QCOMPARE(writes[2].data, fm::encode_record({}));
    // Each limit takes three bytes, one decimal digit per byte, with the decimals dropped:
    // 470.00000 becomes 4, 7, 0. The last four bytes are 0xFF because no read has supplied others.
    const Line band{4, 0, 0, 4, 7, 0, 1, 3, 6, 1, 7, 4, 0xFF, 0xFF, 0xFF, 0xFF};
    QCOMPARE(writes[16].data, band);
    const auto& image = r.sim.radio().image();
    // Checks the radio's memory as well as the frames, so the data was both sent and stored.
    for (std::size_t i = 0; i < 16; ++i) {
      QCOMPARE(image[0x3000 + i], writes[0].data[i]);
      QCOMPARE(image[0x3F80 + i], band[i]);
    }
    QCOMPARE(r.boxes.boxes.back().text, std::string("向对讲机写入信令参数完毕 ！"));
    QCOMPARE(r.find<QLabel>("Label_tr_count")->text(), QString("信令参数写入完毕 ！"));
    // A finished write leaves the bar at 94, whereas a finished read leaves it at 100.
    QCOMPARE(r.find<QProgressBar>("ProgressBar1")->value(), 94);
  }

  void writeKeepsTheRadiosOwnBandBlockTail() {
    EditorRig r("frm_FM");
    auto& image = r.sim.radio().image();
    // Gives bytes 12 to 15 the distinct values 0x1C to 0x1F, so that neither a 0xFF fill nor a
    // changed order could pass.
    for (std::size_t i = 12; i < 16; ++i) image[0x3F80 + i] = static_cast<uint8_t>(0x10 + i);
    // The read has to come before the write: it is how the window learns the tail it must send
    // back unchanged.
    r.button(EditorButton::Read)->click();
    QVERIFY(r.run_exchange());
    r.button(EditorButton::Write)->click();
    QVERIFY(r.run_exchange());
    const auto writes = test::sent_of(r.sim.to_radio(), SentFrame::Kind::Write);
    QCOMPARE(writes.size(), std::size_t{17});
    for (std::size_t i = 12; i < 16; ++i) QCOMPARE(writes[16].data[i], uint8_t(0x10 + i));
  }

  void typedFrequencyIsStoredAsShown_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("refused");
    // A blank inside the number is dropped before it is read: "8 8.9" gives 88.90000.
    QTest::newRow("blank inside") << "8 8.9"
                                  << "88.90000" << false;
    QTest::newRow("point last") << "95."
                                << "95.00000" << false;
    // Extra decimals are cut, not rounded; rounding would give 105.12346.
    QTest::newRow("six decimals") << "105.123456"
                                  << "105.12345" << false;
    // The upper end of the range is itself accepted.
    QTest::newRow("upper end") << "108"
                               << "108.00000" << false;
    QTest::newRow("below the band") << "86.9"
                                    << "87.00000" << true;
    // A value that is too high is also replaced by the lower end, 87.00000, and not by the nearer
    // limit 108.00000.
    QTest::newRow("above the band") << "108.5"
                                    << "87.00000" << true;
  }
  void typedFrequencyIsStoredAsShown() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, refused);
    EditorRig r("frm_FM");
    // Row 3 starts empty, so whatever it shows afterwards comes from the typed text.
    type_into_cell(r, 3, 1, typed);
    QCOMPARE(cell(r, 3, 1), shown);
    QCOMPARE(r.boxes.boxes.size(), std::size_t{refused ? 1u : 0u});
    if (refused) {
      QCOMPARE(r.boxes.boxes[0].text, std::string("Частота приёмника за пределами диапаз"));
      QCOMPARE(r.boxes.boxes[0].title, std::string("Подтв.операции"));
    }
    QVERIFY(!r.find<QLineEdit>("Text_Edit")->isVisible());
    // The row left was encoded from the text shown.
    const Line rec = fm::encode_record({shown.toStdString(), ""});
    QString label;
    // Label_chann lists the bytes of the encoded record in decimal, each with a blank before it.
    // The expected text is built from the codec, with an empty name because row 3 has none.
    for (uint8_t b : rec) label += " " + QString::number(b);
    QCOMPARE(r.find<QLabel>("Label_chann")->text(), label);
  }

  void longNameIsCutWithItsMessage() {
    EditorRig r("frm_FM", -1);
    type_into_cell(r, 1, 2, "abcdefg");
    // Seven letters are cut to the first six, and the name is stored in capitals.
    QCOMPARE(cell(r, 1, 2), QString("ABCDEF"));
    QCOMPARE(r.boxes.boxes.size(), std::size_t{1});
    QCOMPARE(r.boxes.boxes[0].text, std::string("信道名称的字符个数最大为 6 位 ！"));
    QCOMPARE(r.boxes.boxes[0].title, std::string("操作提示"));
  }

  void aCyrillicNameGoesToTheRadioInWindows1251() {
    EditorRig r("frm_FM");
    // Typed on a Russian layout: key events that carry the letters (keyClicks knows ASCII only).
    r.click_cell("MSF_Chann", 1, 2);
    auto* edit = r.find<QLineEdit>("Text_Edit");
    QVERIFY(edit->isVisible());
    edit->selectAll();
    for (const QChar ch : QString::fromUtf8("дом")) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
      QApplication::sendEvent(edit, &press);
    }
    // The move commits the name, so it must come before the write, which would otherwise not be
    // shown to send it.
    fm_window(r)->MSF_Chann->set_current(2, 1);
    QCOMPARE(cell(r, 1, 2), QString::fromUtf8("ДОМ"));
    r.button(EditorButton::Write)->click();
    QVERIFY(r.run_exchange());
    const auto writes = test::sent_of(r.sim.to_radio(), SentFrame::Kind::Write);
    QCOMPARE(writes.size(), std::size_t{17});
    // The name field is bytes 8 to 15 of the record. The three capitals take one byte each, at
    // bytes 10 to 12, and 0xFF fills the places on both sides.
    const std::array<uint8_t, 8> name{0xFF, 0xFF, 0xC4, 0xCE, 0xCC, 0xFF, 0xFF, 0xFF};
    for (std::size_t i = 0; i < name.size(); ++i) QCOMPARE(writes[0].data[8 + i], name[i]);
  }

  void bandBoxRefusalsShowTheirMessages_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("other");  // the band's other box
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("message");  // empty: none
    QTest::newRow("A low below the band") << "Text_pvfo1_A"
                                          << "399"
                                          << "470.00000"
                                          << "400.00000"
                                          << "Частота группы А ниже допустимого предела.";
    // A value inside the band with a fraction is brought to whole megahertz without a message:
    // 400.4 becomes 400.00000.
    QTest::newRow("A low rounds") << "Text_pvfo1_A"
                                  << "400.4"
                                  << "470.00000"
                                  << "400.00000"
                                  << "";
    // 430 lies inside band A but above the upper box's 420. The box goes back to the band's own
    // lower limit, not to 420.
    QTest::newRow("A low above the upper box")
        << "Text_pvfo1_A"
        << "430"
        << "420"
        << "400.00000"
        << "Нижний лимит частоты не может быть больше верхнего лимита.";
    // Rounding 470.4 would give an acceptable 470, yet it is refused, so the limit applies to the
    // value as typed.
    QTest::newRow("A high above the band") << "Text_pvfo2_A"
                                           << "470.4"
                                           << "400.00000"
                                           << "470.00000"
                                           << "Частота группы А превышает верхний лимит частот.";
    QTest::newRow("B low below the band") << "Text_pvfo1_B"
                                          << "100"
                                          << "174.00000"
                                          << "136.00000"
                                          << "Частота группы В ниже допустимого лимита частот.";
    // 140 lies inside band B but below the lower box's 150, so the upper box returns to the band's
    // upper limit, 174.
    QTest::newRow("B high below the lower box")
        << "Text_pvfo2_B"
        << "140"
        << "150"
        << "174.00000"
        << "Верхний лимит частоты не может быть меньше нижнего лимита.";
  }
  void bandBoxRefusalsShowTheirMessages() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, other);
    QFETCH(QString, shown);
    QFETCH(QString, message);
    EditorRig r("frm_FM");
    set_bands(r);
    const bool lower = box.startsWith("Text_pvfo1");
    QString other_name = box;
    // Swaps the number in the name to reach the other box of the same band: Text_pvfo1_A gives
    // Text_pvfo2_A.
    other_name.replace(lower ? "pvfo1" : "pvfo2", lower ? "pvfo2" : "pvfo1");
    // The other box is filled first because the check on leaving a box compares the two.
    r.find<QLineEdit>(qPrintable(other_name))->setText(other);
    auto* edit = r.find<QLineEdit>(qPrintable(box));
    edit->setText(typed);
    // Changing the text raises no message by itself; the check runs when the box loses focus.
    QVERIFY(r.boxes.boxes.empty());
    test::lose_focus(edit);
    QCOMPARE(edit->text(), shown);
    if (message.isEmpty()) {
      QVERIFY(r.boxes.boxes.empty());
    } else {
      QCOMPARE(r.boxes.boxes.size(), std::size_t{1});
      QCOMPARE(QString::fromStdString(r.boxes.boxes[0].text), message);
      QCOMPARE(r.boxes.boxes[0].title, std::string("Подтв.операции"));
    }
  }

  void overlongBandTextReportsOnEveryChange() {
    for (const int lang : {-1, 0}) {
      EditorRig r("frm_FM", static_cast<int16_t>(lang));
      set_bands(r);
      auto* edit = r.find<QLineEdit>("Text_pvfo1_A");
      // These nine characters are the full normal form and pass quietly. The next two texts have
      // 10 and 11 characters, and each change brings one message, hence two boxes.
      edit->setText("400.00000");
      QVERIFY(r.boxes.boxes.empty());
      edit->setText("400.000001");
      edit->setText("400.0000012");
      QCOMPARE(r.boxes.boxes.size(), std::size_t{2});
      // The limits in the message follow the band values in the state: the upper one reads 470
      // although BandA_High holds 471.
      const std::string expected =
          lang != 0 ? "A 段频率的有效范围从 400.00000MHZ 到 470.00000MГц   "
                    : "Доступный диапазон частот группы A начинается с400.00000MГц до "
                      "470.00000MГц   ";
      QCOMPARE(r.boxes.boxes[0].text, expected);
      QCOMPARE(edit->text(), QString("400.0000012"));  // kept as typed
    }
  }

  void aMoveWithNoEditorOpenChangesNothing() {
    EditorRig r("frm_FM");
    frm_FM* w = fm_window(r);
    r.click_cell("MSF_Chann", 2, 2);  // an editor opens on (2, 2)
    w->MSF_Chann->setFocus();
    r.find<QLineEdit>("Text_Edit")->setText("zzz");
    w->MSF_Chann->set_current(1, 1);  // commits "ZZZ" into (2, 2)
    QCOMPARE(cell(r, 2, 2), QString("ZZZ"));
    // The snapshot is taken after the commit above, so a later difference could only come from the
    // moves that follow.
    std::vector<QString> before;
    for (int row = 1; row <= 16; ++row)
      for (int col = 1; col <= 2; ++col) before.push_back(cell(r, row, col));
    for (const auto key :
         {Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Up, Qt::Key_Left}) {
      QTest::keyClick(w->MSF_Chann, key);
    }
    // Activating the window must not commit anything either; with no editor open, the text from
    // the last edit has no cell to go to.
    w->Form_Activate();
    std::size_t i = 0;
    for (int row = 1; row <= 16; ++row)
      for (int col = 1; col <= 2; ++col) QCOMPARE(cell(r, row, col), before[i++]);
    QVERIFY(r.boxes.boxes.empty());
  }

  void aReadDiscardsAPendingEdit() {
    EditorRig r("frm_FM");
    r.click_cell("MSF_Chann", 1, 1);
    // 100 is within the range, so a commit would succeed and be visible in the cell.
    r.find<QLineEdit>("Text_Edit")->setText("100");
    r.button(EditorButton::Read)->click();
    QVERIFY(r.run_exchange());
    QVERIFY(!r.find<QLineEdit>("Text_Edit")->isVisible());
    QVERIFY(!fm_window(r)->editor_state().is_open());
    // Leaving for another cell would commit an edit that was still pending. Cell (1, 1) keeps the
    // radio's 87.50000, so the read did drop it.
    r.click_cell("MSF_Chann", 5, 1);
    QCOMPARE(cell(r, 1, 1), QString("87.50000"));
  }

  void clearEmptiesTheGridOnly() {
    EditorRig r("frm_FM");
    set_bands(r);
    // In this window the third button is the clear button. It empties the stations but keeps the
    // row numbers and the FM range, and asks nothing.
    r.button(EditorButton::Third)->click();
    for (int row = 1; row <= 16; ++row) QVERIFY(cell(r, row, 1).isEmpty());
    QCOMPARE(cell(r, 16, 0), QString("16"));
    QCOMPARE(r.find<QLineEdit>("Text_pvfo1_FM")->text(), QString("87.00000"));
    QVERIFY(r.boxes.boxes.empty());
  }

  void busyGuardRefusesEveryButton_data() { test::add_language_rows(); }
  void busyGuardRefusesEveryButton() {
    QFETCH(int, lang);
    const bool chn = lang != 0;
    EditorRig r("frm_FM", static_cast<int16_t>(lang));
    r.button(EditorButton::Read)->click();
    // The read has been started but virtual time has not moved on, so the engine stays busy
    // through all the clicks below.
    QVERIFY(r.w->engine().busy());
    const std::string busy = chn ? "正在与对讲机进行读写操作 ！" : std::string(38, ' ') + ".";
    // Indexed by the EditorButton value, so the order must follow that enum. Clearing and closing
    // have their own texts, and the other four share the general one.
    const std::string expected[] = {busy,
                                    busy,
                                    chn ? "正在进行读写操作,请勿进行清除操作 ！,"
                                        : "Read-write operating，don't clear operate .,",
                                    busy,
                                    busy,
                                    chn ? "正在进行读写操作,请勿关窗口 ！,"
                                        : "Read-write operating，don't close the window. ,"};
    for (std::size_t i = 0; i < kEditorButtons; ++i) {
      const std::size_t before = r.boxes.boxes.size();
      r.button(static_cast<EditorButton>(i))->click();
      QCOMPARE(r.boxes.boxes.size(), before + 1);
      QCOMPARE(r.boxes.boxes.back().text, expected[i]);
      QCOMPARE(r.boxes.boxes.back().title, std::string(chn ? "操作提示" : "Подтв.операции"));
    }
    QVERIFY(r.is_open());
    QVERIFY(r.run_exchange());
    // The read went on to its end: only its own five requests went out.
    QCOMPARE(test::sent_of(r.sim.to_radio(), SentFrame::Kind::Read).size(), std::size_t{5});
    // A write refused while busy is dropped, not queued for later.
    QVERIFY(test::sent_of(r.sim.to_radio(), SentFrame::Kind::Write).empty());
  }

  void closingDuringAnExchangeWarnsAndCloses() {
    EditorRig r("frm_FM", -1);
    r.button(EditorButton::Write)->click();
    r.advance(300);
    QVERIFY(r.w->engine().busy());
    // Closing the frame differs from the close button: the button is refused during an exchange,
    // while this shows the same warning and the window still goes.
    r.close_frame();
    QCoreApplication::processEvents();
    QCOMPARE(r.boxes.boxes.back().text, std::string("正在进行读写操作,请勿关窗口 ！,"));
    QVERIFY(!r.is_open());
  }
};

QTEST_MAIN(tst_frm_FM)
#include "tst_frm_FM.moc"
