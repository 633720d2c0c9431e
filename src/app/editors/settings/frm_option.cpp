/*
 * Builds the function settings window and keeps its widgets in step with the SettingsForm model.
 * Blocks read over the link and rows opened from a file go into form_ first, and binding_->sync()
 * then brings the widgets in line with it. Link writes and file saves both take their data from
 * the model through Form_To_Image. The widgets are made once, in the constructor; rows_ remembers
 * how they are arranged, so that each resize can place them again from the window's size and the
 * room their texts need.
 */
#include "editors/settings/frm_option.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>
#include <array>

#include "editors/settings/settings_descriptor.h"
#include "editors/settings/settings_file.h"
#include "editors/settings/settings_profile.h"
#include "editors/settings/settings_texts.h"
#include "kit/qt_text.h"
#include "kit/text_room.h"
#include "kit/twips.h"

namespace torven {

using namespace torven::settings;

frm_option::frm_option(AppContext& ctx, QWidget* parent)
    : EditorWindow(ctx, settings_descriptor(), parent),
      form_(ctx.state, form_sink()),
      binding_(new FormBinding(this)) {
  Command_def = button(EditorButton::Third);
  LinkProfile profile = make_settings_profile();
  // The model takes the receive table before the sync, because the widgets can only show what the
  // model holds at that moment.
  profile.decode = [this](ExchangeBase) {
    form_.Show_Read_Blocks(engine().rx());
    binding_->sync();
  };
  init_engine(std::move(profile));
  build_controls();
}

// ---- make-up ----

void frm_option::build_controls() {
  // The helper lambdas below capture this pointer by reference, so a call to frame() redirects the
  // controls created after it. Each frame() call therefore has to come before the rows that belong
  // to it.
  QGroupBox* parent = nullptr;  // the frame being filled
  auto combo = [&](const std::string& name) {
    return binding_->combo(name, form_.list(name), parent);
  };
  // Check boxes and labels are entered in captioned_ under their names, which is how
  // apply_captions() finds them. Combos and edits carry no caption and stay out.
  auto check = [&](const std::string& name) {
    QCheckBox* c = binding_->check(name, form_.check(name), parent);
    captioned_[name] = c;
    return c;
  };
  auto edit = [&](const std::string& name) {
    return binding_->edit(name, form_.text(name), parent);
  };
  auto label = [&](const std::string& name) {
    auto* l = named<QLabel>(parent, name);
    captioned_[name] = l;
    return l;
  };
  auto frame = [&](std::size_t f, const char* name) {
    parent = frames_[f] = named<QGroupBox>(this, name);
  };

  // Frame1, Frame4 and Frame2 across the top, Frame5 below them: each a table of rows.
  frame(0, "Frame1");
  // Braced lists are evaluated left to right, so the controls are created in reading order, which
  // is also Qt's default tab order.
  rows_[0] = {{label("Label_Tot"), combo("Combo_tot")},
              {label("Label_Toa"), combo("Combo_toa")},
              {label("Label_Sql"), combo("Combo_sql_le")},
              {label("Label_Voice"), combo("Combo_voice")},
              {label("Label_Cht"), edit("Text_chann_total")}};
  frame(1, "Frame4");
  // Combo_stdtmf has a row of its own beneath its label; nullptr stands for the empty second cell.
  rows_[1] = {{label("Label_PF1"), combo("Combo_pf1")},
              {label("Label_PF2"), combo("Combo_pf2")},
              {label("Label_MONI"), combo("Combo_moni")},
              {label("Label_Stdtmf"), nullptr},
              {combo("Combo_stdtmf"), nullptr}};
  frame(2, "Frame2");
  rows_[2] = {{label("Label_Ani"), edit("Text_Ani"), label("Label_ani_L"), combo("Combo_ANI_L")},
              {label("Label_Use_Level"), combo("Combo_Sig_Func"), nullptr, nullptr},
              {check("Check_Pri_Sc"), nullptr, nullptr, nullptr},
              {label("Label_Pri_CH"), combo("Combo_Pri_Ch"), nullptr, nullptr},
              {label("Label_Alarm_Type"), combo("Combo_emc_tp"), nullptr, nullptr},
              {label("Label_Alarm_Chann"), combo("Combo_emc_Ch"), nullptr, nullptr}};
  frame(3, "Frame5");
  const char* lines[4][6] = {
      {"Label_Vox", "Combo_vox", "Label_vox_t", "Combo_vox_t", "Check_radio", nullptr},
      {"Label_Abr", "Combo_abr", "Label_Save", "Combo_save", "Check_Comp", nullptr},
      {"Label_Ring_tp", "Combo_ring_m", "Label_Ptt_Lt", "Combo_ptt_lt", "Check_Beep", "Check_Lock"},
      {"Label_Ring_time", "Combo_ring_t", "Label_Scan_rev", "Combo_sc_rev", "Check_Bcl",
       "Check_Autolk"}};
  for (const auto& line : lines) {
    std::vector<QWidget*> cells;
    // A nullptr ends the row early: the Label_Vox line gives five cells, the Label_Ring_tp line
    // six.
    for (int c = 0; c < 6 && line[c]; ++c) {
      const std::string name = line[c];
      // The name's prefix picks the maker, and a name with neither prefix becomes a check box. The
      // casts give the three branches one common pointer type, which the conditional operator
      // requires.
      cells.push_back(name.starts_with("Label")   ? static_cast<QWidget*>(label(name))
                      : name.starts_with("Combo") ? static_cast<QWidget*>(combo(name))
                                                  : static_cast<QWidget*>(check(name)));
    }
    rows_[3].push_back(std::move(cells));
  }
}

void frm_option::place_controls() {
  const Twips t(this);
  const int w = width(), h = height();
  const int m = t(120), gap = t(120);
  // Lays out the rows of frame f and returns the size the frame needs, adding the left margin's
  // 120 twips again at the right and bottom. The top frames go through it twice: with fill 0 to
  // measure them, then with the width they are to fill.
  auto table = [&](std::size_t f, int fill) {
    Twips::Table table;
    table.left = t(120);
    table.top = frames_[f]->contentsRect().top() + t(60);
    table.pitch = 450;
    table.height = 330;
    table.widths = {0, 1000};
    table.fill = fill;
    const QPoint far = t.table(table, rows_[f]);
    return QSize(far.x() + t(120), far.y() + t(120));
  };
  // The top frames as their rows need, sharing what the window leaves; of equal height.
  std::array<QSize, 3> need{};
  int natural = 0;
  for (std::size_t f = 0; f < 3; ++f) {
    need[f] = table(f, 0);
    natural += need[f].width();
  }
  // With 100 pixels left over, each frame gets 33 and one pixel stays unused. When the frames
  // already need more than the window has, the share is 0 and they keep their natural widths.
  const int share = std::max(0, w - 2 * m - 2 * gap - natural) / 3;
  int x = m, top_h = 0;
  for (std::size_t f = 0; f < 3; ++f) {
    // The fill is the frame's new width less both side margins: a need of 200, a share of 33 and
    // margins of 8 give 217.
    frames_[f]->resize(need[f].width() + share, frames_[f]->height());
    top_h = std::max(top_h, table(f, need[f].width() + share - 2 * t(120)).height());
  }
  for (std::size_t f = 0; f < 3; ++f) {
    Twips::place(frames_[f], QRect(x, m, need[f].width() + share, top_h));
    // QRect::right() is the last pixel inside the rectangle, hence the + 1: a frame at 8 that is
    // 200 wide ends at 207, and the next one starts at 208 plus the gap.
    x = frames_[f]->geometry().right() + 1 + gap;
  }
  // Frame5 across the window below them.
  const int across = std::max(w - 2 * m, x - gap - m);
  // After the loop x lies one gap beyond the last top frame, so x - gap - m is the span of all
  // three. Frame5 takes that span when it is wider than the window's share.
  frames_[3]->resize(across, frames_[3]->height());
  const QSize five = table(3, across - 2 * t(120));
  Twips::place(frames_[3], QRect(m, m + top_h + gap, across, five.height()));

  // The buttons along the bottom, the status line above them.
  int button_w = (w - 2 * m - 5 * gap) / 6;
  // All buttons share one width, so the longest caption widens every one of them when a sixth of
  // the row is too narrow for it.
  for (std::size_t i = 0; i < kEditorButtons; ++i)
    button_w = std::max(button_w, text_fit_width(button(static_cast<EditorButton>(i))));
  const int button_y = std::max(h - m - t(420), frames_[3]->geometry().bottom() + 1 + 3 * gap);
  for (std::size_t i = 0; i < kEditorButtons; ++i) {
    Twips::place(button(static_cast<EditorButton>(i)),
                 QRect(m + static_cast<int>(i) * (button_w + gap), button_y, button_w, t(420)));
  }
  const int status_y = button_y - gap - t(300);
  const int half = (w - 2 * m - gap) / 2;
  Twips::place(ProgressBar1, QRect(m, status_y, half, t(300)));
  Twips::place(Label_tr_count, QRect(m + half + gap, status_y, half, t(300)));
  // Where the texts need more room than the window's share, the window grows.
  grow_to_hold(frame_window(), this, 120);
}

void frm_option::resizeEvent(QResizeEvent* event) {
  EditorWindow::resizeEvent(event);
  place_controls();
}

void frm_option::apply_captions() {
  const int lang = ctx_.state.Lang_Chn;
  for (const auto& c : settings::texts::kCaptions) {
    const QString text = q(c.text.pick(lang));
    // Some controls are never shown.
    auto it = captioned_.find(std::string(c.control));
    if (it == captioned_.end()) continue;
    // Captioned controls are labels or check boxes, and a QCheckBox is a QAbstractButton, so one
    // of these two casts fits each of them.
    if (auto* l = qobject_cast<QLabel*>(it->second)) l->setText(text);
    if (auto* b = qobject_cast<QAbstractButton*>(it->second)) b->setText(text);
  }
}

// ---- load and activation ----

void frm_option::Form_Load() {
  // Captions come first because the placement further down measures their texts.
  apply_captions();
  engine().reset();
  engine().fill_receive_tables(0);
  form_.Load_Defaults();
  // The lists' items are in before the window takes its size: they set its least width.
  binding_->sync(true);
  load_frame();
  place_controls();
  reset_status();
  // Polling starts last, once the engine is reset and the model, widgets and status line are set
  // up.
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
  // The count lives in the application state, not in this form, so the button changes it for other
  // users of that state too. Form_Load() also loads the defaults but leaves the count alone.
  ctx_.state.Chann_Total = 200;
  form_.Load_Defaults();
  binding_->sync(true);
}

// ---- files ----

void frm_option::Open_File(const std::string& name) {
  FileFailure failure;
  const auto rows = kSettingsFile.open(name, failure, ctx_.state.Lang_Chn);
  // A failed open returns before the model is touched, so the settings on screen stay as they
  // were.
  if (!rows) return show_file_failure(failure);
  form_.Image_To_Form(stage_from_file(*rows));
  binding_->sync();
  box(settings::texts::kOpened);
  reset_status();
}

void frm_option::Save_File(const std::string& name) {
  FileFailure failure;
  // The file gets the model's current values, encoded as for a link write.
  if (!kSettingsFile.save(name, file_rows(form_.Form_To_Image()), failure, ctx_.state.Lang_Chn))
    return show_file_failure(failure);
  box(settings::texts::kSaved);
}

}  // namespace torven
