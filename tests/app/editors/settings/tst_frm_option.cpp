// The settings window driven by objectName, on the simulated radio in virtual time.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>

#include "editor_rig.h"
#include "editors/settings/settings_codec.h"
#include "user_input.h"

using namespace torven;

// Checks the settings window: its captions and defaults, the transfer between its controls and the
// radio image, the refusals during an exchange, the rules on typed values, and opening and saving
// files by request flags. Each test has its own rig, and time passes when the test advances the
// simulated clock or runs an exchange.
class tst_frm_option : public QObject {
  Q_OBJECT

 private:
  struct Rig : test::EditorRig {
    explicit Rig(int16_t lang) : EditorRig("frm_option", lang) {}
    // Hides the base method, which returns a bool, and checks its result here. A failure is
    // recorded, but the calling test continues because QVERIFY returns from this function alone.
    void run_exchange() { QVERIFY(EditorRig::run_exchange(60000)); }
  };

 private slots:
  void loadShowsCaptionsDefaultsAndOnlyTheShownControls() {
    for (int16_t lang : {int16_t(-1), int16_t(0)}) {
      Rig r(lang);
      QCOMPARE(r.w->windowTitle(), QString(lang ? "可选参数编辑" : "Доп.Параметры"));
      QCOMPARE(r.find<QPushButton>("Command_read")->text(), QString(lang ? "读 取" : "Чтен"));
      QCOMPARE(r.find<QPushButton>("Command_Write")->text(), QString(lang ? "写  入" : "Зап."));
      QCOMPARE(r.find<QCheckBox>("Check_Lock")->text(), QString(lang ? "键盘锁" : "Kл_Блок"));
      QCOMPARE(r.find<QComboBox>("Combo_voice")->currentText(), QString(lang ? "英语" : "Англ."));
      QCOMPARE(r.find<QComboBox>("Combo_Pri_Ch")->count(), 200);
      QCOMPARE(r.find<QLineEdit>("Text_Ani")->text(), QString("52451"));
      QCOMPARE(r.find<QLineEdit>("Text_chann_total")->text(), QString("200"));
      QVERIFY(!r.find<QProgressBar>("ProgressBar1")->isVisible());
      QVERIFY(r.find<QLabel>("Label_tr_count")->text().isEmpty());
      // These controls must not exist at all. findChild would also find a hidden widget, so a null
      // result means that it was never created, and QVERIFY2 names the one that was found.
      for (const char* hidden : {"Combo_ponmsg", "Check_tdr", "Text_menu_pwd", "Combo_scr_a",
                                 "Text_Freq_b", "Option_chann", "Frame3"})
        QVERIFY2(!r.w->findChild<QWidget*>(hidden), hidden);
      QVERIFY(r.w->isVisible());
      QVERIFY(r.boxes.boxes.empty());
    }
  }

  void readShowsTheRadioAndWriteSendsTheControls() {
    Rig r(0);
    auto& image = r.sim.radio().image();
    // The byte is a position in Combo_tot's list, not a time in seconds: 7 shows as "120".
    image[0x3E00 + settings::Ofs_tot] = 7;   // 120 s
    image[0x3E00 + settings::Ofs_130] = 1;   // keypad lock
    image[0x3E00 + settings::Ofs_131] = 64;  // channels
    for (int i = 0; i < 5; ++i) image[0x3E60 + i] = static_cast<uint8_t>(i + 1);
    r.find<QPushButton>("Command_read")->click();
    // The bar appears on the click itself, before any virtual time has passed.
    QVERIFY(r.find<QProgressBar>("ProgressBar1")->isVisible());
    r.run_exchange();
    QCOMPARE(r.find<QComboBox>("Combo_tot")->currentText(), QString("120"));
    QVERIFY(r.find<QCheckBox>("Check_Lock")->isChecked());
    QCOMPARE(r.find<QLineEdit>("Text_chann_total")->text(), QString("64"));
    QCOMPARE(r.find<QProgressBar>("ProgressBar1")->value(), 100);
    QCOMPARE(r.last_box(), std::string("Чтение данных из устройства завершено."));

    auto* tot = r.find<QComboBox>("Combo_tot");
    tot->setCurrentIndex(39);
    // Setting the index from code does not emit activated, which Qt keeps for a choice by the
    // user, so the test emits it to run the window's handler.
    emit tot->activated(39);
    // The click switches the option off, which the write then sends as 0.
    r.find<QCheckBox>("Check_Beep")->click();
    r.find<QPushButton>("Command_Write")->click();
    r.run_exchange();
    QCOMPARE(int(image[0x3E00 + settings::Ofs_tot]), 39);
    QCOMPARE(int(image[0x3E00 + settings::Ofs_Beep]), 0);
    // A setting that was read and not touched goes back as it came, here 64 channels.
    QCOMPARE(int(image[0x3E00 + settings::Ofs_131]), 64);
    QCOMPARE(r.last_box(), std::string("Запись доп. параметров в транссивер завершена"));
    QCOMPARE(r.find<QLabel>("Label_tr_count")->text(), QString(37, ' '));
  }

