// The function settings window: its shown controls mirror the SettingsForm model, its
// buttons run the settings exchange, defaults and files; hidden settings live in the model.
#pragma once

#include <QPointer>
#include <QWidget>
#include <map>
#include <memory>
#include <string>

#include "editors/settings/settings_form.h"
#include "link/link_engine.h"
#include "link/link_view.h"
#include "ui/app_context.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace torven {

class FilePoll;

class frm_option : public QWidget, private LinkView {
  Q_OBJECT

 public:
  explicit frm_option(AppContext& ctx, QWidget* parent = nullptr);
  ~frm_option() override;

  // Captions, size and place, shown; link state and defaults as on every load.
  void Form_Load();
  // The window became the active child: the channel count box shows Chann_Total.
  void Form_Activate();

  void Command_read_Click();
  void Command_Write_Click();
  void Command_open_Click();
  void Command_save_Click();
  void Command_def_Click();
  void Command_close_Click();
  // The 500 ms file-request poll.
  void Timer4_Timer();

  SettingsForm& model() { return form_; }
  LinkEngine& engine() { return *engine_; }
  EditorId editor_id() const;

  QPushButton* Command_read = nullptr;
  QPushButton* Command_Write = nullptr;
  QPushButton* Command_def = nullptr;
  QPushButton* Command_save = nullptr;
  QPushButton* Command_open = nullptr;
  QPushButton* Command_close = nullptr;
  QProgressBar* ProgressBar1 = nullptr;
  QLabel* Label_tr_count = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // LinkView
  void show_progress(int value) override;
  void set_progress_value(int value) override;
  void set_status(const std::string& text) override;
  void message_box(const std::string& text, const std::string& title) override;

  void build_controls();
  void apply_captions();
  // Shows the model in the widgets; `lists` also refills the pick lists' items.
  void sync(bool lists = false);
  void show_box(const BoxText& box);
  void show_text_box(const std::string& text, const BoxText& box);
  void Open_File(const std::string& name);
  void Save_File(const std::string& name);
  void finish_close();

  AppContext& ctx_;
  SettingsForm form_;
  std::unique_ptr<SerialPort> port_;
  std::unique_ptr<Timer> timer1_, timer2_, timer3_, timer4_;
  std::unique_ptr<LinkEngine> engine_;
  std::unique_ptr<FilePoll> poll_;
  std::map<std::string, QComboBox*> combos_;
  std::map<std::string, QCheckBox*> checks_;
  std::map<std::string, QLineEdit*> edits_;
  std::map<std::string, QWidget*> captioned_;
  bool in_focus_rule_ = false;
  bool closed_ = false;
};

}  // namespace torven
