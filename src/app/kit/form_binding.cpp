/*
 * Keeps form widgets and their plain models in step in both directions. A user's action arrives as
 * a widget signal, goes into the model, whose rule may change other fields, and then sync() writes
 * the whole form state back out. Signals are blocked or flagged during that write, so it is not
 * mistaken for input. Focus events reach the models' rules through eventFilter(), and cell editors
 * floating over a grid are placed last. Models are held by bare pointer and must outlive their use
 * here.
 */
#include "kit/form_binding.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStringList>

#include "kit/flex_grid.h"
#include "kit/grid_editing.h"
#include "kit/qt_text.h"

namespace torven {

namespace {

// A null model ends the program at set-up with the control's name, so the handlers and sync() can
// use the pointers without testing them.
template <typename Model>
Model* required(Model* model, const std::string& name) {
  if (model == nullptr) qFatal("no form control named %s", name.c_str());
  return model;
}

}  // namespace

FormBinding::FormBinding(QWidget* owner) : QObject(owner), owner_(owner) {}

QComboBox* FormBinding::combo(const std::string& name, PickList* model, QWidget* parent) {
  required(model, name);
  auto* c = new QComboBox(parent_or_owner(parent));
  c->setObjectName(q(name));
  c->setEditable(true);
  // Enter in the box must not add the typed text to the list, whose items belong to the model.
  c->setInsertPolicy(QComboBox::NoInsert);
  c->setMaxVisibleItems(16);
  // Qt raises `activated` and `textEdited` only for the user's own actions, so the index and text
  // that sync() sets do not come back as picks or typing.
  connect(c, &QComboBox::activated, this, [this, model](int index) {
    model->select(index);
    sync();
  });
  connect(c->lineEdit(), &QLineEdit::textEdited, this, [this, model](const QString& text) {
    model->edit(text.toStdString());
    sync();
  });
  c->installEventFilter(this);
  // Entries are keyed by name, and a second combo under the same name would replace this one and
  // leave it out of sync(). Names have to be unique within the form.
  combos_[name] = {c, model};
  return c;
}

QCheckBox* FormBinding::check(const std::string& name, CheckBox* model, QWidget* parent) {
  required(model, name);
  auto* c = new QCheckBox(parent_or_owner(parent));
  c->setObjectName(q(name));
  // The model gets 1 or 0, while sync() shows any value other than 0 as checked.
  connect(c, &QCheckBox::clicked, this, [this, model](bool on) {
    model->set(on ? 1 : 0);
    sync();
  });
  checks_[name] = {c, model};
  return c;
}

QLineEdit* FormBinding::edit(const std::string& name, TextBox* model, QWidget* parent) {
  required(model, name);
  // The box raises Change itself when code sets it: the widget reports the user's typing.
  QLineEdit* e = add_edit(
      name, {nullptr, &model->Text, nullptr, [model] { model->LostFocus(); }, model}, parent);
  connect(e, &QLineEdit::textEdited, this, [this, model](const QString& typed) {
    model->set(typed.toStdString());
    // The box's rule may have rewritten or refused the typed text; this shows what the model
    // really holds.
    sync();
  });
  return e;
}

QLineEdit* FormBinding::edit(const std::string& name, std::string* text,
                             std::function<void()> change, std::function<void()> lost_focus,
                             QWidget* parent) {
  required(text, name);
  // A plain text has no setter to raise its rule: every change of the box's text but
  // sync()'s own runs it.
  QLineEdit* e = add_edit(name, {nullptr, text, std::move(change), std::move(lost_focus)}, parent);
  // The rule is copied from the stored entry because the argument itself was moved into it by
  // add_edit().
  connect(e, &QLineEdit::textChanged, this, [this, e, text, change = edits_.at(name).change] {
    *text = e->text().toStdString();
    if (change) change();
    sync();
  });
  return e;
}

// Both kinds of edit pass through here; the event filter installed on the box is what later brings
// its loss of focus to the rule.
QLineEdit* FormBinding::add_edit(const std::string& name, Edit bound, QWidget* parent) {
  auto* e = new QLineEdit(parent_or_owner(parent));
  e->setObjectName(q(name));
  e->installEventFilter(this);
  bound.widget = e;
  edits_[name] = std::move(bound);
  return e;
}

// The model is read only here: `clicked` has to change the values, and sync() then shows them. It
// is called without a test, so it must not be empty.
QRadioButton* FormBinding::option(const std::string& name, const OptionButton* model,
                                  std::function<void()> clicked, QWidget* parent,
                                  const bool* enabled) {
  required(model, name);
  auto* b = new QRadioButton(parent_or_owner(parent));
  b->setObjectName(q(name));
  connect(b, &QRadioButton::clicked, this, [this, clicked = std::move(clicked)] {
    clicked();
    sync();
  });
  options_.push_back({b, model, enabled});
  return b;
}

// Labels, frame titles and enabled flags flow one way, from model to widget, so only the pair is
// kept for sync(). The object name serves just the fatal message.
void FormBinding::text(QLabel* label, const std::string* model) {
  texts_.emplace_back(label, required(model, label->objectName().toStdString()));
}

void FormBinding::title(QGroupBox* frame, const std::string* model) {
  titles_.emplace_back(frame, required(model, frame->objectName().toStdString()));
}

void FormBinding::enabled(QWidget* widget, const bool* model) {
  enabled_.emplace_back(widget, required(model, widget->objectName().toStdString()));
}

// Only the drawing side is bound: none of the grid's signals is connected here.
void FormBinding::grid(FlexGrid* grid, GridModel model) {
  Grid bound;
  bound.grid = grid;
  bound.model = std::move(model);
  grids_.push_back(std::move(bound));
}

void FormBinding::model_event(const std::function<void()>& handler) {
  if (!handler) return;
  handler();
  // A handler raised while show_editors() is placing an editor is already inside a sync();
  // starting another would recurse into the same placement.
  if (!showing_editors_) sync();
}

// Either model may be null when the grid has just one kind of editor. Each model's Hidden hook
// hides its widget directly, without waiting for a sync().
void FormBinding::editors(GridEditing* editing, FloatingTextModel* text, FloatingListModel* list) {
  floating_.push_back({editing, text, list});
  // The cell moved from under the editors: hidden with their text, still holding the cell.
  connect(editing->grid, &FlexGrid::Scroll, this, [this, text, list] {
    if (text != nullptr) text->hide();
    if (list != nullptr) list->hide();
    sync();
  });
  if (text != nullptr) {
    FloatingText* widget = editing->text_edit;
    TextBox* box = &text->box;
    text->Hidden = [widget] { widget->hide(); };
    connect(widget, &QLineEdit::textEdited, this, [this, box](const QString& typed) {
      box->set(typed.toStdString());
      sync();
    });
    // A text put in by code is the model's too (no rule: nobody typed it).
    connect(widget, &QLineEdit::textChanged, this, [this, box, widget] {
      // While show_editors() runs, the text comes from the model and needs no copying back.
      if (!showing_editors_) box->Text = widget->text().toStdString();
    });
  }
  if (list != nullptr) {
    FloatingCombo* combo = editing->combo_edit;
    PickList* box = &list->box;
    list->Hidden = [combo] { combo->hide(); };
    connect(combo, &QComboBox::activated, this, [this, box](int index) {
      box->select(index);
      sync();
    });
    // Typing is the model's to judge; a pick-only list puts its own text back.
    connect(combo, &FloatingCombo::Change, this, [this, box, combo] {
      box->edit(combo->text().toStdString());
      sync();
    });
    connect(combo, &FloatingCombo::GotFocus, this, [this, box] { model_event(box->GotFocus); });
    // An item code selects is the model's too (its pick raises the rule as `activated`).
    connect(combo, &QComboBox::currentIndexChanged, this, [this, box, combo](int index) {
      // Index -1, as when the list is emptied for a refill, is no choice and must not wipe the
      // model's.
      if (showing_editors_ || index < 0) return;
      box->ListIndex = index;
      box->Text = combo->text().toStdString();
    });
  }
}

// An editor hidden by scrolling still holds its cell, so the test asks for that and not for
// visibility; its text is committed like that of one in view. The closing sync() shows what the
// rules made of it.
void FormBinding::commit_editors() {
  for (const Floating& f : floating_) {
    const bool open =
        (f.text != nullptr && f.text->holds_cell()) || (f.list != nullptr && f.list->holds_cell());
    if (open) f.editing->grid->leave_in_place();
  }
  sync();
}

// The first visible editor wins, text before list within a pair. One on a page not shown is not
// visible and is passed over.
void FormBinding::focus_open_editor() {
  for (const Floating& f : floating_) {
    for (QWidget* w : {static_cast<QWidget*>(f.editing->text_edit),
                       static_cast<QWidget*>(f.editing->combo_edit)}) {
      if (w != nullptr && w->isVisible()) {
        w->setFocus(Qt::OtherFocusReason);
        return;
      }
    }
  }
}

void FormBinding::show_grid(Grid& bound, bool lists) {
  FlexGrid* g = bound.grid;
  const GridModel& m = bound.model;
  // Moving or reshaping the grid here is the model's doing, not the user's: no LeaveCell.
  const QSignalBlocker block(g);
  if (m.text) {
    // Columns and headers are rebuilt only on a full fill, and only for a model that supplies its
    // column count.
    const bool reshape = m.cols && lists;
    if (reshape) {
      g->setUpdatesEnabled(false);
      const int cols = m.cols();
      g->setCols(cols);
      QStringList headers;
      // Every header is centred by its mark, so three columns give "^A|^B|^C". A header text must
      // not hold "|" itself, or it would split into two columns.
      for (int c = 0; c < cols; ++c) headers << QLatin1Char('^') + q(m.text(0, c));
      g->setFormatString(headers.join(QLatin1Char('|')));
    }
    // Read after the reshape, which may have changed the column count. The number of rows is the
    // grid's own; nothing here sets it.
    const int rows = g->Rows(), cols = g->Cols();
    // A fresh fill or a new shape writes every cell; else only what changed.
    const bool all = lists || rows != bound.shown_rows || cols != bound.shown_cols;
    if (all) {
      // One flat copy of the texts last written, indexed r * cols + c: in a grid of 4 columns,
      // cell (2, 3) is slot 11. After a reset `all` forces every write, because the blanks say
      // nothing about what the grid still shows.
      bound.shown.assign(static_cast<std::size_t>(rows * cols), std::string());
      bound.shown_rows = rows;
      bound.shown_cols = cols;
    }
    bool changing = reshape;
    for (int r = 1; r < rows; ++r) {
      for (int c = m.first_col; c < cols; ++c) {
        std::string text = m.text(r, c);
        std::string& was = bound.shown[static_cast<std::size_t>(r * cols + c)];
        if (!all && text == was) continue;
        // Painting stops at the first real change, so an unchanged grid is not repainted at all
        // and a changed one only once.
        if (!changing) g->setUpdatesEnabled(false);
        changing = true;
        g->setTextMatrix(r, c, q(text));
        was = std::move(text);
      }
    }
    // Runs after the cells are filled and before painting resumes, so widths can be fitted to the
    // new texts unseen.
    if (reshape && m.columns_set) m.columns_set();
    if (changing) g->setUpdatesEnabled(true);
  }
  if (m.current) {
    const CellPos at = m.current();
    // The grid is moved only when the model's cell differs from the last one sent; otherwise its
    // own current cell stands.
    if (lists || at != bound.shown_current) g->set_current(at.row, at.col);
    bound.shown_current = at;
  }
}

void FormBinding::show_editors(const Floating& f) {
  GridEditing& e = *f.editing;
  const FlexGrid& grid = *e.grid;
  // Saved and restored, not simply cleared, so a nested call does not end the outer one's
  // protection.
  const bool was_showing = showing_editors_;
  showing_editors_ = true;
  // Over its own cell while that shows whole, else hidden: never over another cell or
  // outside the grid.
  auto shows = [&grid](const auto& model) {
    // A cell partly in view counts as shown; only an empty rectangle hides the editor.
    return model.Visible && !grid.shown_cell_rect(model.cell().row, model.cell().col).isEmpty();
  };
  if (f.text != nullptr) {
    const QString typed = q(f.text->box.Text);
    if (!shows(*f.text)) {
      e.text_edit->hide();
    } else if (e.text_edit->isHidden() || e.text_at != f.text->cell()) {
      // Opening anew is for a hidden editor or another cell. An editor already over its cell just
      // follows it, which keeps its caret and selection.
      e.show_text(f.text->cell(), typed);
    } else {
      e.follow(e.text_edit, e.text_at);
    }
    // Setting an equal text would throw the caret to the end at every keystroke.
    if (e.text_edit->text() != typed) e.text_edit->setText(typed);
  }
  if (f.list != nullptr) {
    FloatingCombo* combo = e.combo_edit;
    const PickList& box = f.list->box;
    const QString shown = q(box.Text);
    if (!shows(*f.list)) {
      combo->hide();
    } else if (combo->isHidden() || e.combo_at != f.list->cell()) {
      e.show_combo(f.list->cell(), shown, q_list(box.items), box.ListIndex);
    } else {
      e.follow(combo, e.combo_at);
      if (combo->currentIndex() != box.ListIndex) combo->setCurrentIndex(box.ListIndex);
    }
    if (combo->text() != shown) combo->setText(shown);
  }
  showing_editors_ = was_showing;
}

void FormBinding::sync(bool lists) {
  for (auto& [name, bound] : combos_) {
    auto [c, m] = bound;
    const QSignalBlocker block(c);
    if (lists) {
      // Refilling an empty combo makes Qt select item 0 by itself; the index test below then puts
      // the model's choice back, -1 included.
      c->clear();
      c->addItems(q_list(m->items));
    }
    if (c->currentIndex() != m->ListIndex) c->setCurrentIndex(m->ListIndex);
    // After the index, because changing that overwrites the edit text: with ListIndex -1 and Text
    // "12", the box is first emptied and then shows 12.
    if (c->currentText() != q(m->Text)) c->setEditText(q(m->Text));
    c->setEnabled(m->Enabled);
  }
  for (auto& [name, bound] : checks_) {
    auto [c, m] = bound;
    const QSignalBlocker block(c);
    c->setChecked(m->Value != 0);
    c->setEnabled(m->Enabled);
  }
  for (auto& [name, bound] : edits_) {
    const QSignalBlocker block(bound.widget);
    const QString text = q(*bound.text);
    if (bound.widget->text() != text) bound.widget->setText(text);
  }
  for (const Option& o : options_) {
    const QSignalBlocker block(o.button);
    // Within one parent Qt will not uncheck the chosen radio button directly; it goes off when the
    // button whose Value is true is checked in its turn.
    o.button->setChecked(o.model->Value);
    if (o.enabled != nullptr) o.button->setEnabled(*o.enabled);
  }
  for (auto [label, model] : texts_) {
    if (label->text() != q(*model)) label->setText(q(*model));
  }
  for (auto [frame, model] : titles_) {
    if (frame->title() != q(*model)) frame->setTitle(q(*model));
  }
  for (auto [widget, model] : enabled_) widget->setEnabled(*model);
  // Grids come before the floating editors, whose places are measured from the cells as they now
  // stand.
  for (Grid& g : grids_) show_grid(g, lists);
  // Last: opening an editor takes the focus, and its rules may run.
  for (const Floating& f : floating_) show_editors(f);
}

bool FormBinding::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    const std::string name = watched->objectName().toStdString();
    // The name finds the entry and the pointer confirms it, so another widget of the same name
    // does not run this combo's rule.
    if (const auto it = combos_.find(name); it != combos_.end() && it->second.first == watched)
      model_event(it->second.second->GotFocus);
  }
  if (event->type() == QEvent::FocusOut && !in_focus_rule_) {
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    // Switching windows or opening a menu is no leaving of the box.
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
      const std::string name = watched->objectName().toStdString();
      std::function<void()> lost;
      if (const auto it = edits_.find(name); it != edits_.end()) {
        // A TextBox edit is stored with a wrapper that is never empty, so the box's own LostFocus
        // is tested instead; calling an empty function would throw.
        const Edit& bound = it->second;
        if (bound.box != nullptr ? bool(bound.box->LostFocus) : bool(bound.lost_focus))
          lost = bound.lost_focus;
      }
      if (const auto it = combos_.find(name); it != combos_.end() && it->second.first == watched)
        lost = it->second.second->LostFocus;
      if (lost) {
        // The rule may raise a box or move the focus, and the focus losses this causes must not
        // start rules inside it.
        in_focus_rule_ = true;
        lost();
        sync();
        in_focus_rule_ = false;
      }
    }
  }
  // The event is not consumed: the widget still does its own focus handling after the rule.
  return QObject::eventFilter(watched, event);
}

}  // namespace torven
