// The grid's order of events: LeaveCell before every change of the current cell, while
// the old cell is still current, whoever makes the change.
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>
#include <algorithm>

#include "kit/flex_grid.h"

using torven::FlexGrid;

class TstFlexGrid : public QObject {
  Q_OBJECT

 private:
  // The position is the grid's current cell at the moment of the signal, so a "leave" carries the
  // old cell and a "click" the new one.
  struct Event {
    QString what;
    int row, col;
    bool operator==(const Event&) const = default;
  };
  std::unique_ptr<FlexGrid> grid;
  std::vector<Event> events;

 private slots:
  void init() {
    grid = std::make_unique<FlexGrid>();
    grid->setCols(5);
    grid->setRows(11);
    grid->resize(600, 400);
    grid->show();
    // The mouse tests compute points from cell geometry, which is dependable only once the window
    // is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
    // Placed before the recorder is connected, so this move is not recorded. The clear then drops
    // what the previous test left, as all tests share one object.
    grid->set_current(1, 1);
    events.clear();
    // The outer lambda fixes the event's name; the one it returns reads the row and column only
    // when the signal arrives.
    auto record = [this](const char* what) {
      return [this, what] { events.push_back({what, grid->Row(), grid->Col()}); };
    };
    connect(grid.get(), &FlexGrid::LeaveCell, this, record("leave"));
    connect(grid.get(), &FlexGrid::Click, this, record("click"));
  }

  // The cell goes from 1,1 to 3,4, then 5,4, then 5,0, and each leave names the cell being left.
  // Code may enter column 0, which the arrow keys cannot.
  void programMovesRaiseLeaveCellFirst() {
    grid->set_current(3, 4);
    grid->setRow(5);
    grid->setCol(0);
    grid->set_current(5, 0);  // no change, no event
    const std::vector<Event> expected{{"leave", 1, 1}, {"leave", 3, 4}, {"leave", 5, 4}};
    QVERIFY(events == expected);
    QCOMPARE(grid->Row(), 5);
    QCOMPARE(grid->Col(), 0);
  }

  void keysMoveWithinTheDataCells() {
    grid->set_current(2, 2);
    events.clear();
    QTest::keyClick(grid.get(), Qt::Key_Down);
    QTest::keyClick(grid.get(), Qt::Key_Right);
    QTest::keyClick(grid.get(), Qt::Key_Left);
    QTest::keyClick(grid.get(), Qt::Key_Left);
    QTest::keyClick(grid.get(), Qt::Key_Left);  // column 0 is fixed: no move
    QTest::keyClick(grid.get(), Qt::Key_Up);
    QTest::keyClick(grid.get(), Qt::Key_Up);
    QTest::keyClick(grid.get(), Qt::Key_Up);  // row 0 is fixed: no move
    // Eight keys give six leaves, since the two pressed against a fixed edge raise none. The final
    // cell, 1,1, is never left and so is not listed.
    const std::vector<Event> expected{{"leave", 2, 2}, {"leave", 3, 2}, {"leave", 3, 3},
                                      {"leave", 3, 2}, {"leave", 3, 1}, {"leave", 2, 1}};
    QVERIFY(events == expected);
    QCOMPARE(grid->Row(), 1);
    QCOMPARE(grid->Col(), 1);
  }

  void aClickLeavesTheOldCellThenClicks() {
    // The model holds only the data cells, so its indexes are one less than the grid's row and
    // column.
    const QRect cell = grid->visualRect(grid->model()->index(3, 2));  // row 4, column 3
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    const std::vector<Event> expected{{"leave", 1, 1}, {"click", 4, 3}};
    QVERIFY(events == expected);
    QCOMPARE(grid->MouseRow(), 4);
    QCOMPARE(grid->MouseCol(), 3);
    // visualRect counts from the viewport and cell_rect from the grid itself, so the two differ by
    // the viewport's offset past the headers.
    QCOMPARE(grid->cell_rect(4, 3), cell.translated(grid->viewport()->geometry().topLeft()));
  }

