// One grid with its floating editors (a text box and a pick list), the widgets FormBinding
// shows a form's FloatingEditorModels in: which editor is open, over which cell and with what
// text is the form's. An editor window owns one per grid it edits.
#pragma once

#include <QObject>
#include <QStringList>

#include "kit/cell_editors.h"
#include "kit/flex_grid.h"
#include "kit/floating_editor_model.h"

namespace torven {

class GridEditing : public QObject {
  Q_OBJECT

 public:
  // The editors are made as children of `window`, with these object names; a grid that
  // uses only one of them passes nullptr for the other, which is then not made.
  GridEditing(QWidget* window, FlexGrid* grid, const char* text_name = "Text_Edit",
              const char* combo_name = "Combo_edit");

  FlexGrid* grid;
  FloatingText* text_edit;
  FloatingCombo* combo_edit;

  // One editor shown over cell (row, col) with the focus, the other left as it is; text_at
  // and combo_at keep where each was last shown.
  void show_text(CellPos at, const QString& text);
  void show_combo(CellPos at, const QString& text, const QStringList& items, int index);
  // A shown editor kept over its cell as the grid moves or resizes.
  void follow(QWidget* editor, CellPos at);
  CellPos text_at, combo_at;
};

}  // namespace torven
