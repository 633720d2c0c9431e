// Room for texts. Sizes in twips were chosen for another toolkit's fonts; where one would
// cut a caption, an item or a header, the control grows only as far as its text needs.
#pragma once

#include <QString>
#include <initializer_list>

class QComboBox;
class QWidget;

namespace torven {

// A caption as drawn: a single "&" marks a mnemonic and takes no room.
QString drawn_text(const QString& text);

// Pixels `text` takes in `w`'s font: its widest line.
int text_width(const QWidget* w, const QString& text);

// The least width at which `w` shows its whole text: a label, check box, radio or push
// button its caption, a pick list its widest item. 0 for any other control.
int text_fit_width(const QWidget* w);

// Grows `w` to text_fit_width (never shrinks it, keeps its left edge) and keeps that as
// its minimum width, so a later setGeometry cannot cut the text again. Returns its width.
int grow_to_text(QWidget* w);

// The widest text_fit_width of `widgets`: a column they share.
int widest_text_fit(std::initializer_list<const QWidget*> widgets);

}  // namespace torven
