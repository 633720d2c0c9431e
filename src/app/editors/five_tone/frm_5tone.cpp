#include "editors/five_tone/frm_5tone.h"

#include <QHeaderView>
#include <QProgressBar>
#include <algorithm>
#include <initializer_list>
#include <string>

#include "editors/five_tone/five_tone_texts.h"
#include "editors/signalling/signalling_profile.h"
#include "kit/qt_text.h"

namespace torven {

namespace {

namespace t = five_texts;

constexpr const char* kWindow = "frm_5tone";
constexpr int kRows = five::kGridRows;

SignallingFrame five_tone_frame() {
  return {signalling_editor_frame(kWindow, t::kCaption, 1.3), kFiveToneSig, 1.03};
}

std::string indexed(const char* name, int i) {
  return std::string(name) + "(" + std::to_string(i) + ")";
}

// Column widths that fill the grid: `shares` of its inner width, column 0 first.
void fit_columns(FlexGrid* grid, std::initializer_list<double> shares) {
  const int inner = grid->width() - 2 * grid->frameWidth() - 4;
  int c = 0;
  for (double share : shares) {
    const int px = static_cast<int>(inner * share);
    if (c == 0) {
      grid->verticalHeader()->setFixedWidth(px);
    } else {
      grid->setColumnWidth(c - 1, px);
    }
    ++c;
  }
}

// Widens `grid`'s columns to their header texts; a grid that showed all its columns still
// does, and whatever stood to its right moves over by as much as it grew.
void fit_grid_to_texts(FlexGrid* grid) {
  const int before = grid->full_width();
  grid->fit_to_texts();
  const int grow = grid->full_width() - std::max(before, grid->width());
  if (before > grid->width() || grow <= 0) return;
  const int right = grid->geometry().right();
  for (QWidget* w : grid->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (w->x() > right) w->move(w->x() + grow, w->y());
  grid->resize(grid->width() + grow, grid->height());
}

// How much wider `page` must be to keep the left margin of its first control on the right.
int page_short_by(const QWidget* page, const QWidget* first) {
  int right = 0;
  for (const QWidget* w : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!w->isHidden()) right = std::max(right, w->geometry().right() + 1);
  return right + first->x() - page->width();
}

}  // namespace

frm_5tone::frm_5tone(AppContext& ctx, QWidget* parent)
    : SignallingWindow(ctx, five_tone_frame(), parent),
      form_(ctx.state, editor_keep<five::Kept>(ctx.state, kWindow),
            {[this](five::FiveMessage m) { box(five::five_message_box(m)); },
             [this](const std::string& control) {
               QWidget* w = findChild<QWidget*>(q(control));
               if (w != nullptr && !w->isHidden()) w->setFocus(Qt::OtherFocusReason);
             }}),
      binding_(new FormBinding(this)) {
  Frame_std = add_page("Frame_std", t::kTabs[0]);
  Frame_encode = add_page("Frame_encode", t::kTabs[1]);
  Frame_decode = add_page("Frame_decode", t::kTabs[2]);
  build_standards();
  build_encode();
  build_decode();
}

frm_5tone::~frm_5tone() {
  // Children outlive the model: no control's event may reach it any more.
  for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
  delete binding_;
}

// ---- make-up ----

FlexGrid* frm_5tone::make_grid(QGroupBox* page, const char* name, int cols) {
  auto* grid = new FlexGrid(page);
  grid->setObjectName(name);
  grid->setCols(cols);
  grid->setRows(kRows);
  grid->set_fixed_col_clicks(true);
  return grid;
}

GridEditing* frm_5tone::make_editing(FlexGrid* grid, const char* text_name, const char* combo_name,
                                     FloatingTextModel* text, FloatingListModel& list) {
  // The editors live on the grid's page: they hide and show again with it.
  auto* editing = new GridEditing(grid->parentWidget(), grid, text_name, combo_name);
  editing->combo_edit->pick_only = false;  // the model's pick-only rule decides
  binding_->editors(editing, text, &list);
  PickList* box = &list.box;
  connect(editing->combo_edit, &FloatingCombo::GotFocus, this,
          [this, box] { form_.GotFocus(*box); });
  return editing;
}

QLabel* frm_5tone::make_label(QWidget* parent, const char* name) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  return l;
}

QComboBox* frm_5tone::bound_combo(QWidget* parent, const char* name) {
  return binding_->combo(name, form_.list(name), parent);
}

void frm_5tone::build_standards() {
  MSF_Chann = make_grid(Frame_std, "MSF_Chann", 4);
  // Only the list edits this grid; its text box is never shown.
  chann_editing_ =
      make_editing(MSF_Chann, "Text_Chann", "Combo_edit", nullptr, form_.standards.Combo_edit);
  Combo_edit = chann_editing_->combo_edit;
  Label_std_name = make_label(Frame_std, "Label_std_name");
  Combo_stxh = bound_combo(Frame_std, "Combo_stxh");
  for (int i = 0; i < 16; ++i) {
    Label_code[i] = make_label(Frame_std, indexed("Label_code", i).c_str());
    Label_code[i]->setText(t::kDigitCaptions[static_cast<std::size_t>(i)]);
    Label_freq[i] = make_label(Frame_std, indexed("Label_freq", i).c_str());
    binding_->text(Label_freq[i], &form_.standards.Label_freq[static_cast<std::size_t>(i)]);
  }
  binding_->cells(MSF_Chann, form_.standards.MSF_Chann);
  connect(MSF_Chann, &FlexGrid::Click, this, &frm_5tone::MSF_Chann_Click);
  connect(MSF_Chann, &FlexGrid::LeaveCell, this, &frm_5tone::MSF_Chann_LeaveCell);
}

void frm_5tone::build_encode() {
  MSF_Encode = make_grid(Frame_encode, "MSF_Encode", 6);
  encode_editing_ = make_editing(MSF_Encode, "Text_Encode", "Combo_Encode",
                                 &form_.encode.Text_Encode, form_.encode.Combo_Encode);
  Text_Encode = encode_editing_->text_edit;
  Combo_Encode = encode_editing_->combo_edit;
  for (int i = 0; i < 4; ++i) {
    const std::string n = std::to_string(i + 1);
    Label_enc_ys[i] = make_label(Frame_encode, ("Label_enc_ys" + n).c_str());
    Label_enc_ys[i]->setWordWrap(true);
    Combo_Enc_ys[i] = bound_combo(Frame_encode, ("Combo_Enc_ys" + n).c_str());
  }
  binding_->cells(MSF_Encode, form_.encode.MSF_Encode);
  connect(MSF_Encode, &FlexGrid::Click, this, &frm_5tone::MSF_Encode_Click);
  connect(MSF_Encode, &FlexGrid::LeaveCell, this, &frm_5tone::MSF_Encode_LeaveCell);
  connect(MSF_Encode, &FlexGrid::DblClick, this, &frm_5tone::MSF_Encode_DblClick);
}

void frm_5tone::build_decode() {
  MSF_Decode = make_grid(Frame_decode, "MSF_Decode", 9);
  decode_editing_ = make_editing(MSF_Decode, "Text_Decode", "Combo_Decode",
                                 &form_.decode.Text_Decode, form_.decode.Combo_Decode);
  Text_Decode = decode_editing_->text_edit;
  Combo_Decode = decode_editing_->combo_edit;

  options = make_dec_option_panel(Frame_decode, *binding_, form_.decode.options);
  binding_->title(options.Frame_Dec_xx, &form_.decode.Frame_Dec_xx);
  for (int i = 0; i < 5; ++i)
    options.Label_Pos[i]->setText(t::kGroupPositions[static_cast<std::size_t>(i)]);
  options.Label9->setText(q(t::kGroupCallCaption));

  Label_Reset_Time = make_label(Frame_decode, "Label_Reset_Time");
  Combo_Dec_Res_Time = bound_combo(Frame_decode, "Combo_Dec_Res_Time");

  Check_Dec_back = binding_->check("Check_Dec_back", form_.check("Check_Dec_back"), Frame_decode);
  Check_Dec_Bcl = binding_->check("Check_Dec_Bcl", form_.check("Check_Dec_Bcl"), Frame_decode);
  Combo_Dec_Back_Time = bound_combo(Frame_decode, "Combo_Dec_Back_Time");
  Label8 = make_label(Frame_decode, "Label8");
  binding_->enabled(Label8, &form_.decode.Label8_Enabled);
  Check_Dec_back->setText(q(t::kDecBackCaption));
  Check_Dec_Bcl->setText(q(t::kDecBclCaption));
  Label8->setText(q(t::kBackDelayCaption));
  for (QWidget* hidden :
       std::initializer_list<QWidget*>{Check_Dec_back, Check_Dec_Bcl, Combo_Dec_Back_Time, Label8})
    hidden->hide();
  binding_->cells(MSF_Decode, form_.decode.MSF_Decode);

  connect(MSF_Decode, &FlexGrid::Click, this, &frm_5tone::MSF_Decode_Click);
  connect(MSF_Decode, &FlexGrid::LeaveCell, this, &frm_5tone::MSF_Decode_LeaveCell);
  connect(MSF_Decode, &FlexGrid::DblClick, this, &frm_5tone::MSF_Decode_DblClick);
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
  form_.decode.Frame_Dec_xx = t::kDecFrameAtLoad.pick(lang);
  for (int g = 0; g < 3; ++g) options.Label_F[g]->setText(pick(t::kFrameRows[g]));
  options.Label_Opt[0]->setText(pick(t::kDisp));
  options.Label_Opt[1]->setText(pick(t::kLed));
  options.Label_Opt[2]->setText(pick(t::kCtrl));
  options.Label_Opt[3]->setText(pick(t::kTishi));
  Label_Reset_Time->setText(pick(t::kResetTime));
  binding_->sync();
}

void frm_5tone::fit_pages_to_texts() {
  int grow = 0;
  for (FlexGrid* grid : {MSF_Chann, MSF_Encode, MSF_Decode}) {
    fit_grid_to_texts(grid);
    grow = std::max(grow, page_short_by(grid->parentWidget(), grid));
  }
  if (grow <= 0) return;
  // The strip, its pages and the window widen together; the window stays centred.
  TabStrip1->resize(TabStrip1->width() + grow, TabStrip1->height());
  for (QGroupBox* page : pages()) page->resize(TabStrip1->width(), page->height());
  QWidget* frame = frame_window();
  frame->setGeometry(frame->x() - grow / 2, frame->y(), frame->width() + grow, frame->height());
}

void frm_5tone::size_pages() {
  auto px = [this](int twips) { return FlexGrid::twips_to_pixels(twips, this); };
  const int w = Frame_std->width();
  const int h = Frame_std->height();
  const int top = px(300);
  const int grid_h = h - top - px(120);

  // Standards: the grid, then the viewer list and the sixteen tones in two columns.
  MSF_Chann->setGeometry(px(120), top, static_cast<int>(w / 1.8), grid_h);
  fit_columns(MSF_Chann, {0.3, 0.24, 0.22, 0.22});
  int x0 = MSF_Chann->geometry().right() + px(300);
  Label_std_name->setGeometry(x0, top + px(40), px(1300), px(300));
  Combo_stxh->setGeometry(x0 + px(1400), top, px(1500), px(360));
  for (int i = 0; i < 16; ++i) {
    const int x = x0 + (i / 8) * px(2000);
    const int y = top + px(700) + (i % 8) * px(520);
    Label_code[i]->setGeometry(x, y, px(300), px(300));
    Label_freq[i]->setGeometry(x + px(400), y, px(1300), px(300));
  }

  // Encode: the grid, then the four timing lists under their labels.
  MSF_Encode->setGeometry(px(120), top, static_cast<int>(w / 1.6), grid_h);
  fit_columns(MSF_Encode, {0.12, 0.17, 0.17, 0.17, 0.17, 0.18});
  x0 = MSF_Encode->geometry().right() + px(300);
  const int label_w = std::max(px(1500), w - x0 - px(120));
  for (int i = 0; i < 4; ++i) {
    const int y = top + i * px(1300);
    Label_enc_ys[i]->setGeometry(x0, y, label_w, px(500));
    Combo_Enc_ys[i]->setGeometry(x0, y + px(550), px(1500), px(360));
  }

  // Decode: the grid, the options pane under it, the reset time beside the pane.
  const int dec_w = static_cast<int>(w / 1.02);
  MSF_Decode->setGeometry((w - dec_w) / 2, top, dec_w, px(4000));
  fit_columns(MSF_Decode, {0.07, 0.1, 0.1, 0.15, 0.1, 0.15, 0.1, 0.15, 0.07});
  const int pane_top = MSF_Decode->geometry().bottom() + px(60);
  options.Frame_Dec_xx->setGeometry(MSF_Decode->x(), pane_top, static_cast<int>(dec_w * 0.7),
                                    h - pane_top - px(60));
  x0 = options.Frame_Dec_xx->geometry().right() + px(300);
  Label_Reset_Time->setGeometry(x0, pane_top + px(300), px(2200), px(300));
  Combo_Dec_Res_Time->setGeometry(x0, pane_top + px(700), px(1500), px(360));
  fit_pages_to_texts();
}

// ---- the frame's hooks ----

void frm_5tone::Load_Defaults() {
  for (int r = 0; r <= 65; ++r) engine().rx()[static_cast<std::size_t>(r)].fill(0);
  form_.Load_Defaults();
  form_.Close_Editors();
  binding_->sync(true);
  ProgressBar1->hide();
}

Lines frm_5tone::Form_To_Image() {
  form_.Form_To_Image(staged_);
  return staged_;
}

void frm_5tone::Show_Read_Blocks(const RxTable& rx) {
  form_.Show_Read_Blocks(rx);
  form_.Close_Editors();
  binding_->sync();
}

void frm_5tone::show_page(int index) {
  SignallingWindow::show_page(index);
  form_.TabStrip1_Click(index);
  binding_->sync();
}

// ---- grid events ----

void frm_5tone::MSF_Chann_Click() {
  const int r = MSF_Chann->MouseRow(), c = MSF_Chann->MouseCol();
  if (r < 1 || c < 0) return;
  MSF_Chann->set_current(r, c);
  form_.MSF_Chann_Click(r, c);
  binding_->sync();
}

void frm_5tone::MSF_Chann_LeaveCell() {
  form_.MSF_Chann_LeaveCell();
  binding_->sync();
}

void frm_5tone::MSF_Encode_Click() {
  const int r = MSF_Encode->MouseRow(), c = MSF_Encode->MouseCol();
  if (r < 1 || c < 0) return;
  MSF_Encode->set_current(r, c);
  form_.MSF_Encode_Click(r, c);
  binding_->sync();
}

void frm_5tone::MSF_Encode_LeaveCell() {
  form_.MSF_Encode_LeaveCell();
  binding_->sync();
}

void frm_5tone::MSF_Encode_DblClick() {
  form_.MSF_Encode_DblClick(MSF_Encode->MouseRow(), MSF_Encode->MouseCol());
  binding_->sync();
}

void frm_5tone::MSF_Decode_Click() {
  const int r = MSF_Decode->MouseRow(), c = MSF_Decode->MouseCol();
  if (r < 1 || c < 0) return;
  MSF_Decode->set_current(r, c);
  form_.MSF_Decode_Click(r, c);
  binding_->sync();
}

void frm_5tone::MSF_Decode_LeaveCell() {
  form_.MSF_Decode_LeaveCell();
  binding_->sync();
}

void frm_5tone::MSF_Decode_DblClick() {
  form_.MSF_Decode_DblClick(MSF_Decode->MouseRow(), MSF_Decode->MouseCol());
  binding_->sync();
}

}  // namespace torven
