/*
 * Creates the option panel's labels and bound check boxes, and later computes their geometry.
 * Creation and placement are separate steps because column widths are measured from the label
 * texts, which the caller sets in between. Placement reads only the view and the frame's present
 * size, so it can be repeated after either changes.
 */
#include "editors/signalling/dec_option_panel_view.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <algorithm>
#include <string>

#include "kit/form_binding.h"
#include "kit/text_room.h"
#include "kit/twips.h"

namespace torven::signalling {

DecOptionPanelView make_dec_option_panel(QWidget* parent, FormBinding& binding,
                                         DecOptionPanel& panel) {
  DecOptionPanelView v;
  // The frame has to exist before the first label, since the lambda below makes each label its
  // child.
  v.Frame_Dec_xx = named<QGroupBox>(parent, "Frame_Dec_xx");
  auto label = [&v](const char* name) {
    auto* l = named<QLabel>(v.Frame_Dec_xx, name);
    l->setAlignment(Qt::AlignCenter);
    return l;
  };
  const char* opt_names[] = {"Label_Disp", "Label_Led", "Label_Ctrl", "Label_Tishi"};
  for (int k = 0; k < 4; ++k) v.Label_Opt[k] = label(opt_names[k]);
  const char* pos_names[] = {"Label16", "Label17", "Label18", "Label19", "Label20"};
  for (int k = 0; k < 5; ++k) v.Label_Pos[k] = label(pos_names[k]);
  v.Label9 = label("Label9");
  v.Label9->hide();
  const char* row_names[] = {"Label_F1", "Label_F2", "Label_F3"};
  for (int g = 0; g < kRowFlagGroups; ++g) v.Label_F[g] = label(row_names[g]);
  // Box k of group g, "Check_Disp(0)" and so on.
  for (int g = 0; g < kRowFlagGroups; ++g) {
    for (int k = 0; k < kRowFlagBoxes; ++k) {
      const std::string name = std::string(kRowFlagBoxNames[k]) + "(" + std::to_string(g) + ")";
      v.boxes[g][k] = binding.check(name, &panel.at(g, k), v.Frame_Dec_xx);
    }
  }
  return v;
}

void place_dec_option_panel(const DecOptionPanelView& v) {
  QGroupBox* frame = v.Frame_Dec_xx;
  const Twips t(frame);
  const QRect inner = frame->contentsRect().adjusted(t(120), t(30), -t(120), -t(30));
  const int label_w = widest_text_fit({v.Label_F[0], v.Label_F[1], v.Label_F[2]});
  const int first = inner.left() + label_w + t(120);
  // Each column as wide as its label or box needs, and an equal share of the room left.
  std::array<QLabel*, kRowFlagBoxes> headers{};
  // The four option labels and then the five position labels line up with boxes 0 to 8, so both
  // arrays together must fill headers exactly.
  std::copy(v.Label_Opt.begin(), v.Label_Opt.end(), headers.begin());
  std::copy(v.Label_Pos.begin(), v.Label_Pos.end(), headers.begin() + v.Label_Opt.size());
  std::array<int, kRowFlagBoxes + 1> lefts{};
  int needed = 0;
  for (int k = 0; k < kRowFlagBoxes; ++k)
    needed += std::max(text_fit_width(headers[k]), v.boxes[0][k]->sizeHint().width());
  // Spare room is split in whole pixels: 100 left over gives each of the nine columns 11 and
  // leaves one unused. In a frame that is too narrow the share is 0 and the columns keep the
  // widths they need.
  const int share = std::max(0, inner.right() + 1 - first - needed) / kRowFlagBoxes;
  lefts[0] = first;
  // Each entry is a column's left edge, and the extra last one closes the final column, so cell()
  // can take any width as a difference of two entries.
  for (int k = 0; k < kRowFlagBoxes; ++k) {
    const int need = std::max(text_fit_width(headers[k]), v.boxes[0][k]->sizeHint().width());
    lefts[k + 1] = lefts[k] + need + share;
  }
  // A row for the column labels, then one for each code group.
  const int row_h = inner.height() / (kRowFlagGroups + 1);
  auto cell = [&](int row, int col, int span = 1) {
    return QRect(lefts[col], inner.top() + row * row_h, lefts[col + span] - lefts[col], row_h);
  };
  for (int k = 0; k < kRowFlagBoxes; ++k) Twips::place(headers[k], cell(0, k));
  // Label9 spans columns 4 to 8, the same five that the position labels head.
  Twips::place(v.Label9, cell(0, 4, 5));
  for (int g = 0; g < kRowFlagGroups; ++g) {
    Twips::place(v.Label_F[g], QRect(inner.left(), cell(1 + g, 0).top(), label_w, row_h));
    for (int k = 0; k < kRowFlagBoxes; ++k) {
      QCheckBox* box = v.boxes[g][k];
      // The box keeps its preferred size and is centred in the cell; stretched to the cell, its
      // indicator would sit at one side instead of under the column label.
      QRect r(QPoint(), box->sizeHint());
      r.moveCenter(cell(1 + g, k).center());
      Twips::place(box, r);
    }
  }
}

}  // namespace torven::signalling
