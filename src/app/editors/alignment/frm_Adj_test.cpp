/*
 * Connects the alignment form model to its widgets, the link engine and the file module. Values
 * live in form_: grid and list events go into it, and binding_->sync() brings its state back to
 * the screen after a load, read, clear or file opening. A write is checked and encoded in one
 * step, and the resulting lines wait in staged_ until they are asked for. Layout is computed from
 * the window size and the text widths, and is redone on each resize and once the lists are filled.
 */
#include "editors/alignment/frm_Adj_test.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>
#include <array>

#include "editors/alignment/alignment_descriptor.h"
#include "editors/alignment/alignment_file.h"
#include "editors/alignment/alignment_profile.h"
#include "editors/alignment/alignment_texts.h"
#include "kit/qt_text.h"
#include "kit/text_room.h"
#include "kit/twips.h"

namespace torven {

using namespace torven::alignment;

frm_Adj_test::frm_Adj_test(AppContext& ctx, QWidget* parent)
    : EditorWindow(ctx, alignment_descriptor(), parent),
      form_(ctx.state, form_sink()),
      binding_(new FormBinding(this)) {
  MSF_Chann = named<FlexGrid>(this, "MSF_Chann");
  MSF_Chann->setRows(AlignmentForm::kRows);
  editing_ = new GridEditing(this, MSF_Chann, nullptr, "Combo_edit");
  Combo_edit = editing_->combo_edit;
  Command_def = button(EditorButton::Third);
  Command_clear = new QPushButton(q(alignment::texts::kClear.pick(ctx.state.Lang_Chn)), this);
  Command_clear->setObjectName("Command_clear");
  Command_clear->setAutoDefault(false);
  connect(Command_clear, &QPushButton::clicked, this, &frm_Adj_test::Command_clear_Click);

  LinkProfile profile =
      make_alignment_profile(form_, [this]() -> const RxTable& { return engine().rx(); });
  // Wraps the profile's own decode. The capture copies the old function before the assignment
  // replaces it; calling profile.decode from inside would not reach the original. After decoding,
  // the flag notes whether the read brought no frequency points, which exchange_finished() reports
  // later.
  profile.decode = [this, decode = profile.decode](ExchangeBase base) {
    decode(base);
    read_without_points_ = form_.points().empty();
    binding_->sync(true);
  };
  init_engine(std::move(profile));

  build_controls();
  bind_grid();
}

void frm_Adj_test::build_controls() {
  namespace t = alignment::texts;
  const int lang = ctx_.state.Lang_Chn;
  auto frame = [this, lang](const char* name, const LangText& caption) {
    auto* g = named<QGroupBox>(this, name);
    g->setTitle(q(caption.pick(lang)));
    return g;
  };
  // The frames must exist before row() is called, since it looks them up here by index.
  frames_ = {frame("Frame1", t::kFrame1), frame("Frame2", t::kFrame2), frame("Frame3", t::kFrame3)};
  auto label = [lang](QGroupBox* f, const char* name, const LangText& text) {
    auto* l = named<QLabel>(f, name);
    l->setText(q(text.pick(lang)));
    return l;
  };
  // Adds one label and list pair to frame f, counted from 0. The list's name serves both as the
  // widget's name and as the key for its items: row(1, ...) with Combo_n_rg puts
  // form_.list("Combo_n_rg") into Frame2.
  auto row = [&](int f, const char* label_name, const LangText& text, const char* combo) {
    QGroupBox* g = frames_[static_cast<std::size_t>(f)];
    rows_[static_cast<std::size_t>(f)].push_back(
        {label(g, label_name, text), binding_->combo(combo, form_.list(combo), g)});
  };
  row(0, "Label_w_rg", t::kLabel_w_rg, "Combo_w_rg");
  row(0, "Label_w_rf", t::kLabel_w_rf, "Combo_w_rf");
  row(1, "Label_n_rg", t::kLabel_n_rg, "Combo_n_rg");
  row(1, "Label_n_rf", t::kLabel_n_rf, "Combo_n_rf");
  row(2, "Label_A_tg", t::kLabel_A_tg, "Combo_A_tg");
  row(2, "Label_A_mod2", t::kLabel_A_mod2, "Combo_A_mod2");
  row(2, "Label_A_tone", t::kLabel_A_tone, "Combo_A_tone");
  // A null second cell marks a note that takes the width of both columns.
  rows_[2].push_back({label(frames_[2], "Label_note1", t::kNoteTone), nullptr});
  rows_[2].push_back({label(frames_[2], "Label_note2", t::kNoteDefault), nullptr});
}

// Works from the bottom edge upwards: buttons, status line, frames, and then the grid in the
// height that is left. Each step depends on the position found before it, so the order matters.
void frm_Adj_test::place_controls() {
  const Twips t(this);
  const int w = width(), h = height();
  const int m = t(120), gap = t(120);
  // The seven buttons in a row along the bottom, the status line above them.
  const std::array<QPushButton*, 7> buttons{Command_read,  Command_Write, Command_def,
                                            Command_clear, Command_save,  Command_open,
                                            Command_close};
  // Seven buttons have six gaps between them. With w = 1000 and margin and gap of 8, the share is
  // (1000 - 16 - 48) / 7 = 133. The longest caption can raise this width for the whole row, which
  // may then pass the window's edge until grow_to_hold() widens the window.
  int button_w = (w - 2 * m - 6 * gap) / 7;
  for (const QPushButton* b : buttons) button_w = std::max(button_w, text_fit_width(b));
  const int button_y = h - m - t(420);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    Twips::place(buttons[i],
                 QRect(m + static_cast<int>(i) * (button_w + gap), button_y, button_w, t(420)));
  }
  const int status_y = button_y - gap - t(300);
  const int half = (w - 2 * m - gap) / 2;
  Twips::place(ProgressBar1, QRect(m, status_y, half, t(300)));
  Twips::place(Label_tr_count, QRect(m + half + gap, status_y, half, t(300)));

