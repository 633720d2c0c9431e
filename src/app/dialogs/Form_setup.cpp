/*
 * Offers eight port buttons and hands the chosen number to the main link through the shared state
 * field Com_Port. The constructor builds the controls without texts; Form_Load() fills in texts,
 * position and the current port, so it has to run once the widget has its parent. OK stores the
 * number, reopens the port and restarts the link if that worked. Cancel closes the dialog and
 * leaves Com_Port as it was.
 */
#include "dialogs/Form_setup.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMdiSubWindow>
#include <QVBoxLayout>
#include <algorithm>

#include "dialogs/port_dialog_texts.h"
#include "kit/twips.h"

namespace torven {

Form_setup::Form_setup(AppContext& ctx, QWidget* parent)
    : QWidget(parent), ctx_(ctx), main_(ctx.main_link) {
  setObjectName(QStringLiteral("Form_setup"));
  Frame1 = new QGroupBox(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  auto* grid = new QGridLayout(Frame1);
  for (int n = 1; n <= 8; ++n) {
    auto* b = new QRadioButton(QStringLiteral("COM%1").arg(n), Frame1);
    b->setObjectName(QStringLiteral("Option%1").arg(n));
    grid->addWidget(b, (n - 1) / 4, (n - 1) % 4);  // COM1-4 above, COM5-8 below
    // The slot is one less than the port number, so COM1 sits in slot 0 and COM8 in slot 7.
    Option[static_cast<std::size_t>(n - 1)] = b;
  }
  Command_ok = new QPushButton(this);
  Command_ok->setObjectName(QStringLiteral("Command_ok"));
  Command1 = new QPushButton(this);
  Command1->setObjectName(QStringLiteral("Command1"));
  connect(Command_ok, &QPushButton::clicked, this, &Form_setup::Command_ok_Click);
  connect(Command1, &QPushButton::clicked, this, &Form_setup::Command1_Click);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Command_ok);
  buttons->addStretch();
  buttons->addWidget(Command1);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Frame1, 1);
  layout->addLayout(buttons);
}

void Form_setup::Form_Load() {
  const int lang = ctx_.state.Lang_Chn;
  setWindowTitle(QString::fromStdString(kPortDialogCaption.pick(lang)));
  Frame1->setTitle(QString::fromStdString(kPortDialogFrame.pick(lang)));
  Command_ok->setText(QString::fromStdString(kPortDialogOk.pick(lang)));
  Command1->setText(QString::fromStdString(kPortDialogCancel.pick(lang)));

  // A third of the main window's client area, centred, 500 twips above the middle (never
  // above the top edge).
  QWidget* frame = parentWidget() ? parentWidget() : this;
  if (main_ != nullptr) {
    // Worked in twips: a client area of 12000 by 9000 gives a 4000 by 3000 dialog at left 4000,
    // top 3000 - 500 = 2500.
    const int sw = main_->ScaleWidth(), sh = main_->ScaleHeight();
    const int w = sw / 3, h = sh / 3;
    const int left = (sw - w) / 2;
    const int top = std::max(0, (sh - h) / 2 - kPortDialogRaise);
    frame->setGeometry(to_pixels(left, this), to_pixels(top, this), to_pixels(w, this),
                       to_pixels(h, this));
  }
  frame->show();

  const int port = ctx_.state.Com_Port;
  // A stored port outside 1..8 leaves the buttons unchecked and keeps the index inside the array.
  if (port >= 1 && port <= 8) Option[static_cast<std::size_t>(port - 1)]->setChecked(true);
}

void Form_setup::Command_ok_Click() {
  for (int n = 1; n <= 8; ++n) {
    // With no button checked, Com_Port keeps its value and the steps below still run with it.
    if (Option[static_cast<std::size_t>(n - 1)]->isChecked()) {
      ctx_.state.Com_Port = static_cast<int16_t>(n);
    }
  }
  for (int panel : {2, 4, 6, 8, 10}) ctx_.panels.set_panel(panel, "");
  if (main_ == nullptr) return;
  main_->Open_Port();
  // After a failed opening the dialog stays up for another choice, with the new number already in
  // Com_Port.
  if (ctx_.state.Port_Err == 0) {
    main_->Restart_Link();
    unload();
  }
}

void Form_setup::Command1_Click() {
  unload();
}

// In an MDI area the parent is the sub-window that carries the title bar, so that is closed;
// standing alone, the widget closes itself.
void Form_setup::unload() {
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
    sub->close();
  } else {
    close();
  }
}

}  // namespace torven
