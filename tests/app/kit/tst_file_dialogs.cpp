/*
 * Drives the file-name dialogs through their widgets, finding controls by object name and using
 * key and mouse events, then checks the shared state that the editors read. An accepted name
 * travels in one direction: an editor id is issued, show_file_dialog ties the dialog to it, OK
 * raises a request flag in state.files, and take with the same id hands the name out. Every test
 * gets a new context, but they share one temporary folder, which is the process's working folder
 * for the whole run.
 */
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "dialog_test_context.h"
#include "kit/Form_file_name.h"

using namespace torven;

// Qt Test finds the private slots by name: initTestCase and cleanupTestCase run once, init and
// cleanup around each test.
class TestFileDialogs : public QObject {
  Q_OBJECT

  std::unique_ptr<test::DialogTestContext> t;
  // Shared by all tests, so a file left here by one would show up in the lists another compares.
  QTemporaryDir work;
  QString saved_cwd;

  // A missing control aborts the run through qFatal, so callers can use the result without a null
  // check.
  template <typename W>
  static W* control(QWidget* dialog, const char* name) {
    auto* w = dialog->findChild<W*>(name);
    if (!w) qFatal("control %s missing", name);
    return w;
  }
  // The box opens holding a pattern such as "*.chann", so it is cleared first or the keys would be
  // added to that. Key clicks also raise textEdited, which setText does not.
  static void type_name(QWidget* dialog, const QString& text) {
    auto* box = control<QLineEdit>(dialog, "Text1");
    box->clear();
    QTest::keyClicks(box, text);
  }
  static void click(QWidget* dialog, const char* button) {
    QTest::mouseClick(control<QPushButton>(dialog, button), Qt::LeftButton);
  }
  static QStringList items(QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
  }

