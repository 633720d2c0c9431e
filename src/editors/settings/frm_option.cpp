/*
 * Shows the radio's function settings and keeps the widgets and the SettingsForm model in step. A
 * user action goes into the model, whose rules may change other controls, and sync() then copies
 * the whole model back to the widgets. Reads arrive through the link engine's decode callback,
 * writes are encoded from the model at the click, and files are handled when a timer polls for the
 * name a dialog delivers. Form_Load must run after construction, since it fills the lists and
 * starts that timer. Closing stops the timer, the engine and the poll.
 */
#include "editors/settings/frm_option.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "dialogs/Form_file_name.h"
#include "dialogs/file_poll.h"
#include "editors/settings/settings_captions.h"
#include "editors/settings/settings_file.h"
#include "editors/settings/settings_profile.h"
#include "ui/qt_text.h"

namespace torven {
namespace {}  // namespace

// The focus callback reads edits_, which is declared after form_ and so does not exist yet while
// form_ is built. This works because the SettingsForm constructor stores the callbacks without
// calling them; a rule that fired there would reach an unbuilt map.
frm_option::frm_option(AppContext& ctx, QWidget* parent)
    : QWidget(parent),
      ctx_(ctx),
      form_(ctx.state, {[this](const BoxText& box) { show_box(box); },
                        [this](const std::string& control) {
                          // A hidden model control has no entry in edits_, and a focus request for
                          // it is dropped.
                          if (auto it = edits_.find(control); it != edits_.end())
                            it->second->setFocus(Qt::OtherFocusReason);
                        }}),
      port_(ctx.platform.make_port()),
      timer1_(ctx.platform.make_timer()),
      timer2_(ctx.platform.make_timer()),
      timer3_(ctx.platform.make_timer()),
      timer4_(ctx.platform.make_timer()),
      poll_(std::make_unique<FilePoll>(ctx.state.files, RequestGroup::Menu)) {
  setObjectName("frm_option");
  LinkProfile profile = make_settings_profile();
  // engine_ is still null when this callback is made. It is dereferenced when a decode runs, by
  // which time the assignment below has been done.
  profile.decode = [this](ExchangeBase) {
    form_.Show_Read_Blocks(engine_->rx());
    sync();
  };
  // The engine works on references to the port and the three timers. They are declared before
  // engine_ in the class, so they are destroyed after it; keep that order.
  engine_ = std::make_unique<LinkEngine>(ctx.state, std::move(profile), *port_, *timer1_, *timer2_,
                                         *timer3_, static_cast<LinkView&>(*this), ctx.panels);
  timer4_->on_timeout = [this] { Timer4_Timer(); };
  build_controls();
  if (ctx_.mdi) {
    // The signal carries null when no subwindow is active, hence the test before widget().
    connect(ctx_.mdi, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* w) {
      if (w && w->widget() == this) Form_Activate();
    });
  }
}

// The timeout handler goes first, so that no tick can reach a half-destroyed window. After a
// normal close these steps have already run in finish_close(), and the Close button adds one more
// shutdown(), so shutdown() and close() have to bear being repeated.
frm_option::~frm_option() {
  timer4_->on_timeout = nullptr;
  timer4_->stop();
  engine_->shutdown();
  poll_->close();
}

EditorId frm_option::editor_id() const {
  return poll_->id();
}

// ---- make-up ----

