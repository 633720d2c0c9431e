/*
 * The common base of the editor windows: it owns the six buttons, the progress display, the link
 * engine and the poll for file requests, and leaves the content of each step to virtual methods.
 * Reading and writing go from a button to the engine, which reports back through the LinkView
 * methods. Opening and saving take two stages: the button shows a file dialog, and a later timer
 * tick finds the accepted name and does the work. A derived class must call init_engine before a
 * button, the timer or a close can run, since their handlers use engine_ unchecked.
 */
#include "kit/editor_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>

#include "kit/Form_file_name.h"
#include "kit/form_binding.h"
#include "kit/qt_text.h"
#include "kit/twips.h"

namespace torven {

// poll_ is built from frame_.requests, so frame_ has to be declared before it.
EditorWindow::EditorWindow(AppContext& ctx, const EditorDescriptor& descriptor, QWidget* parent)
    : QWidget(parent),
      ctx_(ctx),
      descriptor_(descriptor),
      frame_(descriptor.frame),
      poll_(ctx.state.files, frame_.requests),
      timer4_(ctx.platform.make_timer()) {
  setObjectName(q(frame_.name));
  setAttribute(Qt::WA_DeleteOnClose);
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName("ProgressBar1");
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setValue(0);
  ProgressBar1->setTextVisible(false);
  Label_tr_count = new QLabel(this);
  Label_tr_count->setObjectName("Label_tr_count");

  // names, handlers and the captions used in load_frame share one index, which must follow the
  // order of EditorButton; otherwise a button would carry another one's action.
  const std::array<std::string, kEditorButtons> names{"Command_read",      "Command_Write",
                                                      frame_.third_button, "Command_save",
                                                      "Command_open",      "Command_close"};
  using Handler = void (EditorWindow::*)();
  const std::array<Handler, kEditorButtons> handlers{
      &EditorWindow::Command_read_Click, &EditorWindow::Command_Write_Click,
      &EditorWindow::third_button_Click, &EditorWindow::Command_save_Click,
      &EditorWindow::Command_open_Click, &EditorWindow::Command_close_Click};
  for (std::size_t i = 0; i < kEditorButtons; ++i) {
    auto* b = new QPushButton(this);
    b->setObjectName(q(names[i]));
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, handlers[i]);
    buttons_[i] = b;
  }
  Command_read = button(EditorButton::Read);
  Command_Write = button(EditorButton::Write);
  Command_save = button(EditorButton::Save);
  Command_open = button(EditorButton::Open);
  Command_close = button(EditorButton::Close);
  timer4_->on_timeout = [this] { Timer4_Timer(); };
}

EditorWindow::~EditorWindow() {
  release_controls();
  // The callbacks are cleared before the stop and the shutdown, so that neither can call back into
  // a window that is half destroyed. engine_ is null if init_engine never ran.
  timer4_->on_timeout = nullptr;
  timer4_->stop();
  if (engine_) {
    engine_->on_finished = nullptr;
    engine_->shutdown();
  }
  poll_.close();
}

void EditorWindow::release_controls() {
  // The editor's own members are gone by now, its controls not yet: they go with the
  // QWidget below, and a control losing the focus or a grid leaving its cell as they go
  // must reach neither this window nor the bindings that write into the editor's models.
  QList<QObject*> receivers{this};
  for (FormBinding* b : findChildren<FormBinding*>()) receivers << b;
  for (QObject* control : findChildren<QObject*>()) {
    for (QObject* r : receivers) {
      QObject::disconnect(control, nullptr, r, nullptr);
      control->removeEventFilter(r);
    }
  }
  // The area may activate another child while this one goes, and start_poll has connected that
  // signal to this window.
  if (ctx_.mdi != nullptr) QObject::disconnect(ctx_.mdi, nullptr, this, nullptr);
}

void EditorWindow::init_engine(LinkProfile profile) {
  engine_ = make_link_engine(ctx_.platform, ctx_.state, std::move(profile),
                             static_cast<LinkView&>(*this), ctx_.panels);
  engine_->on_finished = [this](ExchangeEnd end) { exchange_finished(end); };
}

