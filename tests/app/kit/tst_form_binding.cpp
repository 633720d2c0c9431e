// The binding shows a form model in its widgets: a grid's cells and current cell, floating
// editors over the cells their models hold, text boxes with their rules; and the kit's twips
// placement gives each control the room its text needs.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "kit/flex_grid.h"
#include "kit/form_binding.h"
#include "kit/grid_editing.h"
#include "kit/text_room.h"
#include "kit/twips.h"

using namespace torven;

namespace {

using Cells = std::array<std::array<std::string, 3>, 4>;

struct Window {
  QWidget w;
  FormBinding* binding = new FormBinding(&w);
  FlexGrid* grid = named<FlexGrid>(&w, "grid");
  GridEditing* editing = nullptr;

  Window() {
    grid->setRows(4);
    grid->setCols(3);
    grid->setGeometry(10, 10, 300, 150);
    editing = new GridEditing(&w, grid);
    w.resize(400, 300);
    w.show();
  }
};

}  // namespace

class TstFormBinding : public QObject {
  Q_OBJECT

 private slots:
  // The model's cells are shown; the current cell follows the model when the model moves
  // it or the grid is filled afresh, never a move the user made since, and with no LeaveCell.
  void a_grid_shows_the_model_and_follows_its_moves() {
    Window win;
    Cells cells{};
    cells[0] = {"", "A", "B"};
    cells[1] = {"1", "x", "y"};
    CellPos current{2, 1};
    FormBinding::GridModel model;
    model.text = [&cells](int r, int c) { return cells[r][c]; };
    model.cols = [] { return 3; };
    model.current = [&current] { return current; };
    win.binding->grid(win.grid, std::move(model));
    QSignalSpy leaves(win.grid, &FlexGrid::LeaveCell);

    win.binding->sync(true);
    QCOMPARE(win.grid->TextMatrix(0, 2), QString("B"));
    QCOMPARE(win.grid->TextMatrix(1, 0), QString("1"));
    QCOMPARE(win.grid->TextMatrix(1, 2), QString("y"));
    QCOMPARE(win.grid->current_cell(), CellPos({2, 1}));

    win.grid->set_current(3, 2);  // the user's move
    QCOMPARE(leaves.count(), 1);
    cells[2][1] = "z";
    win.binding->sync();
    QCOMPARE(win.grid->TextMatrix(2, 1), QString("z"));
    QCOMPARE(win.grid->current_cell(), CellPos({3, 2}));
    current = {1, 2};  // the model's move
    win.binding->sync();
    QCOMPARE(win.grid->current_cell(), CellPos({1, 2}));
    win.grid->set_current(3, 1);
    win.binding->sync(true);
    QCOMPARE(win.grid->current_cell(), CellPos({1, 2}));
    QCOMPARE(leaves.count(), 2);  // the user's moves only
  }

