/*
 * Plays the user of the model dialog inside an MDI area and checks the band limits and model index
 * it leaves in the shared program state. Each test starts from a new context whose limits are 430
 * and 440; load() then opens the dialog, and choose() and click() work its widgets by object name.
 * Loading puts the current model's limits in the state at once, OK takes those of the chosen row,
 * and Cancel or closing the window puts 430 and 440 back.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "dialog_test_context.h"
#include "dialogs/Form_type.h"
#include "shared/tables.h"

using namespace torven;

class TestFormType : public QObject {
  Q_OBJECT

  std::unique_ptr<test::DialogTestContext> t;
  // Both pointers turn null when their object is deleted, which is how the tests see that the
  // window has gone.
  QPointer<Form_type> form;
  QPointer<QMdiSubWindow> sub;

  QComboBox* combo() { return form->findChild<QComboBox*>("Combo_type"); }
  QString band() { return form->findChild<QLabel*>("Label_band")->text(); }
  // Qt emits activated() for a user's choice but not for setCurrentIndex(), so it is emitted by
  // hand.
  void choose(int row) {  // as the user picks a model from the list
    combo()->setCurrentIndex(row);
    emit combo()->activated(row);
  }
  void click(const char* name) {
    QTest::mouseClick(form->findChild<QPushButton*>(name), Qt::LeftButton);
  }
  void load() { form = t->load<Form_type>(sub); }

 private slots:
  void init() {
    t = std::make_unique<test::DialogTestContext>();
    Init_Model_Tables(t->state);
    t->show_mdi({900, 660});
    // An identification set the radio's own limits before the dialog opens.
    t->state.Band_Low = 430;
    t->state.Band_High = 440;
  }
  void cleanup() { t.reset(); }

  void loadShowsTheModelRowAndTakesItsLimits() {
    load();
    QVERIFY(sub->isVisible());
    QCOMPARE(combo()->count(), 7);
    QCOMPARE(combo()->currentText(), QString("TD46-UHF3"));
    QCOMPARE(band(), QString("  400 --  471"));
    QCOMPARE(t->state.Band_Low, 400.0);
    QCOMPARE(t->state.Band_High, 471.0);
    QCOMPARE(form->windowTitle(), QString("Выбор модели"));
    const QSize inner = t->mdi->viewport()->size();
    QCOMPARE(sub->size(), QSize(inner.width() / 3, inner.height() / 3));
    // Centred across: an inner width of 900 gives a window 300 wide at x = 300.
    QCOMPARE(sub->x(), (inner.width() - inner.width() / 3) / 2);
  }

  void okTakesTheChosenRow() {
    load();
    choose(6);
    QCOMPARE(band(), QString("  66 --  89"));
    QCOMPARE(t->state.Band_High, 471.0);  // not before OK
    click("Command_enter");
    QCOMPARE(t->state.Band_Low, 66.0);
    QCOMPARE(t->state.Band_High, 89.0);
    // The index is zero-based: row 6 is the last of the seven models.
    QCOMPARE(t->state.Model_Index, int16_t{6});
    QTRY_VERIFY(sub.isNull());
  }

  void cancelKeepsTheRowAndPutsTheFormerLimitsBack() {
    t->state.Lang_Chn = -1;
    load();
    QCOMPARE(form->findChild<QLabel*>("Label2")->text(), QString("频  段"));
    choose(0);
    click("Command_cancel");
    QCOMPARE(t->state.Model_Index, int16_t{3});
    QCOMPARE(t->state.Band_Low, 430.0);
    QCOMPARE(t->state.Band_High, 440.0);
    QTRY_VERIFY(sub.isNull());
  }

  void closingTheWindowWithoutOkActsAsCancel() {
    load();
    choose(6);
    sub->close();
    QTRY_VERIFY(sub.isNull());
    QCOMPARE(t->state.Model_Index, int16_t{3});
    QCOMPARE(t->state.Band_Low, 430.0);
    QCOMPARE(t->state.Band_High, 440.0);
  }

  void typingPutsTheLastChosenModelBack() {
    load();
    choose(1);
    // The list has a line edit, so a key does reach it; the text must return to row 1's name for
    // OK to store 1.
    QTest::keyClicks(combo()->lineEdit(), "X");
    QCOMPARE(combo()->currentText(), QString("TD46-UHF1"));
    click("Command_enter");
    QCOMPARE(t->state.Model_Index, int16_t{1});
  }
};

QTEST_MAIN(TestFormType)
#include "tst_form_type.moc"
