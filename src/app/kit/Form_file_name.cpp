/*
 * Runs the file-name dialogs, in which the user picks a drive, a folder and a name, and hands the
 * accepted name to the requesting editor. Nothing waits for the answer: the name is raised as a
 * request in ctx.state.files and the dialog closes. Drive and folder choices both go through
 * show_folder, which changes folder_ only if the new folder can be read; Dir1_Change then refills
 * the file list. FileDialogs keeps one slot per kind, so asking again for an open dialog brings it
 * forward and redirects its answer to the new requester.
 */
#include "kit/Form_file_name.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>

#include "kit/app_context.h"
#include "kit/qt_text.h"
#include "kit/twips.h"

namespace torven {
namespace {

// The same twip coordinates as the place calls in the constructor: the widest controls end at 120
// + 5955 = 6075, which leaves a right margin of 120.
constexpr int kClientWidth = 6195;  // twips
constexpr int kClientHeight = 5145;

void place(QWidget* w, int left, int top, int width, int height) {
  w->setGeometry(to_pixels(left, w), to_pixels(top, w), to_pixels(width, w), to_pixels(height, w));
}

// On Unix a folder also needs the execute permission, without which it may be listed but not
// entered.
bool folder_is_readable(const QString& path) {
  const QFileInfo info(path);
  return info.isDir() && info.isReadable() && info.isExecutable();
}

}  // namespace

Form_file_name::Form_file_name(AppContext& ctx, FileDialogKind kind, EditorId requester,
                               QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      Drive1(new QComboBox(this)),
      Dir1(new QListWidget(this)),
      File1(new QListWidget(this)),
      Text1(new QLineEdit(this)),
      Label_drive(new QLabel(this)),
      Label_name(new QLabel(this)),
      Command_enter(new QPushButton(this)),
      Command_close(new QPushButton(this)),
      ctx_(ctx),
      kind_(kind),
      requester_(requester) {
  setObjectName(file_dialog_info(kind).name);
  setAttribute(Qt::WA_DeleteOnClose);
  Drive1->setObjectName("Drive1");
  Dir1->setObjectName("Dir1");
  File1->setObjectName("File1");
  Text1->setObjectName("Text1");
  Label_drive->setObjectName("Label_drive");
  Label_name->setObjectName("Label_name");
  Command_enter->setObjectName("Command_enter");
  Command_close->setObjectName("Command_close");

  place(Label_drive, 120, 120, 2900, 255);
  place(Drive1, 120, 400, 2900, 315);
  place(Dir1, 120, 840, 2900, 3000);
  place(File1, 3180, 120, 2895, 3720);
  place(Label_name, 120, 3990, 5955, 255);
  place(Text1, 120, 4260, 5955, 315);
  place(Command_enter, 3180, 4680, 1335, 375);
  place(Command_close, 4740, 4680, 1335, 375);
  setFixedSize(to_pixels(kClientWidth, this), to_pixels(kClientHeight, this));

  // The drives go in before the signals are connected. Adding the first item makes it current,
  // which would otherwise run Drive1_Change before Form_Load has chosen a folder.
  for (const QFileInfo& drive : QDir::drives()) {
    const QString root = drive.absoluteFilePath();
    Drive1->addItem(QDir::toNativeSeparators(root), root);
  }

  connect(Drive1, &QComboBox::currentIndexChanged, this, [this] { Drive1_Change(); });
  // A folder opens on a double click or Enter, as in a folder list.
  connect(Dir1, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    // The path is copied out of the item first, because show_folder clears the list and deletes
    // that item.
    if (item && show_folder(item->data(Qt::UserRole).toString())) Dir1_Change();
  });
  // Both signals are needed. A click on the row that is already current changes no row but must
  // still put its name back into Text1, and moving with the arrow keys makes no click. A row of -1
  // means that no file is current.
  connect(File1, &QListWidget::itemClicked, this, [this] { File1_Click(); });
  connect(File1, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) File1_Click();
  });
  connect(Command_enter, &QPushButton::clicked, this, [this] { Command_enter_Click(); });
  connect(Command_close, &QPushButton::clicked, this, [this] { Command_close_Click(); });
}

