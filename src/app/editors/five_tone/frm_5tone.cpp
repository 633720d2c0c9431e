/*
 * Builds the standards, encode and decode pages, each around a grid, and binds their controls to
 * the matching part of form_. make_grid() gives the three grids the same wiring: events go to
 * form_'s handlers, and the floating editors follow their models. Page changes, defaults and
 * received blocks go to form_ first and are then shown by binding_->sync(). Encoding runs the
 * other way, from form_ into staged_, the buffer that staged_lines() hands out.
 */
#include "editors/five_tone/frm_5tone.h"

#include <QProgressBar>
#include <algorithm>
#include <initializer_list>
#include <string>

#include "editors/five_tone/five_tone_descriptor.h"
#include "editors/five_tone/five_tone_texts.h"
#include "editors/signalling/signalling_profile.h"
#include "editors/signalling/signalling_texts.h"
#include "kit/qt_text.h"
#include "kit/twips.h"

namespace torven {

using namespace torven::five_tone;

namespace {

namespace t = five_tone::texts;

constexpr int kRows = five_tone::kGridRows;

signalling::SignallingFrame five_tone_frame() {
  return {five_tone_descriptor(), signalling::kFiveToneSig, 1.03};
}

// Names a control by its place in an array: "Label_code" with 3 becomes "Label_code(3)".
std::string indexed(const char* name, int i) {
  return std::string(name) + "(" + std::to_string(i) + ")";
}

}  // namespace

// The kept data is looked up in the state by the descriptor's frame name, so that name is the key
// under which a later window finds it again.
frm_5tone::frm_5tone(AppContext& ctx, QWidget* parent)
    : SignallingWindow(ctx, five_tone_frame(), parent),
      form_(ctx.state, editor_keep<five_tone::Kept>(ctx.state, five_tone_descriptor().frame.name),
            form_sink()),
      binding_(new FormBinding(this)) {
  Frame_std = add_page("Frame_std", t::kTabs[0]);
  Frame_encode = add_page("Frame_encode", t::kTabs[1]);
  Frame_decode = add_page("Frame_decode", t::kTabs[2]);
  // Each page's grid first, with its events and floating editors; only the list edits the
  // standards grid.
  using Form = five_tone::FiveToneForm;
  // The null handler and null text model mean that this grid has no double click and no text
  // editor.
  chann_editing_ = make_grid(Frame_std, "MSF_Chann", 4,
                             {&Form::MSF_Chann_Click, &Form::MSF_Chann_LeaveCell, nullptr}, nullptr,
                             form_.standards.Combo_edit);
  encode_editing_ =
      make_grid(Frame_encode, "MSF_Encode", 6,
                {&Form::MSF_Encode_Click, &Form::MSF_Encode_LeaveCell, &Form::MSF_Encode_DblClick},
                &form_.encode.Text_Encode, form_.encode.Combo_Encode);
  decode_editing_ =
      make_grid(Frame_decode, "MSF_Decode", 9,
                {&Form::MSF_Decode_Click, &Form::MSF_Decode_LeaveCell, &Form::MSF_Decode_DblClick},
                &form_.decode.Text_Decode, form_.decode.Combo_Decode);
  // The build functions below use these pointers when they bind the cells, so they must be set
  // first.
  MSF_Chann = chann_editing_->grid;
  MSF_Encode = encode_editing_->grid;
  MSF_Decode = decode_editing_->grid;
  build_standards();
  build_encode();
  build_decode();
}

// ---- make-up ----

GridEditing* frm_5tone::make_grid(QGroupBox* page, const char* name, int cols, GridEvents events,
                                  FloatingTextModel* text, FloatingListModel& list) {
  // A null text model gives a null editor name here and a null model to editors() below, so the
  // two stay in step. The names point into strings held by the models in form_.
  GridEditing* editing = add_grid(page, name, text != nullptr ? text->box.name.c_str() : nullptr,
                                  list.box.name.c_str());
  FlexGrid* grid = editing->grid;
  grid->setCols(cols);
  grid->setRows(kRows);  // with its columns: the current cell shows from the start
  // A click makes the cell under the mouse current before the form's handler runs.
  binding_->on(grid, &FlexGrid::Click, [this, grid, click = events.click] {
    const CellPos at = grid->mouse_cell();
    // Row 0 is the header and a negative position is no cell, so such clicks change nothing.
    // Column 0 passes: a click at row 3, column 0 makes that cell current and reaches the handler.
    if (at.row < 1 || at.col < 0) return;
    grid->set_current(at.row, at.col);
    (form_.*click)(at.row, at.col);
  });
  // The leave handlers take no cell, so the form has to work from its own record of what was being
  // edited.
  binding_->on(grid, &FlexGrid::LeaveCell, [this, leave = events.leave] { (form_.*leave)(); });
  // Calling through a null member pointer is undefined, so a grid without this handler gets no
  // connection at all.
  if (events.dbl_click != nullptr) {
    binding_->on(grid, &FlexGrid::DblClick, [this, grid, dbl = events.dbl_click] {
      (form_.*dbl)(grid->MouseRow(), grid->MouseCol());
    });
  }
  binding_->editors(editing, text, &list);
  return editing;
}

// One name serves both as the widget's name and as the key of its list in form_, so the two cannot
// drift apart.
QComboBox* frm_5tone::bound_combo(QWidget* parent, const char* name) {
  return binding_->combo(name, form_.list(name), parent);
}

void frm_5tone::build_standards() {
  Label_std_name = named<QLabel>(Frame_std, "Label_std_name");
  Combo_stxh = bound_combo(Frame_std, "Combo_stxh");
  for (int i = 0; i < 16; ++i) {
    Label_code[i] = named<QLabel>(Frame_std, indexed("Label_code", i));
    // The digit captions are picked once, while the window is built; page_captions() does not
    // touch them. The frequency beside each digit is bound to the model and can change later.
    Label_code[i]->setText(
        q(t::kDigitCaptions[static_cast<std::size_t>(i)].pick(ctx_.state.Lang_Chn)));
    Label_freq[i] = named<QLabel>(Frame_std, indexed("Label_freq", i));
    binding_->text(Label_freq[i], &form_.standards.Label_freq[static_cast<std::size_t>(i)]);
  }
  binding_->cells(MSF_Chann, form_.standards.MSF_Chann);
}

void frm_5tone::build_encode() {
  for (int i = 0; i < 4; ++i) {
    // The controls are numbered from 1 and the arrays from 0: index 0 holds Label_enc_ys1 and
    // Combo_Enc_ys1.
    const std::string n = std::to_string(i + 1);
    Label_enc_ys[i] = named<QLabel>(Frame_encode, "Label_enc_ys" + n);
    // size_pages() gives these labels a fixed height of 500 twips, so a long text has to wrap to
    // fit the width.
    Label_enc_ys[i]->setWordWrap(true);
    Combo_Enc_ys[i] = bound_combo(Frame_encode, ("Combo_Enc_ys" + n).c_str());
  }
  binding_->cells(MSF_Encode, form_.encode.MSF_Encode);
}

void frm_5tone::build_decode() {
  // Comes first because the lines below use the pointers in the returned view.
  options = make_dec_option_panel(Frame_decode, *binding_, form_.decode.options);
  binding_->title(options.Frame_Dec_xx, &form_.decode.Frame_Dec_xx);
  const int lang = ctx_.state.Lang_Chn;
  for (int i = 0; i < 5; ++i)
    options.Label_Pos[i]->setText(
        q(signalling::texts::kPositions[static_cast<std::size_t>(i)].pick(lang)));
  options.Label9->setText(q(signalling::texts::kGroupCall.pick(lang)));

  Label_Reset_Time = named<QLabel>(Frame_decode, "Label_Reset_Time");
  Combo_Dec_Res_Time = bound_combo(Frame_decode, "Combo_Dec_Res_Time");

  // These controls are never shown but are still bound, so their values stay linked to the model.
  Check_Dec_back = binding_->check("Check_Dec_back", form_.check("Check_Dec_back"), Frame_decode);
  Check_Dec_Bcl = binding_->check("Check_Dec_Bcl", form_.check("Check_Dec_Bcl"), Frame_decode);
  Combo_Dec_Back_Time = bound_combo(Frame_decode, "Combo_Dec_Back_Time");
  Label8 = named<QLabel>(Frame_decode, "Label8");
  binding_->enabled(Label8, &form_.decode.Label8_Enabled);
  Check_Dec_back->setText(q(t::kDecBack.pick(lang)));
  Check_Dec_Bcl->setText(q(signalling::texts::kDecBcl.pick(lang)));
  Label8->setText(q(signalling::texts::kBackDelay.pick(lang)));
  for (QWidget* hidden :
       std::initializer_list<QWidget*>{Check_Dec_back, Check_Dec_Bcl, Combo_Dec_Back_Time, Label8})
    hidden->hide();
  binding_->cells(MSF_Decode, form_.decode.MSF_Decode);
}

// ---- load: captions and sizes ----

void frm_5tone::page_captions() {
  const int lang = ctx_.state.Lang_Chn;
  auto pick = [lang](const LangText& text) { return q(text.pick(lang)); };
  Frame_std->setTitle(pick(t::kFrameStd));
  MSF_Chann->setFormatString(pick(t::kStdHeader));
  Label_std_name->setText(pick(t::kStdName));
  Frame_encode->setTitle(pick(t::kFrameEncode));
  MSF_Encode->setFormatString(pick(t::kEncodeHeader));
  for (int i = 0; i < 4; ++i) Label_enc_ys[i]->setText(pick(t::kEncDelays[i]));
  Frame_decode->setTitle(pick(t::kFrameDecode));
  MSF_Decode->setFormatString(pick(t::kDecodeHeader));
  // Goes to the model and not to the frame, because build_decode() bound the frame's title to this
  // field. The sync at the end carries it to the screen.
  form_.decode.Frame_Dec_xx = signalling::texts::kDecFrameAtLoad.pick(lang);
  for (int g = 0; g < 3; ++g) options.Label_F[g]->setText(pick(t::kFrameRows[g]));
  options.Label_Opt[0]->setText(pick(signalling::texts::kDisp));
  options.Label_Opt[1]->setText(pick(signalling::texts::kLed));
  options.Label_Opt[2]->setText(pick(signalling::texts::kCtrl));
  options.Label_Opt[3]->setText(pick(signalling::texts::kTishi));
  Label_Reset_Time->setText(pick(signalling::texts::kResetTime));
  binding_->sync();
}

void frm_5tone::size_pages() {
  const Twips t(this);
  // All three pages are laid out from the size of Frame_std, which holds only while the pages are
  // equally large.
  const int w = Frame_std->width();
  const int h = Frame_std->height();
  const int top = t(300);
  const int grid_h = h - top - t(120);

  // Standards: the grid, then the viewer list and the sixteen tones in two columns.
  Twips::place(MSF_Chann, QRect(t(120), top, static_cast<int>(w / 1.8), grid_h));
  // One share of the width for each column, here adding up to 0.98, so a little is left over. A
  // change in the number of columns given to make_grid() needs a matching change in this list, and
  // the same goes for the other two grids.
  MSF_Chann->share_columns({0.3, 0.24, 0.22, 0.22});
  int x0 = MSF_Chann->geometry().right() + t(300);
  Twips::place(Label_std_name, QRect(x0, top + t(40), t(1300), t(300)));
  Twips::place(Combo_stxh, QRect(x0 + t(1400), top, t(1500), t(360)));
  for (int i = 0; i < 16; ++i) {
    // The first eight tones fill the left column and the rest the right. Tone 11 has 11 / 8 = 1
    // and 11 % 8 = 3, so it stands 2000 twips to the right and 700 + 3 * 520 = 2260 below the top.
    const int x = x0 + (i / 8) * t(2000);
    const int y = top + t(700) + (i % 8) * t(520);
    Twips::place(Label_code[i], QRect(x, y, t(300), t(300)));
    Twips::place(Label_freq[i], QRect(x + t(400), y, t(1300), t(300)));
  }

  // Encode: the grid, then the four timing lists under their labels.
  Twips::place(MSF_Encode, QRect(t(120), top, static_cast<int>(w / 1.6), grid_h));
  MSF_Encode->share_columns({0.12, 0.17, 0.17, 0.17, 0.17, 0.18});
  x0 = MSF_Encode->geometry().right() + t(300);
  // The labels take what is left up to the page's margin, but never less than 1500 twips.
  const int label_w = std::max(t(1500), w - x0 - t(120));
  for (int i = 0; i < 4; ++i) {
    // Each block is 1300 twips high: the label takes 500, and the list runs from 550 to 910, which
    // leaves a gap before the next label.
    const int y = top + i * t(1300);
    Twips::place(Label_enc_ys[i], QRect(x0, y, label_w, t(500)));
    Twips::place(Combo_Enc_ys[i], QRect(x0, y + t(550), t(1500), t(360)));
  }

  // Decode: the grid, the options pane under it, the reset time beside the pane.
  const int dec_w = static_cast<int>(w / 1.02);
  // Centred by halving what the grid leaves free: a page of 1020 pixels gives a grid of 1000 and a
  // margin of 10 on each side.
  Twips::place(MSF_Decode, QRect((w - dec_w) / 2, top, dec_w, t(4000)));
  MSF_Decode->share_columns({0.07, 0.1, 0.1, 0.15, 0.1, 0.15, 0.1, 0.15, 0.07});
  const int pane_top = MSF_Decode->geometry().bottom() + t(60);
  // The pane gets the height left under the grid and 0.7 of its width; the rest of the width is
  // for the reset time.
  Twips::place(options.Frame_Dec_xx, QRect(MSF_Decode->x(), pane_top, static_cast<int>(dec_w * 0.7),
                                           h - pane_top - t(60)));
  signalling::place_dec_option_panel(options);
  x0 = options.Frame_Dec_xx->geometry().right() + t(300);
  Twips::place(Label_Reset_Time, QRect(x0, pane_top + t(300), t(2200), t(300)));
  Twips::place(Combo_Dec_Res_Time, QRect(x0, pane_top + t(700), t(1500), t(360)));
  // Grids as wide as their header texts; the frame widens the pages to hold them.
  for (FlexGrid* grid : {MSF_Chann, MSF_Encode, MSF_Decode}) grid->widen_to_texts();
}

// ---- the frame's hooks ----

void frm_5tone::Load_Defaults() {
  // The receive tables are zeroed along with the form's defaults, so no earlier read stays in the
  // engine's tables.
  engine().fill_receive_tables(0);
  form_.Load_Defaults();
  binding_->sync(true);
  ProgressBar1->hide();
}

// The lines stay in staged_ for staged_lines(), and the caller gets a copy, so changing the
// returned lines does not change the staged ones.
Lines frm_5tone::Form_To_Image() {
  form_.Form_To_Image(staged_);
  return staged_;
}

void frm_5tone::Show_Read_Blocks(const RxTable& rx) {
  form_.Show_Read_Blocks(rx);
  binding_->sync();
}

void frm_5tone::page_shown(int index) {
  form_.TabStrip1_Click(index);
  binding_->sync();
}

}  // namespace torven
