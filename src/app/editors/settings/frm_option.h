// The function settings window on the editor window base: its shown controls are bound to
// the SettingsForm model, its buttons run the settings exchange, defaults and files; hidden
// settings live in the model.
#pragma once

#include <QGroupBox>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "editors/settings/settings_form.h"
#include "kit/editor_window.h"
#include "kit/form_binding.h"

namespace torven {

class frm_option : public EditorWindow {
  Q_OBJECT

 public:
  explicit frm_option(AppContext& ctx, QWidget* parent = nullptr);

  // Captions, size and place, shown; link state and defaults as on every load.
  void Form_Load() override;
  // The window became the active child: the channel count box shows Chann_Total.
  void Form_Activate() override;

  void Command_def_Click() { third_button_Click(); }

  settings::SettingsForm& form() { return form_; }
  QPushButton* Command_def = nullptr;

 protected:
  Lines encode_for_write() override;
  void third_button_action() override;
  void Open_File(const std::string& name) override;
  void Save_File(const std::string& name) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void build_controls();
  void place_controls();
  void apply_captions();

  settings::SettingsForm form_;
  FormBinding* binding_;
  std::map<std::string, QWidget*> captioned_;
  // Frame1, Frame4, Frame2 and Frame5, each a table of rows of controls.
  std::array<QGroupBox*, 4> frames_{};
  std::array<std::vector<std::vector<QWidget*>>, 4> rows_;
};

}  // namespace torven
