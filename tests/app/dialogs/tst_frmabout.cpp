/*
 * Opens the about box in an MDI area and checks its texts in two languages, its position, and what
 * its two buttons do. Each test has a new context, and load() fills the box from the language in
 * the state, so a test sets Lang_Chn before it calls load(). The system information button is
 * checked from two sides: the message box recorded in the context, and the list of child
 * processes, which must be the same before and after the click.
 */
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "dialog_test_context.h"
#include "dialogs/frmAbout.h"

using namespace torven;

namespace {

// The processes this one has started and not yet reaped.
QString child_processes() {
  QString out;
  // Linux lists children per thread, so every thread of the process is walked; a file that can't
  // be opened adds nothing.
  for (const QString& task : QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile f("/proc/self/task/" + task + "/children");
    if (f.open(QIODevice::ReadOnly)) out += QString::fromLatin1(f.readAll()).trimmed();
  }
  return out;
}

}  // namespace

class TestFrmAbout : public QObject {
  Q_OBJECT

  std::unique_ptr<test::DialogTestContext> t;
  QPointer<frmAbout> box;
  QPointer<QMdiSubWindow> sub;

  // Looks for a label first and then for a button, so one helper serves both; the name must belong
  // to one of them.
  QString text(const char* name) {
    if (auto* l = box->findChild<QLabel*>(name)) return l->text();
    return box->findChild<QPushButton*>(name)->text();
  }
  void load() { box = t->load<frmAbout>(sub); }

 private slots:
  void init() {
    t = std::make_unique<test::DialogTestContext>();
    t->show_mdi({1000, 700});
  }
  void cleanup() { t.reset(); }

  void textsFollowTheLanguageAtLoad_data() {
    QTest::addColumn<int>("lang");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("ok");
    QTest::addColumn<QString>("sysinfo");
    QTest::newRow("russian") << 0 << "TORVEN-7"
                             << "Подтв."
                             << "Информация о сист.(&S)...";
    QTest::newRow("chinese") << -1 << "TORVEN 系列对讲机编程软件"
                             << "确定"
                             << "系统信息(&S)...";
  }
  void textsFollowTheLanguageAtLoad() {
    QFETCH(int, lang);
    QFETCH(QString, title);
    QFETCH(QString, ok);
    QFETCH(QString, sysinfo);
    t->state.Lang_Chn = static_cast<int16_t>(lang);
    t->state.Txt_About_Title = "stale";  // the load refills the texts itself
    load();
    QCOMPARE(text("lblTitle"), title);
    QCOMPARE(text("cmdOk"), ok);
    QCOMPARE(text("cmdSysInfo"), sysinfo);
    QCOMPARE(text("lblVersion"), QString::fromStdString(t->state.Txt_About_Copy));
    QCOMPARE(text("lblDisclaimer"), QString::fromStdString(t->state.Txt_About_Warn));
    // The comparisons above take the expected text from the state, so two empty strings would pass
    // without this check.
    QVERIFY(!text("lblVersion").isEmpty());
    QVERIFY(!box->findChild<QLabel*>("picIcon")->pixmap().isNull());
  }

  void placedInTheInnerAreaAndClosedByOk() {
    load();
    QVERIFY(sub->isVisible());
    const QSize inner = t->mdi->viewport()->size();
    // The box sits a little above the centre, by a distance that grows with the screen's
    // resolution: 500 / 15 gives 33 pixels at 96 dpi and 50 at 144 dpi.
    const int lift = qRound(500 * box->logicalDpiX() / (15.0 * 96.0));
    QCOMPARE(sub->x(), (inner.width() - sub->width()) / 2);
    // In a low area the lift would give a negative y; the box then stays at the top edge.
    QCOMPARE(sub->y(), std::max(0, (inner.height() - sub->height()) / 2 - lift));
    QTest::mouseClick(box->findChild<QPushButton*>("cmdOk"), Qt::LeftButton);
    QTRY_VERIFY(sub.isNull());
  }

  void systemInformationStartsNothingAndShowsItsFailure() {
    t->state.Lang_Chn = 0;
    load();
    // Taken before the click, so children that already exist don't count against the button.
    const QString before = child_processes();
    QTest::mouseClick(box->findChild<QPushButton*>("cmdSysInfo"), Qt::LeftButton);
    QCOMPARE(t->boxes.boxes.size(), size_t{1});
    QCOMPARE(t->boxes.boxes[0].text, std::string("此时系统信息不可用"));
    QCOMPARE(t->boxes.boxes[0].title, std::string());
    QVERIFY(!t->boxes.boxes[0].exclamation);
    QCOMPARE(child_processes(), before);
    QVERIFY(sub->isVisible());
  }
};

QTEST_MAIN(TestFrmAbout)
#include "tst_frmabout.moc"