  void buttonsAreRefusedWhileBusy() {
    Rig r(-1);
    // A silent radio keeps the read unfinished, which holds the window busy while the buttons are
    // tried.
    r.sim.radio().set_fault(RadioSim::Fault::Silence);
    r.find<QPushButton>("Command_read")->click();
    r.sim.clock().advance_ms(2000);  // in the retry pause
    struct Case {
      const char* button;
      const char* text;
    };
    for (const Case c : {Case{"Command_read", "正在与对讲机进行读写操作 ！"},
                         {"Command_Write", "正在与对讲机进行读写操作 ！"},
                         {"Command_open", "正在与对讲机进行读写操作 ！"},
                         {"Command_save", "正在与对讲机进行读写操作 ！"},
                         {"Command_def", "正在与对讲机进行读写操作 ！"},
                         {"Command_close", "正在进行读写操作,请勿关窗口 ！,"}}) {
      // Emptying the record before each click lets the size check prove that one click brings
      // exactly one box.
      r.boxes.boxes.clear();
      r.find<QPushButton>(c.button)->click();
      QCOMPARE(r.boxes.boxes.size(), size_t(1));
      QCOMPARE(r.boxes.boxes[0].text, std::string(c.text));
      QCOMPARE(r.boxes.boxes[0].title, std::string("操作提示"));
    }
    // The window is still there, so the close button was refused and not merely answered with a
    // warning.
    QVERIFY(r.w);
    // The radio stays silent, so the exchange ends with the failure message. After that the window
    // is free and the close button works.
    r.run_exchange();
    QCOMPARE(r.last_box(), std::string("与对讲机联络失败 ！"));
    r.find<QPushButton>("Command_close")->click();
    // A deferred delete waits for the event loop, which does not run here, so it is delivered by
    // hand. The pointer r.w then turns null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!r.w);
  }

  void rulesRunOnTheWidgets() {
    Rig r(0);
    auto* count = r.find<QLineEdit>("Text_chann_total");
    count->selectAll();
    // The count is checked while typing: 0 is refused at once and the field returns to 200 without
    // losing focus.
    QTest::keyClicks(count, "0");
    QCOMPARE(r.last_box(), std::string("Выбор канала от 1 до 200 ."));
    QCOMPARE(count->text(), QString("200"));
    count->setText("");
    QTest::keyClicks(count, "64");
    // Leaving the field is part of the sequence before the shared state is expected to hold the
    // new count.
    test::lose_focus(count);
    QCOMPARE(r.state.Chann_Total, int16_t(64));

    auto* ani_l = r.find<QComboBox>("Combo_ANI_L");
    ani_l->lineEdit()->selectAll();
    // Text that matches no entry puts the list back to its first one. That stands for the shortest
    // ID, three digits, so 52451 is cut to 524.
    QTest::keyClicks(ani_l->lineEdit(), "x");
    QCOMPARE(ani_l->currentIndex(), 0);
    QCOMPARE(r.find<QLineEdit>("Text_Ani")->text(), QString("524"));

    auto* ani = r.find<QLineEdit>("Text_Ani");
    ani->selectAll();
    QTest::keyClicks(ani, "12");
    // Drops anything recorded during the typing, so the message checked next belongs to the loss
    // of focus.
    r.boxes.boxes.clear();
    test::lose_focus(ani);
    QCOMPARE(r.last_box(), std::string("Длина всех ID кодов от 3 до 5 цифр."));
    // Unlike the channel count, an ID that is too short is reported but left as typed.
    QCOMPARE(ani->text(), QString("12"));

    auto* pri = r.find<QCheckBox>("Check_Pri_Sc");
    pri->click();
    QVERIFY(!r.find<QComboBox>("Combo_Pri_Ch")->isEnabled());
    pri->click();
    QVERIFY(r.find<QComboBox>("Combo_Pri_Ch")->isEnabled());

    // The count is changed in the state behind the window's back; activating the window brings the
    // field up to date.
    r.state.Chann_Total = 100;
    r.w->Form_Activate();
    QCOMPARE(count->text(), QString("100"));

    r.find<QCheckBox>("Check_Lock")->click();
    // Restoring the defaults resets the shared state together with the fields, so both give 200
    // again.
    r.find<QPushButton>("Command_def")->click();
    QCOMPARE(r.state.Chann_Total, int16_t(200));
    QCOMPARE(count->text(), QString("200"));
    QCOMPARE(ani->text(), QString("52451"));
    QVERIFY(r.find<QCheckBox>("Check_Lock")->isChecked());
  }

