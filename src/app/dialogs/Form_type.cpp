/*
 * Lets the user pick a model row and shows the band line of each pick before it is confirmed.
 * Form_Load() fills the list from Model_Name, selects the starting row and loads choice_, which
 * then carries the decision: OK passes the row to accept(), while Cancel and closing pass through
 * cancel(). List rows and model rows share one numbering, so the list must keep the order and
 * length of the table. Each way out ends in closeEvent().
 */
#include "dialogs/Form_type.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "dialogs/model_dialog.h"
#include "kit/app_context.h"
#include "kit/child_placement.h"
#include "kit/qt_text.h"
#include "kit/twips.h"
#include "shared/tables.h"

namespace torven {

Form_type::Form_type(AppContext& ctx, QWidget* parent)
    : QWidget(parent),
      Frame1(new QGroupBox(this)),
      Label1(new QLabel(Frame1)),
      Label2(new QLabel(Frame1)),
      Label_band(new QLabel(Frame1)),
      Combo_type(new QComboBox(Frame1)),
      Command_enter(new QPushButton(this)),
      Command_cancel(new QPushButton(this)),
      ctx_(ctx) {
  setObjectName("Form_type");
  // Closing also deletes the object, so a pointer to it must not be used afterwards. Qt defers the
  // deletion, which lets the button handlers return normally.
  setAttribute(Qt::WA_DeleteOnClose);
  Frame1->setObjectName("Frame1");
  Label1->setObjectName("Label1");
  Label2->setObjectName("Label2");
  Label_band->setObjectName("Label_band");
  Combo_type->setObjectName("Combo_type");
  Command_enter->setObjectName("Command_enter");
  Command_cancel->setObjectName("Command_cancel");

  // The list has a text field, but no model can be typed into it.
  Combo_type->setEditable(true);
  // By default, Enter in an editable list adds the typed text as a new item, and its index would
  // match no model row.
  Combo_type->setInsertPolicy(QComboBox::NoInsert);

  auto* grid = new QGridLayout(Frame1);
  grid->addWidget(Label1, 0, 0);
  grid->addWidget(Combo_type, 0, 1);
  grid->addWidget(Label2, 1, 0);
  grid->addWidget(Label_band, 1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Command_enter);
  buttons->addWidget(Command_cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Frame1);
  layout->addLayout(buttons);

  connect(Combo_type, &QComboBox::activated, this, [this] { Combo_type_Click(); });
  // textEdited reports typing but not setEditText(), so putting the old text back in
  // Combo_type_Change() does not call that method again.
  connect(Combo_type->lineEdit(), &QLineEdit::textEdited, this, [this] { Combo_type_Change(); });
  connect(Command_enter, &QPushButton::clicked, this, [this] { Command_enter_Click(); });
  connect(Command_cancel, &QPushButton::clicked, this, [this] { Command_cancel_Click(); });
}

void Form_type::Form_Load() {
  const int lang = ctx_.state.Lang_Chn;
  const auto& c = model_dialog_captions();
  setWindowTitle(q(c.title.pick(lang)));
  Command_enter->setText(q(c.command_enter.pick(lang)));
  Command_cancel->setText(q(c.command_cancel.pick(lang)));
  Label1->setText(q(c.label1.pick(lang)));
  Label2->setText(q(c.label2.pick(lang)));

  QWidget* frame = parentWidget() ? parentWidget() : this;
  const QSize inner = child_area(ctx_);
  if (inner.isValid()) {
    frame->resize(inner.width() / 3, inner.height() / 3);
    centre_raised(frame, inner, 500);
  }
  frame->show();

  Combo_type->clear();
  for (int row = 0; row < kModelCount; ++row) {
    Combo_type->addItem(q(ctx_.state.Model_Name[static_cast<std::size_t>(row)]));
  }
  Combo_type->setCurrentIndex(model_row_at_load(ctx_.state));
  // setCurrentIndex() does not emit activated, so the handler is called by hand to fill the band
  // label and saved_text_ for the starting row.
  Combo_type_Click();
  choice_.load(ctx_.state);
}

void Form_type::Combo_type_Click() {
  Label_band->setText(q(band_line(ctx_.state, Combo_type->currentIndex())));
  saved_text_ = Combo_type->currentText();
}

// Undoes typing by restoring the text saved at the last pick: a letter added to the shown name
// disappears at once, while the selected row stays the same.
void Form_type::Combo_type_Change() {
  Combo_type->setFocus();
  Combo_type->setEditText(saved_text_);
}

void Form_type::Command_enter_Click() {
  // Has to come before close_window(): closing runs closeEvent(), whose cancel() would otherwise
  // put the former limits back.
  choice_.accept(ctx_.state, Combo_type->currentIndex());
  close_window();
}

void Form_type::Command_cancel_Click() {
  choice_.cancel(ctx_.state);
  close_window();
}

// The title bar's close and the main window's exit end the dialog without OK.
void Form_type::closeEvent(QCloseEvent* event) {
  choice_.cancel(ctx_.state);  // nothing after OK or Cancel
  QWidget::closeEvent(event);
}

void Form_type::close_window() {
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
    sub->close();
  } else {
    close();
  }
}

}  // namespace torven
