#include "kit/form_binding.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLayout>
#include <QLineEdit>
#include <QSignalBlocker>

#include "kit/qt_text.h"
#include "kit/text_room.h"

namespace torven {

namespace {

template <typename Model>
Model* required(Model* model, const std::string& name) {
  if (model == nullptr) qFatal("no form control named %s", name.c_str());
  return model;
}

// Whether `layout` or one nested in it places `w`.
bool placed_by(const QLayout* layout, const QWidget* w) {
  if (layout == nullptr) return false;
  for (int i = 0; i < layout->count(); ++i) {
    QLayoutItem* item = layout->itemAt(i);
    if (item->widget() == w || placed_by(item->layout(), w)) return true;
  }
  return false;
}

}  // namespace

FormBinding::FormBinding(QWidget* owner) : QObject(owner), owner_(owner) {}

QComboBox* FormBinding::combo(const std::string& name, PickList* model) {
  required(model, name);
  auto* c = new QComboBox(owner_);
  c->setObjectName(q(name));
  c->setEditable(true);
  c->setInsertPolicy(QComboBox::NoInsert);
  c->setMaxVisibleItems(16);
  connect(c, &QComboBox::activated, this, [this, model](int index) {
    model->select(index);
    sync();
  });
  connect(c->lineEdit(), &QLineEdit::textEdited, this, [this, model](const QString& text) {
    model->edit(text.toStdString());
    sync();
  });
  c->installEventFilter(this);
  combos_[name] = {c, model};
  return c;
}

QCheckBox* FormBinding::check(const std::string& name, CheckBox* model) {
  required(model, name);
  auto* c = new QCheckBox(owner_);
  c->setObjectName(q(name));
  connect(c, &QCheckBox::clicked, this, [this, model](bool on) {
    model->set(on ? 1 : 0);
    sync();
  });
  checks_[name] = {c, model};
  return c;
}

QLineEdit* FormBinding::edit(const std::string& name, TextBox* model) {
  required(model, name);
  auto* e = new QLineEdit(owner_);
  e->setObjectName(q(name));
  connect(e, &QLineEdit::textEdited, this, [this, model](const QString& text) {
    model->set(text.toStdString());
    sync();
  });
  e->installEventFilter(this);
  edits_[name] = {e, model};
  return e;
}

void FormBinding::sync(bool lists) {
  for (auto& [name, bound] : combos_) {
    auto [c, m] = bound;
    const QSignalBlocker block(c);
    if (lists) {
      c->clear();
      QStringList items;
      items.reserve(m->count());
      for (const auto& item : m->items) items << q(item);
      c->addItems(items);
      // A layout may squeeze a list below its items; one placed by hand keeps its size.
      if (placed_by(c->parentWidget()->layout(), c)) c->setMinimumWidth(text_fit_width(c));
    }
    if (c->currentIndex() != m->ListIndex) c->setCurrentIndex(m->ListIndex);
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
    auto [e, m] = bound;
    const QSignalBlocker block(e);
    const QString text = q(m->Text);
    if (e->text() != text) e->setText(text);
  }
}

void FormBinding::focus(const std::string& name) {
  if (auto it = edits_.find(name); it != edits_.end())
    it->second.first->setFocus(Qt::OtherFocusReason);
  else if (auto c = combos_.find(name); c != combos_.end())
    c->second.first->setFocus(Qt::OtherFocusReason);
}

bool FormBinding::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut && !in_focus_rule_) {
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    // Switching windows or opening a menu is no leaving of the box.
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
      const std::string name = watched->objectName().toStdString();
      std::function<void()>* lost = nullptr;
      if (const auto it = edits_.find(name); it != edits_.end() && it->second.first == watched)
        lost = &it->second.second->LostFocus;
      if (const auto it = combos_.find(name); it != combos_.end() && it->second.first == watched)
        lost = &it->second.second->LostFocus;
      if (lost != nullptr && *lost) {
        in_focus_rule_ = true;
        (*lost)();
        sync();
        in_focus_rule_ = false;
      }
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace torven