 private slots:
  void initTestCase() {
    saved_cwd = QDir::currentPath();
    // The subfolder has to exist before the loop, as QFile creates files but not folders.
    QDir(work.path()).mkpath("radio");
    // The three spellings of the extension are deliberate: .chann and .CHANN are listed, .Chann is
    // not.
    for (const char* name : {"a.chann", "b.CHANN", "c.Chann", "d.menu", "radio/r.chann"}) {
      QFile f(work.filePath(name));
      QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QVERIFY(QDir::setCurrent(work.path()));  // the program's working folder
  }
  // Moves out of the temporary folder before it is removed, since Windows will not delete a
  // process's current folder.
  void cleanupTestCase() { QDir::setCurrent(saved_cwd); }
  void init() { t = std::make_unique<test::DialogTestContext>(); }
  void cleanup() {
    // Must come before the context is reset, while what the dialogs refer to still exists. When
    // nothing is open the pointer is null and the delete does nothing.
    delete t->ctx.file_dialogs.data();  // closes what a test left open
    t.reset();
  }

  void loadsAtTheWorkingFolderWithItsTextsAndSize() {
    t->state.Lang_Chn = -1;
    const EditorId id = t->state.files.new_editor_id();
    Form_file_name* d = show_file_dialog(t->ctx, FileDialogKind::Form_save_chann, id);
    QCOMPARE(d->objectName(), QString("Form_save_chann"));
    QVERIFY(d->isVisible());
    QCOMPARE(d->windowTitle(), QString("保存信道参数文件"));
    QCOMPARE(control<QLabel>(d, "Label_name")->text(), QString("保存文件名："));
    QCOMPARE(control<QPushButton>(d, "Command_enter")->text(), QString("确  定"));
    QCOMPARE(control<QLineEdit>(d, "Text1")->text(), QString("*.chann"));
    // The temporary path may run through a symbolic link, and the dialog reports the resolved
    // path.
    QCOMPARE(d->folder(), QDir::toNativeSeparators(QDir(work.path()).canonicalPath()));
    // Only names ending in the extension in one of its two forms.
    QCOMPARE(items(control<QListWidget>(d, "File1")), (QStringList{"a.chann", "b.CHANN"}));
    // The size is given in units of 15 to a pixel at 96 dpi, so 6195 by 5145 becomes 413 by 343
    // there and grows with the screen's dpi.
    const double px = d->logicalDpiX() / (15.0 * 96.0);
    QCOMPARE(d->size(), QSize(qRound(6195 * px), qRound(5145 * px)));
    QVERIFY(control<QComboBox>(d, "Drive1")->currentIndex() >= 0);
  }

  void okWithTheInitialTextShowsTheInvalidNameBox() {
    const EditorId id = t->state.files.new_editor_id();
    Form_file_name* d = show_file_dialog(t->ctx, FileDialogKind::Form_open_menu, id);
    click(d, "Command_enter");
    QCOMPARE(t->boxes.boxes.size(), size_t{1});
    QCOMPARE(t->boxes.boxes[0].text, std::string("Отсутствует имя файла параметров "));
    QCOMPARE(t->boxes.boxes[0].title, std::string("Подтв.операции"));
    QVERIFY(t->boxes.boxes[0].exclamation);
    QCOMPARE(find_file_dialog(t->ctx, FileDialogKind::Form_open_menu), d);  // stays open
    QCOMPARE(t->state.files.flag(RequestFlag::Open_Menu_Ok), int16_t{0});

    t->state.Lang_Chn = -1;  // messages follow the language when shown
    // Mixed case is refused here just as the file list leaves it out: neither .menu nor .MENU
    // matches.
    type_name(d, "data.Menu");
    click(d, "Command_enter");
    QCOMPARE(t->boxes.boxes.back().text, std::string("无效的系统参数文件后缀名！"));
    QCOMPARE(t->boxes.boxes.back().title, std::string("操作提示"));
  }

  void anAcceptedNameIsJoinedToTheFolderShownAndRequested() {
    const EditorId id = t->state.files.new_editor_id();
    Form_file_name* d = show_file_dialog(t->ctx, FileDialogKind::Form_open_chann, id);
    auto* dir = control<QListWidget>(d, "Dir1");
    QListWidgetItem* radio = nullptr;
    for (int i = 0; i < dir->count(); ++i) {
      // Looks at the path stored with the item, not its row or caption, so other folders in the
      // list do not matter.
      if (dir->item(i)->data(Qt::UserRole).toString().endsWith("/radio")) radio = dir->item(i);
    }
    QVERIFY(radio);
    // Raised directly, because the gesture that activates an item depends on the platform's style.
    emit dir->itemActivated(radio);
    const QString folder = QDir(work.path()).canonicalPath() + "/radio";
    QCOMPARE(d->folder(), QDir::toNativeSeparators(folder));
    QCOMPARE(items(control<QListWidget>(d, "File1")), QStringList{"r.chann"});

    // The outer spaces are trimmed from the result. No ch1.chann exists in the folder, and the
    // open dialog accepts the name all the same.
    type_name(d, "  ch1.chann ");
    click(d, "Command_enter");
    QVERIFY(t->boxes.boxes.empty());
    QVERIFY(!find_file_dialog(t->ctx, FileDialogKind::Form_open_chann));
    QCOMPARE(t->state.files.flag(RequestFlag::Open_Chann_Ok), int16_t{-1});
    // The id must be the one the dialog was shown for, or nothing is handed out.
    const auto name = t->state.files.take(RequestFlag::Open_Chann_Ok, id);
    QVERIFY(name.has_value());
    QCOMPARE(QString::fromStdString(*name), QDir::toNativeSeparators(folder + "/ch1.chann"));
  }

  void clickingAFileFillsTheNameBox() {
    Form_file_name* d =
        show_file_dialog(t->ctx, FileDialogKind::Form_save_chann, t->state.files.new_editor_id());
    auto* files = control<QListWidget>(d, "File1");
    // Row 1 is the second listed file, and its name reaches the box with its case unchanged.
    files->setCurrentRow(1);
    QCOMPARE(control<QLineEdit>(d, "Text1")->text(), QString("b.CHANN"));
  }

  void showingAnOpenDialogKeepsItsTextAndSwitchesTheRequester() {
    const EditorId chann = t->state.files.new_editor_id();
    const EditorId fm = t->state.files.new_editor_id();
    Form_file_name* d = show_file_dialog(t->ctx, FileDialogKind::Form_open_chann, chann);
    type_name(d, "x.chann");
    // There is one dialog per kind: a second showing returns the same object and only replaces the
    // id it answers to.
    QCOMPARE(show_file_dialog(t->ctx, FileDialogKind::Form_open_chann, fm), d);
    QCOMPARE(control<QLineEdit>(d, "Text1")->text(), QString("x.chann"));
    QCOMPARE(d->requester(), fm);
    click(d, "Command_enter");
    // Asking with the earlier id yields nothing and leaves the request in place, so the next line
    // can still take it.
    QVERIFY(!t->state.files.take(RequestFlag::Open_Chann_Ok, chann));
    QVERIFY(t->state.files.take(RequestFlag::Open_Chann_Ok, fm));
  }

  void cancelMakesNoRequestAndTheNextShowingStartsAfresh() {
    const EditorId id = t->state.files.new_editor_id();
    QPointer<Form_file_name> d = show_file_dialog(t->ctx, FileDialogKind::Form_save_adj, id);
    type_name(d, "y.adj");
    click(d, "Command_close");
    QVERIFY(!find_file_dialog(t->ctx, FileDialogKind::Form_save_adj));
    // The lookup forgets the dialog at once, but the object may only be destroyed from the event
    // loop, so this waits for it.
    QTRY_VERIFY(d.isNull());
    QCOMPARE(t->state.files.flag(RequestFlag::Save_Chann_Ok), int16_t{0});
    Form_file_name* again = show_file_dialog(t->ctx, FileDialogKind::Form_save_adj, id);
    QCOMPARE(control<QLineEdit>(again, "Text1")->text(), QString("*.adj"));

    close_file_dialog(t->ctx, FileDialogKind::Form_save_adj);  // the editor's Close
    QVERIFY(!find_file_dialog(t->ctx, FileDialogKind::Form_save_adj));
    QCOMPARE(t->state.files.flag(RequestFlag::Save_Chann_Ok), int16_t{0});
  }

  void aDriveThatCannotBeReadKeepsTheFolderShown() {
    Form_file_name* d =
        show_file_dialog(t->ctx, FileDialogKind::Form_open_sig, t->state.files.new_editor_id());
    auto* drives = control<QComboBox>(d, "Drive1");
    const int drive = drives->currentIndex();
    const QString folder = d->folder();
    // The path lies inside the test folder and was never created, so it is unreadable on every
    // platform.
    drives->addItem("Z:", work.filePath("no-such-drive/"));
    drives->setCurrentIndex(drives->count() - 1);
    QCOMPARE(d->folder(), folder);
    // The failed choice is undone in the drive box too, so it keeps agreeing with the folder
    // shown.
    QCOMPARE(drives->currentIndex(), drive);
    QCOMPARE(items(control<QListWidget>(d, "File1")), QStringList{});  // no .sig files here
  }

  void aNameAcceptedAfterItsEditorClosedIsNeverServed() {
    const EditorId closed = t->state.files.new_editor_id();
    Form_file_name* d = show_file_dialog(t->ctx, FileDialogKind::Form_save_menu, closed);
    // Dropping the id before OK is the point of the order: the flag then stays 0, where a live id
    // would have raised it.
    t->state.files.drop(closed);  // the settings editor closed, its dialog stays
    type_name(d, "s.menu");
    click(d, "Command_enter");
    QCOMPARE(t->state.files.flag(RequestFlag::Save_Menu_Ok), int16_t{0});
  }

  void theMainWindowTakesItsDialogsWithIt() {
    auto main = std::make_unique<QWidget>();
    // Set before the dialog is shown, because the dialog takes its parent from here.
    t->ctx.main_window = main.get();
    QPointer<Form_file_name> d =
        show_file_dialog(t->ctx, FileDialogKind::Form_open_adj, t->state.files.new_editor_id());
    QCOMPARE(d->parentWidget(), main.get());
    // It has a parent for ownership yet remains a separate window.
    QVERIFY(d->isWindow());
    main.reset();
    t->ctx.main_window = nullptr;
    QVERIFY(d.isNull());
    QVERIFY(!t->ctx.file_dialogs);
    // The dialogs' holder is already gone, so both calls must cope with a null one.
    close_file_dialog(t->ctx, FileDialogKind::Form_open_adj);  // an editor closing late
    QVERIFY(!find_file_dialog(t->ctx, FileDialogKind::Form_open_adj));
  }
};

// Supplies a main with a QApplication, which widgets need before they are created.
QTEST_MAIN(TestFileDialogs)
#include "tst_file_dialogs.moc"
