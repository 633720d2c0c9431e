#include "editors/two_tone/frm_2tone.h"

#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalBlocker>
#include <algorithm>

#include "editors/two_tone/two_tone_descriptor.h"
#include "editors/two_tone/two_tone_texts.h"
#include "kit/qt_text.h"

namespace torven {

namespace {

namespace t = two_tone_texts;

SignallingFrame two_tone_frame() {
  return {two_tone_descriptor(), kTwoToneSig, 1.02};
}

constexpr int kEncodeCols = 3;
constexpr int kDecodeCols = 13;
constexpr int kGridRows = 16;

}  // namespace

frm_2tone::frm_2tone(AppContext& ctx, QWidget* parent)
    : SignallingWindow(ctx, two_tone_frame(), parent), form_(ctx.state, form_sink()) {
  Frame_encode = add_page("Frame_encode", t::kTabEncode);
  Frame_decode = add_page("Frame_decode", t::kTabDecode);
  build_encode_page();
  build_decode_page();
}

void frm_2tone::build_encode_page() {
  MSF_Encode = new FlexGrid(Frame_encode);
  MSF_Encode->setObjectName("MSF_Encode");
  MSF_Encode->setRows(kGridRows);
  MSF_Encode->setCols(kEncodeCols);
  encode_editing_ = new GridEditing(Frame_encode, MSF_Encode, "Text_Encode", nullptr);
  Text_Encode = encode_editing_->text_edit;

  encode_binding_ = new FormBinding(Frame_encode);
  auto combo = [this](const char* name) {
    QComboBox* c = encode_binding_->combo(name, form_.list(name));
    watch_pick_focus(c);
    return c;
  };
  Combo_Enc_ys1 = combo("Combo_Enc_ys1");
  Combo_Enc_ys2 = combo("Combo_Enc_ys2");
  Combo_Enc_ys3 = combo("Combo_Enc_ys3");
  auto label = [this](const char* name) {
    auto* l = new QLabel(Frame_encode);
    l->setObjectName(name);
    return l;
  };
  Label_1st = label("Label_1st");
  Label_2nd = label("Label_2nd");
  Label_gap = label("Label_gap");

  connect(MSF_Encode, &FlexGrid::Click, this, &frm_2tone::MSF_Encode_Click);
  connect(MSF_Encode, &FlexGrid::LeaveCell, this, &frm_2tone::MSF_Encode_LeaveCell);
  connect(MSF_Encode, &FlexGrid::DblClick, this, &frm_2tone::MSF_Encode_DblClick);
  MSF_Encode->set_fixed_col_clicks(true);
}

void frm_2tone::build_decode_page() {
  MSF_Decode = new FlexGrid(Frame_decode);
  MSF_Decode->setObjectName("MSF_Decode");
  MSF_Decode->setRows(kGridRows);
  MSF_Decode->setCols(kDecodeCols);
  decode_editing_ = new GridEditing(Frame_decode, MSF_Decode, nullptr, "Combo_Decode");
  Combo_Decode = decode_editing_->combo_edit;
  Combo_Decode->pick_only = false;  // held to its items by the form, as the other lists

  Frame_Dec_xx = new QGroupBox(Frame_decode);
  Frame_Dec_xx->setObjectName("Frame_Dec_xx");
  tone_binding_ = new FormBinding(Frame_Dec_xx);
  const char* label_names[4] = {"Label_A_tone", "Label_B_Tone", "Label_C_Tone", "Label_D_Tone"};
  QLineEdit** boxes[4] = {&Text_A, &Text_B, &Text_C, &Text_D};
  for (int k = 0; k < 4; ++k) {
    TextBox& model = form_.tone_box(k);
    model.LostFocus = [this, k] { form_.Text_Tone_LostFocus(k); };
    *boxes[k] = tone_binding_->edit(model.name, &model);
    tone_labels[static_cast<std::size_t>(k)] = new QLabel(Frame_Dec_xx);
    tone_labels[static_cast<std::size_t>(k)]->setObjectName(label_names[k]);
  }

  decode_binding_ = new FormBinding(Frame_decode);
  Combo_Dec_Res_Time =
      decode_binding_->combo("Combo_Dec_Res_Time", form_.list("Combo_Dec_Res_Time"));
  watch_pick_focus(Combo_Dec_Res_Time);
  Label_Reset = new QLabel(Frame_decode);
  Label_Reset->setObjectName("Label_Reset");

  connect(MSF_Decode, &FlexGrid::Click, this, &frm_2tone::MSF_Decode_Click);
  connect(MSF_Decode, &FlexGrid::LeaveCell, this, &frm_2tone::MSF_Decode_LeaveCell);
  connect(MSF_Decode, &FlexGrid::DblClick, this, &frm_2tone::MSF_Decode_DblClick);
  // A click on a row number selects that decode row's tone set, as a click on its cells.
  MSF_Decode->set_fixed_col_clicks(true);
  connect(Combo_Decode, &FloatingCombo::Change, this, &frm_2tone::Combo_Decode_Change);
  connect(Combo_Decode, &QComboBox::activated, this, &frm_2tone::Combo_Decode_Pick);
  connect(Combo_Decode, &FloatingCombo::GotFocus, this,
          [this] { form_.Pick_GotFocus(form_.decode.Combo_Decode.box); });
}

void frm_2tone::watch_pick_focus(QComboBox* combo) {
  combo->installEventFilter(this);
  if (combo->lineEdit() != nullptr) combo->lineEdit()->installEventFilter(this);
}

bool frm_2tone::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    QObject* owner = qobject_cast<QComboBox*>(watched) ? watched : watched->parent();
    for (QComboBox* c : {Combo_Enc_ys1, Combo_Enc_ys2, Combo_Enc_ys3, Combo_Dec_Res_Time}) {
      if (c == owner) {
        if (const PickList* model = form_.list(c->objectName().toStdString()))
          form_.Pick_GotFocus(*model);
      }
    }
  }
  return SignallingWindow::eventFilter(watched, event);
}

