// The main window and the port dialog on a simulated radio in virtual time.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QtTest>
#include <memory>

#include "dialogs/Form_setup.h"
#include "editors/channels/frm_chann.h"
#include "kit/text_room.h"
#include "recording_message_boxes.h"
#include "shared/main_window_texts.h"
#include "shell/MDImain.h"
#include "sim_platform.h"
#include "test_screen.h"

using torven::test::RecordingMessageBoxes;
using torven::test::SimPlatform;

namespace torven {
namespace {

// Both texts are compared byte for byte with what the recorder stored, so the spacing and
// punctuation are part of the expectation.
const char* const kPortBoxRus = "Ошибка открытия комм.-порта";
const char* const kPortBoxChn = "通讯端口打开错误，请正确设置通讯端口 ！";

// Each test builds its own Shell, so nothing carries over between tests. The window works on the
// state, platform and recorder it is given here, so `w` is declared last: members are destroyed in
// reverse order, and the window goes while the other three still exist.
struct Shell {
  ProgramState state;
  SimPlatform sim;
  RecordingMessageBoxes boxes;
  std::unique_ptr<MDImain> w;

  // `ports`: the COM ports that exist; the radio answers on COM3.
  explicit Shell(std::set<int> ports = {1, 2, 3}) {
    sim.ports().existing = std::move(ports);
    w = std::make_unique<MDImain>(state, sim, boxes);
  }
  // Loading is kept apart from construction because it starts the port probe and the first
  // identification attempt. A test that needs a radio fault sets it between the two.
  void load() { w->MDIForm_Load(); }
  // Time here is the simulator's, so the result tells whether `done` became true within `ms`
  // virtual milliseconds, without real waiting.
  bool run_until(const std::function<bool()>& done, double ms) {
    return sim.clock().run_until(done, ms);
  }
  void advance(double ms) { sim.clock().advance_ms(ms); }
  // The lookup goes by object name, not by caption, so it holds in either language. The name must
  // exist, because callers use the pointer directly.
  QAction* action(const char* name) const {
    return w->findChild<QAction*>(QString::fromLatin1(name));
  }
  // A label that is not found gives a marker instead of an empty string, so a comparison with an
  // empty panel cannot pass for a panel that is not there.
  QString panel(int n) const {
    auto* label = w->findChild<QLabel*>(QStringLiteral("Panel%1").arg(n));
    return label ? label->text() : QStringLiteral("<missing>");
  }
  // The even panels carry the values read from the radio; the odd ones from 1 to 9 carry their
  // captions, and panel 11 a fixed text per language.
  std::vector<QString> value_panels() const {
    return {panel(2), panel(4), panel(6), panel(8), panel(10)};
  }
  // True only when all four entries are in the given state. With a mixture both `true` and `false`
  // give false, so checking for `false` proves that every one is disabled.
  bool editor_menus_enabled(bool on) const {
    for (const char* m : {"sig_edit", "sys_edit", "chann_edit", "fm_chann_edit"}) {
      if (action(m)->isEnabled() != on) return false;
    }
    return true;
  }
  void trigger(const char* name) { action(name)->trigger(); }
  Form_setup* port_dialog() const {  // the open one; a closed one goes at the next event loop
    for (auto* d : w->findChildren<Form_setup*>(QStringLiteral("Form_setup"))) {
      if (is_window_open(d)) return d;
    }
    return nullptr;
  }
  // Panel 2 stays empty until the radio has answered, which makes it the condition that most tests
  // wait on.
  bool identified() const { return !panel(2).isEmpty(); }
};

// Five default strings, one for each entry of value_panels().
const std::vector<QString> kEmpty(5);
// In the order of value_panels(): panels 2, 4, 6, 8 and 10. The leading and inner blanks of the
// two band texts are expected on screen too.
const std::vector<QString> kSampleValues{"TD46U3", "TV2612--170000--001A", "01.02.0.3",
                                         QString::fromUtf8(" 400-- 470 MГц"),
                                         QString::fromUtf8(" 136-- 174 MГц")};

}  // namespace

// Qt Test runs the private slots in the order declared here. A slot whose name ends in _data fills
// the table for the slot of the same name without that ending, which then runs once per row.
class TstMdimain : public QObject {
  Q_OBJECT

