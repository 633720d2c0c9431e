/*
 * Shows the program's texts beside an icon painted at run time. The constructor lays out empty
 * labels and buttons; Form_Load() then loads the texts for the current language, fills the labels,
 * and sizes and shows the window, so it must follow construction. The two buttons either close the
 * window or show a fixed message box.
 */
#include "dialogs/frmAbout.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "kit/app_context.h"
#include "kit/child_placement.h"
#include "kit/qt_text.h"
#include "kit/twips.h"
#include "shared/tables.h"

namespace torven {
namespace {

constexpr int kBoxWidth = 6600;  // twips
constexpr int kBoxHeight = 4200;

// The program's icon: a handheld radio, drawn here so that no image file is needed.
QPixmap radio_icon(int side) {
  // The shapes below use a 32 by 32 grid that scale() stretches to the wanted side. With side 48
  // the factor is 1.5, so the body starts at pixel 12 and is 25.5 wide. The side must be above 0,
  // since a painter cannot work on an empty pixmap.
  QPixmap pixmap(side, side);
  // A new pixmap has undefined contents; without this fill the area around the radio could show
  // garbage.
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(side / 32.0, side / 32.0);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 40, 40));
  p.drawRoundedRect(QRectF(21, 1, 3, 10), 1.2, 1.2);  // antenna
  p.drawRoundedRect(QRectF(8, 8, 17, 23), 3, 3);      // body
  p.setBrush(QColor(120, 200, 120));
  p.drawRect(QRectF(11, 11, 11, 6));  // display
  p.setPen(QPen(QColor(170, 170, 170), 1.2));
  // Draws four lines, at y = 20, 22, 24 and 26, inside the body, which ends at 31.
  for (int y = 20; y <= 27; y += 2) p.drawLine(QPointF(11.5, y), QPointF(21.5, y));  // speaker
  return pixmap;
}

}  // namespace

frmAbout::frmAbout(AppContext& ctx, QWidget* parent)
    : QWidget(parent),
      picIcon(new QLabel(this)),
      lblTitle(new QLabel(this)),
      lblVersion(new QLabel(this)),
      lblDescription(new QLabel(this)),
      lblDisclaimer(new QLabel(this)),
      cmdOk(new QPushButton(this)),
      cmdSysInfo(new QPushButton(this)),
      ctx_(ctx) {
  setObjectName("frmAbout");
  // Closing deletes the window, so the caller must not keep using its pointer.
  setAttribute(Qt::WA_DeleteOnClose);
  picIcon->setObjectName("picIcon");
  lblTitle->setObjectName("lblTitle");
  lblVersion->setObjectName("lblVersion");
  lblDescription->setObjectName("lblDescription");
  lblDisclaimer->setObjectName("lblDisclaimer");
  cmdOk->setObjectName("cmdOk");
  cmdSysInfo->setObjectName("cmdSysInfo");

  // 480 twips are a third of an inch, or 32 pixels at 96 dpi, where the icon is drawn at its
  // design size.
  picIcon->setPixmap(radio_icon(to_pixels(480, this)));
  picIcon->setAlignment(Qt::AlignTop);
  QFont title_font = lblTitle->font();
  title_font.setPointSizeF(title_font.pointSizeF() * 1.4);
  title_font.setBold(true);
  lblTitle->setFont(title_font);
  for (QLabel* label : {lblTitle, lblVersion, lblDescription, lblDisclaimer}) {
    label->setWordWrap(true);
    // QLabel otherwise guesses the format, and a text that looks like markup would be rendered as
    // such instead of shown literally.
    label->setTextFormat(Qt::PlainText);
  }

  auto* texts = new QVBoxLayout;
  texts->addWidget(lblTitle);
  texts->addWidget(lblVersion);
  texts->addWidget(lblDescription);
  auto* top = new QHBoxLayout;
  top->addWidget(picIcon);
  top->addLayout(texts, 1);
  auto* line = new QFrame(this);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(cmdOk);
  buttons->addWidget(cmdSysInfo);
  buttons->addStretch();
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(lblDisclaimer, 1);
  bottom->addLayout(buttons);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(line);
  layout->addLayout(bottom, 1);

  connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
  connect(cmdSysInfo, &QPushButton::clicked, this, [this] { cmdSysInfo_Click(); });
}

void frmAbout::Form_Load() {
  // Refreshes the texts in the shared state first; the labels below copy them, so a later language
  // change does not reach an open window.
  Load_Texts(ctx_.state);
  const ProgramState& s = ctx_.state;
  lblTitle->setText(q(s.Txt_About_Title));
  lblVersion->setText(q(s.Txt_About_Copy));
  lblDescription->setText(q(s.Txt_About_Maker));
  lblDisclaimer->setText(q(s.Txt_About_Warn));
  cmdOk->setText(q(s.Txt_Ok));
  cmdSysInfo->setText(q(s.Txt_SysInfo));
  setWindowTitle(q(s.Txt_About_Title));

  QWidget* frame = parentWidget() ? parentWidget() : this;
  const QSize wanted(to_pixels(kBoxWidth, this), to_pixels(kBoxHeight, this));
  // Takes the larger value for width and height separately. At 96 dpi the box is 440 by 280
  // pixels, so a frame of 500 by 200 becomes 500 by 280, or more if the minimum size hint asks for
  // it. The texts are set before this so that the hint accounts for them.
  frame->resize(frame->size().expandedTo(wanted).expandedTo(frame->minimumSizeHint()));
  centre_raised(frame, child_area(ctx_), 500);
  frame->show();
}

void frmAbout::cmdOk_Click() {
  // When hosted in an MDI area, the surrounding sub-window is closed so that its frame goes too.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
    sub->close();
  } else {
    close();
  }
}

void frmAbout::cmdSysInfo_Click() {
  StartSysInfo();
}

void frmAbout::StartSysInfo() {
  ctx_.boxes.show(kSysInfoUnavailable, "", false);
}

}  // namespace torven
