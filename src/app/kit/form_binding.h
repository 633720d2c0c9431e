// Binds an editor's widgets to its headless form model (form_controls.h): a pick list to a
// QComboBox, a check box to a QCheckBox, a text box to a QLineEdit. The user's changes go
// to the model, whose events run the form's rules (LostFocus when the user leaves a text box
// or a list); sync() then shows the model again.
#pragma once

#include <QObject>
#include <map>
#include <string>

#include "kit/form_controls.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;

namespace torven {

class FormBinding : public QObject {
  Q_OBJECT

 public:
  // Widgets are made as children of `owner`.
  explicit FormBinding(QWidget* owner);

  // A model that is not there is a programming error: it stops here, never dereferenced.
  QComboBox* combo(const std::string& name, PickList* model);
  QCheckBox* check(const std::string& name, CheckBox* model);
  QLineEdit* edit(const std::string& name, TextBox* model);

  // Shows the models in the widgets; `lists` also refills the pick lists' items.
  void sync(bool lists = false);
  // Puts the focus back into a text box or a list (a rule refused its text); a name not
  // bound here is left alone.
  void focus(const std::string& name);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* owner_;
  std::map<std::string, std::pair<QComboBox*, PickList*>> combos_;
  std::map<std::string, std::pair<QCheckBox*, CheckBox*>> checks_;
  std::map<std::string, std::pair<QLineEdit*, TextBox*>> edits_;
  bool in_focus_rule_ = false;
};

}  // namespace torven
