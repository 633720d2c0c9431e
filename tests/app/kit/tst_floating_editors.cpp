// The kit's floating cell editors as a user meets them: a real grid in a real window with a
// real modal box, a press into an inactive MDI child whose activation moves the view, a
// scroll with an editor open, and a list that opens on its cell's item.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <vector>

#include "kit/cell_editors.h"
#include "kit/flex_grid.h"
#include "kit/form_binding.h"
#include "kit/grid_editing.h"
#include "kit/pick_only.h"
#include "kit/qt_message_boxes.h"

using namespace torven;

namespace {

constexpr int kRows = 41;  // the header row and 40 rows: more than the view shows
const std::vector<std::string> kItems{"A", "B", "C", "D"};

// A form over a grid: column 1 takes text ("bad" is refused with a real modal box, and the
// editor then closes), column 2 is a pick-only list. Its window, when activated, makes the
// last row current, as an editor window renumbering its rows does.
class Sheet : public QWidget {
 public:
  Sheet() {
    resize(320, 240);
    grid = named<FlexGrid>(this, "grid");
    grid->setCols(3);
    grid->setRows(kRows);
    grid->setGeometry(0, 0, 300, 200);
    editing = new GridEditing(this, grid);
    binding = new FormBinding(this);
    other = new QLineEdit(this);
    other->setGeometry(0, 210, 100, 24);
    cells.assign(kRows, std::vector<std::string>(3));
    for (int r = 1; r < kRows; ++r) {
      cells[r][0] = std::to_string(r);
      cells[r][1] = "t" + std::to_string(r);
      cells[r][2] = "C";
    }
    pick.attach(list.box);
    FormBinding::GridModel model;
    model.text = [this](int r, int c) { return cells[r][c]; };
    binding->grid(grid, std::move(model));
    binding->editors(editing, &text, &list);
    binding->on(grid, &FlexGrid::Click, [this] { open(grid->current_cell()); });
    binding->on(grid, &FlexGrid::LeaveCell, [this] { leave(); });
    binding->sync();
  }

  void open(CellPos at) {
    if (at.row < 1 || at.col < 1) return;
    if (at.col == 1) {
      list.clear();
      text.open(at, cells[at.row][1]);
      text.box.Text = text.opened_text;
    } else {
      text.clear();
      list.open_list(at, kItems, cells[at.row][2], &pick);
    }
  }
  void leave() {
    ++leaves;
    if (const auto at = text.take(kRows, 3)) {
      if (text.box.Text == "bad") {
        boxes.show("refused", "sheet");  // modal: returns once answered
      } else {
        cells[at->row][at->col] = text.box.Text;
      }
    }
    if (const auto at = list.take(kRows, 3)) cells[at->row][at->col] = list.box.Text;
    text.clear();
    list.clear();
  }

  FlexGrid* grid;
  GridEditing* editing;
  FormBinding* binding;
  QLineEdit* other;
  std::vector<std::vector<std::string>> cells;
  FloatingTextModel text;
  FloatingListModel list;
  PickOnlyRule pick;
  QtMessageBoxes boxes;
  int leaves = 0;
};

QPoint centre_of(FlexGrid* grid, int row, int col) {
  return grid->visualRect(grid->model()->index(row - 1, col - 1)).center();
}

// Over its cell and inside the grid's view, or hidden: never anywhere else.
bool over_its_cell_or_hidden(QWidget* editor, FlexGrid* grid, CellPos cell) {
  if (!editor->isVisible()) return true;
  const QRect shown = cell_rect_in_parent(*grid, cell.row, cell.col);
  return !shown.isEmpty() && editor->geometry().topLeft() == shown.topLeft() &&
         editor->width() == shown.width();
}

// Answers the next modal box the way a user does: the mouse button that raised it is let
// go while it shows (the release goes nowhere), then its button is clicked.
void answer_next_box(int* shown) {
  QTimer::singleShot(0, [shown] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return answer_next_box(shown);
    ++*shown;
    QTest::mouseRelease(box->windowHandle(), Qt::LeftButton, {}, QPoint(1, 1));
    QTest::mouseClick(static_cast<QWidget*>(box->buttons().first()), Qt::LeftButton);
  });
}

}  // namespace

class TstFloatingEditors : public QObject {
  Q_OBJECT

 private slots:
  // A refusal box raised by leaving the old cell takes the release of the click that raised
  // it; once it is answered the clicked cell's editor opens all the same.
  void a_refusal_box_does_not_swallow_the_click_data() {
    QTest::addColumn<int>("col");
    QTest::newRow("onto a text cell") << 1;
    QTest::newRow("onto a list cell") << 2;
  }
  void a_refusal_box_does_not_swallow_the_click() {
    QFETCH(int, col);
    Sheet s;
    s.show();
    QVERIFY(QTest::qWaitForWindowActive(&s));
    test_click(s, 2, 1);
    QVERIFY(s.editing->text_edit->isVisible());
    s.editing->text_edit->clear();
    QTest::keyClicks(s.editing->text_edit, "bad");

    int shown = 0;
    answer_next_box(&shown);
    QTest::mousePress(s.grid->viewport(), Qt::LeftButton, {}, centre_of(s.grid, 5, col));
    QCOMPARE(shown, 1);
    QCOMPARE(s.cells[2][1], std::string("t2"));  // refused: unchanged
    QWidget* editor = col == 1 ? static_cast<QWidget*>(s.editing->text_edit)
                               : static_cast<QWidget*>(s.editing->combo_edit);
    QVERIFY(editor->isVisible());
    // The keys are the editor's once the window is active again (the offscreen platform
    // leaves no window active after a modal box).
    QCOMPARE(s.focusWidget(), editor);
    s.activateWindow();
    QTRY_VERIFY(editor->hasFocus());
    QVERIFY(over_its_cell_or_hidden(editor, s.grid, {5, col}));
    if (col == 1) {
      QCOMPARE(s.text.cell(), (CellPos{5, 1}));
      QTest::keyClicks(s.editing->text_edit, "x");  // the keys typed next reach it
      test_click(s, 7, 1);
      QCOMPARE(s.cells[5][1], std::string("t5x"));
    } else {
      QCOMPARE(s.list.cell(), (CellPos{5, 2}));
    }
  }