// Inside an MDI area the subwindow around this widget has to be sized, moved and closed; elsewhere
// it is the widget itself.
QWidget* EditorWindow::frame_window() {
  return qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
}

void EditorWindow::load_frame() {
  const int lang = ctx_.state.Lang_Chn;
  setWindowTitle(q(frame_.texts.caption.pick(lang)));
  for (std::size_t i = 0; i < kEditorButtons; ++i)
    buttons_[i]->setText(q(frame_.texts.buttons[i].pick(lang)));

  QWidget* frame = frame_window();
  if (ctx_.main_window != nullptr) {
    const QSize outer = ctx_.main_window->frameGeometry().size();
    const QSize inner =
        ctx_.mdi != nullptr ? ctx_.mdi->viewport()->size() : ctx_.main_window->size();
    // The size is a fraction of the main window's outer frame, but the centring uses the inner
    // area. An outer width of 1200 with a divisor of 1.5 gives 800, and in an area 1180 wide the
    // left edge is (1180 - 800) / 2 = 190.
    const QSize size(static_cast<int>(outer.width() / frame_.width_divisor),
                     static_cast<int>(outer.height() / frame_.height_divisor));
    frame->resize(size);
    frame->move((inner.width() - size.width()) / 2, (inner.height() - size.height()) / 2);
  } else if (frame_.width_twips > 0) {
    frame->resize(to_pixels(frame_.width_twips, this), to_pixels(frame_.height_twips, this));
  }
  frame->show();
}

void EditorWindow::start_poll() {
  if (ctx_.mdi != nullptr) {
    connect(ctx_.mdi, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sw) {
      if (sw == nullptr) return;  // the program lost the focus: not a change of child window
      // Form_Activate runs only on a change from another child to this one. A null subwindow
      // returns above without touching active_, so coming back to the program does not count as a
      // change.
      const bool mine = sw == parentWidget();
      if (mine && !active_) Form_Activate();
      active_ = mine;
    });
    // Starts from the present state, so a window that is already active is not activated a second
    // time by the next signal.
    active_ = ctx_.mdi->activeSubWindow() == parentWidget();
  }
  timer4_->start(500);
}

void EditorWindow::changeEvent(QEvent* event) {
  // A window outside an MDI area is activated as a top-level window.
  if (event->type() == QEvent::ActivationChange && ctx_.mdi == nullptr && isActiveWindow())
    Form_Activate();
  QWidget::changeEvent(event);
}

void EditorWindow::box(const BoxText& text) {
  // commit_open_editors compares this count before and after, so a refusal of an edit must be told
  // through box(). Messages from show_file_failure and message_box are not counted.
  ++boxes_told_;
  const int lang = ctx_.state.Lang_Chn;
  ctx_.boxes.show(text.text.pick(lang), text.title.pick(lang), true);
}

void EditorWindow::show_file_failure(const FileFailure& failure) {
  const int lang = ctx_.state.Lang_Chn;
  ctx_.boxes.show(failure.text(lang), failure.box.title.pick(lang), true);
}

void EditorWindow::end_save(bool written, const FileFailure& failure, const LangText& saved,
                            const BoxText& done) {
  if (!written) {
    Label_tr_count->setText(QString());
    return show_file_failure(failure);
  }
  // The saved text stands beside the progress bar while the box is put up, and reset_status then
  // clears it. A failed save returns earlier and skips this.
  Label_tr_count->setText(q(saved.pick(ctx_.state.Lang_Chn)));
  box(done);
  reset_status();
}

FormSink EditorWindow::form_sink() {
  // These callbacks hold this window's pointer, so a form given the sink must not be used after
  // the window is gone.
  return {[this](const BoxText& text) { box(text); },
          [this](const std::string& name) { focus_control(name); }, [this] { reset_status(); }};
}

void EditorWindow::focus_control(const std::string& name) {
  // A control on a hidden page, or one not shown yet, never takes the keys.
  if (auto* w = findChild<QWidget*>(q(name)); w != nullptr && w->isVisible())
    w->setFocus(Qt::OtherFocusReason);
}