  void fixedColumnClicksOnlyWhenAsked() {
    QHeaderView* numbers = grid->verticalHeader();
    // Header section 5 is grid row 6, again because row 0 is not in the model. Half the row height
    // aims at the middle of the section.
    const QPoint row6(numbers->width() / 2,
                      numbers->sectionViewportPosition(5) + grid->rowHeight(5) / 2);
    QSignalSpy twice(grid.get(), &FlexGrid::DblClick);
    // By default a click on the numbers raises nothing and leaves the current cell alone.
    QTest::mouseClick(numbers->viewport(), Qt::LeftButton, {}, row6);
    QVERIFY(events.empty());

    grid->set_fixed_col_clicks(true);
    QTest::mouseClick(numbers->viewport(), Qt::LeftButton, {}, row6);
    // The press leaves the old cell, as a press on a cell does: an editor open over it closes
    // before the click acts on the row.
    const std::vector<Event> expected{{"leave", 1, 1}, {"click", 6, 0}};
    QVERIFY(events == expected);
    QCOMPARE(grid->MouseRow(), 6);
    QCOMPARE(grid->MouseCol(), 0);
    // From here only the leaves are counted, as a double-click may add click events of its own.
    QTest::mouseDClick(numbers->viewport(), Qt::LeftButton, {}, row6);
    QCOMPARE(twice.count(), 1);
    QCOMPARE(grid->Row(), 6);
    QCOMPARE(grid->Col(), 0);
    // The double-click's own press is on the current cell already: no second leave.
    QCOMPARE(std::count_if(events.begin(), events.end(),
                           [](const Event& e) { return e.what == "leave"; }),
             1);
  }

  void droppingTheCurrentRowLeavesItWhileItExists() {
    grid->set_current(9, 2);
    grid->setTextMatrix(9, 2, "x");
    events.clear();
    QString text_at_leave;
    // Reads the cell from inside the signal, which works only if LeaveCell comes before the rows
    // are removed.
    connect(grid.get(), &FlexGrid::LeaveCell, this,
            [&] { text_at_leave = grid->TextMatrix(grid->Row(), grid->Col()); });
    // Rows 0 to 4 remain, so the current row drops from 9 to 4, the last one, with a single leave
    // for the whole change.
    grid->setRows(5);
    QCOMPARE(events.size(), std::size_t{1});
    QCOMPARE(text_at_leave, QString("x"));
    QCOMPARE(grid->Row(), 4);
    QCOMPARE(grid->Rows(), 5);
  }

  void fixedRowAndColumnHoldTheHeaderAndNumbers() {
    // The bars separate the columns, and a leading ^ is a mark that does not become part of the
    // header text.
    grid->setFormatString("^No|^RX|TX|^A|B");
    QCOMPARE(grid->TextMatrix(0, 0), QString("No"));
    QCOMPARE(grid->TextMatrix(0, 1), QString("RX"));
    QCOMPARE(grid->TextMatrix(0, 2), QString("TX"));
    grid->setTextMatrix(3, 0, "2");
    grid->setTextMatrix(3, 1, "145.00000");
    QCOMPARE(grid->TextMatrix(3, 0), QString("2"));
    QCOMPARE(grid->TextMatrix(3, 1), QString("145.00000"));
    // Item 2,0 is grid cell 3,1: the numbers in column 0 are kept apart from the items.
    QCOMPARE(grid->item(2, 0)->text(), QString("145.00000"));
    grid->setColWidth(1, 1500);
    QCOMPARE(grid->ColWidth(1), 1500);
  }

  void scrollAndLostFocusAreReported() {
    QSignalSpy scroll(grid.get(), &FlexGrid::Scroll);
    QSignalSpy lost(grid.get(), &FlexGrid::LostFocus);
    grid->setRows(200);
    // Lets the pending layout run so the scroll bar gets its new range; before that, the value 50
    // could be cut down and no scroll reported.
    QCoreApplication::processEvents();
    grid->verticalScrollBar()->setValue(50);
    // One change of the bar may be reported more than once, so only a minimum is checked.
    QVERIFY(scroll.count() >= 1);
    grid->setFocus();
    // Sent by hand, so the result does not depend on the platform really moving the focus.
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(grid.get(), &out);
    QCOMPARE(lost.count(), 1);
  }
};

QTEST_MAIN(TstFlexGrid)
#include "tst_flex_grid.moc"
