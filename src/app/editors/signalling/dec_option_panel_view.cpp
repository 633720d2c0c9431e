#include "editors/signalling/dec_option_panel_view.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <string>

#include "kit/form_binding.h"

namespace torven {

DecOptionPanelView make_dec_option_panel(QWidget* parent, FormBinding& binding,
                                         DecOptionPanel& panel) {
  DecOptionPanelView v;
  v.Frame_Dec_xx = new QGroupBox(parent);
  v.Frame_Dec_xx->setObjectName("Frame_Dec_xx");
  auto* grid = new QGridLayout(v.Frame_Dec_xx);
  // Close rows: the frame's height is the design's, and a line of Chinese needs more of it
  // than the font's own height.
  grid->setVerticalSpacing(2);
  auto label = [&v](const char* name) {
    auto* l = new QLabel(v.Frame_Dec_xx);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    return l;
  };
  const char* opt_names[] = {"Label_Disp", "Label_Led", "Label_Ctrl", "Label_Tishi"};
  for (int k = 0; k < 4; ++k) grid->addWidget(v.Label_Opt[k] = label(opt_names[k]), 1, 1 + k);
  const char* pos_names[] = {"Label16", "Label17", "Label18", "Label19", "Label20"};
  for (int k = 0; k < 5; ++k) grid->addWidget(v.Label_Pos[k] = label(pos_names[k]), 1, 5 + k);
  v.Label9 = label("Label9");
  grid->addWidget(v.Label9, 0, 5, 1, 5);
  v.Label9->hide();
  const char* row_names[] = {"Label_F1", "Label_F2", "Label_F3"};
  for (int g = 0; g < kRowFlagGroups; ++g) {
    grid->addWidget(v.Label_F[g] = label(row_names[g]), 2 + g, 0);
  }
  // Box k of group g, "Check_Disp(0)" and so on, in row 2 + g.
  for (int g = 0; g < kRowFlagGroups; ++g) {
    for (int k = 0; k < kRowFlagBoxes; ++k) {
      const std::string name = std::string(kRowFlagBoxNames[k]) + "(" + std::to_string(g) + ")";
      v.boxes[g][k] = binding.check(name, &panel.at(g, k));
      grid->addWidget(v.boxes[g][k], 2 + g, 1 + k, Qt::AlignCenter);
    }
  }
  return v;
}

}  // namespace torven
