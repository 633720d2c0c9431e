// Binds an editor's widgets to its headless form model (form_controls.h): a pick list to a
// QComboBox, a check box to a QCheckBox, a text box to a QLineEdit, an option button to a
// QRadioButton; a label's text, a frame's title and a control's enabled state to the model's;
// a grid's cells to the model's cell texts and its floating editors to their models. The
// user's changes go to the model, whose events run the form's rules; sync() then shows the
// whole model again, so a window never copies a model value into a widget itself.
#pragma once

#include <QObject>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "kit/floating_editor_model.h"
#include "kit/form_controls.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace torven {

class FlexGrid;
class GridEditing;

// A control the window keeps itself (a label, a frame, a grid): made in `parent` under its
// objectName, which tests and accessibility tools find it by.
template <class W>
W* named(QWidget* parent, const std::string& name) {
  auto* w = new W(parent);
  w->setObjectName(QString::fromStdString(name));
  return w;
}

class FormBinding : public QObject {
  Q_OBJECT

 public:
  // Widgets are made as children of `owner`, or of the `parent` a call names.
  explicit FormBinding(QWidget* owner);

  // A model that is not there is a programming error: it stops here, never dereferenced.
  QComboBox* combo(const std::string& name, PickList* model, QWidget* parent = nullptr);
  QCheckBox* check(const std::string& name, CheckBox* model, QWidget* parent = nullptr);
  QLineEdit* edit(const std::string& name, TextBox* model, QWidget* parent = nullptr);
  // A text box over a text the model keeps as a plain string, with the rules a change of
  // its text (`change`: the user's or code's, but not sync()'s) and leaving the box
  // (`lost_focus`) run.
  QLineEdit* edit(const std::string& name, std::string* text, std::function<void()> change,
                  std::function<void()> lost_focus, QWidget* parent = nullptr);
  // Checked as the model is, enabled as `enabled` says when given; a click runs `clicked`,
  // the form's handler.
  QRadioButton* option(const std::string& name, const OptionButton* model,
                       std::function<void()> clicked, QWidget* parent,
                       const bool* enabled = nullptr);

  // A widget the window made shows a text, a title or an enabled state the model holds.
  void text(QLabel* label, const std::string* model);
  void title(QGroupBox* frame, const std::string* model);
  void enabled(QWidget* widget, const bool* model);

  // What a grid shows of the model: the cells of rows 1.. and columns `first_col`.. (the
  // grid's own size); optionally its columns, with the header row, and its current cell.
  struct GridModel {
    // None: the grid keeps its cells (and columns) itself; the model moves its current cell.
    std::function<std::string(int row, int col)> text;
    int first_col = 0;  // columns before it hold the window's own texts
    // The column count follows the model, row 0 its headers (each centred), at each fresh
    // fill; `columns_set` then sizes the columns to the texts in place.
    std::function<int()> cols;
    std::function<void()> columns_set;
    // The current cell follows the model's when that moves, and at each fresh fill.
    std::function<CellPos()> current;
  };
  void grid(FlexGrid* grid, GridModel model);
  // Cells from a table of texts indexed [row][col].
  template <class Table>
  void cells(FlexGrid* grid, const Table& table) {
    GridModel m;
    m.text = [&table](int r, int c) {
      return table[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
    };
    this->grid(grid, std::move(m));
  }

  // A grid's floating editors: each shown over the cell its model holds while the model
  // shows it and that cell is in view, never anywhere else (hidden at once when the model
  // hides it), with the model's text, a list on the model's item. Typing, picks and the
  // focus go to the models (raising their rules), and a text or an item code puts in the
  // widget is the model's too. A scroll of the grid hides both: they keep their cell and
  // text, and the next leave commits them there.
  void editors(GridEditing* editing, FloatingTextModel* text, FloatingListModel* list);

  // Every editor that holds a cell commits into it as a leave of the grid's current cell
  // would (LeaveCell, the cell staying current); the model then shown.
  void commit_editors();
  // The keys go to a shown editor that is open, where one is (after its page came back).
  void focus_open_editor();

  // `signal` of `sender` runs `handler` (a form's event), then sync() shows the model.
  template <class Sender, class Signal, class Handler>
  void on(Sender* sender, Signal signal, Handler handler) {
    connect(sender, signal, this, [this, handler] {
      handler();
      sync();
    });
  }

  // Shows the model in the widgets. A fresh fill (`lists`: a load, the defaults, a read, a
  // file) also refills the pick lists' items and a grid's columns and current cell.
  void sync(bool lists = false);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Edit {
    QLineEdit* widget;
    std::string* text;
    std::function<void()> change;
    std::function<void()> lost_focus;
    TextBox* box = nullptr;  // when bound to one: its rules as they stand at each event
  };
  struct Option {
    QRadioButton* button;
    const OptionButton* model;
    const bool* enabled;
  };
  struct Grid {
    FlexGrid* grid = nullptr;
    GridModel model;
    CellPos shown_current{-1, -1};
    // The texts last put in the cells, row by row: a sync touches only the cells whose
    // text changed, so a 200-row grid costs next to nothing when one cell did.
    std::vector<std::string> shown;
    int shown_rows = 0;
    int shown_cols = 0;
  };
  struct Floating {
    GridEditing* editing = nullptr;
    FloatingTextModel* text = nullptr;
    FloatingListModel* list = nullptr;
  };

  QWidget* parent_or_owner(QWidget* parent) const { return parent ? parent : owner_; }
  QLineEdit* add_edit(const std::string& name, Edit bound, QWidget* parent);
  void show_grid(Grid& g, bool lists);
  void show_editors(const Floating& f);
  // Runs a model's event from a widget (nothing while sync() itself moves the widget).
  void model_event(const std::function<void()>& handler);

  QWidget* owner_;
  std::map<std::string, std::pair<QComboBox*, PickList*>> combos_;
  std::map<std::string, std::pair<QCheckBox*, CheckBox*>> checks_;
  std::map<std::string, Edit> edits_;
  std::vector<Option> options_;
  std::vector<std::pair<QLabel*, const std::string*>> texts_;
  std::vector<std::pair<QGroupBox*, const std::string*>> titles_;
  std::vector<std::pair<QWidget*, const bool*>> enabled_;
  std::vector<Grid> grids_;
  std::vector<Floating> floating_;
  bool in_focus_rule_ = false;
  bool showing_editors_ = false;  // the widgets' changes are sync()'s own
};

}  // namespace torven