QString Form_file_name::folder() const {
  return QDir::toNativeSeparators(folder_);
}

void Form_file_name::Form_Load() {
  const int lang = ctx_.state.Lang_Chn;
  const auto& info = file_dialog_info(kind_);
  const auto& captions = file_dialog_captions();
  setWindowTitle(q(info.title.pick(lang)));
  Label_drive->setText(q(captions.label_drive.pick(lang)));
  Label_name->setText(q(label_name_text(kind_).pick(lang)));
  Command_enter->setText(q(captions.command_enter.pick(lang)));
  Command_close->setText(q(captions.command_close.pick(lang)));
  Text1->setText(q(initial_name_text(kind_)));

  // Falls back to the root folder when the working folder cannot be read. show_folder does not
  // touch the file list, so Dir1_Change has to follow.
  if (!show_folder(QDir::currentPath())) show_folder(QDir::rootPath());
  Dir1_Change();

  QScreen* screen = this->screen();
  if (screen) {
    QRect frame(QPoint(), size());
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
  show();
  raise();
  activateWindow();
}

bool Form_file_name::show_folder(const QString& path) {
  const QString target = QDir::cleanPath(QDir(path).absolutePath());
  if (!folder_is_readable(target)) return false;
  folder_ = target;

  const QSignalBlocker block(Dir1);
  Dir1->clear();
  // The folder's ancestors from its root down, then its subfolders one level deeper.
  QStringList chain;
  // Climbs from the folder to its root, putting each parent in front. /srv/data gives "/", "/srv",
  // "/srv/data", indented by 0, 2 and 4 spaces, and its subfolders follow at 6. The climb also
  // ends when cdUp fails, so it cannot loop forever.
  for (QDir dir(folder_);;) {
    chain.prepend(dir.absolutePath());
    if (dir.isRoot() || !dir.cdUp()) break;
  }
  int depth = 0;
  for (const QString& p : chain) {
    // A root has no file name, so its whole path is shown instead.
    const QString label = depth == 0 ? QDir::toNativeSeparators(p) : QFileInfo(p).fileName();
    auto* item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + label, Dir1);
    item->setData(Qt::UserRole, p);
    ++depth;
  }
  // Done before the subfolders are added, while the last row is still the folder itself.
  Dir1->setCurrentRow(Dir1->count() - 1);
  const QDir dir(folder_);
  for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
    auto* item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + name, Dir1);
    item->setData(Qt::UserRole, dir.absoluteFilePath(name));
  }
  select_drive_of_folder();
  return true;
}

// Picks the drive whose root is the longest one that folder_ starts with, so a root nested in
// another wins over the outer one. When none fits, as with a network path on Windows, best stays
// -1 and the drive list shows no choice.
void Form_file_name::select_drive_of_folder() {
  int best = -1;
  qsizetype best_length = -1;
  for (int i = 0; i < Drive1->count(); ++i) {
    const QString root = Drive1->itemData(i).toString();
    const bool inside =
#ifdef _WIN32
        folder_.startsWith(root, Qt::CaseInsensitive);
#else
        folder_.startsWith(root);
#endif
    if (inside && root.size() > best_length) {
      best = i;
      best_length = root.size();
    }
  }
  // Without the block, setting the index would run Drive1_Change and throw the user from the
  // chosen folder back to the drive's root.
  const QSignalBlocker block(Drive1);
  Drive1->setCurrentIndex(best);
}

// Lists only the names whose extension suits this kind of dialog. Text1 is left alone, so a typed
// name survives a change of folder.
void Form_file_name::fill_files() {
  const QSignalBlocker block(File1);
  File1->clear();
  for (const QString& name : QDir(folder_).entryList(QDir::Files, QDir::Name)) {
    if (has_dialog_extension(kind_, name.toStdString())) File1->addItem(name);
  }
}

