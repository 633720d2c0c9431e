// The window base every editor stands on: the status line (ProgressBar1, Label_tr_count),
// the six buttons under one busy guard, this window's link engine, the file dialogs with
// the 500 ms request poll whose requests wait for this window's own exchange, the load's
// size and place, activation, and the close, unload and teardown sequence. An editor adds
// its descriptor, its controls, its profile's hooks and its file routines.
#pragma once

#include <QWidget>
#include <array>
#include <memory>
#include <string>

#include "dialogs/file_poll.h"
#include "kit/app_context.h"
#include "kit/editor_descriptor.h"
#include "kit/form_sink.h"
#include "link/link_engine.h"
#include "shared/number_file.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace torven {

class EditorWindow : public QWidget, private LinkView {
  Q_OBJECT

 public:
  // `descriptor` outlives the window (each editor's is a static of its core).
  EditorWindow(AppContext& ctx, const EditorDescriptor& descriptor, QWidget* parent = nullptr);
  ~EditorWindow() override;

  // The load: the editor's own set-up around load_frame() and start_poll().
  virtual void Form_Load() = 0;
  // The window became the active child.
  virtual void Form_Activate() {}

  LinkEngine& engine() { return *engine_; }
  EditorId editor_id() const { return poll_.id(); }
  const EditorDescriptor& descriptor() const { return descriptor_; }
  const EditorFrame& frame() const { return frame_; }
  QPushButton* button(EditorButton b) const { return buttons_[static_cast<std::size_t>(b)]; }

  QProgressBar* ProgressBar1 = nullptr;
  QLabel* Label_tr_count = nullptr;
  QPushButton* Command_read = nullptr;
  QPushButton* Command_Write = nullptr;
  QPushButton* Command_save = nullptr;
  QPushButton* Command_open = nullptr;
  QPushButton* Command_close = nullptr;

  // The buttons, each behind the busy guard.
  void Command_read_Click();
  void Command_Write_Click();
  void third_button_Click();
  void Command_save_Click();
  void Command_open_Click();
  void Command_close_Click();
  // The file-request poll.
  void Timer4_Timer();

  // Before a write or a save encodes: every open cell editor commits into its own cell with
  // its rules, as a leave would. False when a rule refused (its box said why): nothing is
  // sent or written, and the user presses again.
  bool commit_open_editors();
  // The keys go to the open cell editor shown, where there is one (a page came back).
  void focus_open_editor();

 protected:
  // The end of the editor's constructor: its engine, on this window's status line.
  void init_engine(LinkProfile profile);
  // Title and button captions in the language of the moment; the load's size, centred in
  // the main window's client area; shown.
  void load_frame();
  // Activation follows the MDI area, and Timer4 runs from now until the window closes.
  void start_poll();
  QWidget* frame_window();

  void box(const BoxText& text);
  void show_file_failure(const FileFailure& failure);
  // The end of a save that showed `saving` on the status label meanwhile: on a failure its
  // box and an empty label; else `saved` on the label, `box` shown and the status reset.
  void end_save(bool written, const FileFailure& failure, const LangText& saved,
                const BoxText& done);
  // What the editor's form tells this window: its boxes shown, the focus put on a shown
  // control by objectName, the status line reset.
  FormSink form_sink();
  // The bar hidden at 0 and the label emptied.
  void reset_status();

  // Editor hooks. A read and a write start only when the engine is idle.
  virtual void prepare_read() {}
  // The editor's own refusals of a write, each showing its box; true: nothing starts. The
  // first is asked before the busy test, the second after it and before the encode.
  virtual bool write_refused_before_busy() { return false; }
  virtual bool write_refused() { return false; }
  // The lines every attempt of this write sends.
  virtual Lines encode_for_write() = 0;
  virtual void third_button_action() = 0;
  virtual void before_save() {}
  virtual void Open_File(const std::string& name) = 0;
  virtual void Save_File(const std::string& name) = 0;
  virtual void exchange_finished(ExchangeEnd) {}

  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

  AppContext& ctx_;

 private:
  // LinkView
  void show_progress(int value) override;
  void set_progress_value(int value) override;
  void set_status(const std::string& text) override;
  void message_box(const std::string& text, const std::string& title) override;

  void unload();
  void release_controls();
  void focus_control(const std::string& name);

  const EditorDescriptor& descriptor_;
  const EditorFrame& frame_;
  FilePoll poll_;
  std::array<QPushButton*, kEditorButtons> buttons_{};
  std::unique_ptr<Timer> timer4_;
  std::unique_ptr<LinkEngine> engine_;
  bool active_ = false;
  bool closed_ = false;
  int boxes_told_ = 0;  // the form's boxes so far: a refusal shows one
};

}  // namespace torven