void frm_option::build_controls() {
  // Builds an editable combo box tied to the model list of the same name. The lambdas keep a raw
  // pointer to that list, which stays valid because the lists are members of form_. The name must
  // be registered in SettingsForm: list() returns null for others, and sync() does not test for
  // it.
  auto combo = [this](const std::string& name) {
    auto* c = new QComboBox(this);
    c->setObjectName(q(name));
    c->setEditable(true);
    // Without this, Enter would add the typed text to the widget's items, and widget indices would
    // no longer match those of the model.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setMaxVisibleItems(16);
    PickList* model = form_.list(name);
    connect(c, &QComboBox::activated, this, [this, model](int index) {
      model->select(index);
      sync();
    });
    // textEdited reports typing but not text set by code, so sync() cannot set off this handler.
    // Typed text that leaves ListIndex below 0 is replaced by the first item through the model's
    // Change rule, and the sync() here makes that visible.
    connect(c->lineEdit(), &QLineEdit::textEdited, this, [this, model](const QString& text) {
      model->edit(text.toStdString());
      sync();
    });
    combos_[name] = c;
    return c;
  };
  auto check = [this](const std::string& name) {
    auto* c = new QCheckBox(this);
    c->setObjectName(q(name));
    CheckBox* model = form_.check(name);
    // A full sync follows because one click can reach other controls: Check_Pri_Sc enables or
    // disables Combo_Pri_Ch, and Check_Comp resets both scrambler lists.
    connect(c, &QCheckBox::clicked, this, [this, model](bool on) {
      model->set(on ? 1 : 0);
      sync();
    });
    checks_[name] = c;
    captioned_[name] = c;
    return c;
  };
  auto edit = [this](const std::string& name) {
    auto* e = new QLineEdit(this);
    e->setObjectName(q(name));
    TextBox* model = form_.text(name);
    connect(e, &QLineEdit::textEdited, this, [this, model](const QString& text) {
      model->set(text.toStdString());
      sync();
    });
    // The filter is how the model learns that the box was left. eventFilter() finds the model box
    // by object name, so the name set above must be the registered one.
    e->installEventFilter(this);
    edits_[name] = e;
    return e;
  };
  auto label = [this](const std::string& name) {
    auto* l = new QLabel(this);
    l->setObjectName(q(name));
    captioned_[name] = l;
    return l;
  };
  auto frame = [this](const char* name) {
    auto* g = new QGroupBox(this);
    g->setObjectName(name);
    return g;
  };
  // The widgets are created as children of the window; adding them to a grid installed on a group
  // box moves them into that box.
  auto row = [&](QGridLayout* grid, int r, const std::string& lab, QWidget* w) {
    grid->addWidget(label(lab), r, 0);
    grid->addWidget(w, r, 1);
  };

  QGroupBox* frame1 = frame("Frame1");
  auto* g1 = new QGridLayout(frame1);
  row(g1, 0, "Label_Tot", combo("Combo_tot"));
  row(g1, 1, "Label_Toa", combo("Combo_toa"));
  row(g1, 2, "Label_Sql", combo("Combo_sql_le"));
  row(g1, 3, "Label_Voice", combo("Combo_voice"));
  row(g1, 4, "Label_Cht", edit("Text_chann_total"));

  QGroupBox* frame4 = frame("Frame4");
  auto* g4 = new QGridLayout(frame4);
  row(g4, 0, "Label_PF1", combo("Combo_pf1"));
  row(g4, 1, "Label_PF2", combo("Combo_pf2"));
  row(g4, 2, "Label_MONI", combo("Combo_moni"));
  g4->addWidget(label("Label_Stdtmf"), 3, 0, 1, 2);
  g4->addWidget(combo("Combo_stdtmf"), 4, 0, 1, 2);

  QGroupBox* frame2 = frame("Frame2");
  auto* g2 = new QGridLayout(frame2);
  g2->addWidget(label("Label_Ani"), 0, 0);
  g2->addWidget(edit("Text_Ani"), 0, 1);
  g2->addWidget(label("Label_ani_L"), 0, 2);
  g2->addWidget(combo("Combo_ANI_L"), 0, 3);
  g2->addWidget(label("Label_Use_Level"), 1, 0);
  g2->addWidget(combo("Combo_Sig_Func"), 1, 1, 1, 3);
  g2->addWidget(check("Check_Pri_Sc"), 2, 0, 1, 4);
  g2->addWidget(label("Label_Pri_CH"), 3, 0);
  g2->addWidget(combo("Combo_Pri_Ch"), 3, 1, 1, 3);
  g2->addWidget(label("Label_Alarm_Type"), 4, 0);
  g2->addWidget(combo("Combo_emc_tp"), 4, 1, 1, 3);
  g2->addWidget(label("Label_Alarm_Chann"), 5, 0);
  g2->addWidget(combo("Combo_emc_Ch"), 5, 1, 1, 3);

  QGroupBox* frame5 = frame("Frame5");
  auto* g5 = new QGridLayout(frame5);
  // Each row is read from left to right until a nullptr, so the first two rows have five controls
  // and the last two have six.
  const char* lines[4][6] = {
      {"Label_Vox", "Combo_vox", "Label_vox_t", "Combo_vox_t", "Check_radio", nullptr},
      {"Label_Abr", "Combo_abr", "Label_Save", "Combo_save", "Check_Comp", nullptr},
      {"Label_Ring_tp", "Combo_ring_m", "Label_Ptt_Lt", "Combo_ptt_lt", "Check_Beep", "Check_Lock"},
      {"Label_Ring_time", "Combo_ring_t", "Label_Scan_rev", "Combo_sc_rev", "Check_Bcl",
       "Check_Autolk"}};
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 6 && lines[r][c]; ++c) {
      const std::string name = lines[r][c];
      // The prefix picks the kind of control: "Label" and "Combo" are tested, and anything else
      // becomes a check box. The casts give the three branches one common type.
      QWidget* w = name.starts_with("Label")   ? static_cast<QWidget*>(label(name))
                   : name.starts_with("Combo") ? static_cast<QWidget*>(combo(name))
                                               : static_cast<QWidget*>(check(name));
      g5->addWidget(w, r, c);
    }
  }

  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName("ProgressBar1");
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setValue(0);
  // Made without the label helper and so kept out of captioned_: apply_captions() must not
  // overwrite the running status.
  Label_tr_count = new QLabel(this);
  Label_tr_count->setObjectName("Label_tr_count");

  auto button = [this](const char* name, void (frm_option::*handler)()) {
    auto* b = new QPushButton(this);
    b->setObjectName(name);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, handler);
    captioned_[name] = b;
    return b;
  };
  Command_read = button("Command_read", &frm_option::Command_read_Click);
  Command_Write = button("Command_Write", &frm_option::Command_Write_Click);
  Command_def = button("Command_def", &frm_option::Command_def_Click);
  Command_save = button("Command_save", &frm_option::Command_save_Click);
  Command_open = button("Command_open", &frm_option::Command_open_Click);
  Command_close = button("Command_close", &frm_option::Command_close_Click);

  auto* top = new QHBoxLayout;
  top->addWidget(frame1);
  top->addWidget(frame4);
  top->addWidget(frame2);
  auto* status = new QHBoxLayout;
  status->addWidget(ProgressBar1, 1);
  status->addWidget(Label_tr_count, 1);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b :
       {Command_read, Command_Write, Command_def, Command_save, Command_open, Command_close})
    buttons->addWidget(b);
  auto* all = new QVBoxLayout(this);
  all->addLayout(top);
  all->addWidget(frame5);
  all->addLayout(status);
  all->addLayout(buttons);
}