 private slots:
  void startup_without_port();
  void startup_against_simulator();
  void give_up_texts_data();
  void give_up_texts();
  void language_switching();
  void status_panels_make_room_for_their_texts();
  void port_dialog_loads_once_with_the_port_in_use();
  void port_dialog_ok_during_retry_pause();
  void port_dialog_ok_on_held_port();
  void port_dialog_ok_while_identifying();
  void port_dialog_cancel();
  void exit_closes_children_and_window();
  void editor_entries();
  void each_editor_entry_opens_its_window_data();
  void each_editor_entry_opens_its_window();
};

// With no port at all the probe ends at COM1 with Port_Err at -1 and one warning, and
// identification is not started.
void TstMdimain::startup_without_port() {
  Shell s(std::set<int>{});
  s.load();
  QCOMPARE(s.boxes.boxes.size(), 1u);
  QCOMPARE(s.boxes.boxes[0].text, std::string(kPortBoxRus));
  QCOMPARE(s.boxes.boxes[0].title, std::string("Подтв.Операции"));
  QVERIFY(s.boxes.boxes[0].exclamation);
  QCOMPARE(s.state.Com_Port, 1);
  QCOMPARE(s.state.Port_Err, -1);
  // Four failed attempts take 4 * 2585 = 10340 ms, so within 15000 ms an identification that had
  // been started would show up as handshakes.
  s.advance(15000);
  QCOMPARE(s.sim.radio().handshakes(), 0);
  QCOMPARE(s.boxes.boxes.size(), 1u);
  QCOMPARE(s.value_panels(), kEmpty);
  QCOMPARE(s.panel(1), QString::fromUtf8("Модель"));
  QCOMPARE(s.panel(3), QString::fromUtf8("S I M:"));
  QCOMPARE(s.panel(11), QString::fromUtf8("Торвен"));
  QVERIFY(s.editor_menus_enabled(false));
  // The start-up state the other windows rely on.
  QCOMPARE(s.state.Lang_Chn, 0);
  QCOMPARE(s.state.Model_Index, 3);
  QCOMPARE(s.state.Chann_Total, 200);
  QCOMPARE(s.state.Band_Low, 400.0);
  QCOMPARE(s.state.Band_High, 471.0);
  QCOMPARE(s.state.BandA_Low, 0.0);
  QCOMPARE(s.state.Tone_Clk_K, 0.000434028);
}

// With ports 1 to 3 present, the probe finds nothing at 8 down to 4 and stops at 3, the port the
// radio answers on.
void TstMdimain::startup_against_simulator() {
  Shell s;
  s.load();
  QVERIFY(s.w->isVisible());
  QCOMPARE(s.w->windowTitle(), QStringLiteral("TORVEN-7"));
  QCOMPARE(s.state.Com_Port, 3);  // the probe from COM8 down keeps the first that opens
  // No virtual time has passed since the load, so the radio cannot have answered yet: the menus
  // are still disabled and the values empty.
  QVERIFY(s.editor_menus_enabled(false));
  QVERIFY(s.value_panels() == kEmpty);
  QVERIFY(s.run_until([&] { return s.identified(); }, 3000));
  QCOMPARE(s.value_panels(), kSampleValues);
  QVERIFY(s.editor_menus_enabled(true));
  QVERIFY(s.boxes.boxes.empty());  // a 1024 x 768 screen: no warning
  QCOMPARE(s.state.BandA_High, 471.0);
  QCOMPARE(s.state.BandB_High, 175.0);
  // The main window lets go of the port: another window can take it.
  QVERIFY(!s.w->engine().port().is_open());
  // A second port object on the same simulated platform can open COM3 only if nobody holds it,
  // which proves the release from the outside.
  auto other = s.sim.make_port();
  QVERIFY(other->open(3));
  // The ZKR entries are there but not shown; the submenu's others are.
  QVERIFY(!s.action("Sig_ZKR1200")->isVisible());
  QVERIFY(!s.action("Sig_ZKR2400")->isVisible());
  QCOMPARE(s.action("Sig_2tone")->text(), QStringLiteral("2 TONE"));
}

void TstMdimain::give_up_texts_data() {
  QTest::addColumn<bool>("chinese");
  QTest::addColumn<QString>("panel3");
  QTest::addColumn<QString>("panel4");
  QTest::newRow("russian") << false << QString::fromUtf8("Стат:")
                           << QString::fromUtf8("Связь потеряна");
  QTest::newRow("chinese") << true << QString::fromUtf8("状态:")
                           << QString::fromUtf8("联机故障 ！");
}

// The fault is set before the load, so the very first attempt already goes unanswered.
void TstMdimain::give_up_texts() {
  QFETCH(bool, chinese);
  QFETCH(QString, panel3);
  QFETCH(QString, panel4);
  Shell s;
  s.sim.radio().set_fault(RadioSim::Fault::Silence);
  s.load();
  // The language changes while the attempts are running, so the text must follow the language in
  // force at the give-up, not the one at the start.
  if (chinese) s.trigger("Language_chn");
  // Four attempts of 85 ms sending, 1000 ms waiting and a 1500 ms pause.
  s.advance(4 * 2585 - 100);
  QVERIFY(s.panel(4).isEmpty());
  // The check above is made at 10240 ms and the next one at 10440 ms, which brackets the give-up
  // at 10340 ms to within 100 ms on each side.
  s.advance(200);
  QCOMPARE(s.panel(3), panel3);
  QCOMPARE(s.panel(4), panel4);
  QCOMPARE(s.sim.radio().handshakes(), 4);
  QVERIFY(s.boxes.boxes.empty());
  QVERIFY(s.editor_menus_enabled(false));
  // The count stays at four afterwards, so giving up is final until something starts a new
  // identification.
  s.advance(10000);
  QCOMPARE(s.sim.radio().handshakes(), 4);
}

// Identification comes first, so that the values are on screen and each switch can be shown to
// leave them alone.
void TstMdimain::language_switching() {
  Shell s;
  s.load();
  QVERIFY(s.run_until([&] { return s.identified(); }, 3000));
  QVERIFY(s.action("Language_eng")->isChecked());
  QVERIFY(!s.action("Language_chn")->isChecked());

  // What one language entry must bring about; `captions` pairs an action's object name with its
  // text.
  struct Expect {
    const char* entry;
    const char* title;
    std::vector<std::pair<const char*, const char*>> captions;
    std::vector<const char*> labels;  // panels 1, 3, 5, 7, 9, 11
  };
  const Expect chn{
      "Language_chn",
      "云岚电子(东岭）有限公司TORVEN系列对讲机编程软件",
      {{"about", "关于"},
       {"Menu_Exit", "退出"},
       {"Language_Setup", "语言"},
       {"proc_setup", "端口设置"},
       {"sig_edit", "信令编辑"},
       {"sys_edit", "可选参数"},
       {"chann_edit", "信道编辑"},
       {"fm_chann_edit", "FM-频道"}},
      {"机  型:", "序列号:", "固件版本:", "频段-A", "频段-B", "云岚电子（东岭）有限公司"}};
  // Despite its name, Language_eng selects the Russian texts, as its own caption also says.
  const Expect rus{"Language_eng",
                   "TORVEN-7",
                   {{"about", "Инфо"},
                    {"Menu_Exit", "Закр"},
                    {"Language_Setup", "Язык"},
                    {"proc_setup", "Связь"},
                    {"sig_edit", "Сигнал"},
                    {"sys_edit", "Опции"},
                    {"chann_edit", "Канал"},
                    {"fm_chann_edit", "ФМ-Радио"}},
                   {"Модель", "S I M:", "MCU-Версия:", "Груп.А", "Груп.В", "Торвен"}};
  // Each entry is chosen twice in a row as well as after the other one. Choosing the current
  // language again must not uncheck its entry, as a plain checkable action would do by toggling.
  for (const Expect* e : {&chn, &chn, &rus, &rus, &chn}) {
    s.trigger(e->entry);
    const bool is_chn = e == &chn;
    // Lang_Chn holds -1 for Chinese and 0 for Russian.
    QCOMPARE(s.state.Lang_Chn, is_chn ? -1 : 0);
    QCOMPARE(s.action("Language_chn")->isChecked(), is_chn);
    QCOMPARE(s.action("Language_eng")->isChecked(), !is_chn);
    QCOMPARE(s.w->windowTitle(), QString::fromUtf8(e->title));
    for (const auto& [name, text] : e->captions)
      QCOMPARE(s.action(name)->text(), QString::fromUtf8(text));
    // Index i stands for panel 2 * i + 1, so 0 to 5 give panels 1, 3, 5, 7, 9 and 11.
    for (int i = 0; i < 6; ++i) QCOMPARE(s.panel(2 * i + 1), QString::fromUtf8(e->labels[i]));
    // Fixed captions and the values stay.
    QCOMPARE(s.action("Language_chn")->text(), QString::fromUtf8("Англ"));
    QCOMPARE(s.action("Language_eng")->text(), QString::fromUtf8("Русский"));
    QCOMPARE(s.action("Sig_dtmf")->text(), QStringLiteral("DTMF"));
    QCOMPARE(s.value_panels(), kSampleValues);
  }
}

// Each panel is at least as wide as its text; those wider share what is left in their
// percentages; the room follows the text each time a panel is set.
void TstMdimain::status_panels_make_room_for_their_texts() {
  Shell s;
  s.load();
  QVERIFY(s.run_until([&] { return s.identified(); }, 1000));
  auto label = [&](int n) { return s.w->findChild<QLabel*>(QStringLiteral("Panel%1").arg(n)); };
  // Panels count from 1, the percentage table from 0.
  auto percent = [](int n) { return kPanelPercent[static_cast<std::size_t>(n - 1)]; };
  // A held panel is one kept at the width its text needs, with 1 px allowed for rounding. It takes
  // no part in sharing the remaining width.
  auto held = [&](int n) { return label(n)->width() <= text_fit_width(label(n)) + 1; };
  // The first panel that breaks the rule, or 0.
  auto misfit = [&] {
    // Layout changes are applied through posted events, so these must run before any width is
    // measured.
    QApplication::processEvents();
    int free_width = 0, free_percent = 0;
    for (int n = 1; n <= 11; ++n) {
      if (label(n)->width() < text_fit_width(label(n))) return n;
      // Both sums cover just the panels that are not held; the comma keeps the two additions under
      // the one condition.
      if (!held(n)) free_width += label(n)->width(), free_percent += percent(n);
    }
    // Needs the complete sums from the first loop. If the free panels had 600 px and 60 percent
    // together, one with 20 percent should be 600 * 20 / 60 = 200 px wide, give or take 2. The
    // division is reached only for a free panel, so free_percent has then been added to.
    for (int n = 1; n <= 11; ++n)
      if (!held(n) && qAbs(label(n)->width() - free_width * percent(n) / free_percent) > 2)
        return n;
    return 0;
  };
  QCOMPARE(misfit(), 0);
  // At 1024 px the label "Модель" needs more than its share (the last panel keeps its own).
  QVERIFY(held(1) && !held(11));
  // If both panels shared by percentage, their widths would stand in the ratio of their
  // percentages. Panel 1 being wider than that shows that its text has pushed it out.
  QVERIFY(label(1)->width() > label(11)->width() * percent(1) / percent(11) + 2);
  const int before = label(6)->width();
  s.w->set_panel(6, "01.02.0.3 / 01.02");
  QCOMPARE(misfit(), 0);
  QVERIFY(label(6)->width() > before);
  // Going back to the short text must restore the exact earlier width, so a panel does not stay
  // wide after a long text.
  s.w->set_panel(6, "01.02.0.3");
  QCOMPARE(misfit(), 0);
  QCOMPARE(label(6)->width(), before);
  s.w->Language_chn_Click();
  QCOMPARE(misfit(), 0);
}

void TstMdimain::port_dialog_loads_once_with_the_port_in_use() {
  Shell s;
  s.load();
  QVERIFY(s.run_until([&] { return s.identified(); }, 3000));
  // Switched before the dialog is opened, so the dialog has to take up its Chinese texts while
  // loading.
  s.trigger("Language_chn");
  s.trigger("proc_setup");
  Form_setup* d = s.port_dialog();
  QVERIFY(d != nullptr);
  // The second trigger must find the open dialog; the single sub-window below proves it.
  s.trigger("proc_setup");
  QCOMPARE(s.w->findChild<QMdiArea*>()->subWindowList().size(), 1);
  QCOMPARE(d->windowTitle(), QString::fromUtf8("通讯端口设置"));
  QCOMPARE(d->Frame1->title(), QString::fromUtf8("端口设置"));
  QCOMPARE(d->findChild<QPushButton*>("Command_ok")->text(), QString::fromUtf8("确 定"));
  QCOMPARE(d->findChild<QPushButton*>("Command1")->text(), QString::fromUtf8("取 消"));
  for (int n = 1; n <= 8; ++n) {
    // The radio buttons are named Option1 to Option8, and the one for the probed port, COM3, must
    // be chosen.
    auto* b = d->findChild<QRadioButton*>(QStringLiteral("Option%1").arg(n));
    QCOMPARE(b->text(), QStringLiteral("COM%1").arg(n));
    QCOMPARE(b->isChecked(), n == 3);
  }
  // A third of the client area, centred, 500 twips (33 px at 96 dpi) above the middle.
  const QRect area = s.w->findChild<QMdiArea*>()->viewport()->rect();
  // The dialog sits inside an MDI sub-window, so its parent carries the position within the client
  // area.
  const QRect g = d->parentWidget()->geometry();
  QVERIFY(qAbs(g.width() - area.width() / 3) <= 1);
  QVERIFY(qAbs(g.height() - area.height() / 3) <= 1);
  QVERIFY(qAbs(g.center().x() - area.center().x()) <= 2);
  // At 1440 twips to the inch, 500 twips are 500 * 96 / 1440 = 33.3 px.
  QVERIFY(qAbs(g.center().y() - (area.center().y() - 33)) <= 2);
}

// OK pressed between two attempts: the port is free then, so the dialog can take it and identify
// at once.
void TstMdimain::port_dialog_ok_during_retry_pause() {
  Shell s;
  s.sim.radio().set_fault(RadioSim::Fault::Silence, 0, 1);  // the first attempt goes unanswered
  s.load();
  s.advance(85 + 1000 + 100);  // in the retry pause: the port is free
  QVERIFY(!s.w->engine().port().is_open());
  s.trigger("proc_setup");
  Form_setup* d = s.port_dialog();
  QVERIFY(d != nullptr);
  // The panel would be empty here anyway, so a marker is put in to make the clearing visible.
  s.w->set_panel(2, "stale");
  d->Command_ok->click();
  QVERIFY(s.port_dialog() == nullptr);
  QVERIFY(s.panel(2).isEmpty());  // cleared by OK
  QVERIFY(s.w->engine().port().is_open());
  // The retry pause still has 1400 ms to run, so an answer within 1000 ms comes from the attempt
  // that OK started, not from the pending retry.
  QVERIFY(s.run_until([&] { return s.identified(); }, 1000));
  QCOMPARE(s.value_panels(), kSampleValues);
  QVERIFY(s.editor_menus_enabled(true));
  QVERIFY(s.boxes.boxes.empty());
  QCOMPARE(s.sim.radio().handshakes(), 2);
}

// A port held elsewhere makes OK fail; the loop checks the warning in both languages.
void TstMdimain::port_dialog_ok_on_held_port() {
  Shell s;
  s.load();
  QVERIFY(s.run_until([&] { return s.identified(); }, 3000));
  auto editor_port = s.sim.make_port();  // another window's engine holds COM2
  QVERIFY(editor_port->open(2));
  for (bool chinese : {false, true}) {
    if (chinese) s.trigger("Language_chn");
    s.boxes.boxes.clear();
    s.trigger("proc_setup");
    Form_setup* d = s.port_dialog();
    QVERIFY(d != nullptr);
    // Option is indexed from 0, so Option[1] is COM2, the port taken above.
    d->Option[1]->setChecked(true);
    d->Command_ok->click();
    QCOMPARE(s.boxes.boxes.size(), 1u);
    QCOMPARE(s.boxes.boxes[0].text, std::string(chinese ? kPortBoxChn : kPortBoxRus));
    QCOMPARE(s.boxes.boxes[0].title, std::string(chinese ? "操作提示" : "Подтв.Операции"));
    QCOMPARE(s.state.Port_Err, -1);
    // The chosen number is stored even though the port could not be opened.
    QCOMPARE(s.state.Com_Port, 2);
    QVERIFY(s.port_dialog() == d);  // stays open with its choice
    QVERIFY(d->Option[1]->isChecked());
    QCOMPARE(s.value_panels(), kEmpty);  // cleared even though the port failed
    QVERIFY(editor_port->is_open());
    // Long enough for an identification to finish, so the values staying empty shows that none was
    // started after the failure.
    s.advance(5000);
    QCOMPARE(s.value_panels(), kEmpty);
    d->Command1->click();
  }
}

// OK pressed in the middle of an attempt fails on the window's own open port, and must disturb
// neither the running attempts nor their count.
void TstMdimain::port_dialog_ok_while_identifying() {
  Shell s;
  s.sim.radio().set_fault(RadioSim::Fault::Silence);
  s.load();
  s.advance(500);  // waiting for the reply: the main window's own port is open
  s.trigger("proc_setup");
  // The dialog comes up with the port in use, so OK without a new choice asks for COM3 again.
  s.port_dialog()->Command_ok->click();
  QCOMPARE(s.boxes.boxes.size(), 1u);
  QCOMPARE(s.boxes.boxes[0].text, std::string(kPortBoxRus));
  QVERIFY(s.port_dialog() != nullptr);
  // The running identification goes on to its give-up.
  s.advance(4 * 2585);
  // By now 500 + 10340 ms have passed, just beyond the give-up. Exactly four handshakes mean that
  // OK neither restarted the series nor cut it short.
  QCOMPARE(s.sim.radio().handshakes(), 4);
  QCOMPARE(s.panel(4), QString::fromUtf8("Связь потеряна"));

  // After the give-up, OK on the radio's port identifies; panel 3 keeps the status label
  // until a language entry is chosen.
  s.sim.radio().set_fault(RadioSim::Fault::None);
  s.port_dialog()->Command_ok->click();
  QVERIFY(s.port_dialog() == nullptr);
  QVERIFY(s.run_until([&] { return s.identified(); }, 1000));
  // Identification fills the value panels only, so the caption left by the give-up is still there.
  QCOMPARE(s.panel(3), QString::fromUtf8("Стат:"));
  QCOMPARE(s.panel(4), kSampleValues[1]);
  s.trigger("Language_eng");
  QCOMPARE(s.panel(3), QString::fromUtf8("S I M:"));
}

void TstMdimain::port_dialog_cancel() {
  Shell s;
  s.load();
  QVERIFY(s.run_until([&] { return s.identified(); }, 3000));
  s.trigger("proc_setup");
  Form_setup* d = s.port_dialog();
  // Option[4] is COM5, which does not exist here; Cancel must drop the choice without trying it.
  d->Option[4]->setChecked(true);
  d->Command1->click();
  QVERIFY(s.port_dialog() == nullptr);
  QCOMPARE(s.state.Com_Port, 3);
  QCOMPARE(s.value_panels(), kSampleValues);
  // A closed dialog is deleted through a posted event. Sending it now removes the old dialog, so
  // the next trigger has to build a new one from the stored port.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  s.trigger("proc_setup");
  QVERIFY(s.port_dialog()->Option[2]->isChecked());
  // Opening, cancelling and reopening the dialog cause no new identification.
  QCOMPARE(s.sim.radio().handshakes(), 1);
}

void TstMdimain::exit_closes_children_and_window() {
  Shell s;
  s.load();
  QVERIFY(s.run_until([&] { return s.identified(); }, 3000));
  auto* mdi = s.w->findChild<QMdiArea*>();
  s.trigger("proc_setup");
  s.w->Open_Form_type();
  s.trigger("about");
  s.trigger("sys_edit");
  s.trigger("sys_edit");  // already open: nothing
  // The port dialog, the model dialog, the About box and one settings editor.
  QCOMPARE(mdi->subWindowList().size(), 4);
  // About again: no second box; the open one comes to the front.
  mdi->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(s.port_dialog()->parentWidget()));
  s.trigger("about");
  QCOMPARE(mdi->subWindowList().size(), 4);
  QCOMPARE(mdi->activeSubWindow()->widget()->objectName(), QStringLiteral("frmAbout"));
  s.trigger("Menu_Exit");
  // Closed sub-windows may still be listed until they are deleted, so the test asks whether they
  // are hidden instead of counting them.
  for (QMdiSubWindow* sub : mdi->subWindowList()) QVERIFY(sub->isHidden());
  QVERIFY(!s.w->isVisible());
  QVERIFY(s.boxes.boxes.empty());
}

