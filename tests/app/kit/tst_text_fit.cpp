// Every window the program opens, in both languages, on the smallest screen it supports:
// no caption, label, pick list item, tab, grid header or status panel is shown cut.
// `--scale125` runs it with texts and twips at 120 dpi (fonts a quarter larger) on a screen
// of the same size in twips.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <set>

#include "kit/Form_file_name.h"
#include "kit/editor_window.h"
#include "kit/flex_grid.h"
#include "kit/text_room.h"
#include "recording_message_boxes.h"
#include "shell/MDImain.h"
#include "shell/editor_registry.h"
#include "sim_platform.h"
#include "test_screen.h"
#include "text_fit.h"

namespace torven {
namespace {

// Opens each window of the program against a simulated radio and fails if the text detector
// reports a cut text on it. Shell loads the main window, waits on the simulated clock until the
// status panel names the radio, then switches language if asked. Each row of the table gets a
// Shell of its own and opens one window, whose tab pages are then selected in turn while the cuts
// are gathered into one list. A separate test first proves the detector on controls that are cut
// on purpose. The screen size and dpi are fixed in main, before any test runs.
struct Shell {
  ProgramState state;
  test::SimPlatform sim;
  test::RecordingMessageBoxes boxes;
  std::unique_ptr<MDImain> w;

  explicit Shell(bool chinese) {
    sim.ports().existing = {3};
    w = std::make_unique<MDImain>(state, sim, boxes);
    w->MDIForm_Load();
    // The result is kept in a flag because a QVERIFY here would merely leave the constructor; the
    // test that builds the Shell checks it.
    identified = sim.clock().run_until([&] { return !w->panel_text(2).isEmpty(); }, 5000);
    if (chinese) w->Language_chn_Click();
  }
  bool identified = false;
};

// Every tab page of `root` in turn, each cut text once.
std::vector<test::CutText> cuts_on_every_page(QWidget* root) {
  std::vector<test::CutText> all;
  std::set<std::pair<QString, QString>> seen;
  auto collect = [&] {
    // Layout and paint events posted by a tab change must run first, or the geometry measured
    // would be that of the page before.
    QApplication::processEvents();
    // A text outside the tab pages is met again on each page, so place and text together decide
    // whether it is new.
    for (test::CutText& c : test::cut_texts(root))
      if (seen.insert({c.where, c.text}).second) all.push_back(std::move(c));
  };
  // Covers a window without tabs; a window with one bar of three tabs is collected four times in
  // all.
  collect();
  for (QTabBar* bar : root->findChildren<QTabBar*>()) {
    const int first = bar->currentIndex();
    for (int i = 0; i < bar->count(); ++i) {
      bar->setCurrentIndex(i);
      collect();
    }
    // Put back, so that the next bar is walked with this one as it was found.
    bar->setCurrentIndex(first);
  }
  return all;
}

QWidget* active_child(MDImain& w) {
  QMdiSubWindow* sub = w.findChild<QMdiArea*>()->activeSubWindow();
  // Null when no child window is active; the caller's check turns that into a failure.
  return sub ? sub->widget() : nullptr;
}

}  // namespace

class TstTextFit : public QObject {
  Q_OBJECT

