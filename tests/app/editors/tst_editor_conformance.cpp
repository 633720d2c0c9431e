// What every editor of the registry must do, run against each: the window its row's
// descriptor names, the busy guard on every button, a file round trip and malformed files, a
// read then a write that gives the radio back every byte (against a 9600-baud radio and one
// that answers at once), a close during an exchange, a file request that waits for it, and
// floating cell editors that stand over their own cell or hide.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>
#include <memory>
#include <sstream>

#include "editor_rig.h"
#include "frame_decoder.h"
#include "kit/cell_editors.h"
#include "shell/editor_registry.h"
#include "user_input.h"

using namespace torven;
using test::EditorRig;

namespace {

std::string slurp(const QString& path) {
  std::ifstream in(path.toStdString(), std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void spill(const QString& path, const std::string& text) {
  std::ofstream(path.toStdString(), std::ios::binary) << text;
}

const std::string kEngineBusy = std::string(38, ' ') + ".";

// The editor's own round trip: what its rules need of the radio first and what they rewrite.
const RoundTrip& round_trip(const EditorRig& r) {
  return r.w->descriptor().round_trip;
}

// The rig for `window` with its radio at `speed`, primed as its editor asks, with no box
// recorded yet.
std::unique_ptr<EditorRig> rig(const QString& window, PeerSpeed speed = PeerSpeed::paced()) {
  auto r = std::make_unique<EditorRig>(window.toStdString());
  r->sim.radio().speed = speed;
  if (r->w) {
    const RoundTrip& trip = round_trip(*r);
    if (trip.seed) trip.seed(r->sim.radio().image());
    if (trip.reads_first) {
      r->button(EditorButton::Read)->click();
      r->run_exchange();
    }
  }
  r->boxes.boxes.clear();
  return r;
}

// A floating editor and a cell of its grid that opens it, on page `tab` (-1: no pages).
struct FloatingEditor {
  int tab;
  FlexGrid* grid;
  CellPos cell;
  QWidget* editor;
};

QTabBar* tabs_of(EditorRig& r) {
  return r.find<QTabBar>("TabStrip1");
}

void show_tab(EditorRig& r, int tab) {
  if (tab >= 0) tabs_of(r)->setCurrentIndex(tab);
}

std::vector<QWidget*> floating_widgets(EditorRig& r) {
  std::vector<QWidget*> all;
  for (auto* t : r.w->findChildren<FloatingText*>()) all.push_back(t);
  for (auto* c : r.w->findChildren<FloatingCombo*>()) all.push_back(c);
  return all;
}

// Clicks the first rows of every grid, page by page, and keeps for each floating editor the
// first cell that opens it.
std::vector<FloatingEditor> find_floating_editors(EditorRig& r) {
  std::vector<FloatingEditor> found;
  auto known = [&found](QWidget* w) {
    return std::any_of(found.begin(), found.end(),
                       [w](const FloatingEditor& f) { return f.editor == w; });
  };
  QTabBar* tabs = tabs_of(r);
  const int pages = tabs != nullptr ? tabs->count() : 0;
  for (int tab = pages > 0 ? 0 : -1; tab < pages; ++tab) {
    show_tab(r, tab);
    for (FlexGrid* grid : r.w->findChildren<FlexGrid*>()) {
      if (!grid->isVisible()) continue;
      for (int row = 1; row < std::min(grid->Rows(), 4); ++row) {
        for (int col = 1; col < grid->Cols(); ++col) {
          if (grid->columnWidth(col - 1) == 0) continue;
          test::click_cell(grid, row, col);
          for (QWidget* w : floating_widgets(r)) {
            if (w->isVisible() && !known(w)) found.push_back({tab, grid, {row, col}, w});
          }
        }
      }
    }
  }
  return found;
}

// Over its cell, within the grid's view, or hidden: never anywhere else.
bool over_its_cell_or_hidden(const FloatingEditor& f) {
  if (!f.editor->isVisible()) return true;
  const QRect shown = cell_rect_in_parent(*f.grid, f.cell.row, f.cell.col);
  return !shown.isEmpty() && f.editor->geometry().topLeft() == shown.topLeft() &&
         f.editor->width() == shown.width();
}

QString text_of(QWidget* editor) {
  if (auto* c = qobject_cast<QComboBox*>(editor)) return c->currentText();
  return qobject_cast<QLineEdit*>(editor)->text();
}

// Another control of the editor's page that a click changes, so the window shows its model
// again; nullptr when the page has none.
QAbstractButton* another_control(EditorRig& r) {
  for (QAbstractButton* b : r.w->findChildren<QAbstractButton*>()) {
    const bool box = qobject_cast<QCheckBox*>(b) != nullptr || qobject_cast<QRadioButton*>(b);
    if (box && b->isVisible() && b->isEnabled()) return b;
  }
  return nullptr;
}

}  // namespace

class TstEditorConformance : public QObject {
  Q_OBJECT

 private slots:
  // The registry names an editor by its descriptor: the window it makes is that editor's.
  void the_row_makes_its_descriptors_window_data() { editors(); }
  void the_row_makes_its_descriptors_window() {
    QFETCH(QString, window);
    EditorRig r(window.toStdString());
    QVERIFY(r.w);
    QCOMPARE(&r.w->descriptor(), &editor_by_window(window.toStdString())->descriptor());
    QCOMPARE(r.w->objectName(), window);
  }

  void busy_guard_on_every_button_data() { editors(); }
  void busy_guard_on_every_button() {
    QFETCH(QString, window);
    auto rr = rig(window);
    EditorRig& r = *rr;
    QVERIFY(r.w);
    r.button(EditorButton::Read)->click();
    QVERIFY(r.w->engine().busy());
    const auto& t = r.w->frame().texts;
    const std::string expected[kEditorButtons] = {kEngineBusy,           kEngineBusy,
                                                  t.busy_third.text.rus, t.busy.text.rus,
                                                  t.busy.text.rus,       t.busy_close.text.rus};
    for (std::size_t i = 0; i < kEditorButtons; ++i) {
      const std::size_t before = r.boxes.boxes.size();
      r.button(static_cast<EditorButton>(i))->click();
      QCOMPARE(r.boxes.boxes.size(), before + 1);
      QCOMPARE(r.boxes.boxes.back().text, expected[i]);
      QVERIFY(r.w->engine().busy());
      QVERIFY(r.is_open());
    }
    QVERIFY(r.ctx.file_dialogs.isNull());  // no file dialog was shown
    QVERIFY(r.run_exchange());
  }

  void file_round_trip_data() { editors(); }
  void file_round_trip() {
    QFETCH(QString, window);
    auto rr = rig(window);
    EditorRig& r = *rr;
    QTemporaryDir dir;
    const QString a = dir.filePath("a.file"), b = dir.filePath("b.file");
    r.request_save(a.toStdString());
    r.advance(600);
    QCOMPARE(r.boxes.boxes.size(), 1u);  // saved
    QVERIFY(!slurp(a).empty());
    r.request_open(a.toStdString());
    r.advance(600);
    QCOMPARE(r.boxes.boxes.size(), 2u);  // opened
    r.request_save(b.toStdString());
    r.advance(600);
    QCOMPARE(slurp(b), slurp(a));
  }

  void malformed_files_change_nothing_data() { editors(); }
  void malformed_files_change_nothing() {
    QFETCH(QString, window);
    auto rr = rig(window);
    EditorRig& r = *rr;
    QTemporaryDir dir;
    const QString before = dir.filePath("before.file"), after = dir.filePath("after.file");
    r.request_save(before.toStdString());
    r.advance(600);
    const struct {
      const char* name;
      const char* text;  // nullptr: no such file
    } cases[] = {{"missing file", nullptr}, {"empty file", ""}, {"a word", "abc"},
                 {"a fraction", "1.5"},     {"negative", "-7"}, {"past 16 bits", "99999"},
                 {"one value", "1"}};
    for (const auto& c : cases) {
      const QString path = dir.filePath(QString("bad-%1.file").arg(c.name));
      if (c.text != nullptr) spill(path, c.text);
      const std::size_t boxes = r.boxes.boxes.size();
      r.request_open(path.toStdString());
      r.advance(600);
      QVERIFY2(r.boxes.boxes.size() == boxes + 1, c.name);  // one box says why
      QVERIFY2(r.boxes.boxes.back().text.find('\n') != std::string::npos, c.name);
    }
    r.request_save(after.toStdString());
    r.advance(600);
    QCOMPARE(slurp(after), slurp(before));
  }

  void read_then_write_returns_every_byte_data() { editors_at_each_speed(); }
  void read_then_write_returns_every_byte() {
    QFETCH(QString, window);
    QFETCH(QString, speed);
    auto rr = rig(window, *PeerSpeed::from_name(speed.toStdString()));
    EditorRig& r = *rr;
    const RoundTrip& trip = round_trip(r);
    if (trip.prepare) trip.prepare(r.sim.radio().image());
    const RadioSim::Image before = r.sim.radio().image();
    r.button(EditorButton::Read)->click();
    QVERIFY(r.run_exchange());
    RadioSim::Image image = before;
    if (trip.after_write) trip.after_write(image, r.state);
    const auto reads = test::sent_of(r.sim.to_radio(), test::SentFrame::Kind::Read);
    QVERIFY(!reads.empty());
    const std::size_t sent_before = r.sim.to_radio().size();
    r.button(EditorButton::Write)->click();
    QVERIFY(r.run_exchange());
    const auto sent = std::span(r.sim.to_radio()).subspan(sent_before);
    const auto writes = test::sent_of(sent, test::SentFrame::Kind::Write);
    QVERIFY(!writes.empty());
    QVERIFY(r.sim.radio().lines_written() > 0);
    for (std::size_t i = 0; i < image.size(); ++i) {
      if (r.sim.radio().image()[i] != image[i])
        QFAIL(qPrintable(QString("byte 0x%1 changed").arg(i, 4, 16, QChar('0'))));
    }
  }

  void close_during_an_exchange_data() { editors(); }
  void close_during_an_exchange() {
    QFETCH(QString, window);
    auto rr = rig(window);
    EditorRig& r = *rr;
    r.button(EditorButton::Read)->click();
    r.advance(300);
    QVERIFY(r.w->engine().busy());
    r.close_frame();
    QCoreApplication::processEvents();
    const std::size_t sent = r.sim.to_radio().size();
    r.advance(20000);
    QCOMPARE(r.sim.to_radio().size(), sent);   // nothing more goes out
    QVERIFY(!r.sim.ports().registry.held(3));  // the port went with the window
    QVERIFY(!r.is_open());
  }

  // Each floating editor of each grid, opened over its cell: a list on its item; a scroll
  // away and back, a click on another control: over its cell or hidden, never elsewhere; a
  // page switch away and back: it returns over its cell with its text and the keys.
  void floating_editors_stand_over_their_cells_data() { editors(); }
  void floating_editors_stand_over_their_cells() {
    QFETCH(QString, window);
    auto rr = rig(window);
    EditorRig& r = *rr;
    r.button(EditorButton::Read)->click();
    QVERIFY(r.run_exchange());
    r.main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&r.main));
    const std::vector<FloatingEditor> found = find_floating_editors(r);
    if (found.empty()) QSKIP("no floating cell editor");
    for (const FloatingEditor& f : found) {
      const QByteArray where = QString("%1 over %2 (%3, %4)")
                                   .arg(f.editor->objectName(), f.grid->objectName())
                                   .arg(f.cell.row)
                                   .arg(f.cell.col)
                                   .toUtf8();
      auto open = [&] {
        show_tab(r, f.tab);
        test::click_cell(f.grid, f.cell.row, f.cell.col);
        return f.editor->isVisible() && over_its_cell_or_hidden(f);
      };
      QVERIFY2(open(), where);
      if (auto* list = qobject_cast<QComboBox*>(f.editor)) {
        const int item = list->findText(list->currentText(), Qt::MatchExactly);
        QVERIFY2(item < 0 || list->currentIndex() == item, where);
      }
      for (QScrollBar* bar : {f.grid->verticalScrollBar(), f.grid->horizontalScrollBar()}) {
        if (bar->maximum() == 0) continue;
        const int was = bar->value();
        bar->setValue(was == 0 ? bar->maximum() : 0);
        QVERIFY2(over_its_cell_or_hidden(f), where);
        if (QAbstractButton* other = another_control(r)) {
          QTest::mouseClick(other, Qt::LeftButton);
          QVERIFY2(over_its_cell_or_hidden(f), where);
        }
        bar->setValue(was);
        QVERIFY2(over_its_cell_or_hidden(f), where);
      }
      if (f.tab < 0) continue;
      QVERIFY2(open(), where);
      const QString text = text_of(f.editor);
      show_tab(r, f.tab == 0 ? 1 : 0);
      QVERIFY2(!f.editor->isVisible(), where);
      show_tab(r, f.tab);
      QVERIFY2(f.editor->isVisible() && over_its_cell_or_hidden(f), where);
      QCOMPARE(text_of(f.editor), text);
      QVERIFY2(f.editor->hasFocus(), where);
    }
  }

