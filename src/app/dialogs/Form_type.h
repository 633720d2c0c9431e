// The model selection dialog: chooses the model row and with it the band limits the
// channel and settings editors check frequencies against. An MDI child window.
#pragma once

#include <QString>
#include <QWidget>

#include "dialogs/model_dialog.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace torven {

struct AppContext;

class Form_type : public QWidget {
  Q_OBJECT

 public:
  // Then: ctx.mdi->addSubWindow(w); w->Form_Load();
  explicit Form_type(AppContext& ctx, QWidget* parent = nullptr);

  // Captions; sizes and places the sub-window in the main window's inner area and shows
  // it; fills the model list at row Model_Index and sets the band limits from that row.
  // Cancel, or closing the window without OK, puts the limits of before back.
  void Form_Load();

  void Combo_type_Click();
  void Combo_type_Change();
  void Command_enter_Click();
  void Command_cancel_Click();

  QGroupBox* Frame1;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label_band;
  QComboBox* Combo_type;
  QPushButton* Command_enter;
  QPushButton* Command_cancel;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void close_window();

  AppContext& ctx_;
  ModelChoice choice_;
  QString saved_text_;  // the list text at the last load or click
};

}  // namespace torven
