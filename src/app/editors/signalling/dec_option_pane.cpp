/*
 * Makes one bound check box per code group and flag, adds it to the caller's grid layout and
 * returns them all indexed by group, then box.
 */
#include "editors/signalling/dec_option_pane.h"

#include <QCheckBox>
#include <QGridLayout>
#include <string>

#include "kit/form_binding.h"

namespace torven {

DecOptionBoxes add_dec_option_boxes(FormBinding& binding, DecOptionPanel& panel,
                                    QGridLayout* layout, int first_row, int first_col) {
  DecOptionBoxes boxes{};
  for (int g = 0; g < kRowFlagGroups; ++g) {
    for (int k = 0; k < kRowFlagBoxes; ++k) {
      const std::string name = std::string(kRowFlagBoxNames[k]) + "(" + std::to_string(g) + ")";
      QCheckBox* box = binding.check(name, &panel.at(g, k));
      // With first_row and first_col both 1, box 8 of group 2 lands in cell (3, 9).
      layout->addWidget(box, first_row + g, first_col + k, Qt::AlignCenter);
      boxes[g][k] = box;
    }
  }
  return boxes;
}

}  // namespace torven