void Form_file_name::Drive1_Change() {
  // A drive that cannot be read leaves the folder shown, and its drive, in place.
  if (!show_folder(Drive1->currentData().toString())) {
    select_drive_of_folder();
    return;
  }
  Dir1_Change();
}

void Form_file_name::Dir1_Change() {
  fill_files();
}

void Form_file_name::File1_Click() {
  if (QListWidgetItem* item = File1->currentItem()) Text1->setText(item->text());
}

void Form_file_name::Command_enter_Click() {
  const int lang = ctx_.state.Lang_Chn;
  // A refused name brings up a message and leaves the dialog open with the text as typed, ready to
  // be corrected.
  const NameCheckResult result = check_file_name(kind_, Text1->text().toStdString());
  if (result.outcome != NameCheck::Accepted) {
    ctx_.boxes.show(check_message(kind_, result.outcome, lang),
                    file_dialog_captions().box_title.pick(lang), true);
    return;
  }
  // Raises the name as returned by the check, not the raw text, joined to the folder shown.
  // requester_ is read only now, so the last editor to ask for this dialog gets the answer.
  ctx_.state.files.raise(file_dialog_info(kind_).flag, requester_,
                         join_folder(folder().toStdString(), result.name));
  close();
}

void Form_file_name::Command_close_Click() {
  close();
}

void Form_file_name::closeEvent(QCloseEvent* event) {
  // Deletion on close is deferred to the event loop, so the pointer in FileDialogs stays set for a
  // while. The flag lets find() treat the dialog as gone at once.
  closed_ = true;
  QWidget::closeEvent(event);
}

FileDialogs::~FileDialogs() {
  // The dialogs are children of the main window rather than of this object, so they are deleted
  // here. A pointer to one already destroyed reads as null, and deleting null does nothing.
  for (auto& dialog : open_) delete dialog.data();
}

Form_file_name* FileDialogs::find(FileDialogKind kind) const {
  // The kind is used directly as an index, so its values must stay within the eight slots of
  // open_.
  Form_file_name* dialog = open_[static_cast<std::size_t>(kind)].data();
  return dialog && !dialog->is_closed() ? dialog : nullptr;
}

Form_file_name* FileDialogs::show(AppContext& ctx, FileDialogKind kind, EditorId requester) {
  // An open dialog is not loaded again: it keeps its folder, its typed name and the language it
  // was opened in.
  if (Form_file_name* dialog = find(kind)) {
    dialog->set_requester(requester);
    dialog->setWindowState(dialog->windowState() & ~Qt::WindowMinimized);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    return dialog;
  }
  auto* dialog = new Form_file_name(ctx, kind, requester, ctx.main_window);
  // May overwrite the pointer to a closed dialog that still awaits deletion; that one deletes
  // itself.
  open_[static_cast<std::size_t>(kind)] = dialog;
  dialog->Form_Load();
  return dialog;
}

void FileDialogs::close(FileDialogKind kind) {
  if (Form_file_name* dialog = find(kind)) dialog->close();
}

namespace {
FileDialogs& dialogs_of(AppContext& ctx) {
  // The pointer turns null when the owner destroys the object, so a later call makes a new one.
  if (!ctx.file_dialogs) {
    QObject* owner = ctx.main_window;
    if (!owner) owner = QCoreApplication::instance();
    ctx.file_dialogs = new FileDialogs(owner);
  }
  return *ctx.file_dialogs;
}
}  // namespace

Form_file_name* show_file_dialog(AppContext& ctx, FileDialogKind kind, EditorId requester) {
  return dialogs_of(ctx).show(ctx, kind, requester);
}

void close_file_dialog(AppContext& ctx, FileDialogKind kind) {
  if (ctx.file_dialogs) ctx.file_dialogs->close(kind);
}

Form_file_name* find_file_dialog(AppContext& ctx, FileDialogKind kind) {
  return ctx.file_dialogs ? ctx.file_dialogs->find(kind) : nullptr;
}

}  // namespace torven
