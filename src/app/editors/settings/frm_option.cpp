#include "editors/settings/frm_option.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "editors/settings/settings_descriptor.h"
#include "editors/settings/settings_file.h"
#include "editors/settings/settings_profile.h"
#include "editors/settings/settings_texts.h"
#include "kit/qt_text.h"

namespace torven {

frm_option::frm_option(AppContext& ctx, QWidget* parent)
    : EditorWindow(ctx, settings_descriptor(), parent),
      form_(ctx.state, form_sink()),
      binding_(new FormBinding(this)) {
  Command_def = button(EditorButton::Third);
  LinkProfile profile = make_settings_profile();
  profile.decode = [this](ExchangeBase) {
    form_.Show_Read_Blocks(engine().rx());
    binding_->sync();
  };
  init_engine(std::move(profile));
  build_controls();
}

// ---- make-up ----

void frm_option::build_controls() {
  auto combo = [this](const std::string& name) { return binding_->combo(name, form_.list(name)); };
  auto check = [this](const std::string& name) {
    QCheckBox* c = binding_->check(name, form_.check(name));
    captioned_[name] = c;
    return c;
  };
  auto edit = [this](const std::string& name) { return binding_->edit(name, form_.text(name)); };
  auto label = [this](const std::string& name) {
    auto* l = new QLabel(this);
    l->setObjectName(q(name));
    captioned_[name] = l;
    return l;
  };
  auto frame = [this](const char* name) {
    auto* g = new QGroupBox(this);
    g->setObjectName(name);
    return g;
  };
  auto row = [&](QGridLayout* grid, int r, const std::string& lab, QWidget* w) {
    grid->addWidget(label(lab), r, 0);
    grid->addWidget(w, r, 1);
  };

  QGroupBox* frame1 = frame("Frame1");
  auto* g1 = new QGridLayout(frame1);
  row(g1, 0, "Label_Tot", combo("Combo_tot"));
  row(g1, 1, "Label_Toa", combo("Combo_toa"));
  row(g1, 2, "Label_Sql", combo("Combo_sql_le"));
  row(g1, 3, "Label_Voice", combo("Combo_voice"));
  row(g1, 4, "Label_Cht", edit("Text_chann_total"));

  QGroupBox* frame4 = frame("Frame4");
  auto* g4 = new QGridLayout(frame4);
  row(g4, 0, "Label_PF1", combo("Combo_pf1"));
  row(g4, 1, "Label_PF2", combo("Combo_pf2"));
  row(g4, 2, "Label_MONI", combo("Combo_moni"));
  g4->addWidget(label("Label_Stdtmf"), 3, 0, 1, 2);
  g4->addWidget(combo("Combo_stdtmf"), 4, 0, 1, 2);

  QGroupBox* frame2 = frame("Frame2");
  auto* g2 = new QGridLayout(frame2);
  g2->addWidget(label("Label_Ani"), 0, 0);
  g2->addWidget(edit("Text_Ani"), 0, 1);
  g2->addWidget(label("Label_ani_L"), 0, 2);
  g2->addWidget(combo("Combo_ANI_L"), 0, 3);
  g2->addWidget(label("Label_Use_Level"), 1, 0);
  g2->addWidget(combo("Combo_Sig_Func"), 1, 1, 1, 3);
  g2->addWidget(check("Check_Pri_Sc"), 2, 0, 1, 4);
  g2->addWidget(label("Label_Pri_CH"), 3, 0);
  g2->addWidget(combo("Combo_Pri_Ch"), 3, 1, 1, 3);
  g2->addWidget(label("Label_Alarm_Type"), 4, 0);
  g2->addWidget(combo("Combo_emc_tp"), 4, 1, 1, 3);
  g2->addWidget(label("Label_Alarm_Chann"), 5, 0);
  g2->addWidget(combo("Combo_emc_Ch"), 5, 1, 1, 3);

  QGroupBox* frame5 = frame("Frame5");
  auto* g5 = new QGridLayout(frame5);
  const char* lines[4][6] = {
      {"Label_Vox", "Combo_vox", "Label_vox_t", "Combo_vox_t", "Check_radio", nullptr},
      {"Label_Abr", "Combo_abr", "Label_Save", "Combo_save", "Check_Comp", nullptr},
      {"Label_Ring_tp", "Combo_ring_m", "Label_Ptt_Lt", "Combo_ptt_lt", "Check_Beep", "Check_Lock"},
      {"Label_Ring_time", "Combo_ring_t", "Label_Scan_rev", "Combo_sc_rev", "Check_Bcl",
       "Check_Autolk"}};
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 6 && lines[r][c]; ++c) {
      const std::string name = lines[r][c];
      QWidget* w = name.starts_with("Label")   ? static_cast<QWidget*>(label(name))
                   : name.starts_with("Combo") ? static_cast<QWidget*>(combo(name))
                                               : static_cast<QWidget*>(check(name));
      g5->addWidget(w, r, c);
    }
  }

  auto* top = new QHBoxLayout;
  top->addWidget(frame1);
  top->addWidget(frame4);
  top->addWidget(frame2);
  auto* status = new QHBoxLayout;
  status->addWidget(ProgressBar1, 1);
  status->addWidget(Label_tr_count, 1);
  auto* buttons = new QHBoxLayout;
  for (std::size_t i = 0; i < kEditorButtons; ++i)
    buttons->addWidget(button(static_cast<EditorButton>(i)));
  auto* all = new QVBoxLayout(this);
  all->addLayout(top);
  all->addWidget(frame5);
  all->addLayout(status);
  all->addLayout(buttons);
}

void frm_option::apply_captions() {
  const int lang = ctx_.state.Lang_Chn;
  for (const auto& c : settings_texts::kCaptions) {
    const QString text = q(c.text.pick(lang));
    // Some controls are never shown.
    auto it = captioned_.find(std::string(c.control));
    if (it == captioned_.end()) continue;
    if (auto* l = qobject_cast<QLabel*>(it->second)) l->setText(text);
    if (auto* b = qobject_cast<QAbstractButton*>(it->second)) b->setText(text);
  }
}

// ---- load and activation ----

void frm_option::Form_Load() {
  apply_captions();
  engine().reset();
  engine().fill_receive_tables(0);
  form_.Load_Defaults();
  // The lists' items are in before the window takes its size: they set its least width.
  binding_->sync(true);
  load_frame();
  reset_status();
  start_poll();
}

void frm_option::Form_Activate() {
  form_.Form_Activate();
  binding_->sync();
}

// ---- buttons ----

Lines frm_option::encode_for_write() {
  const WriteLines lines = form_.Form_To_Image();
  return Lines(lines.begin(), lines.end());
}

void frm_option::third_button_action() {
  reset_status();
  ctx_.state.Chann_Total = 200;
  form_.Load_Defaults();
  binding_->sync(true);
}

// ---- files ----

void frm_option::Open_File(const std::string& name) {
  FileFailure failure;
  const auto rows = open_settings_file(name, failure, ctx_.state.Lang_Chn);
  if (!rows) return show_file_failure(failure);
  form_.Image_To_Form(stage_from_file(*rows));
  binding_->sync();
  box(settings_texts::kOpened);
  reset_status();
}

void frm_option::Save_File(const std::string& name) {
  FileFailure failure;
  if (!save_settings_file(name, file_rows(form_.Form_To_Image()), failure, ctx_.state.Lang_Chn))
    return show_file_failure(failure);
  box(settings_texts::kSaved);
}

}  // namespace torven