void EditorWindow::reset_status() {
  ProgressBar1->setValue(0);
  Label_tr_count->setText(QString());
  ProgressBar1->hide();
}

// ---- buttons ----

bool EditorWindow::commit_open_editors() {
  // An edit counts as refused if committing it put up a box. With no new box the count is
  // unchanged and the caller may go on.
  const int before = boxes_told_;
  for (FormBinding* b : findChildren<FormBinding*>()) b->commit_editors();
  return boxes_told_ == before;
}

void EditorWindow::focus_open_editor() {
  for (FormBinding* b : findChildren<FormBinding*>()) b->focus_open_editor();
}

void EditorWindow::Command_read_Click() {
  if (engine_->busy()) return engine_->show_busy_box();
  prepare_read();
  engine_->read_button();
}

void EditorWindow::Command_Write_Click() {
  // Open edits are committed first, so that the refusal checks and the encoding see the values on
  // screen. A refusal at any step ends the click before anything is encoded.
  if (!commit_open_editors()) return;
  if (write_refused_before_busy()) return;
  if (engine_->busy()) return engine_->show_busy_box();
  if (write_refused()) return;
  // Encoded once, at the click: every retry sends these lines.
  engine_->write_button(encode_for_write());
}

void EditorWindow::third_button_Click() {
  if (engine_->busy()) return box(frame_.texts.busy_third);
  third_button_action();
}

void EditorWindow::Command_save_Click() {
  // Checked before the commit, so a save click during an exchange leaves open edits as they are.
  if (engine_->busy()) return box(frame_.texts.busy);
  if (!commit_open_editors()) return;
  before_save();
  // Returns at once; Save_File runs from Timer4_Timer after a name has been accepted.
  show_file_dialog(ctx_, frame_.save_dialog, poll_.id());
}

void EditorWindow::Command_open_Click() {
  if (engine_->busy()) return box(frame_.texts.busy);
  show_file_dialog(ctx_, frame_.open_dialog, poll_.id());
}

void EditorWindow::Command_close_Click() {
  if (engine_->busy()) return box(frame_.texts.busy_close);
  // closeEvent and the destructor shut the engine down again, so shutdown must bear repeated
  // calls.
  engine_->shutdown();
  // The context and both kinds are copied to locals because members cannot be relied on after the
  // close. The dialogs are closed last, so no name can be accepted for an editor that has gone.
  AppContext& ctx = ctx_;
  const FileDialogKind open = frame_.open_dialog, save = frame_.save_dialog;
  frame_window()->close();  // this window may be gone from here on
  close_file_dialog(ctx, open);
  close_file_dialog(ctx, save);
}

void EditorWindow::closeEvent(QCloseEvent* event) {
  // The frame's close box is never refused: the exchange ends with the window.
  if (!closed_ && engine_->busy() && frame_.texts.busy_close_frame)
    box(*frame_.texts.busy_close_frame);
  unload();
  event->accept();
}

void EditorWindow::unload() {
  // Only the first call does the work, however many close events arrive. Setting closed_ also
  // keeps a second close from showing the busy message again.
  if (closed_) return;
  closed_ = true;
  engine_->shutdown();
  timer4_->stop();
  poll_.close();
}

void EditorWindow::Timer4_Timer() {
  // A request that arrives during this window's exchange waits until it ends.
  poll_.tick(
      engine_->busy(), [this](const std::string& name) { Open_File(name); },
      [this](const std::string& name) {
        // An editor opened while the file dialog stood open counts too.
        if (commit_open_editors()) Save_File(name);
      });
}

// ---- LinkView ----

void EditorWindow::show_progress(int value) {
  // Reveals the bar that reset_status hides, whereas set_progress_value moves it without showing
  // it.
  ProgressBar1->setValue(value);
  ProgressBar1->setVisible(true);
}

void EditorWindow::set_progress_value(int value) {
  ProgressBar1->setValue(value);
}

void EditorWindow::set_status(const std::string& text) {
  Label_tr_count->setText(q(text));
}

void EditorWindow::message_box(const std::string& text, const std::string& title) {
  ctx_.boxes.show(text, title, true);
}

}  // namespace torven
