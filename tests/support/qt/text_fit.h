// Whether every text a window shows can be read whole: for each visible label, button,
// check box, pick list item, tab, group title, grid header section and MDI title, the width
// (and height) its text needs by the font's metrics against the room its control gives it,
// within every container that clips it.
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

namespace torven::test {

struct CutText {
  QString where;  // the control's object path and what part of it
  QString text;
  int needs = 0;  // pixels
  int has = 0;
  bool vertical = false;
};

// Every text in `root` and its visible descendants that is shown cut.
std::vector<CutText> cut_texts(QWidget* root);

// One line per cut text, for a test's failure message.
QString describe(const std::vector<CutText>& cuts);

}  // namespace torven::test
