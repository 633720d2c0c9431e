/*
 * Walks a widget tree and compares the size each shown text needs with the room its control gives
 * it. cut_texts() hands every widget to the Checker methods for its kind; these ask the style for
 * the text's rectangle and pass it to check(), or to check_section() for grid headers. Findings
 * gather in Checker::cuts, which describe() turns into lines. Rectangles are in the control's own
 * coordinates, so helpers that climb through the parents translate as they go.
 */
#include "text_fit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTableView>

#include "kit/flex_grid.h"
#include "kit/text_room.h"

namespace torven::test {

namespace {

// The object names from the window (or MDI child) down to `w`.
QString path_of(const QWidget* w) {
  // Names are put in front while climbing, so the outermost comes first: an unnamed QLabel in a
  // window named main gives main/QLabel.
  QStringList parts;
  for (const QWidget* p = w; p != nullptr; p = p->parentWidget()) {
    if (qobject_cast<const QMdiSubWindow*>(p)) break;
    const QString name = p->objectName();
    parts.prepend(name.isEmpty() ? QString::fromLatin1(p->metaObject()->className()) : name);
    if (p->isWindow()) break;
  }
  return parts.join(QLatin1Char('/'));
}

// The first widget stacked above `w` or one of its containers that covers part of `r`
// (in `w`'s coordinates), or nullptr.
const QWidget* covering(const QWidget* w, QRect r) {
  for (const QWidget* p = w; !p->isWindow() && p->parentWidget() != nullptr;
       p = p->parentWidget()) {
    // Moves r into the parent's coordinates, the same ones the siblings' geometry uses.
    r.translate(p->pos());
    const QObjectList& siblings = p->parentWidget()->children();
    // Qt keeps child widgets in stacking order, so only siblings after p can lie over it.
    for (qsizetype i = siblings.indexOf(p) + 1; i < siblings.size(); ++i) {
      const auto* s = qobject_cast<const QWidget*>(siblings[i]);
      if (s != nullptr && !s->isWindow() && s->isVisible() && s->geometry().intersects(r)) return s;
    }
  }
  return nullptr;
}

// The part of `w`'s rectangle, in its own coordinates, that its containers let through.
QRect visible_part(const QWidget* w) {
  QRect r = w->rect();
  QPoint offset;
  for (const QWidget* p = w; !p->isWindow() && p->parentWidget() != nullptr;
       p = p->parentWidget()) {
    // Sums the way up so that the clipped rectangle can be moved back to w's coordinates at the
    // end. A widget 50 wide at x 90 in a parent 100 wide is clipped to 90..99 and comes back as
    // 0..9, 10 pixels wide.
    offset += p->pos();
    r = r.translated(p->pos()) & p->parentWidget()->rect();
  }
  return r.translated(-offset);
}

class Checker {
 public:
  std::vector<CutText> cuts;

  // `text` drawn with `fm` at `align` inside `room` of `w` (its own coordinates).
  void check(const QWidget* w, const QString& part, const QString& text, const QFontMetrics& fm,
             const QRect& room, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    if (text.trimmed().isEmpty()) return;
    // The huge rectangle keeps the text from being wrapped or clipped, so this is its natural
    // size; line breaks in the text still count towards its height.
    const QSize need = fm.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft, text).size();
    const QString where = part.isEmpty() ? path_of(w) : path_of(w) + QLatin1Char(' ') + part;
    const QRect seen = visible_part(w) & room;
    // Where the text would be drawn. Its height is held to the room but its width is not, so a
    // text that is too wide sticks out and is noticed below.
    const QRect at = QStyle::alignedRect(w->layoutDirection(), align,
                                         need.boundedTo(QSize(100000, room.height())), room);
    // Clipping matters only if it reaches the text. In a room 100 wide of which the left 60 show,
    // a left-aligned text of 50 is measured against 100 and passes, while one of 80 runs past the
    // edge, is measured against 60 and is reported.
    int has_w = room.width();
    // Where the container cuts into the room, the text has only what shows of it.
    if (seen.left() > at.left() || seen.right() < at.right()) has_w = std::min(has_w, seen.width());
    if (need.width() > has_w) cuts.push_back({where, text, need.width(), has_w, false});
    // A line may lose a pixel of its leading; glyphs may not.
    const int has_h = std::min(room.height(), seen.height());
    // A text 16 high passes in 15 pixels and is reported in 14.
    if (need.height() - 1 > has_h) cuts.push_back({where, text, need.height(), has_h, true});
    // Only the part of the room the text occupies is tested, so a widget over an empty stretch of
    // the control is no finding. The two zeros mark the entry as covered for describe().
    if (const QWidget* over = covering(w, at & room))
      cuts.push_back({where + QStringLiteral(" under ") + path_of(over), text, 0, 0, false});
  }

