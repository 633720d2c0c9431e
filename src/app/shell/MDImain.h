// The main window: the MDI frame holding the editors and dialogs, start-up, menus, language
// switching and the status bar every window's link engine writes.
#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "kit/app_context.h"
#include "link/link_engine.h"
#include "link/link_view.h"
#include "shared/message_boxes.h"
#include "shell/editor_windows.h"

class QAction;
namespace torven {
class EditorWindow;
}
class QMenu;

namespace torven {

class MDImain final : public QMainWindow, public StatusPanels, public MainLink {
  Q_OBJECT

 public:
  MDImain(ProgramState& state, Platform& platform, MessageBoxes& boxes, QWidget* parent = nullptr);
  ~MDImain() override;

  // Start-up: language, status bar, size and show, port probe, tables, identification.
  void MDIForm_Load();

  AppContext& context() { return ctx_; }
  LinkEngine& engine() { return *engine_; }

  // Outer size and client (MDI area) size in twips, for the children to place themselves.
  int Width() const;
  int Height() const;
  int ScaleWidth() const override;
  int ScaleHeight() const override;

  // Opens the registry's editor `window` unless it is open; returns the window when it was
  // loaded now.
  EditorWindow* open_editor(std::string_view window);
  // The editor window `window` when it is open, else nullptr.
  EditorWindow* open_editor_window(std::string_view window) const;

  // The main window's link engine, used by the port dialog.
  void Open_Port() override { engine_->Open_Port(); }
  void Restart_Link() override { engine_->Restart_Link(); }
  // Loads the alignment editor; nothing calls it from a menu.
  void Open_Adj_Test();
  // Loads the model dialog; no menu entry or start-up step calls it.
  void Open_Form_type();

  void set_panel(int panel, const std::string& text) override;
  QString panel_text(int panel) const;

  // Menu handlers; an editor's entry opens it through the registry.
  void fm_chann_edit_Click();
  void chann_edit_Click();
  void sys_edit_Click();
  void Sig_dtmf_Click();
  void Sig_2tone_Click();
  void Sig_5tone_Click();
  void proc_setup_Click();
  void about_Click();
  void Language_chn_Click();
  void Language_eng_Click();
  void Menu_Exit_Click();

 signals:
  // An identification by the main window's engine was accepted.
  void identified();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  class View;
  void build_menus();
  void build_status_bar();
  void apply_language_texts();
  void enable_editor_menus(bool on);
  void unload_children();
  void on_identified();

  ProgramState& state_;
  MessageBoxes& boxes_;
  AppContext ctx_;
  QMdiArea* mdi_ = nullptr;

  QAction* fm_chann_edit_ = nullptr;
  QAction* chann_edit_ = nullptr;
  QAction* sys_edit_ = nullptr;
  QMenu* sig_edit_ = nullptr;
  QAction* Sig_dtmf_ = nullptr;
  QAction* Sig_2tone_ = nullptr;
  QAction* Sig_5tone_ = nullptr;
  QAction* Sig_ZKR1200_ = nullptr;
  QAction* Sig_ZKR2400_ = nullptr;
  QAction* proc_setup_ = nullptr;
  QMenu* Language_Setup_ = nullptr;
  QAction* Language_chn_ = nullptr;
  QAction* Language_eng_ = nullptr;
  QAction* about_ = nullptr;
  QAction* Menu_Exit_ = nullptr;
  std::array<QLabel*, 11> panels_{};

  // The child windows the main window loads or unloads by name.
  QPointer<QWidget> Form_type_, frmAbout_, Form_setup_;
  EditorWindows editors_{ctx_};

  std::unique_ptr<View> view_;
  std::unique_ptr<SerialPort> MSC_;
  std::unique_ptr<Timer> Timer1_, Timer2_, Timer3_;
  std::unique_ptr<LinkEngine> engine_;
};

}  // namespace torven
