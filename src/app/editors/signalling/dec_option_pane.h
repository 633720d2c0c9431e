// The 27 option boxes of a decode entry (DecOptionPanel) as check boxes, bound to the panel
// model: three rows (code groups 0..2) of nine boxes in panel order, laid into a grid layout.
// The control arrays are named "Check_Disp(0)" .. "Check_Zh4(2)".
#pragma once

#include <array>

#include "editors/signalling/dec_option_panel.h"

class QCheckBox;
class QGridLayout;

namespace torven {

class FormBinding;

using DecOptionBoxes = std::array<std::array<QCheckBox*, kRowFlagBoxes>, kRowFlagGroups>;

// Group g's box k goes to cell (first_row + g, first_col + k) of `layout`.
DecOptionBoxes add_dec_option_boxes(FormBinding& binding, DecOptionPanel& panel,
                                    QGridLayout* layout, int first_row, int first_col);

}  // namespace torven