  void filesOpenSaveAndRefuse() {
    Rig r(0);
    QTemporaryDir dir;
    const std::string bad = (dir.path() + "/bad.menu").toStdString();
    const std::string good = (dir.path() + "/good.menu").toStdString();
    { std::ofstream(bad) << "1 2 3\r\n"; }
    auto& files = r.state.files;
    // Raising the flag stands for a file already chosen. The window acts on it as virtual time
    // passes, so the clock is advanced before looking for the result.
    files.raise(RequestFlag::Open_Menu_Ok, r.w->editor_id(), bad);
    r.sim.clock().advance_ms(500);
    QCOMPARE(r.boxes.boxes.size(), size_t(1));
    QVERIFY(r.last_box().starts_with("Неверный формат файла параметров"));
    QCOMPARE(r.find<QLineEdit>("Text_Ani")->text(), QString("52451"));  // nothing changed

    r.find<QLineEdit>("Text_Ani")->selectAll();
    // This ID differs from the default, so the saved file can be recognised when it is opened
    // again below.
    QTest::keyClicks(r.find<QLineEdit>("Text_Ani"), "11111");
    files.raise(RequestFlag::Save_Menu_Ok, r.w->editor_id(), good);
    r.sim.clock().advance_ms(500);
    QCOMPARE(r.last_box(), "Сохранение параметров успешно" + std::string(8, ' '));

    // The folder "no" does not exist, so the save fails and the message gives the reason on its
    // second line.
    files.raise(RequestFlag::Save_Menu_Ok, r.w->editor_id(),
                dir.path().toStdString() + "/no/x.menu");
    r.sim.clock().advance_ms(500);
    QVERIFY(r.last_box().starts_with("Ошибка сохранения файла параметров."));
    QCOMPARE(r.last_box(), std::string("Ошибка сохранения файла параметров.\nпапка не найдена"));

    // A request during this window's own exchange waits for its end.
    r.find<QPushButton>("Command_def")->click();
    r.find<QPushButton>("Command_read")->click();
    // Raised after the read has started, so the window is busy when the request arrives.
    files.raise(RequestFlag::Open_Menu_Ok, r.w->editor_id(), good);
    r.boxes.boxes.clear();
    r.sim.clock().run_until([&] { return !r.w->engine().busy(); }, 10000);
    QCOMPARE(r.boxes.boxes.size(), size_t(1));  // only the read's box
    // The flag is still set once the exchange has ended: the request was kept, not lost, and the
    // next 500 ms carry it out.
    QCOMPARE(files.flag(RequestFlag::Open_Menu_Ok), int16_t(-1));
    r.sim.clock().advance_ms(500);
    QCOMPARE(r.last_box(), "Загрузка прошла успешно." + std::string(23, ' '));
    QCOMPARE(r.find<QLineEdit>("Text_Ani")->text(), QString("11111"));
    QVERIFY(!r.find<QProgressBar>("ProgressBar1")->isVisible());
  }
};

QTEST_MAIN(tst_frm_option)
#include "tst_frm_option.moc"
