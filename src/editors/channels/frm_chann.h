// The channel memory editor window: the channel grid with its floating editors, the
// exchange buttons, the file buttons and their 500 ms request poll, wired to the channel
// core (rules, codecs, exchange profile, file) and this window's own link engine.
#pragma once

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>
#include <memory>

#include "dialogs/file_poll.h"
#include "editors/channels/channel_profile.h"
#include "editors/channels/channel_rules.h"
#include "link/link_engine.h"
#include "ui/app_context.h"
#include "ui/cell_editors.h"
#include "ui/flex_grid.h"

namespace torven {

class frm_chann : public QWidget {
  Q_OBJECT

 public:
  explicit frm_chann(AppContext& ctx, QWidget* parent = nullptr);
  ~frm_chann() override;

  // Texts, size and place, an empty grid of Chann_Total channels; shows the window.
  void Form_Load();
  // Resizes and renumbers the grid to Chann_Total (deferred while an exchange runs).
  void Form_Activate();

  LinkEngine& engine() { return *engine_; }
  ChannelExchange& exchange() { return *exchange_; }
  EditorId editor_id() const { return poll_.id(); }
  const GridEditSession& editor_state() const { return ed_; }

  // Controls, named as the window's description names them.
  FlexGrid* MSF_Chann;
  FloatingText* Text_Edit;
  FloatingCombo* Combo_edit;
  QProgressBar* ProgressBar1;
  QLabel* Label_tr_count;
  QLabel* Label_chann;
  QPushButton* Command_read;
  QPushButton* Command_Write;
  QPushButton* Command_clear;
  QPushButton* Command_save;
  QPushButton* Command_open;
  QPushButton* Command_close;

  // Handlers.
  void Command_read_Click();
  void Command_Write_Click();
  void Command_clear_Click();
  void Command_save_Click();
  void Command_open_Click();
  void Command_close_Click();
  void Timer4_Timer();
  void MSF_Chann_LeaveCell();
  void MSF_Chann_Click();
  void MSF_Chann_Scroll();
  void MSF_Chann_LostFocus();
  void Edit_Chann_Cell();
  void Combo_edit_KeyPress(int key_ascii);
  void Text_Edit_KeyPress(int key_ascii);
  void Save_File();
  void Open_File();

 protected:
  void closeEvent(QCloseEvent* event) override;  // Form_Unload

 private:
  class GridRows;
  class View;

  void box(const BoxText& text);
  Band band() const { return {ctx_.state.Band_Low, ctx_.state.Band_High}; }
  void number_rows(int channels);
  void fill_rx_tables();
  void started_exchange();
  void check_exchange_end();
  void place_controls();
  QStringList pick_list(int col) const;

  AppContext& ctx_;
  FilePoll poll_;
  std::unique_ptr<GridRows> rows_;
  std::unique_ptr<ChannelExchange> exchange_;
  std::unique_ptr<View> view_;
  std::unique_ptr<SerialPort> port_;
  std::unique_ptr<Timer> timer1_, timer2_, timer3_, timer4_;
  std::unique_ptr<LinkEngine> engine_;
  GridEditSession ed_;
  bool in_exchange_ = false;
  bool active_ = false;
  bool closed_ = false;
};

}  // namespace torven