  // The three frames side by side above the status line, each holding its rows of a label
  // and a list; as wide as a third of the window or as their texts need.
  int frame_w = (w - 2 * m - 2 * gap) / 3;
  std::array<int, 3> heights{};
  // The first pass tries a third of the window. If a row needs more, say 340 against 300, the
  // second pass lays the rows out again at 340, so that lists and heights match the wider frame.
  // If everything fits, one pass is enough.
  for (int pass = 0; pass < 2; ++pass) {
    int need = 0;
    for (std::size_t f = 0; f < frames_.size(); ++f) {
      QGroupBox* g = frames_[f];
      g->resize(frame_w, g->height());
      Twips::Table table;
      table.left = t(120);
      table.top = g->contentsRect().top() + t(60);
      table.pitch = 390;
      table.height = 330;
      table.fill = frame_w - 2 * t(120);
      const QPoint far = t.table(table, rows_[f]);
      need = std::max(need, far.x() + t(120));
      heights[f] = far.y() + t(120);
    }
    if (need <= frame_w) break;
    frame_w = need;
  }
  // The tallest frame decides the common top edge, so a shorter one ends higher above the status
  // line. The grid gets the rest, but at least 1200 twips even in a low window.
  const int frames_y = status_y - gap - *std::max_element(heights.begin(), heights.end());
  for (std::size_t f = 0; f < frames_.size(); ++f) {
    Twips::place(frames_[f],
                 QRect(m + static_cast<int>(f) * (frame_w + gap), frames_y, frame_w, heights[f]));
  }
  // The grid across the top, down to the frames.
  Twips::place(MSF_Chann,
               QRect(m, m, static_cast<int>(w / 1.03), std::max(t(1200), frames_y - gap - m)));
  // Where the texts need more room than the window's share, the window grows.
  grow_to_hold(frame_window(), this, 120);
}

// The base class handles the event before the controls are placed for the new size.
void frm_Adj_test::resizeEvent(QResizeEvent* event) {
  EditorWindow::resizeEvent(event);
  place_controls();
}

// The form is the source and the grid a view: the functions below are asked for cell text, column
// count and current cell whenever the grid is synced, so they must stay cheap and free of side
// effects.
void frm_Adj_test::bind_grid() {
  FormBinding::GridModel grid;
  grid.text = [this](int r, int c) { return form_.TextMatrix(r, c); };
  grid.cols = [this] { return form_.Cols(); };
  grid.columns_set = [this] { size_columns(); };
  grid.current = [this] { return CellPos{form_.Row(), form_.Col()}; };
  binding_->grid(MSF_Chann, std::move(grid));
  // Values can only be picked: the form puts back what the editor showed.
  binding_->editors(editing_, nullptr, &form_.Combo_edit);

  FlexGrid* g = MSF_Chann;
  binding_->on(g, &FlexGrid::LeaveCell, [this] { form_.MSF_Chann_LeaveCell(); });
  binding_->on(g, &FlexGrid::Click, [this, g] { form_.MSF_Chann_Click(g->current_cell()); });
  binding_->on(g, &FlexGrid::LostFocus,
               [this, g] { form_.MSF_Chann_LostFocus(g->current_cell()); });
  binding_->on(Combo_edit, &FloatingCombo::Enter, [this] { form_.Combo_edit_Enter(); });
}