void TstMdimain::editor_entries() {
  Shell s;
  s.load();
  QVERIFY(s.run_until([&] { return s.identified(); }, 3000));
  auto* mdi = s.w->findChild<QMdiArea*>();
  // Closed editors can still be found as children for a while, so only one that is open counts.
  auto open_channel_editor = [&]() -> frm_chann* {
    for (auto* c : s.w->findChildren<frm_chann*>()) {
      if (is_window_open(c)) return c;
    }
    return nullptr;
  };
  s.trigger("chann_edit");
  frm_chann* chann = open_channel_editor();
  QVERIFY(chann != nullptr);
  s.trigger("chann_edit");  // already open: not loaded again
  QCOMPARE(mdi->subWindowList().size(), 1);

  // The FM entry closes the channel editor, even during its exchange (after its warning).
  chann->Command_read->click();
  // The read must really be running, or closing the editor would give no warning and the checks
  // below would prove nothing.
  QVERIFY(chann->engine().busy());
  s.trigger("fm_chann_edit");
  QVERIFY(open_channel_editor() == nullptr);
  QCOMPARE(s.boxes.boxes.size(), 1u);
  QVERIFY(!s.sim.ports().registry.held(3));  // its port went with it
  QCOMPARE(mdi->subWindowList().size(), 1);
  QCOMPARE(mdi->subWindowList()[0]->widget()->objectName(), QStringLiteral("frm_FM"));
  s.trigger("fm_chann_edit");  // already open: not loaded again
  QCOMPARE(mdi->subWindowList().size(), 1);

  // Exit unloads the model dialog before the channel editor, and the channel editor before
  // the settings editor and the About box.
  s.w->Open_Form_type();
  // Opening the channel editor does not close the FM editor, which is why frm_FM is among the
  // windows expected below.
  s.trigger("chann_edit");
  s.trigger("sys_edit");
  s.trigger("about");
  // The running read makes the channel editor warn when it is closed, and that warning is the
  // point at which the order of closing can be observed.
  open_channel_editor()->Command_read->click();
  std::vector<QString> open_at_warning;
  // Called while Exit is in progress, so it records which windows are still open at that moment.
  s.boxes.on_show = [&](const RecordingMessageBoxes::Box&) {
    for (QMdiSubWindow* sub : mdi->subWindowList()) {
      if (!sub->isHidden()) open_at_warning.push_back(sub->widget()->objectName());
    }
  };
  s.trigger("Menu_Exit");
  // One box from the FM entry earlier and one from Exit.
  QCOMPARE(s.boxes.boxes.size(), 2u);
  // Sorted because the set of open windows matters here, not the order in which the area lists
  // them.
  std::sort(open_at_warning.begin(), open_at_warning.end());
  // The model dialog is missing, so it went first; the other four, including the channel editor
  // itself, are still open.
  QCOMPARE(open_at_warning,
           (std::vector<QString>{"frmAbout", "frm_FM", "frm_chann", "frm_option"}));
  for (QMdiSubWindow* sub : mdi->subWindowList()) QVERIFY(sub->isHidden());
  QVERIFY(!s.w->isVisible());
}

