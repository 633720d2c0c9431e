// The channel memory editor window: the channel grid with its floating editors on the
// editor window base, wired to the channel core (rules, codecs, exchange profile, file).
#pragma once

#include <QLabel>
#include <memory>

#include "editors/channels/channel_form.h"
#include "editors/channels/channel_profile.h"
#include "kit/editor_window.h"
#include "kit/form_binding.h"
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

  channels::ChannelForm& form() { return *form_; }
  channels::ChannelExchange& exchange() { return *exchange_; }
  // A read's end: the rows from the receive tables, shown; no editor outlives it.
  void decode_read(ExchangeBase base);

  FlexGrid* MSF_Chann;
  FloatingText* Text_Edit;
  FloatingCombo* Combo_edit;
  QLabel* Label_chann;
  QPushButton* Command_clear;

  void Command_clear_Click() { third_button_Click(); }
  void Save_File(const std::string& name) override;
  void Open_File(const std::string& name) override;

 protected:
  void prepare_read() override;
  Lines encode_for_write() override;
  void third_button_action() override;
  void exchange_finished(ExchangeEnd end) override;

 private:
  channels::Band band() const { return {ctx_.state.Band_Low, ctx_.state.Band_High}; }
  void number_rows(int channels);
  void place_controls();
  // The grid's events go to the form; its editors and current cell follow the form.
  void bind_grid();

  GridEditing* editing_;
  FormBinding* binding_;
  std::unique_ptr<channels::ChannelForm> form_;
  std::unique_ptr<channels::ChannelExchange> exchange_;
};

}  // namespace torven