  void file_request_waits_for_the_exchange_data() { editors(); }
  void file_request_waits_for_the_exchange() {
    QFETCH(QString, window);
    auto rr = rig(window);
    EditorRig& r = *rr;
    QTemporaryDir dir;
    const QString file = dir.filePath("defaults.file");
    r.request_save(file.toStdString());
    r.advance(600);
    const std::size_t saved = r.boxes.boxes.size();
    r.button(EditorButton::Read)->click();
    r.advance(100);
    QVERIFY(r.w->engine().busy());
    r.request_open(file.toStdString());
    // Every poll during the exchange leaves the request; the first box is the read's own.
    QVERIFY(r.sim.clock().run_until(
        [&] { return !r.w->engine().busy() || r.boxes.boxes.size() != saved; }, 600000));
    QVERIFY(!r.w->engine().busy());
    const std::size_t done = r.boxes.boxes.size();
    QCOMPARE(done, saved + 1);
    r.advance(600);
    QCOMPARE(r.boxes.boxes.size(), done + 1);  // served once the exchange is over
  }

 private:
  static void editors() {
    QTest::addColumn<QString>("window");
    for (const EditorEntry& e : editor_registry()) {
      QTest::newRow(e.window().c_str()) << QString::fromStdString(e.window());
    }
  }
  static void editors_at_each_speed() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("speed");
    for (const EditorEntry& e : editor_registry()) {
      for (const char* speed : {"paced", "instant"})
        QTest::addRow("%s %s", e.window().c_str(), speed)
            << QString::fromStdString(e.window()) << QString(speed);
    }
  }
};

QTEST_MAIN(TstEditorConformance)
#include "tst_editor_conformance.moc"