void TstMdimain::each_editor_entry_opens_its_window_data() {
  QTest::addColumn<QString>("entry");
  QTest::addColumn<QString>("window");
  QTest::newRow("chann_edit") << "chann_edit"
                              << "frm_chann";
  QTest::newRow("fm_chann_edit") << "fm_chann_edit"
                                 << "frm_FM";
  QTest::newRow("sys_edit") << "sys_edit"
                            << "frm_option";
  QTest::newRow("Sig_dtmf") << "Sig_dtmf"
                            << "frm_dtmf";
  QTest::newRow("Sig_2tone") << "Sig_2tone"
                             << "frm_2tone";
  QTest::newRow("Sig_5tone") << "Sig_5tone"
                             << "frm_5tone";
}

// Runs once per row; a fresh Shell each time means that the one sub-window found must come from
// the entry under test.
void TstMdimain::each_editor_entry_opens_its_window() {
  QFETCH(QString, entry);
  QFETCH(QString, window);
  Shell s;
  s.load();
  QVERIFY(s.run_until([&] { return s.identified(); }, 3000));
  s.trigger(entry.toLatin1().constData());
  auto* mdi = s.w->findChild<QMdiArea*>();
  QCOMPARE(mdi->subWindowList().size(), 1);
  QCOMPARE(mdi->subWindowList()[0]->widget()->objectName(), window);
  // Asking by name for a window that is already open must also give a window, not null.
  QVERIFY(s.w->open_editor_window(window.toStdString()) != nullptr);
}

}  // namespace torven

// The screen size has to be fixed before the window loads, because loading compares it with 1024 x
// 768.
int main(int argc, char** argv) {
  // A 1024 x 768 screen at 96 dpi: the smallest that gives no warning.
  return torven::test::exec_on_screen<torven::TstMdimain>(argc, argv, 1024, 768);
}

#include "tst_mdimain.moc"
