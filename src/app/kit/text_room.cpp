#include "kit/text_room.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

namespace torven {

namespace {

int label_width(const QLabel* l) {
  if (l->text().isEmpty() || l->wordWrap()) return 0;
  int frame = l->width() - l->contentsRect().width() + 2 * l->margin();
  if (l->indent() < 0 && l->frameWidth() > 0) frame += l->fontMetrics().horizontalAdvance('x');
  return text_width(l, l->buddy() ? drawn_text(l->text()) : l->text()) + frame;
}

// A button's width is its text plus what its style puts around the contents.
int button_width(const QAbstractButton* b) {
  if (b->text().isEmpty()) return 0;
  QStyleOptionButton opt;
  opt.initFrom(b);
  opt.text = b->text();
  QStyle::SubElement element = QStyle::SE_PushButtonContents;
  if (qobject_cast<const QCheckBox*>(b)) {
    element = QStyle::SE_CheckBoxContents;
  } else if (qobject_cast<const QRadioButton*>(b)) {
    element = QStyle::SE_RadioButtonContents;
  } else if (!qobject_cast<const QPushButton*>(b)) {
    return 0;
  }
  const int around = b->width() - b->style()->subElementRect(element, &opt, b).width();
  return text_width(b, drawn_text(b->text())) + around;
}

int combo_width(const QComboBox* c) {
  int widest = 0;
  for (int i = 0; i < c->count(); ++i) widest = std::max(widest, text_width(c, c->itemText(i)));
  if (widest == 0) return 0;
  // The box's own edit field, as its style lays it out (a line edit placed there may not
  // have followed a resize yet). An editable box's line edit keeps 2 pixels each side and
  // one for the cursor (and scrolls its text when it lacks them); a label is drawn a pixel
  // in from each side.
  QStyleOptionComboBox opt;
  opt.initFrom(c);
  opt.editable = c->isEditable();
  opt.frame = c->hasFrame();
  opt.subControls = QStyle::SC_All;
  const QRect field =
      c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
  return widest + (c->lineEdit() != nullptr ? 6 : 2) + (c->width() - field.width());
}

}  // namespace

QString drawn_text(const QString& text) {
  QString out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
    out += text[i];
  }
  return out;
}

int text_width(const QWidget* w, const QString& text) {
  if (text.isEmpty()) return 0;
  return w->fontMetrics().boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft, text).width();
}

int text_fit_width(const QWidget* w) {
  if (const auto* l = qobject_cast<const QLabel*>(w)) return label_width(l);
  if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return button_width(b);
  if (const auto* c = qobject_cast<const QComboBox*>(w)) return combo_width(c);
  return 0;
}

int grow_to_text(QWidget* w) {
  const int need = text_fit_width(w);
  if (need > w->minimumWidth()) w->setMinimumWidth(need);
  if (need > w->width()) w->resize(need, w->height());
  return w->width();
}

int widest_text_fit(std::initializer_list<const QWidget*> widgets) {
  int widest = 0;
  for (const QWidget* w : widgets) widest = std::max(widest, text_fit_width(w));
  return widest;
}

}  // namespace torven