  // Each editor stands over the cell its model holds while the model shows it; a list
  // opened beside a text left open leaves the text over its own cell; typing and picks go
  // to the models, and so does what code puts in; a hidden editor keeps the model's text.
  void floating_editors_stand_over_their_models_cells() {
    Window win;
    FloatingTextModel text;
    FloatingListModel list;
    list.box.items = {"one", "two", "three"};
    win.binding->editors(win.editing, &text, &list);
    FloatingText* text_edit = win.editing->text_edit;
    FloatingCombo* combo = win.editing->combo_edit;

    text.open({1, 1});
    text.box.Text = "12";
    win.binding->sync();
    QVERIFY(text_edit->isVisible());
    QCOMPARE(text_edit->geometry(), cell_rect_in_parent(*win.grid, 1, 1));
    QCOMPARE(text_edit->text(), QString("12"));
    QTest::keyClicks(text_edit, "3");
    QCOMPARE(text.box.Text, std::string("123"));

    list.open({2, 2});
    list.box.Text = "two";
    win.binding->sync();
    QVERIFY(combo->isVisible());
    QCOMPARE(combo->x(), cell_rect_in_parent(*win.grid, 2, 2).x());
    QCOMPARE(combo->count(), 3);
    QVERIFY(text_edit->isVisible());
    QCOMPARE(text_edit->geometry(), cell_rect_in_parent(*win.grid, 1, 1));
    emit combo->activated(2);
    QCOMPARE(list.box.Text, std::string("three"));
    QCOMPARE(list.box.ListIndex, 2);

    text.hide();
    list.close();
    win.binding->sync();
    QVERIFY(!text_edit->isVisible());
    QVERIFY(!combo->isVisible());
    QCOMPARE(text_edit->text(), QString("123"));

    // What code puts in the editors is the models' too, with no rule raised: nobody typed it.
    int changes = 0;
    text.box.Change = [&changes] { ++changes; };
    text_edit->setText("45");
    QCOMPARE(text.box.Text, std::string("45"));
    QCOMPARE(changes, 0);
    combo->setCurrentIndex(1);
    QCOMPARE(list.box.ListIndex, 1);
    QCOMPARE(list.box.Text, std::string("two"));
  }

  // A text box over a form's TextBox runs its rule on the user's typing (the box raises it
  // for code); one over a plain text on every change but the binding's own.
  void text_boxes_run_their_rules() {
    QWidget w;
    FormBinding binding(&w);
    TextBox box;
    int box_changes = 0;
    box.Change = [&box_changes] { ++box_changes; };
    QLineEdit* typed = binding.edit("typed", &box);
    std::string plain;
    int plain_changes = 0;
    QLineEdit* any = binding.edit(
        "any", &plain, [&plain_changes] { ++plain_changes; }, nullptr);

    QTest::keyClicks(typed, "ab");
    QCOMPARE(box.Text, std::string("ab"));
    QCOMPARE(box_changes, 2);
    typed->setText("code");
    QCOMPARE(box_changes, 2);

    any->setText("400");
    QCOMPARE(plain, std::string("400"));
    QCOMPARE(plain_changes, 1);
    plain = "470";
    binding.sync();
    QCOMPARE(any->text(), QString("470"));
    QCOMPARE(plain_changes, 1);
  }

  // A table's column is as wide as its widest text; a control followed by an empty cell
  // spans it; `fill` widens the last column; a window too small for what it holds grows.
  void twips_tables_make_room_for_their_texts() {
    QWidget w;
    w.resize(200, 100);
    auto* wide = named<QLabel>(&w, "wide");
    wide->setText(QStringLiteral("A label much wider than its twips"));
    auto* narrow = named<QLabel>(&w, "narrow");
    narrow->setText(QStringLiteral("B"));
    auto* across = named<QLabel>(&w, "across");
    auto* box1 = named<QLineEdit>(&w, "box1");
    auto* box2 = named<QLineEdit>(&w, "box2");
    const Twips t(&w);
    Twips::Table table;
    table.left = t(120);
    table.top = t(120);
    table.widths = {300, 600};
    table.fill = t(6000);
    const QPoint far = t.table(table, {{wide, box1}, {narrow, box2}, {across, nullptr}});
    QVERIFY(wide->width() >= text_fit_width(wide));
    QCOMPARE(narrow->width(), wide->width());
    QCOMPARE(box1->x(), wide->geometry().right() + 1 + t(120));
    QCOMPARE(box1->geometry().right() + 1, t(120) + t(6000));
    QCOMPARE(across->geometry().right(), box2->geometry().right());
    QCOMPARE(far, QPoint(box2->geometry().right() + 1, across->geometry().bottom() + 1));

    QVERIFY(grow_to_hold(&w, &w, 120));
    QCOMPARE(w.width(), far.x() + t(120));
    QVERIFY(!grow_to_hold(&w, &w, 120));
  }
};

QTEST_MAIN(TstFormBinding)
#include "tst_form_binding.moc"
