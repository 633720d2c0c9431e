// What a form tells its window arrives through the window base: the box is shown, and the
// focus goes back to the control the rule names while that control is shown, never to one
// on a hidden page or frame (it would take the keys unseen).
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "editor_rig.h"
#include "editors/settings/settings_rules.h"

using namespace torven;
using test::EditorRig;

class tst_form_sink : public QObject {
  Q_OBJECT

 private slots:
  void aRefusalShowsItsBoxAndRefocusesOnlyAShownControl() {
    EditorRig r("frm_option");
    QApplication::setActiveWindow(&r.main);
    QVERIFY(QTest::qWaitForWindowActive(&r.main));
    auto* total = r.find<QLineEdit>("Text_chann_total");
    QPushButton* close = r.button(EditorButton::Close);

    close->setFocus();
    total->selectAll();
    QTest::keyClicks(total, "0");  // no channel count
    QVERIFY(!r.boxes.boxes.empty());
    QCOMPARE(r.boxes.boxes.back().text, settings::kChannTotalMessage.text.rus);
    QVERIFY(total->hasFocus());
    QCOMPARE(total->text(), QString("200"));

    close->setFocus();
    total->parentWidget()->hide();  // as a page of another tab
    const std::size_t boxes = r.boxes.boxes.size();
    total->selectAll();
    QTest::keyClicks(total, "0");
    QCOMPARE(r.boxes.boxes.size(), boxes + 1);
    QVERIFY(close->hasFocus());
  }
};

QTEST_MAIN(tst_form_sink)
#include "tst_form_sink.moc"