// Any non-zero Lang_Chn selects Chinese. The group boxes are not in captioned_ and therefore stay
// untitled.
void frm_option::apply_captions() {
  const int lang = ctx_.state.Lang_Chn;
  for (const Caption& c : settings_captions()) {
    const QString text = q(lang != 0 ? c.chn : c.rus);
    if (c.control == "frm_option") {
      setWindowTitle(text);
      continue;
    }
    auto it = captioned_.find(std::string(c.control));
    if (it == captioned_.end()) continue;  // a control that is never shown
    if (auto* l = qobject_cast<QLabel*>(it->second)) l->setText(text);
    if (auto* b = qobject_cast<QAbstractButton*>(it->second)) b->setText(text);
  }
}

// ---- model to widgets ----

void frm_option::sync(bool lists) {
  // The index is set before the text because setCurrentIndex() rewrites the edit field; the other
  // way round, a text that differs from the chosen item would be lost. The blocker keeps these
  // changes from being signalled as new ones.
  for (auto& [name, c] : combos_) {
    const PickList* m = form_.list(name);
    const QSignalBlocker block(c);
    // Refilling is needed after Load_Defaults(), which builds new items. It also moves the
    // widget's own index, which the comparison below then corrects from the model.
    if (lists) {
      c->clear();
      QStringList items;
      items.reserve(m->count());
      for (const auto& item : m->items) items << q(item);
      c->addItems(items);
    }
    if (c->currentIndex() != m->ListIndex) c->setCurrentIndex(m->ListIndex);
    if (c->currentText() != q(m->Text)) c->setEditText(q(m->Text));
    c->setEnabled(m->Enabled);
  }
  for (auto& [name, c] : checks_) {
    const CheckBox* m = form_.check(name);
    const QSignalBlocker block(c);
    c->setChecked(m->Value != 0);
    c->setEnabled(m->Enabled);
  }
  for (auto& [name, e] : edits_) {
    const QSignalBlocker block(e);
    const QString text = q(form_.text(name)->Text);
    // Equal text is left alone, since setText() would move the cursor to the end while the user
    // types in the middle.
    if (e->text() != text) e->setText(text);
  }
}

