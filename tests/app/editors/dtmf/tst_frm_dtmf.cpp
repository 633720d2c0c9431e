// The DTMF window driven by its controls' names, on the simulated radio in virtual time.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>
#include <sstream>
#include <vector>

#include "editor_rig.h"
#include "editors/dtmf/dtmf_texts.h"
#include "editors/dtmf/frm_dtmf.h"
#include "editors/signalling/signalling_file.h"
#include "editors/signalling/signalling_texts.h"
#include "frame_decoder.h"

using namespace torven;
using test::EditorRig;

namespace {

constexpr int16_t kChn = -1;
constexpr int16_t kRus = 0;

struct Rig : EditorRig {
  explicit Rig(int16_t lang) : EditorRig("frm_dtmf", lang) {}

  frm_dtmf* dtmf() const { return window<frm_dtmf>(); }
  void type(const char* editor, const QString& text) const {
    QTest::keyClicks(control<QLineEdit>(editor), text);
  }
  void tab(int index) const { control<QTabBar>("TabStrip1")->setCurrentIndex(index); }
  QCheckBox* option(const char* name, int index) const {
    return control<QCheckBox>(QString("%1(%2)").arg(name).arg(index).toLatin1().constData());
  }
  Lines staged() { return dtmf()->form().Form_To_Image(); }
  // Runs the exchange, noting each new value of the progress bar and each new status text.
  bool run_noting_progress(std::vector<int>& values, QStringList& labels) {
    auto* bar = control<QProgressBar>("ProgressBar1");
    auto* label = control<QLabel>("Label_tr_count");
    return sim.clock().run_until(
        [&] {
          if (values.empty() || values.back() != bar->value()) values.push_back(bar->value());
          if (labels.isEmpty() || labels.back() != label->text()) labels << label->text();
          return !w->engine().busy();
        },
        600000);
  }
};

std::string slurp(const QString& path) {
  std::ifstream in(path.toStdString(), std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A distinctive area at 0x2900: encode entry 2 "4567", decode entry 3 "*#" with function 5.
void load_radio_area(RadioSim& radio) {
  auto& image = radio.image();
  for (int i = 0; i < 64 * 16; ++i) image[0x2900 + i] = static_cast<uint8_t>(0xFF);
  const uint8_t enc2[] = {4, 5, 6, 7, 0xFF};
  for (int i = 0; i < 5; ++i) image[0x2910 + i] = enc2[i];
  const uint8_t dec3[] = {11, 12, 0xFF, 0xFF, 0xFF};
  for (int i = 0; i < 5; ++i) image[0x2900 + 16 * 34 + i] = dec3[i];
  image[0x2900 + 16 * 50 + 5] = 5;      // decode entry 3, function of group 1
  image[0x2900 + 16 * 50 + 8] = 0x05;   // its options: display and control output
  image[0x2900 + 16 * 31 + 0] = 7;      // digit duration 120 ms
  image[0x2900 + 16 * 31 + 15] = 0x5A;  // a byte the editor does not manage
  image[0x2900 + 16 * 63 + 0] = 9;      // reset time 1000 ms
}

}  // namespace

class TstFrmDtmf : public QObject {
  Q_OBJECT

 private slots:
  void load_shows_captions_and_defaults() {
    for (const int16_t lang : {kChn, kRus}) {
      Rig r(lang);
      QVERIFY(r.dtmf());
      const bool chn = lang != 0;
      QCOMPARE(r.w->windowTitle(), QString(chn ? "DTMF 编解码参数编辑" : "DTMF Код/Декод"));
      auto* tabs = r.control<QTabBar>("TabStrip1");
      QCOMPARE(tabs->count(), 2);
      QCOMPARE(tabs->tabText(0), QString(chn ? "编码" : "Encode"));
      QCOMPARE(tabs->tabText(1), QString(chn ? "解码" : "Decode"));
      QCOMPARE(r.control<QGroupBox>("Frame_encode")->title(),
               QString(chn ? "DTMF 编码" : "DTMF Кодир"));
      QCOMPARE(r.control<QGroupBox>("Frame_decode")->title(),
               QString(chn ? "DTMF 解码" : "DTMF Декод"));
      QCOMPARE(r.control<QLabel>("Label_dtmf_delay")->text(),
               QString(chn ? "发送码组之前的延迟时间（MS）" : "Задерж.Перв.Цифры(мс)"));
      QCOMPARE(r.control<QRadioButton>("Option_Enc_cd")->text(),
               QString(chn ? "代码分隔" : "Дл. кода"));
      QCOMPARE(r.control<QLabel>("Label_Tishi")->text(), QString(chn ? "提示音" : "ВЫЗОВ"));
      QCOMPARE(r.control<QGroupBox>("Frame_Dec_xx")->title(),
               QString(chn ? " 1 信息码各组编码成功解码后执行操作  "
                           : "Запуск после Код 1 Декодир.Успешно  "));
      QCOMPARE(r.control<QPushButton>("Command_def")->text(), QString(chn ? "默 认" : "По умол"));
      QCOMPARE(r.cell("MSF_Encode", 0, 4), QString(chn ? " 确认码组 " : " Transpond"));
      QCOMPARE(r.cell("MSF_Encode", 0, 2), QString(chn ? "      " : "        "));
      QCOMPARE(r.cell("MSF_Decode", 0, 7), QString(chn ? " 回 复 码  " : "Transpond"));

      QVERIFY(r.control<QWidget>("Frame_encode")->isVisible());
      QVERIFY(!r.control<QWidget>("Frame_decode")->isVisible());
      QCOMPARE(r.cell("MSF_Encode", 1, 1), QString("123"));
      QCOMPARE(r.cell("MSF_Encode", 1, 4), QString("567"));
      QCOMPARE(r.cell("MSF_Encode", 15, 0), QString("15"));
      QCOMPARE(r.cell("MSF_Decode", 1, 2), QString(chn ? "1.主叫" : "1.Primary Caller ID"));
      QCOMPARE(r.control<QComboBox>("Combo_Enc_ys3")->currentText(), QString("250"));
      QCOMPARE(r.control<QComboBox>("Combo_Enc_cd")->currentText(), QString("D"));
      QCOMPARE(r.control<QComboBox>("Combo_Dec_Res_Time")->currentText(), QString("6000"));
      QVERIFY(r.control<QRadioButton>("Option_Enc_cd")->isChecked());
      QVERIFY(!r.control<QRadioButton>("Option_Enc_td")->isEnabled());
      QVERIFY(!r.control<QComboBox>("Combo_Enc_td")->isEnabled());
      QVERIFY(!r.control<QLabel>("Label_Enc_td")->isEnabled());
      QVERIFY(!r.control<QLineEdit>("Text_Encode")->isVisible());
      QVERIFY(!r.control<QProgressBar>("ProgressBar1")->isVisible());
      QVERIFY(r.boxes.boxes.empty());
      // The area is encoded from the load on.
      QCOMPARE(signalling::sig_lines(r.state.Sig_Image, signalling::kDtmfSig), r.staged());

      r.tab(1);
      QVERIFY(r.control<QWidget>("Frame_decode")->isVisible());
      QVERIFY(!r.control<QWidget>("Frame_encode")->isVisible());
      for (const char* hidden :
           {"Check_Dec_back", "Check_Dec_Bcl", "Label8", "Combo_Dec_Back_Time", "Label9"})
        QVERIFY2(!r.control<QWidget>(hidden)->isVisible(), hidden);
      QCOMPARE(r.control<QCheckBox>("Check_Dec_back")->text(), QString("信息码成功解码后回复"));
      // Entry 1's group 1 options, all four, and no other box.
      for (int g = 0; g < 3; ++g) {
        for (int k = 0; k < signalling::kRowFlagBoxes; ++k) {
          QCOMPARE(r.option(signalling::kRowFlagBoxNames[k], g)->isChecked(), g == 0 && k < 4);
        }
      }
    }
  }

  void read_requests_the_area_and_shows_it() {
    Rig r(kRus);
    load_radio_area(r.sim.radio());
    auto* bar = r.control<QProgressBar>("ProgressBar1");
    std::vector<int> values;
    QStringList labels;
    r.control<QPushButton>("Command_read")->click();
    QVERIFY(bar->isVisible());
    QVERIFY(r.run_noting_progress(values, labels));

    const auto reads = test::sent_of(r.sim.to_radio(), test::SentFrame::Kind::Read);
    QCOMPARE(reads.size(), std::size_t(16));
    for (int k = 0; k < 16; ++k) QCOMPARE(int(reads[k].address), 0x2900 + 0x40 * k);
    const std::vector<int> progress{0, 17, 23, 29, 35, 41, 47, 52, 58, 64, 70, 76, 82, 88, 94, 100};
    QCOMPARE(values, progress);
    QStringList expected{QString(29, ' ')};
    for (int n = 3; n <= 17; ++n)
      expected << QString(8, ' ') + QString::number(n) + QString(11, ' ');
    expected << "Загрузка парам. сигнала в уст-во";
    QCOMPARE(labels, expected);
    QCOMPARE(r.last_box(), std::string("Чтение данных из устройства завершено."));
    QVERIFY(bar->isVisible());
    QCOMPARE(bar->value(), 100);

    QCOMPARE(r.cell("MSF_Encode", 2, 1), QString("4567"));
    QCOMPARE(r.cell("MSF_Encode", 1, 1), QString());
    QCOMPARE(r.cell("MSF_Decode", 3, 1), QString("*#"));
    QCOMPARE(r.cell("MSF_Decode", 3, 2), QString("5.Emergency"));
    QCOMPARE(r.control<QComboBox>("Combo_Enc_ys1")->currentText(), QString("120"));
    QCOMPARE(r.control<QComboBox>("Combo_Dec_Res_Time")->currentText(), QString("1000"));
    // Entry 3 picked shows its options read from the radio.
    r.tab(1);
    r.click_cell("MSF_Decode", 3, 0);
    QCOMPARE(r.control<QGroupBox>("Frame_Dec_xx")->title(),
             QString("Запуск после кодир.3 Декодир. успешно"));
    QVERIFY(r.option("Check_Disp", 0)->isChecked());
    QVERIFY(!r.option("Check_Led", 0)->isChecked());
    QVERIFY(r.option("Check_Kz", 0)->isChecked());
    QVERIFY(!r.control<QLineEdit>("Text_Decode")->isVisible());
    QVERIFY(!r.control<QComboBox>("Combo_Decode")->isVisible());
  }

  void write_sends_sixty_four_lines_encoded_at_the_click() {
    Rig r(kRus);
    load_radio_area(r.sim.radio());
    r.control<QPushButton>("Command_read")->click();
    QVERIFY(r.run_exchange());
    const Lines expected = r.staged();
    auto* bar = r.control<QProgressBar>("ProgressBar1");
    std::vector<int> values;
    QStringList labels;
    const std::size_t before = r.sim.to_radio().size();
    r.control<QPushButton>("Command_Write")->click();
    QVERIFY(r.run_noting_progress(values, labels));
    const auto writes =
        test::sent_of(std::span(r.sim.to_radio()).subspan(before), test::SentFrame::Kind::Write);
    QCOMPARE(writes.size(), std::size_t(64));
    for (int n = 0; n < 64; ++n) {
      QCOMPARE(int(writes[n].address), 0x2900 + 16 * n);
      QVERIFY2(writes[n].data == expected[n], qPrintable(QString("line %1").arg(n)));
    }
    std::vector<int> progress{0};
    for (int k = 1; k <= 63; ++k)
      if (progress.back() != k * 100 / 64) progress.push_back(k * 100 / 64);
    QCOMPARE(values, progress);
    QStringList texts{QString(29, ' ')};
    for (int n = 0; n <= 62; ++n) texts << "Запись" + QString::number(n) + "  Data Block";
    texts << QString(34, ' ');
    QCOMPARE(labels, texts);
    QCOMPARE(bar->value(), 98);
    QCOMPARE(r.last_box(), std::string("Параметры сигнала успешно записаны в устройство"));
    QCOMPARE(int(r.sim.radio().image()[0x2900 + 16 * 31 + 15]), 0x5A);
  }

  void encode_cell_edits_and_refusals() {
    Rig r(kChn);
    r.click_cell("MSF_Encode", 2, 1);
    auto* editor = r.control<QLineEdit>("Text_Encode");
    QVERIFY(editor->isVisible());
    r.type("Text_Encode", "1A ");
    QCOMPARE(r.boxes.boxes.size(), std::size_t(1));  // the blank
    QCOMPARE(r.last_box(), std::string("码组字符只能是 0 - 9 或 * # A B C D  ！"));
    QCOMPARE(r.boxes.boxes.back().title, std::string("操作提示"));
    r.click_cell("MSF_Encode", 3, 1);
    QCOMPARE(r.cell("MSF_Encode", 2, 1), QString("1A "));
    QCOMPARE(r.staged()[1][0], uint8_t(1));
    QCOMPARE(r.staged()[1][1], uint8_t(0x0D));
    QCOMPARE(r.staged()[1][2], uint8_t(0xFF));

    // Six characters: the length message on the sixth key and again on leaving; the cell
    // keeps its code and the text is dropped.
    r.boxes.boxes.clear();
    r.click_cell("MSF_Encode", 1, 4);
    editor->selectAll();
    r.type("Text_Encode", "123456");
    QCOMPARE(r.boxes.boxes.size(), std::size_t(1));
    QCOMPARE(r.last_box(), std::string("码组位数最大为 5 位 ！"));
    r.click_cell("MSF_Encode", 2, 4);
    QCOMPARE(r.boxes.boxes.size(), std::size_t(2));
    QCOMPARE(r.last_box(), std::string("码组位数最大为 5 位 ！"));
    QCOMPARE(r.cell("MSF_Encode", 1, 4), QString("567"));
    QVERIFY(editor->isVisible());  // now over the new cell, with its text
    QCOMPARE(editor->text(), QString());
  }

  void decode_refusal_keeps_the_editor_over_its_own_cell() {
    Rig r(kRus);
    r.tab(1);
    r.click_cell("MSF_Decode", 2, 7);
    auto* editor = r.control<QLineEdit>("Text_Decode");
    QVERIFY(editor->isVisible());
    const QRect over = editor->geometry();
    r.type("Text_Decode", "123456");
    QCOMPARE(r.last_box(), std::string("Групп.Числ. от 1 дo 5 бит."));
    r.click_cell("MSF_Decode", 4, 3);  // a cell no editor edits
    QCOMPARE(r.last_box(), std::string("Групп.Числ. от 1 дo 5 бит."));
    QCOMPARE(r.boxes.boxes.back().title, std::string("Подтв.Операции\""));
    QVERIFY(editor->isVisible());
    QCOMPARE(editor->geometry(), over);
    QCOMPARE(editor->text(), QString("123456"));
    QCOMPARE(r.cell("MSF_Decode", 2, 7), QString());
    // Shortened, it goes into the cell it was opened on, not the one the grid is on.
    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_Backspace);
    r.click_cell("MSF_Decode", 5, 3);
    QCOMPARE(r.cell("MSF_Decode", 2, 7), QString("12345"));
    QCOMPARE(r.cell("MSF_Decode", 4, 3), QString());
    QCOMPARE(r.cell("MSF_Decode", 5, 3), QString());
    QVERIFY(!editor->isVisible());
    QCOMPARE(r.staged()[48 + 1][0], uint8_t(1));
    QCOMPARE(r.staged()[48 + 1][4], uint8_t(5));

    // The function picker over column 2: a pick goes into the cell; an empty group
    // empties its function.
    r.click_cell("MSF_Decode", 1, 2);
    auto* picker = r.control<QComboBox>("Combo_Decode");
    QVERIFY(picker->isVisible());
    QCOMPARE(picker->count(), 9);
    picker->setCurrentIndex(6);
    emit picker->activated(6);
    r.click_cell("MSF_Decode", 2, 2);
    QCOMPARE(r.cell("MSF_Decode", 1, 2), QString("6.Stun"));
    picker->setCurrentIndex(3);
    emit picker->activated(3);
    r.click_cell("MSF_Decode", 3, 3);
    QCOMPARE(r.cell("MSF_Decode", 2, 2), QString());  // group 1 of entry 2 is empty
    QCOMPARE(r.staged()[48][5], uint8_t(6));
  }

  void a_move_with_no_editor_open_changes_nothing() {
    Rig r(kRus);
    const Lines before = r.staged();
    FlexGrid* grid = r.grid("MSF_Encode");
    grid->setFocus();
    for (const auto key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Up, Qt::Key_End})
      QTest::keyClick(grid, key);
    r.tab(1);
    FlexGrid* dec = r.grid("MSF_Decode");
    dec->setFocus();
    for (const auto key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_End})
      QTest::keyClick(dec, key);
    QCOMPARE(r.staged(), before);
    QCOMPARE(r.cell("MSF_Encode", 1, 1), QString("123"));
    QCOMPARE(r.cell("MSF_Decode", 1, 2), QString("1.Primary Caller ID"));
    QVERIFY(r.boxes.boxes.empty());

