// The channel memory editor window: the channel grid with its floating editors on the
// editor window base, wired to the channel core (rules, codecs, exchange profile, file).
#pragma once

#include <QLabel>
#include <memory>

#include "editors/channels/channel_profile.h"
#include "editors/channels/channel_rules.h"
#include "kit/editor_window.h"
#include "kit/grid_editing.h"

namespace torven {

class frm_chann : public EditorWindow {
  Q_OBJECT

 public:
  explicit frm_chann(AppContext& ctx, QWidget* parent = nullptr);
  ~frm_chann() override;

  // Texts, size and place, an empty grid of Chann_Total channels; shows the window.
  void Form_Load() override;
  // Resizes and renumbers the grid to Chann_Total (deferred while an exchange runs).
  void Form_Activate() override;

  ChannelExchange& exchange() { return *exchange_; }
  const GridEditSession& editor_state() const { return editing_->session; }

  FlexGrid* MSF_Chann;
  FloatingText* Text_Edit;
  FloatingCombo* Combo_edit;
  QLabel* Label_chann;
  QPushButton* Command_clear;

  void Command_clear_Click() { third_button_Click(); }
  void MSF_Chann_LeaveCell();
  void MSF_Chann_Click();
  void MSF_Chann_LostFocus();
  void Edit_Chann_Cell();
  void Combo_edit_KeyPress(int key_ascii);
  void Text_Edit_KeyPress(int key_ascii);
  void Save_File(const std::string& name) override;
  void Open_File(const std::string& name) override;

 protected:
  void prepare_read() override;
  Lines encode_for_write() override;
  void third_button_action() override;
  void exchange_finished(ExchangeEnd end) override;

 private:
  class GridRows;

  Band band() const { return {ctx_.state.Band_Low, ctx_.state.Band_High}; }
  void number_rows(int channels);
  void place_controls();

  GridEditing* editing_;
  std::unique_ptr<GridRows> rows_;
  std::unique_ptr<ChannelEntry> entry_;
  std::unique_ptr<ChannelExchange> exchange_;
};

}  // namespace torven