// ---- load, defaults, clear ----

void frm_Adj_test::Form_Load() {
  load_frame();
  engine().reset();
  reset_status();
  engine().fill_receive_tables(255);
  load_defaults();
  // The lists have their items: the frames make room for them.
  place_controls();
  // Polling starts last, when the tables, the form and the layout are ready.
  start_poll();
}

// Shared by loading and the defaults button. The sync comes before the notice, so the window
// already shows the new values when the notice is given.
void frm_Adj_test::load_defaults() {
  form_.Load_Defaults();
  binding_->sync(true);
  form_.Points_Notice();
}

void frm_Adj_test::third_button_action() {
  reset_status();
  engine().fill_receive_tables(255);
  load_defaults();
}

void frm_Adj_test::Command_clear_Click() {
  // Refused during an exchange, because the steps below overwrite the receive tables the engine is
  // using.
  if (engine().busy()) return box(frame_texts::kBusyClear);
  reset_status();
  engine().fill_receive_tables(255);
  form_.Clear();
  binding_->sync();
}

// ---- the grid and its list editor ----

void frm_Adj_test::size_columns() {
  // Each column as wide as its header needs; the blanks of the label header widen column 0.
  const QFontMetrics fm = MSF_Chann->horizontalHeader()->fontMetrics();
  // Two blanks plus 120 twips: with a blank of 4 pixels and 8 pixels for the twips, the pad is 16.
  const int pad = 2 * fm.horizontalAdvance(' ') + to_pixels(120, this);
  MSF_Chann->size_columns_to_headers(pad, fm.horizontalAdvance("000MГц") + pad);
  MSF_Chann->fit_to_texts();
}

// ---- exchange ----

bool frm_Adj_test::write_refused_before_busy() {
  return form_.Refuse_Blank_First_Cell();
}

// Checks and encodes together, so the lines that passed the check are the ones sent. It must run
// before encode_for_write(), which merely returns staged_; after a refusal staged_ still holds the
// lines of an earlier write.
bool frm_Adj_test::write_refused() {
  AdjWrite write = form_.Write_Lines();
  if (write.refusal) return true;
  staged_ = std::move(write.lines);
  return false;
}

Lines frm_Adj_test::encode_for_write() {
  return staged_;
}

// The flag is set while decoding, but the notice waits for a completed end. It is cleared on every
// end, so a read that broke off cannot cause a notice after a later write.
void frm_Adj_test::exchange_finished(ExchangeEnd end) {
  const bool notice = end == ExchangeEnd::Completed && read_without_points_;
  read_without_points_ = false;
  if (notice) form_.Points_Notice();
}

// ---- files ----

void frm_Adj_test::Open_File(const std::string& name) {
  FileFailure failure;
  const auto file = kAdjFile.open(name, failure, ctx_.state.Lang_Chn);
  // Returning here leaves the form and the grid as they were.
  if (!file) return show_file_failure(failure);
  form_.Show_File(*file);
  binding_->sync(true);
  box(alignment::texts::kOpened);
  form_.Points_Notice();
  reset_status();
}

void frm_Adj_test::Save_File(const std::string& name) {
  const int lang = ctx_.state.Lang_Chn;
  // Blanked first, so that a save refused by the form does not leave an older message standing.
  Label_tr_count->setText(QString());
  // A true result stops the save. Otherwise the form's image is current, which the save below
  // relies on.
  if (form_.Encode_For_File()) return;
  Label_tr_count->setText(q(alignment::texts::kSaving.pick(lang)));
  FileFailure failure;
  const bool written = kAdjFile.save(name, form_.image(), failure, lang);
  end_save(written, failure, alignment::texts::kSavedLabel, alignment::texts::kSaved);
}

}  // namespace torven