// Turns a focus loss into the model's LostFocus rule. The rule may open a message box or put the
// focus back, and both can cause further FocusOut events; in_focus_rule_ keeps those from starting
// the rule again. The event is passed on afterwards in each case.
bool frm_option::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut && !in_focus_rule_) {
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    // Switching windows or opening a menu is no leaving of the box.
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
      in_focus_rule_ = true;
      // In the model, Text_chann_total and Text_Ani carry such a rule; other boxes fall through
      // here.
      if (TextBox* t = form_.text(watched->objectName().toStdString()); t && t->LostFocus) {
        t->LostFocus();
        sync();
      }
      in_focus_rule_ = false;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void frm_option::show_box(const BoxText& box) {
  const int lang = ctx_.state.Lang_Chn;
  ctx_.boxes.show(box.text.pick(lang), box.title.pick(lang));
}

void frm_option::show_text_box(const std::string& text, const BoxText& box) {
  ctx_.boxes.show(text, box.title.pick(ctx_.state.Lang_Chn));
}

// ---- LinkView ----

void frm_option::show_progress(int value) {
  // The value is set while the bar may still be hidden, so it does not appear with its old
  // position.
  ProgressBar1->setValue(value);
  ProgressBar1->setVisible(true);
}
void frm_option::set_progress_value(int value) {
  ProgressBar1->setValue(value);
}
void frm_option::set_status(const std::string& text) {
  Label_tr_count->setText(q(text));
}
void frm_option::message_box(const std::string& text, const std::string& title) {
  ctx_.boxes.show(text, title);
}

// ---- load and activation ----

void frm_option::Form_Load() {
  apply_captions();
  // Inside an MDI area the surrounding subwindow has to be sized, moved and shown; standing alone,
  // it is the window itself.
  QWidget* frame_window = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
  if (ctx_.main_window) {
    const QSize outer = ctx_.main_window->frameGeometry().size();
    const QSize inner = ctx_.mdi ? ctx_.mdi->viewport()->size() : ctx_.main_window->size();
    // An outer frame of 1480 x 900 gives 1000 x 600. In a viewport of 1460 x 760 the window then
    // lands at (230, 80), the middle.
    const int w = static_cast<int>(static_cast<float>(outer.width()) / 1.48f);
    const int h = static_cast<int>(static_cast<float>(outer.height()) / 1.5f);
    frame_window->resize(w, h);
    frame_window->move((inner.width() - w) / 2, (inner.height() - h) / 2);
  }
  if (frame_window == this) setAttribute(Qt::WA_DeleteOnClose);
  // Showing can activate the window before the lists are filled. Form_Activate() then sets the
  // channel count box and sync() works on empty lists; the defaults follow below.
  frame_window->show();
  engine_->reset();
  // Clears the 66 receive lines, so nothing from an earlier exchange is left in the buffer.
  for (int r = 0; r <= 65; ++r) engine_->rx()[r].fill(0);
  form_.Load_Defaults();
  sync(true);
  ProgressBar1->setVisible(false);
  Label_tr_count->clear();
  // Started last, so that a file request cannot be served before the form has its lists and
  // defaults.
  timer4_->start(500);
}

void frm_option::Form_Activate() {
  form_.Form_Activate();
  sync();
}

void frm_option::changeEvent(QEvent* event) {
  // A window outside an MDI area is activated as a top-level window.
  if (event->type() == QEvent::ActivationChange && !ctx_.mdi && isActiveWindow()) Form_Activate();
  QWidget::changeEvent(event);
}

// ---- buttons ----

void frm_option::Command_read_Click() {
  engine_->read_button();
}

void frm_option::Command_Write_Click() {
  if (engine_->busy()) {
    engine_->show_busy_box();
    return;
  }
  // Encoded once, at the click: every retry sends these lines.
  const WriteLines lines = form_.Form_To_Image();
  // The busy test comes before the encoding, so a refused click neither encodes nor hands over
  // anything.
  engine_->write_button(Lines(lines.begin(), lines.end()));
}

void frm_option::Command_open_Click() {
  if (engine_->busy()) return show_box(SettingsTexts::busy);
  // The click merely opens the dialog, tagged with this window's poll id. The chosen name reaches
  // Open_File() later, from Timer4_Timer().
  show_file_dialog(ctx_, FileDialogKind::Form_open_menu, poll_->id());
}

void frm_option::Command_save_Click() {
  if (engine_->busy()) return show_box(SettingsTexts::busy);
  show_file_dialog(ctx_, FileDialogKind::Form_save_menu, poll_->id());
}

void frm_option::Command_def_Click() {
  if (engine_->busy()) return show_box(SettingsTexts::busy);
  ProgressBar1->setVisible(false);
  ProgressBar1->setValue(0);
  Label_tr_count->clear();
  // Must precede Load_Defaults(), which copies Chann_Total into the count box and builds the lists
  // from it. Form_Load() leaves the value as it is; this button resets it.
  ctx_.state.Chann_Total = 200;
  form_.Load_Defaults();
  sync(true);
}

void frm_option::Command_close_Click() {
  // The window's own button refuses to close during an exchange, unlike the frame's close box,
  // which goes straight to closeEvent().
  if (engine_->busy()) return show_box(SettingsTexts::close_busy);
  engine_->shutdown();
  QWidget* frame_window = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
  // Once close() has run, the window may be on its way to deletion, so the remaining calls go
  // through a local reference instead of a member.
  AppContext& ctx = ctx_;
  frame_window->close();
  close_file_dialog(ctx, FileDialogKind::Form_open_menu);
  close_file_dialog(ctx, FileDialogKind::Form_save_menu);
}

void frm_option::closeEvent(QCloseEvent* event) {
  finish_close();
  QWidget::closeEvent(event);
}

void frm_option::finish_close() {
  if (closed_) return;
  closed_ = true;
  // The frame's close box is never refused: the exchange ends with the window.
  timer4_->stop();
  engine_->shutdown();
  poll_->close();
}

// ---- files ----

void frm_option::Timer4_Timer() {
  poll_->tick(
      engine_->busy(), [this](const std::string& name) { Open_File(name); },
      [this](const std::string& name) { Save_File(name); });
}

void frm_option::Open_File(const std::string& name) {
  FileFailure failure;
  // The rows are complete and checked before the form is touched; a refused file leaves the
  // settings as they were.
  const auto rows = open_settings_file(name, failure, ctx_.state.Lang_Chn);
  if (!rows) return show_text_box(failure.text(ctx_.state.Lang_Chn), failure.box);
  form_.Image_To_Form(stage_from_file(*rows));
  sync();
  show_box(SettingsTexts::opened);
  ProgressBar1->setVisible(false);
  ProgressBar1->setValue(0);
  Label_tr_count->clear();
}

void frm_option::Save_File(const std::string& name) {
  FileFailure failure;
  // Saves the form as it stands at the poll tick, not at the click that opened the dialog.
  if (!save_settings_file(name, file_rows(form_.Form_To_Image()), failure, ctx_.state.Lang_Chn))
    return show_text_box(failure.text(ctx_.state.Lang_Chn), failure.box);
  show_box(SettingsTexts::saved);
}

}  // namespace torven