  void label(const QLabel* l) {
    // Rich text is left out because plain font metrics would measure its tags as text.
    if (l->text().isEmpty() || l->textFormat() == Qt::RichText ||
        (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())))
      return;
    const QFontMetrics fm(l->font());
    QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    // With a negative indent and a frame, QLabel indents by half the width of an x; here that is
    // taken off both sides.
    if (l->indent() < 0 && l->frameWidth() > 0) {
      const int indent = fm.horizontalAdvance(QLatin1Char('x')) / 2;
      room.adjust(indent, 0, -indent, 0);
    }
    // QLabel reads an ampersand as a shortcut mark only when it has a buddy; otherwise the text is
    // measured as it stands.
    const QString text = l->buddy() ? drawn_text(l->text()) : l->text();
    if (l->wordWrap()) {
      // heightForWidth() includes the margin that room has already lost, so it is added back: a
      // room 30 high with a margin of 2 accepts up to 34. Width needs no test, as the text wraps
      // to it.
      const int need = l->heightForWidth(l->width());
      if (need > room.height() + 2 * l->margin())
        cuts.push_back({path_of(l), text, need, room.height(), true});
      return;
    }
    check(l, {}, text, fm, room, l->alignment());
  }

  void button(const QAbstractButton* b) {
    // initStyleOption() is protected in Qt's widgets, so here and in the methods below the
    // option's fields are filled by hand.
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    Qt::Alignment align = Qt::AlignCenter;
    if (qobject_cast<const QCheckBox*>(b)) {
      element = QStyle::SE_CheckBoxContents;
      align = Qt::AlignLeft | Qt::AlignVCenter;
    } else if (qobject_cast<const QRadioButton*>(b)) {
      element = QStyle::SE_RadioButtonContents;
      align = Qt::AlignLeft | Qt::AlignVCenter;
    } else if (!qobject_cast<const QPushButton*>(b)) {
      // Other kinds of button, such as tool buttons, are not measured.
      return;
    }
    const QRect room = b->style()->subElementRect(element, &opt, b);
    check(b, {}, drawn_text(b->text()), b->fontMetrics(), room, align);
  }

  void combo(const QComboBox* c) {
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.editable = c->isEditable();
    opt.frame = c->hasFrame();
    opt.subControls = QStyle::SC_All;
    // A label is drawn a pixel in from each side of the edit field; a line edit keeps 2
    // each side and scrolls its text when it lacks a pixel more for the cursor.
    const QRect room =
        c->lineEdit() != nullptr
            ? c->lineEdit()->geometry().adjusted(2, 0, -4, 0)
            : c->style()
                  ->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c)
                  .adjusted(1, 0, -1, 0);
    // Every item is measured, not just the current one, since any of them may be picked and then
    // has to fit the same field.
    for (int i = 0; i < c->count(); ++i)
      check(c, QStringLiteral("item %1").arg(i), c->itemText(i), c->fontMetrics(), room);
  }

  void tabs(const QTabBar* bar) {
    for (int i = 0; i < bar->count(); ++i) {
      if (!bar->isTabVisible(i)) continue;
      QStyleOptionTab opt;
      opt.initFrom(bar);
      // initFrom() set the rectangle of the whole bar, but the style works out the text's place
      // from that of the single tab.
      opt.rect = bar->tabRect(i);
      opt.text = bar->tabText(i);
      opt.shape = bar->shape();
      opt.documentMode = bar->documentMode();
      const QRect room = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &opt, bar);
      check(bar, QStringLiteral("tab %1").arg(i), drawn_text(bar->tabText(i)), bar->fontMetrics(),
            room, Qt::AlignCenter);
    }
  }

  void group(const QGroupBox* g) {
    if (g->title().isEmpty()) return;
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    opt.lineWidth = 1;
    opt.textAlignment = g->alignment();
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (g->isCheckable()) opt.subControls |= QStyle::SC_GroupBoxCheckBox;
    // The label's rectangle is its text's; what matters is that the box shows all of it.
    const QRect label =
        g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
    // A label 140 wide at x 8 in a box 100 wide keeps 92 pixels of room, so its title is reported.
    check(g, QStringLiteral("title"), drawn_text(g->title()), g->fontMetrics(), label & g->rect());
  }

  void header(const QHeaderView* h) {
    if (!h->isVisible() || h->model() == nullptr) return;
    const int margin = h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
    const bool across = h->orientation() == Qt::Horizontal;
    for (int s = 0; s < h->count(); ++s) {
      if (h->isSectionHidden(s) || h->sectionSize(s) == 0) continue;
      const QString text = h->model()->headerData(s, h->orientation()).toString();
      QFont font = h->font();
      const QVariant f = h->model()->headerData(s, h->orientation(), Qt::FontRole);
      // A font the model gives for a section takes the place of the header's own, so such a
      // section is measured in its own font.
      if (f.canConvert<QFont>()) font = f.value<QFont>();
      // Scrolled out of view is no cut: where the section lies, it has its whole size.
      const QRect room = across ? QRect(margin, 0, h->sectionSize(s) - 2 * margin, h->height())
                                : QRect(margin, 0, h->width() - 2 * margin, h->sectionSize(s));
      const QRect in_view = across ? QRect(0, 0, h->sectionSize(s), h->height())
                                   : QRect(0, 0, h->width(), h->sectionSize(s));
      // The margin narrows only the width; the height is judged against the full section in
      // in_view.
      check_section(h, QStringLiteral("section %1").arg(s), text, QFontMetrics(font), room,
                    in_view);
    }
  }

  void corner(const FlexGrid* g) {
    const QHeaderView* rows = g->verticalHeader();
    const QHeaderView* cols = g->horizontalHeader();
    // The corner cell exists only where both headers show.
    if (!rows->isVisible() || !cols->isVisible()) return;
    const int margin = g->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, g);
    const QRect room(margin, 0, rows->width() - 2 * margin, cols->height());
    check_section(g, QStringLiteral("corner"), g->TextMatrix(0, 0), g->fontMetrics(), room,
                  QRect(0, 0, rows->width(), cols->height()));
  }

  void title(const QMdiSubWindow* sub) {
    QStyleOptionTitleBar opt;
    opt.initFrom(sub);
    opt.text = sub->windowTitle();
    opt.titleBarFlags = sub->windowFlags();
    opt.titleBarState = sub->windowState();
    opt.subControls = QStyle::SC_All;
    // Only the title strip: initFrom() gave the rectangle of the whole subwindow.
    opt.rect =
        QRect(0, 0, sub->width(), sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &opt, sub));
    const QRect room =
        sub->style()->subControlRect(QStyle::CC_TitleBar, &opt, QStyle::SC_TitleBarLabel, sub);
    // The title is measured in the font the application holds for title bars by class name, not in
    // the subwindow's own.
    check(sub, QStringLiteral("title"), sub->windowTitle(),
          QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")), room, Qt::AlignCenter);
  }

 private:
  // A header section: its room is its own size whether or not it is scrolled into view.
  void check_section(const QWidget* w, const QString& part, const QString& text,
                     const QFontMetrics& fm, const QRect& room, const QRect& section) {
    if (text.trimmed().isEmpty()) return;
    const QSize need = fm.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft, text).size();
    const QString where = path_of(w) + QLatin1Char(' ') + part;
    // No test for clipping or covering here, unlike check(): a section scrolled away would fail
    // both.
    if (need.width() > room.width()) cuts.push_back({where, text, need.width(), room.width()});
    if (need.height() - 1 > section.height())
      cuts.push_back({where, text, need.height(), section.height(), true});
  }
};