    // A text typed before a page switch comes back with its page, with the keys, and the
    // next cell change commits it into its own cell.
    r.tab(0);
    r.click_cell("MSF_Encode", 3, 1);
    r.type("Text_Encode", "99");
    r.tab(1);
    r.tab(0);
    auto* text = r.control<QLineEdit>("Text_Encode");
    QVERIFY(text->isVisible() && text->hasFocus());
    QCOMPARE(text->text(), QString("99"));
    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(r.cell("MSF_Encode", 3, 1), QString("99"));
  }

  // A click on an entry number leaves the open cell as any cell leave does: the code goes
  // into the cell it was opened on, or is refused there, before the entry is picked.
  void an_entry_number_click_leaves_the_open_cell() {
    Rig r(kRus);
    r.click_cell("MSF_Encode", 5, 1);
    r.type("Text_Encode", "42");
    r.click_cell("MSF_Encode", 5, 0);
    QVERIFY(!r.control<QLineEdit>("Text_Encode")->isVisible());
    QCOMPARE(r.cell("MSF_Encode", 5, 1), QString("42"));
    QCOMPARE(r.state.Sig_Image[144 + 4][0], int16_t(4));  // encoded at the commit
    QCOMPARE(r.state.Sig_Image[144 + 4][1], int16_t(2));
    QCOMPARE(r.state.Sig_Image[144 + 4][2], int16_t(0xFF));

    r.tab(1);
    r.click_cell("MSF_Decode", 2, 7);
    r.type("Text_Decode", "89");
    r.click_cell("MSF_Decode", 4, 0);
    QCOMPARE(r.cell("MSF_Decode", 2, 7), QString("89"));
    QCOMPARE(r.control<QGroupBox>("Frame_Dec_xx")->title(),
             QString("Запуск после кодир.4 Декодир. успешно"));
    QVERIFY(r.boxes.boxes.empty());
    QCOMPARE(r.staged()[48 + 1][0], uint8_t(8));
  }

  // A function picker left open on the decode page keeps no focus once the encode page
  // shows: the keys go into the encode editor opened there.
  void a_picker_on_a_hidden_page_takes_no_keys() {
    Rig r(kRus);
    r.main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&r.main));
    r.tab(1);
    r.click_cell("MSF_Decode", 1, 2);
    QVERIFY(r.control<QComboBox>("Combo_Decode")->hasFocus());
    r.tab(0);
    r.click_cell("MSF_Encode", 2, 1);
    QCOMPARE(QApplication::focusWidget(), r.control<QWidget>("Text_Encode"));
    QTest::keyClicks(QApplication::focusWidget(), "12");
    r.click_cell("MSF_Encode", 3, 1);
    QCOMPARE(r.cell("MSF_Encode", 2, 1), QString("12"));
    QCOMPARE(r.control<QComboBox>("Combo_Decode")->currentText(), QString("1.Primary Caller ID"));
  }

  void defaults_end_with_the_current_entrys_options() {
    Rig r(kRus);
    r.tab(1);
    r.click_cell("MSF_Decode", 3, 0);
    QCOMPARE(r.control<QGroupBox>("Frame_Dec_xx")->title(),
             QString("Запуск после кодир.3 Декодир. успешно"));
    QVERIFY(!r.control<QLineEdit>("Text_Decode")->isVisible());
    r.option("Check_Zh2", 1)->click();
    QCOMPARE(r.dtmf()->form().Dtmf_Dec_Opt[2][3], uint8_t(4));
    r.click_cell("MSF_Decode", 3, 1);
    r.type("Text_Decode", "77");
    r.control<QPushButton>("Command_def")->click();
    QCOMPARE(r.dtmf()->form().Dtmf_Dec_Opt[2][3], uint8_t(0));
    QVERIFY(!r.option("Check_Zh2", 1)->isChecked());  // boxes and table agree
    auto* editor = r.control<QLineEdit>("Text_Decode");
    QVERIFY(!editor->isVisible());
    QVERIFY(editor->text().isEmpty());
    r.click_cell("MSF_Decode", 4, 3);
    QCOMPARE(r.cell("MSF_Decode", 3, 1), QString());  // the pending text was dropped
    QVERIFY(!r.control<QProgressBar>("ProgressBar1")->isVisible());
    // Entry 1's options, once it is current again.
    r.click_cell("MSF_Decode", 1, 0);
    QVERIFY(r.option("Check_Ts", 0)->isChecked());
  }

  void lists_options_and_the_save_button() {
    Rig r(kRus);
    // A pick-only list takes no typing; the group-call digit takes one typed character as it
    // takes a pick, and a longer text gives way to the digit stored when the box is left.
    r.main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&r.main));
    auto* ys1 = r.control<QComboBox>("Combo_Enc_ys1");
    ys1->setFocus();
    ys1->lineEdit()->selectAll();
    QTest::keyClicks(ys1->lineEdit(), "x");
    QCOMPARE(ys1->currentText(), QString("80"));
    auto* qh = r.control<QComboBox>("Combo_Enc_qh");
    qh->setFocus();
    qh->lineEdit()->selectAll();
    QTest::keyClicks(qh->lineEdit(), "#");
    QCOMPARE(r.staged()[31][3], uint8_t(12));
    qh->lineEdit()->selectAll();
    QTest::keyClicks(qh->lineEdit(), "5");
    QCOMPARE(r.staged()[31][3], uint8_t(5));
    QTest::keyClicks(qh->lineEdit(), "5");
    QCOMPARE(qh->currentText(), QString("55"));
    ys1->setFocus();  // leaving the box
    QCOMPARE(qh->currentText(), QString("5"));
    qh->setFocus();
    qh->lineEdit()->selectAll();
    QTest::keyClicks(qh->lineEdit(), "Z");
    QCOMPARE(r.staged()[31][3], uint8_t(255));
    QTest::keyClicks(qh->lineEdit(), "Z");
    r.control<QPushButton>("Command_Write")->click();  // the write encodes: the box follows
    QCOMPARE(qh->currentText(), QString());
    QVERIFY(r.run_exchange());
    QCOMPARE(int(r.sim.radio().image()[0x2900 + 16 * 31 + 3]), 255);
    r.boxes.boxes.clear();

    // The options of entry 1 change the table at once and the area at the next encode:
    // the save button encodes before its dialog.
    r.tab(1);
    r.option("Check_Zh2", 1)->click();
    QCOMPARE(int(r.state.Sig_Image[144 + 48][8 + 3]), 0);
    r.control<QPushButton>("Command_save")->click();
    QCOMPARE(int(r.state.Sig_Image[144 + 48][8 + 3]), 4);
    QVERIFY(r.boxes.boxes.empty());
  }

  void file_open_keeps_other_editors_lines() {
    Rig r(kRus);
    QTemporaryDir dir;
    // A file from another program run: every editor's lines different from now.
    signalling::SigImage file{};
    for (int l = 0; l < signalling::kSigLines; ++l)
      for (int b = 0; b < signalling::kSigLineValues; ++b)
        file[l][b] = static_cast<int16_t>((l + b) % 200);
    for (int b = 0; b < 16; ++b) file[144 + 1][b] = 0xFF;
    file[144 + 1][0] = 9;
    file[144 + 1][1] = 8;
    const QString path = dir.filePath("area.sig");
    { std::ofstream(path.toStdString(), std::ios::binary) << signalling::kSigFile.format(file); }

    r.click_cell("MSF_Encode", 2, 1);
    r.type("Text_Encode", "12");
    r.request_open(path.toStdString());
    r.advance(600);
    QCOMPARE(r.last_box(), std::string("Парам.Сигнала загружены из файла"));
    QVERIFY(!r.control<QLineEdit>("Text_Encode")->isVisible());
    QCOMPARE(r.cell("MSF_Encode", 2, 1), QString("98"));
    r.click_cell("MSF_Encode", 4, 1);
    QCOMPARE(r.cell("MSF_Encode", 2, 1), QString("98"));  // the pending text was dropped
    for (int l : {0, 143, 208, 255}) QCOMPARE(r.state.Sig_Image[l], file[l]);

    // Another editor's lines change in memory; a save over the file keeps the file's.
    r.state.Sig_Image[208].fill(1);
    r.request_save(path.toStdString());
    r.advance(600);
    QCOMPARE(r.last_box(), std::string("Параметры сигнала сохранены."));
    FileFailure failure;
    const auto saved = signalling::kSigFile.parse(slurp(path), failure);
    QVERIFY(saved);
    for (int l : {0, 143, 208, 255}) QCOMPARE((*saved)[l], file[l]);

    // A malformed file changes nothing.
    const Lines before = r.staged();
    const QString bad = dir.filePath("bad.sig");
    { std::ofstream(bad.toStdString(), std::ios::binary) << "1 2 3 x\r\n"; }
    r.request_open(bad.toStdString());
    r.advance(600);
    QVERIFY(r.last_box().find('\n') != std::string::npos);
    QCOMPARE(r.staged(), before);
  }
};

QTEST_MAIN(TstFrmDtmf)
#include "tst_frm_dtmf.moc"
