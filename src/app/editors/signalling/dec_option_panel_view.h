// The widgets of a decode entry's option panel (the DTMF and five-tone decode pages): the
// frame Frame_Dec_xx holding the 27 boxes in three rows of nine, bound to the page's
// DecOptionPanel, with their row and column labels. The page sets the captions and the
// frame's place, then places what it holds.
#pragma once

#include <QString>
#include <array>

#include "editors/signalling/dec_option_panel.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QWidget;

namespace torven {
class FormBinding;
}  // namespace torven

namespace torven::signalling {

using DecOptionBoxes = std::array<std::array<QCheckBox*, kRowFlagBoxes>, kRowFlagGroups>;

struct DecOptionPanelView {
  QGroupBox* Frame_Dec_xx = nullptr;
  std::array<QLabel*, 3> Label_F{};    // Label_F1 .. Label_F3, the rows
  std::array<QLabel*, 4> Label_Opt{};  // Label_Disp, Label_Led, Label_Ctrl, Label_Tishi
  std::array<QLabel*, 5> Label_Pos{};  // Label16 .. Label20, over the position boxes
  QLabel* Label9 = nullptr;            // over the position boxes; never shown
  // Box k (panel order) of group g, objectName "Check_Disp(0)" and so on.
  DecOptionBoxes boxes{};
};

// Builds the panel inside `parent`, each box bound through `binding` to its model box.
DecOptionPanelView make_dec_option_panel(QWidget* parent, FormBinding& binding,
                                         DecOptionPanel& panel);

// Places the labels and boxes inside Frame_Dec_xx as it stands, captions set: the row
// labels in a column of their own, then nine columns under their labels, sharing the rest.
void place_dec_option_panel(const DecOptionPanelView& view);

}  // namespace torven::signalling