 private slots:
  // The check names each kind of cut; growing the controls to their texts mends them.
  void the_check_names_cuts_and_growing_mends_them() {
    QWidget window;
    window.resize(600, 300);
    auto* narrow = new QLabel(QStringLiteral("Время таймера"), &window);
    narrow->setObjectName("narrow");
    narrow->setGeometry(10, 10, 30, 20);
    auto* under = new QLabel(QStringLiteral("Under"), &window);
    under->setObjectName("under");
    under->setGeometry(10, 40, 80, 20);
    // Made after the label, so it lies above it: it hides x 30 to 70 of a label that spans 10 to
    // 90.
    auto* over = new QWidget(&window);
    over->setObjectName("over");
    over->setGeometry(30, 40, 40, 20);
    auto* check = new QCheckBox(QStringLiteral("ФМ-радио Вкл."), &window);
    check->setObjectName("check");
    check->setGeometry(10, 70, 40, 20);
    auto* combo = new QComboBox(&window);
    combo->setObjectName("combo");
    // The short first item stays current, so the long one can be found cut only by looking through
    // the list.
    combo->addItems({QStringLiteral("Вык"), QStringLiteral("发射时按键侧音+发射身份码侧音")});
    combo->setGeometry(10, 100, 60, 24);
    auto* grid = new FlexGrid(&window);
    grid->setObjectName("grid");
    grid->setRows(3);
    grid->setCols(3);
    grid->setFormatString(QStringLiteral("Канал|CTCSS/DCS Дек|Ok"));
    grid->setColumnWidth(0, 20);
    grid->setColumnWidth(1, 0);  // hidden
    // A table's corner is as wide as its row header, so 10 pixels leave no room for a corner text.
    grid->verticalHeader()->setFixedWidth(10);
    grid->setGeometry(10, 130, 300, 120);
    window.show();
    QApplication::processEvents();

    std::set<QString> named;
    // The first two words are kept, which drops details such as an item's number; the set then
    // merges cuts of the same kind.
    for (const test::CutText& c : test::cut_texts(&window))
      named.insert(c.where.section(' ', 0, 1));
    const std::set<QString> expected{"QWidget/narrow",
                                     "QWidget/under under",
                                     "QWidget/check",
                                     "QWidget/combo item",
                                     "QWidget/grid/QHeaderView section",
                                     "QWidget/grid corner"};
    QCOMPARE(named, expected);

    // The covered label is not in this list: its own size is enough, and moving the other widget
    // off it mends it.
    for (QWidget* w : {static_cast<QWidget*>(narrow), static_cast<QWidget*>(check),
                       static_cast<QWidget*>(combo)})
      grow_to_text(w);
    grid->fit_to_texts();
    over->move(100, 40);
    QApplication::processEvents();
    const auto left = test::cut_texts(&window);
    QVERIFY2(left.empty(), qPrintable(test::describe(left)));
    // Fitting must leave a hidden column hidden, not widen it to its header text.
    QCOMPARE(grid->columnWidth(1), 0);
    // Widened after the fit, so full_width has to follow the present columns; a scroll maximum of
    // 0 then shows that nothing sticks out.
    grid->setColumnWidth(2, 250);
    grid->resize(grid->full_width(), grid->height());
    QApplication::processEvents();
    QCOMPARE(grid->horizontalScrollBar()->maximum(), 0);
  }

  void every_text_reads_whole_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("chinese");
    QStringList windows{"MDImain", "Form_setup", "Form_type", "frmAbout"};
    // Taken from the registry, so a newly registered editor is tested in both languages without a
    // change here.
    for (const EditorEntry& e : editor_registry()) windows << QString::fromStdString(e.window());
    for (const QString& w : windows) {
      QTest::addRow("%s/ru", qPrintable(w)) << w << false;
      QTest::addRow("%s/zh", qPrintable(w)) << w << true;
    }
  }

  void every_text_reads_whole() {
    QFETCH(QString, window);
    QFETCH(bool, chinese);
    Shell s(chinese);
    QVERIFY(s.identified);
    MDImain& w = *s.w;
    std::vector<test::CutText> cuts;
    // QVERIFY leaves just this lambda, but the failure is recorded and the null window is not
    // walked.
    auto check = [&](QWidget* root) {
      QVERIFY(root != nullptr);
      for (test::CutText& c : cuts_on_every_page(root)) cuts.push_back(std::move(c));
    };

    if (window == "MDImain") {
      check(&w);
    } else if (window == "Form_setup") {
      w.proc_setup_Click();
      check(active_child(w));
    } else if (window == "Form_type") {
      w.Open_Form_type();
      check(active_child(w));
    } else if (window == "frmAbout") {
      w.about_Click();
      check(active_child(w));
    } else {
      const std::string name = window.toStdString();
      if (name == "frm_Adj_test") {
        w.Open_Adj_Test();
      } else {
        w.open_editor(name);
      }
      EditorWindow* e = w.open_editor_window(name);
      QVERIFY(e != nullptr);
      // After a read, with the radio's values and the status line's texts in place.
      e->button(EditorButton::Read)->click();
      QVERIFY(s.sim.clock().run_until([&] { return !e->engine().busy(); }, 600000));
      check(e);
      // The editor's file dialogs.
      for (FileDialogKind kind : {e->frame().open_dialog, e->frame().save_dialog})
        check(show_file_dialog(w.context(), kind, e->editor_id()));
    }
    QVERIFY2(cuts.empty(), qPrintable(test::describe(cuts)));
  }
};

}  // namespace torven

int main(int argc, char** argv) {
  // The smallest screen the program takes without a warning, 15360 x 11520 twips: at 96 dpi
  // 1024 x 768; at 120 dpi (texts and twips a quarter larger, no other scaling) 1280 x 960.
  const bool scale125 = argc > 1 && qstrcmp(argv[argc - 1], "--scale125") == 0;
  // Hides the option from the test runner, which would refuse it; this works because it is looked
  // for in the last place only.
  if (scale125) --argc;
  const int dpi = scale125 ? 120 : 96;
  // Multiplied before dividing: 1024 * 120 / 96 is 1280, while 120 / 96 alone would round down to
  // 1.
  return torven::test::exec_on_screen<torven::TstTextFit>(argc, argv, 1024 * dpi / 96,
                                                          768 * dpi / 96, dpi);
}

#include "tst_text_fit.moc"