bool shown_in(const QWidget* w, const QWidget* root) {
  // isVisibleTo() asks whether w would show once root does, so a hidden ancestor of root does not
  // rule it out. Widgets without area have nothing to read.
  return w->isVisibleTo(root) && w->width() > 0 && w->height() > 0;
}

}  // namespace

std::vector<CutText> cut_texts(QWidget* root) {
  Checker c;
  auto each = [&](QWidget* w) {
    // The root is examined even if it is hidden or has no size.
    if (w != root && !shown_in(w, root)) return;
    // The casts are independent tests, so a widget gets every check that fits its type. A grid
    // gets only its corner here; its headers are child widgets and come round on their own.
    if (auto* l = qobject_cast<QLabel*>(w)) c.label(l);
    if (auto* b = qobject_cast<QAbstractButton*>(w)) c.button(b);
    if (auto* cb = qobject_cast<QComboBox*>(w)) c.combo(cb);
    if (auto* t = qobject_cast<QTabBar*>(w)) c.tabs(t);
    if (auto* g = qobject_cast<QGroupBox*>(w)) c.group(g);
    if (auto* h = qobject_cast<QHeaderView*>(w)) c.header(h);
    if (auto* f = qobject_cast<FlexGrid*>(w)) c.corner(f);
  };
  // The title belongs to the subwindow around root, which the walk down from root never reaches.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(root->parentWidget())) c.title(sub);
  each(root);
  for (QWidget* w : root->findChildren<QWidget*>()) each(w);
  return c.cuts;
}

QString describe(const std::vector<CutText>& cuts) {
  QString out;
  for (const CutText& c : cuts) {
    // Zero needs can only mean covered: blank texts are dropped before measuring, so a cut text
    // needs at least a pixel.
    if (c.needs == 0) {
      out += QStringLiteral("\n  %1 \"%2\": covered").arg(c.where, c.text);
      continue;
    }
    out += QStringLiteral("\n  %1 \"%2\": needs %3 px %4, has %5")
               .arg(c.where, c.text)
               .arg(c.needs)
               .arg(c.vertical ? QStringLiteral("high") : QStringLiteral("wide"))
               .arg(c.has);
  }
  return out;
}

}  // namespace torven::test