// ---- the frame's parts ----

void frm_2tone::page_captions() {
  const int lang = ctx_.state.Lang_Chn;
  auto set = [lang](QWidget* w, const LangText& text) {
    if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(q(text.pick(lang)));
    if (auto* l = qobject_cast<QLabel*>(w)) l->setText(q(text.pick(lang)));
  };
  set(Frame_encode, t::kFrameEncode);
  set(Label_1st, t::kLabel1st);
  set(Label_2nd, t::kLabel2nd);
  set(Label_gap, t::kLabelGap);
  MSF_Encode->setFormatString(q(t::kEncodeHeader.pick(lang)));
  set(Frame_decode, t::kFrameDecode);
  const LangText* tone_texts[4] = {&t::kLabelATone, &t::kLabelBTone, &t::kLabelCTone,
                                   &t::kLabelDTone};
  for (std::size_t k = 0; k < 4; ++k) set(tone_labels[k], *tone_texts[k]);
  set(Label_Reset, t::kLabelReset);
  MSF_Decode->setFormatString(q(t::kDecodeHeader.pick(lang)));
  form_.decode.Frame_Dec_xx = t::kFrameDecLoad.pick(lang);
  Frame_Dec_xx->setTitle(q(form_.decode.Frame_Dec_xx));
}

void frm_2tone::size_pages() {
  auto px = [this](int twips) { return FlexGrid::twips_to_pixels(twips, this); };
  const int top = px(360);
  // Columns as wide as their headers, the grid as wide as its columns: no scrolling across.
  auto fit_grid = [](FlexGrid* grid) {
    grid->fit_to_texts();
    grid->resize(std::max(grid->width(), grid->full_width()), grid->height());
  };

  const int enc_width = static_cast<int>(Frame_encode->width() / 2.6);
  // Tall enough for its 15 rows under the header.
  const int enc_height = MSF_Encode->horizontalHeader()->sizeHint().height() +
                         (kGridRows - 1) * MSF_Encode->rowHeight(0) + 2 * MSF_Encode->frameWidth();
  MSF_Encode->setGeometry(px(240), top, enc_width, enc_height);
  const int number_col = 800;
  const int tone_col = std::max(600, (MSF_Encode->viewport()->width() * 15 - number_col) / 2 - 60);
  MSF_Encode->setColWidth(0, number_col);
  MSF_Encode->setColWidth(1, tone_col);
  MSF_Encode->setColWidth(2, tone_col);
  fit_grid(MSF_Encode);
  const int lists_left = MSF_Encode->geometry().right() + px(600);
  QLabel* labels[3] = {Label_1st, Label_2nd, Label_gap};
  QComboBox* lists[3] = {Combo_Enc_ys1, Combo_Enc_ys2, Combo_Enc_ys3};
  for (int i = 0; i < 3; ++i) {
    labels[i]->setGeometry(lists_left, top + px(300 + 1100 * i), px(4600), px(300));
    lists[i]->setGeometry(lists_left, top + px(650 + 1100 * i), px(1500), px(330));
  }

  const int dec_width = static_cast<int>(Frame_decode->width() / 1.02);
  MSF_Decode->setGeometry((Frame_decode->width() - dec_width) / 2, top, dec_width, px(4000));
  const int widths[kDecodeCols] = {700, 700,  1500, 600, 700,  1500, 600,
                                   700, 1500, 600,  700, 1500, 600};
  // The columns in these proportions fill the grid beside its scroll bar.
  int total = 0;
  for (int w : widths) total += w;
  const double scale = std::max(1.0, (dec_width - px(400)) * 15.0 * 96.0 / logicalDpiX() / total);
  for (int c = 0; c < kDecodeCols; ++c)
    MSF_Decode->setColWidth(c, static_cast<int>(widths[c] * scale));
  fit_grid(MSF_Decode);
  const int below = MSF_Decode->geometry().bottom() + px(150);
  Frame_Dec_xx->setGeometry(MSF_Decode->x(), below, px(9000), px(1250));
  QLineEdit* boxes[4] = {Text_A, Text_B, Text_C, Text_D};
  for (std::size_t k = 0; k < 4; ++k) {
    const int left = px(240 + 2200 * static_cast<int>(k));
    tone_labels[k]->setGeometry(left, px(330), px(2000), px(300));
    boxes[k]->setGeometry(left, px(700), px(1500), px(330));
  }
  const int reset_left = Frame_Dec_xx->geometry().right() + px(400);
  Label_Reset->setGeometry(reset_left, below + px(330), px(2400), px(300));
  Combo_Dec_Res_Time->setGeometry(reset_left, below + px(700), px(1500), px(330));
}

