// The eight file-name dialogs (Form_open_menu .. Form_save_adj): one window class driven
// by the dialog table, and the calls editors use to show and close them.
//
// For editors:
//   show_file_dialog(ctx, FileDialogKind::Form_open_chann, poll.id());   // open/save button
//     Shows the dialog without waiting, or brings the open one to the front as the user
//     left it; either way `requester` becomes the editor its accepted name goes to.
//   close_file_dialog(ctx, FileDialogKind::Form_open_menu);   // closes it when open
// An accepted name arrives as a file request, served by the editor's FilePoll
// (dialogs/file_poll.h). The open dialogs are kept in ctx.file_dialogs, made on first use
// and owned by ctx.main_window (or the application when there is none).
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>

#include "dialogs/file_dialog_kinds.h"
#include "shared/file_request.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace torven {

struct AppContext;

class Form_file_name : public QWidget {
  Q_OBJECT

 public:
  // objectName: the dialog's name ("Form_open_chann", ...). A top-level dialog window
  // owned by `parent`; deleted when closed.
  Form_file_name(AppContext& ctx, FileDialogKind kind, EditorId requester,
                 QWidget* parent = nullptr);

  FileDialogKind kind() const { return kind_; }
  EditorId requester() const { return requester_; }
  void set_requester(EditorId requester) { requester_ = requester; }
  bool is_closed() const { return closed_; }

  // The folder Dir1 shows, absolute, with native separators.
  QString folder() const;

  // Captions in the language of the moment, lists at the working folder, the name box
  // at its initial text; sized and centred on the screen, shown without waiting.
  void Form_Load();

  void Drive1_Change();
  void Dir1_Change();
  void File1_Click();
  void Command_enter_Click();
  void Command_close_Click();

  QComboBox* Drive1;
  QListWidget* Dir1;
  QListWidget* File1;
  QLineEdit* Text1;
  QLabel* Label_drive;
  QLabel* Label_name;
  QPushButton* Command_enter;
  QPushButton* Command_close;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // Shows `path` in the folder list and its drive in the drive list; a folder that cannot
  // be read changes nothing. Returns whether it is shown. Dir1_Change follows.
  bool show_folder(const QString& path);
  void select_drive_of_folder();
  void fill_files();

  AppContext& ctx_;
  FileDialogKind kind_;
  EditorId requester_;
  QString folder_;  // absolute, '/' separators
  bool closed_ = false;
};

// The open file-name dialogs, at most one per kind.
class FileDialogs : public QObject {
  Q_OBJECT

 public:
  explicit FileDialogs(QObject* parent = nullptr) : QObject(parent) {}
  ~FileDialogs() override;

  Form_file_name* find(FileDialogKind kind) const;
  Form_file_name* show(AppContext& ctx, FileDialogKind kind, EditorId requester);
  void close(FileDialogKind kind);

 private:
  std::array<QPointer<Form_file_name>, 8> open_{};
};

Form_file_name* show_file_dialog(AppContext& ctx, FileDialogKind kind, EditorId requester);
void close_file_dialog(AppContext& ctx, FileDialogKind kind);
// The open dialog of `kind`, or nullptr.
Form_file_name* find_file_dialog(AppContext& ctx, FileDialogKind kind);

}  // namespace torven
