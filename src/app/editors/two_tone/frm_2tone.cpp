/*
 * Builds and lays out the encode and decode pages of the two-tone editor and wires their widgets
 * to a form model that holds the values and decides what each event does. Grid, list and text box
 * events go through binding_ into form_. Changes made in form_ itself reach the screen when
 * binding_->sync() runs, so the methods here that alter the model end with a sync. The pages are
 * created first, then filled with controls, and only after that can captions and sizes be applied,
 * because those steps use the control pointers directly.
 */
#include "editors/two_tone/frm_2tone.h"

#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <algorithm>

#include "editors/two_tone/two_tone_descriptor.h"
#include "editors/two_tone/two_tone_texts.h"
#include "kit/qt_text.h"
#include "kit/twips.h"

namespace torven {

using namespace torven::two_tone;

namespace {

namespace t = two_tone::texts;

signalling::SignallingFrame two_tone_frame() {
  return {two_tone_descriptor(), signalling::kTwoToneSig, 1.02};
}

constexpr int kEncodeCols = 3;
constexpr int kDecodeCols = 13;
// The header row counts as one of these, which leaves 15 rows for data.
constexpr int kGridRows = 16;

}  // namespace

// form_ is built before binding_ and the controls, since the build methods hand out pointers into
// its models. The two pages must exist before the build methods run, as they are the parents of
// the controls.
frm_2tone::frm_2tone(AppContext& ctx, QWidget* parent)
    : SignallingWindow(ctx, two_tone_frame(), parent),
      form_(ctx.state, form_sink()),
      binding_(new FormBinding(this)) {
  Frame_encode = add_page("Frame_encode", t::kTabEncode);
  Frame_decode = add_page("Frame_decode", t::kTabDecode);
  build_encode_page();
  build_decode_page();
}

void frm_2tone::build_encode_page() {
  MSF_Encode = named<FlexGrid>(Frame_encode, "MSF_Encode");
  MSF_Encode->setRows(kGridRows);
  MSF_Encode->setCols(kEncodeCols);
  // This grid is edited through a floating text box only, so no combo name is passed. The decode
  // grid does the reverse, and each page gives binding_->editors a null for the kind it lacks.
  encode_editing_ = new GridEditing(Frame_encode, MSF_Encode, "Text_Encode", nullptr);
  Text_Encode = encode_editing_->text_edit;

  // One name serves both as the widget's object name and as the key of the model list in form_, so
  // the two must stay spelled alike.
  auto combo = [this](const char* name) {
    return binding_->combo(name, form_.list(name), Frame_encode);
  };
  Combo_Enc_ys1 = combo("Combo_Enc_ys1");
  Combo_Enc_ys2 = combo("Combo_Enc_ys2");
  Combo_Enc_ys3 = combo("Combo_Enc_ys3");
  Label_1st = named<QLabel>(Frame_encode, "Label_1st");
  Label_2nd = named<QLabel>(Frame_encode, "Label_2nd");
  Label_gap = named<QLabel>(Frame_encode, "Label_gap");
  binding_->cells(MSF_Encode, form_.encode.MSF_Encode);
  binding_->editors(encode_editing_, &form_.encode.Text_Encode, nullptr);

  FlexGrid* g = MSF_Encode;
  // A click edits the grid's current cell (Row, Col), while a double click reports the cell under
  // the mouse (MouseRow, MouseCol). The two can differ, for example over the header.
  binding_->on(g, &FlexGrid::Click, [this, g] { form_.Edit_Encode_Cell(g->Row(), g->Col()); });
  binding_->on(g, &FlexGrid::LeaveCell, [this] { form_.MSF_Encode_LeaveCell(); });
  binding_->on(g, &FlexGrid::DblClick,
               [this, g] { form_.MSF_Encode_DblClick(g->MouseRow(), g->MouseCol()); });
  MSF_Encode->set_fixed_col_clicks(true);
}

void frm_2tone::build_decode_page() {
  MSF_Decode = named<FlexGrid>(Frame_decode, "MSF_Decode");
  MSF_Decode->setRows(kGridRows);
  MSF_Decode->setCols(kDecodeCols);
  decode_editing_ = new GridEditing(Frame_decode, MSF_Decode, nullptr, "Combo_Decode");
  Combo_Decode = decode_editing_->combo_edit;

  Frame_Dec_xx = named<QGroupBox>(Frame_decode, "Frame_Dec_xx");
  binding_->title(Frame_Dec_xx, &form_.decode.Frame_Dec_xx);
  const char* label_names[4] = {"Label_A_tone", "Label_B_Tone", "Label_C_Tone", "Label_D_Tone"};
  QLineEdit** boxes[4] = {&Text_A, &Text_B, &Text_C, &Text_D};
  // Index k ties together the model from tone_box(k), the text box and the label, so boxes and
  // label_names must keep the same A to D order. The handler captures k by value because it runs
  // long after the loop has ended.
  for (int k = 0; k < 4; ++k) {
    TextBox& model = form_.tone_box(k);
    model.LostFocus = [this, k] { form_.Text_Tone_LostFocus(k); };
    *boxes[k] = binding_->edit(model.name, &model, Frame_Dec_xx);
    tone_labels[static_cast<std::size_t>(k)] = named<QLabel>(Frame_Dec_xx, label_names[k]);
  }

  Combo_Dec_Res_Time =
      binding_->combo("Combo_Dec_Res_Time", form_.list("Combo_Dec_Res_Time"), Frame_decode);
  Label_Reset = named<QLabel>(Frame_decode, "Label_Reset");
  binding_->cells(MSF_Decode, form_.decode.MSF_Decode);
  binding_->editors(decode_editing_, nullptr, &form_.decode.Combo_Decode);

  FlexGrid* g = MSF_Decode;
  binding_->on(g, &FlexGrid::Click, [this, g] { form_.Edit_Decode_Cell(g->Row(), g->Col()); });
  binding_->on(g, &FlexGrid::LeaveCell,
               [this, g] { form_.MSF_Decode_LeaveCell(g->Row(), g->Col()); });
  // The click before it has selected the row.
  binding_->on(g, &FlexGrid::DblClick,
               [this, g] { form_.MSF_Decode_DblClick(g->MouseRow(), g->MouseCol()); });
  // A click on a row number selects that decode row's tone set, as a click on its cells.
  MSF_Decode->set_fixed_col_clicks(true);
}

// ---- the frame's parts ----

void frm_2tone::page_captions() {
  const int lang = ctx_.state.Lang_Chn;
  // Handles group boxes and labels only; a widget of another type would be passed over without a
  // sign.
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
  // This title is bound to the model, so it is set there and shown by the sync below. Setting it
  // on the widget alone would leave the model with the old text.
  form_.decode.Frame_Dec_xx = t::kFrameDecLoad.pick(lang);
  binding_->sync();
}

void frm_2tone::size_pages() {
  // Inside this method t converts twips to pixels and hides the texts alias of the same name.
  // Twips::place takes a rectangle already in pixels, while t.place takes plain twips.
  const Twips t(this);
  const int top = t(360);

  const int enc_width = static_cast<int>(Frame_encode->width() / 2.6);
  // Tall enough for its 15 rows under the header.
  const int enc_height = MSF_Encode->horizontalHeader()->sizeHint().height() +
                         (kGridRows - 1) * MSF_Encode->rowHeight(0) + 2 * MSF_Encode->frameWidth();
  Twips::place(MSF_Encode, QRect(t(240), top, enc_width, enc_height));
  const int number_col = 800;
  // Shares what the number column leaves between the two tone columns, counting 15 twips to a
  // pixel. A viewport 400 pixels wide gives 6000 twips, less 800 is 5200, half is 2600, less 60 is
  // 2540. The floor of 600 covers a very narrow grid.
  const int tone_col = std::max(600, (MSF_Encode->viewport()->width() * 15 - number_col) / 2 - 60);
  MSF_Encode->setColWidth(0, number_col);
  MSF_Encode->setColWidth(1, tone_col);
  MSF_Encode->setColWidth(2, tone_col);
  // Columns as wide as their headers, the grid as wide as its columns: no scrolling across.
  MSF_Encode->widen_to_texts();
  // Read from the grid's geometry only now, because widening to the texts may have moved its right
  // edge.
  const int lists_left = MSF_Encode->geometry().right() + t(600);
  QLabel* labels[3] = {Label_1st, Label_2nd, Label_gap};
  QComboBox* lists[3] = {Combo_Enc_ys1, Combo_Enc_ys2, Combo_Enc_ys3};
  // Each label and list pair sits 1100 twips below the last: labels at 300, 1400 and 2500, lists
  // at 650, 1750 and 2850, all counted from the grid's top.
  for (int i = 0; i < 3; ++i) {
    Twips::place(labels[i], QRect(lists_left, top + t(300 + 1100 * i), t(4600), t(300)));
    Twips::place(lists[i], QRect(lists_left, top + t(650 + 1100 * i), t(1500), t(330)));
  }

  const int dec_width = static_cast<int>(Frame_decode->width() / 1.02);
  Twips::place(MSF_Decode, QRect((Frame_decode->width() - dec_width) / 2, top, dec_width, t(4000)));
  const int widths[kDecodeCols] = {700, 700,  1500, 600, 700,  1500, 600,
                                   700, 1500, 600,  700, 1500, 600};
  // The columns in these proportions fill the grid beside its scroll bar.
  int total = 0;
  for (int w : widths) total += w;
  // The widths add up to 11900 twips. With 14280 twips to fill the scale is 1.2, so a 1500 column
  // becomes 1800. The scale never drops below 1, so a narrow window does not squeeze the columns
  // under their listed widths.
  const double scale = std::max(1.0, to_twips(dec_width - t(400), this) / double(total));
  for (int c = 0; c < kDecodeCols; ++c)
    MSF_Decode->setColWidth(c, static_cast<int>(widths[c] * scale));
  MSF_Decode->widen_to_texts();
  const int below = MSF_Decode->geometry().bottom() + t(150);
  Twips::place(Frame_Dec_xx, QRect(MSF_Decode->x(), below, t(9000), t(1250)));
  QLineEdit* boxes[4] = {Text_A, Text_B, Text_C, Text_D};
  for (std::size_t k = 0; k < 4; ++k) {
    // Left edges are 240, 2440, 4640 and 6840 within the group box. The last label ends at 8840,
    // just inside the box's 9000.
    const int left = 240 + 2200 * static_cast<int>(k);
    t.place(tone_labels[k], left, 330, 2000, 300);
    t.place(boxes[k], left, 700, 1500, 330);
  }
  const int reset_left = Frame_Dec_xx->geometry().right() + t(400);
  Twips::place(Label_Reset, QRect(reset_left, below + t(330), t(2400), t(300)));
  Twips::place(Combo_Dec_Res_Time, QRect(reset_left, below + t(700), t(1500), t(330)));
}

void frm_2tone::page_shown(int index) {
  form_.TabStrip1_Click(index);
  binding_->sync();
}

// The form's defaults change the model only, so the sync comes last to bring the controls into
// line with it.
void frm_2tone::Load_Defaults() {
  engine().fill_receive_tables(0);
  form_.Load_Defaults();
  reset_status();
  binding_->sync(true);
}

// The lines come from the model, so a text still open in a floating editor counts only once it has
// been committed.
Lines frm_2tone::Form_To_Image() {
  return form_.Form_To_Image();
}

void frm_2tone::Show_Read_Blocks(const RxTable& rx) {
  form_.Show_Read_Blocks(rx);
  binding_->sync();
}

}  // namespace torven