void frm_2tone::show_page(int index) {
  form_.TabStrip1_Click(index);
  // Hidden with its text: the next leave of an encode cell still commits it there.
  Text_Encode->hide();
  Frame_encode->setVisible(form_.Frame_encode_Visible);
  Frame_decode->setVisible(form_.Frame_decode_Visible);
  show_form();
}

void frm_2tone::Load_Defaults() {
  engine().fill_receive_tables(0);
  form_.Load_Defaults();
  discard_editors();
  reset_status();
  show_form(true);
}

Lines frm_2tone::Form_To_Image() {
  return form_.Form_To_Image();
}

void frm_2tone::Show_Read_Blocks(const RxTable& rx) {
  form_.Show_Read_Blocks(rx);
  discard_editors();
  show_form();
}

void frm_2tone::discard_editors() {
  form_.Hide_Editors();
  encode_editing_->discard();
  decode_editing_->discard();
  for (QLineEdit* box : {Text_A, Text_B, Text_C, Text_D}) box->clear();
}

void frm_2tone::show_form(bool lists) {
  encode_binding_->sync(lists);
  decode_binding_->sync(lists);
  tone_binding_->sync(lists);
  Frame_Dec_xx->setTitle(q(form_.decode.Frame_Dec_xx));
  MSF_Encode->setUpdatesEnabled(false);
  for (int r = 1; r < kGridRows; ++r)
    for (int c = 0; c < kEncodeCols; ++c)
      MSF_Encode->setTextMatrix(r, c, q(form_.encode.MSF_Encode[r][c]));
  MSF_Encode->setUpdatesEnabled(true);
  MSF_Decode->setUpdatesEnabled(false);
  for (int r = 1; r < kGridRows; ++r)
    for (int c = 0; c < kDecodeCols; ++c)
      MSF_Decode->setTextMatrix(r, c, q(form_.decode.MSF_Decode[r][c]));
  MSF_Decode->setUpdatesEnabled(true);
}

// ---- encode page ----

void frm_2tone::MSF_Encode_Click() {
  const int row = MSF_Encode->Row(), col = MSF_Encode->Col();
  form_.Edit_Encode_Cell(row, col);
  if (form_.encode.Text_Encode.Visible)
    encode_editing_->open_text(row, col, q(form_.encode.Text_Encode.box.Text));
}

void frm_2tone::MSF_Encode_LeaveCell() {
  FloatingTextModel& editor = form_.encode.Text_Encode;
  if (editor.holds_cell()) editor.box.Text = Text_Encode->text().toStdString();
  form_.MSF_Encode_LeaveCell();
  encode_editing_->discard();
  show_form();
}

void frm_2tone::MSF_Encode_DblClick() {
  form_.MSF_Encode_DblClick(MSF_Encode->MouseRow(), MSF_Encode->MouseCol());
  show_form();
}

// ---- decode page ----

void frm_2tone::MSF_Decode_Click() {
  const int row = MSF_Decode->Row(), col = MSF_Decode->Col();
  form_.Edit_Decode_Cell(row, col);
  const FloatingListModel& editor = form_.decode.Combo_Decode;
  if (editor.Visible) {
    QStringList items;
    for (const std::string& item : editor.box.items) items << q(item);
    decode_editing_->open_combo(row, col, q(editor.box.Text), items);
    const QSignalBlocker block(Combo_Decode);
    Combo_Decode->setCurrentIndex(editor.box.ListIndex);
    Combo_Decode->setText(q(editor.box.Text));
  }
  show_form();
}

void frm_2tone::MSF_Decode_LeaveCell() {
  form_.MSF_Decode_LeaveCell(MSF_Decode->Row(), MSF_Decode->Col());
  decode_editing_->discard();
  show_form();
}

void frm_2tone::MSF_Decode_DblClick() {
  // The click before it has selected the row.
  form_.MSF_Decode_DblClick(MSF_Decode->MouseRow(), MSF_Decode->MouseCol());
  show_form();
}

void frm_2tone::Combo_Decode_Change() {
  PickList& model = form_.decode.Combo_Decode.box;
  model.edit(Combo_Decode->text().toStdString());  // the form puts the remembered item back
  const QSignalBlocker block(Combo_Decode);
  Combo_Decode->setCurrentIndex(model.ListIndex);
  Combo_Decode->setText(q(model.Text));
}

void frm_2tone::Combo_Decode_Pick(int index) {
  form_.decode.Combo_Decode.box.select(index);
}

}  // namespace torven