  // A press into a window that is not the active one hits the cell the user saw, though
  // activating the window moves the current cell to the last row and scrolls there.
  void a_press_into_an_inactive_child_edits_the_cell_under_the_mouse() {
    QMdiArea mdi;
    mdi.resize(800, 600);
    auto* sheet = new Sheet;
    QMdiSubWindow* sub = mdi.addSubWindow(sheet);
    QMdiSubWindow* elsewhere = mdi.addSubWindow(new QLineEdit);
    sub->setGeometry(0, 0, 360, 300);
    elsewhere->setGeometry(380, 0, 200, 100);
    QObject::connect(&mdi, &QMdiArea::subWindowActivated, sheet, [sheet, sub](QMdiSubWindow* w) {
      if (w == sub) sheet->grid->set_current(kRows - 1, 0);
    });
    mdi.show();
    QVERIFY(QTest::qWaitForWindowActive(&mdi));
    mdi.setActiveSubWindow(sub);
    sheet->grid->set_current(1, 1);
    sheet->grid->scrollToTop();
    mdi.setActiveSubWindow(elsewhere);
    QTRY_VERIFY(elsewhere->widget()->hasFocus());
    QCOMPARE(sheet->grid->verticalScrollBar()->value(), 0);

    QTest::mouseClick(sheet->grid->viewport(), Qt::LeftButton, {}, centre_of(sheet->grid, 3, 1));
    QCOMPARE(mdi.activeSubWindow(), sub);
    QCOMPARE(sheet->grid->current_cell(), (CellPos{3, 1}));
    QCOMPARE(sheet->text.cell(), (CellPos{3, 1}));
    QVERIFY(sheet->editing->text_edit->isVisible());
    QVERIFY(over_its_cell_or_hidden(sheet->editing->text_edit, sheet->grid, {3, 1}));
    QCOMPARE(sheet->grid->verticalScrollBar()->value(), 0);
  }

  // A scroll, down or across, hides an open editor, text box or list; nothing shows it
  // again anywhere else, and it still commits its text or pick into its own cell.
  void a_scroll_hides_the_editor_which_still_commits_into_its_cell_data() {
    QTest::addColumn<int>("col");
    QTest::addColumn<bool>("across");
    QTest::newRow("text box, down") << 1 << false;
    QTest::newRow("list, down") << 2 << false;
    QTest::newRow("list, across") << 2 << true;
  }
  void a_scroll_hides_the_editor_which_still_commits_into_its_cell() {
    QFETCH(int, col);
    QFETCH(bool, across);
    Sheet s;
    s.grid->setColWidth(2, 4000);  // wide enough to scroll across
    s.show();
    QVERIFY(QTest::qWaitForWindowActive(&s));
    test_click(s, 2, col);
    QWidget* editor = col == 1 ? static_cast<QWidget*>(s.editing->text_edit)
                               : static_cast<QWidget*>(s.editing->combo_edit);
    QVERIFY(editor->isVisible());
    if (col == 1) {
      QTest::keyClicks(s.editing->text_edit, "y");
    } else {
      QCOMPARE(s.editing->combo_edit->currentIndex(), 2);  // on the cell's item "C"
      QTest::keyClick(s.editing->combo_edit, Qt::Key_Down);
      QCOMPARE(s.editing->combo_edit->currentText(), QString("D"));
    }
    QScrollBar* bar = across ? s.grid->horizontalScrollBar() : s.grid->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    const int was = bar->value();
    bar->setValue(was == 0 ? bar->maximum() : 0);
    QVERIFY(!editor->isVisible());
    QTest::mouseClick(s.other, Qt::LeftButton);  // another control: the binding shows again
    QVERIFY(!editor->isVisible());
    bar->setValue(was);
    QVERIFY(over_its_cell_or_hidden(editor, s.grid, {2, col}));
    test_click(s, 9, 1);  // the next leave commits into the editor's own cell
    QCOMPARE(s.cells[2][col], std::string(col == 1 ? "t2y" : "D"));
    QCOMPARE(s.cells[9][col], std::string(col == 1 ? "t9" : "C"));
  }

  // Typing into a pick-only list gives back what it showed: the cell's item when it
  // opened, or the item picked since.
  void a_pick_only_list_gives_typing_back() {
    Sheet s;
    s.show();
    QVERIFY(QTest::qWaitForWindowActive(&s));
    test_click(s, 3, 2);
    QTest::keyClicks(s.editing->combo_edit, "zz");
    QCOMPARE(s.editing->combo_edit->currentText(), QString("C"));
    QTest::keyClick(s.editing->combo_edit, Qt::Key_Up);
    QTest::keyClicks(s.editing->combo_edit, "q");
    QCOMPARE(s.editing->combo_edit->currentText(), QString("B"));
  }

 private:
  static void test_click(Sheet& s, int row, int col) {
    s.grid->scrollTo(s.grid->model()->index(row - 1, col - 1));
    QTest::mouseClick(s.grid->viewport(), Qt::LeftButton, {}, centre_of(s.grid, row, col));
  }
};

QTEST_MAIN(TstFloatingEditors)
#include "tst_floating_editors.moc"
