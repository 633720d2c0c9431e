/*
 * Builds the encode and decode pages, ties their widgets to the fields of form_ through binding_,
 * and gives them their texts and places. Clicks and cell changes in the grids go to handlers of
 * form_, which holds the values; the widgets only mirror them. The overrides at the end follow one
 * pattern: call form_ first, then binding_->sync(), so the widgets show what the call left in the
 * model. Both pages are built in the constructor, so the caption and sizing overrides can count on
 * every widget being there.
 */
#include "editors/dtmf/frm_dtmf.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <algorithm>

#include "editors/dtmf/dtmf_descriptor.h"
#include "editors/dtmf/dtmf_texts.h"
#include "editors/signalling/signalling_texts.h"
#include "kit/qt_text.h"
#include "kit/twips.h"

namespace torven {

using namespace torven::dtmf;

namespace {

namespace t = dtmf::texts;

signalling::SignallingFrame dtmf_frame() {
  return {dtmf_descriptor(), signalling::kDtmfSig, 1.03};
}

}  // namespace

// The two frames must be added before the builders run, because the builders create their widgets
// inside Frame_encode and Frame_decode.
frm_dtmf::frm_dtmf(AppContext& ctx, QWidget* parent)
    : SignallingWindow(ctx, dtmf_frame(), parent),
      form_(ctx.state, form_sink()),
      binding_(new FormBinding(this)) {
  Frame_encode = add_page("Frame_encode", t::kTabEncode);
  Frame_decode = add_page("Frame_decode", t::kTabDecode);
  build_encode_page();
  build_decode_page();
}

// ---- make-up ----

void frm_dtmf::wire_grid(FlexGrid* grid, GridEvents events) {
  // The form's handlers get the cell under the mouse and the current one.
  binding_->on(grid, &FlexGrid::Click, [this, grid, click = events.click] {
    (form_.*click)(grid->mouse_cell(), grid->current_cell());
  });
  // The lambdas copy the member pointer out of events, since that parameter is gone by the time
  // the grid fires.
  binding_->on(grid, &FlexGrid::LeaveCell,
               [this, grid, leave = events.leave] { (form_.*leave)(grid->current_cell()); });
}

void frm_dtmf::build_encode_page() {
  QGroupBox* page = Frame_encode;
  // This page has no list editor: the null combo name here matches the null list model given to
  // binding_->editors below.
  enc_edit_ = add_grid(page, "MSF_Encode", "Text_Encode", nullptr);
  MSF_Encode = enc_edit_->grid;
  // One row more than there are entries, because row 0 holds the header texts.
  MSF_Encode->setRows(kDtmfEntries + 1);
  MSF_Encode->setCols(5);
  wire_grid(MSF_Encode, {&DtmfForm::MSF_Encode_Click, &DtmfForm::MSF_Encode_LeaveCell});
  Text_Encode = enc_edit_->text_edit;

  Label_dtmf_ontime = named<QLabel>(page, "Label_dtmf_ontime");
  Label_dtmf_offtime = named<QLabel>(page, "Label_dtmf_offtime");
  Label_dtmf_delay = named<QLabel>(page, "Label_dtmf_delay");
  Label_Group_code = named<QLabel>(page, "Label_Group_code");
  Label_Enc_cd = named<QLabel>(page, "Label_Enc_cd");
  Label_Enc_td = named<QLabel>(page, "Label_Enc_td");
  for (const char* name : {"Combo_Enc_ys1", "Combo_Enc_ys2", "Combo_Enc_ys3", "Combo_Enc_qh",
                           "Combo_Enc_cd", "Combo_Enc_td"}) {
    // These combos are kept in no member. size_pages() finds them again by the same names, so a
    // name changed here must change there too.
    binding_->combo(name, form_.list(name), page);
  }
  Frame1 = named<QGroupBox>(page, "Frame1");
  DtmfEncodePage& enc = form_.enc;
  // Both radio buttons get Frame1 as parent. Qt makes radio buttons with a common parent exclusive
  // by default, so choosing one clears the other; with different parents both could stay set.
  Option_Enc_cd = binding_->option(
      "Option_Enc_cd", &enc.Option_Enc_cd, [this] { form_.Option_Enc_cd_Click(); }, Frame1);
  Option_Enc_td = binding_->option(
      "Option_Enc_td", &enc.Option_Enc_td, [this] { form_.Option_Enc_td_Click(); }, Frame1,
      &enc.Option_Enc_td_Enabled);
  // The labels take their enabled state from flags in the model, so a handler of form_ changes the
  // flag and not the widget.
  binding_->enabled(Label_Enc_cd, &enc.Label_Enc_cd_Enabled);
  binding_->enabled(Label_Enc_td, &enc.Label_Enc_td_Enabled);
  binding_->cells(MSF_Encode, enc.MSF_Encode);
  binding_->editors(enc_edit_, &enc.Text_Encode, nullptr);
}

void frm_dtmf::build_decode_page() {
  QGroupBox* page = Frame_decode;
  dec_edit_ = add_grid(page, "MSF_Decode", "Text_Decode", "Combo_Decode");
  MSF_Decode = dec_edit_->grid;
  MSF_Decode->setRows(kDtmfEntries + 1);
  MSF_Decode->setCols(8);
  wire_grid(MSF_Decode, {&DtmfForm::MSF_Decode_Click, &DtmfForm::MSF_Decode_LeaveCell});
  Text_Decode = dec_edit_->text_edit;
  Combo_Decode = dec_edit_->combo_edit;

  DtmfDecodePage& dec = form_.dec;
  // The returned view holds the pointers that the title binding, the captions and the layout use,
  // so the panel has to be made first.
  options = make_dec_option_panel(page, *binding_, dec.options);
  // The title follows the model's text, which is why page_captions() leaves this frame out.
  binding_->title(options.Frame_Dec_xx, &dec.Frame_Dec_xx);
  Label_Reset_Time = named<QLabel>(page, "Label_Reset_Time");
  binding_->combo("Combo_Dec_Res_Time", form_.list("Combo_Dec_Res_Time"), page);
  // The reply controls are never shown; their values still travel with the area.
  Check_Dec_back = binding_->check("Check_Dec_back", form_.check("Check_Dec_back"), page);
  Check_Dec_Bcl = binding_->check("Check_Dec_Bcl", form_.check("Check_Dec_Bcl"), page);
  Label8 = named<QLabel>(page, "Label8");
  binding_->enabled(Label8, &dec.Label8_Enabled);
  QComboBox* back_time =
      binding_->combo("Combo_Dec_Back_Time", form_.list("Combo_Dec_Back_Time"), page);
  // An explicit hide() lasts: Qt does not show these children again when their page is shown.
  for (QWidget* hidden :
       std::initializer_list<QWidget*>{Check_Dec_back, Check_Dec_Bcl, Label8, back_time})
    hidden->hide();
  binding_->cells(MSF_Decode, dec.MSF_Decode);
  binding_->editors(dec_edit_, &dec.Text_Decode, &dec.Combo_Decode);
}

void frm_dtmf::page_captions() {
  const int lang = ctx_.state.Lang_Chn;
  // Generic, so that labels, radio buttons and check boxes can share it; group boxes have
  // setTitle() instead and are set on their own.
  auto set = [lang](auto* w, const LangText& text) { w->setText(q(text.pick(lang))); };
  Frame_encode->setTitle(q(t::kFrameEncode.pick(lang)));
  Frame_decode->setTitle(q(t::kFrameDecode.pick(lang)));
  set(Label_dtmf_ontime, t::kLabelOnTime);
  set(Label_dtmf_offtime, t::kLabelOffTime);
  set(Label_dtmf_delay, t::kLabelDelay);
  set(Label_Group_code, t::kLabelGroupCode);
  Frame1->setTitle(q(t::kFrame1.pick(lang)));
  set(Option_Enc_cd, t::kOptionEncCd);
  set(Option_Enc_td, t::kOptionEncTd);
  set(Label_Enc_cd, t::kLabelEncCd);
  set(Label_Enc_td, t::kLabelEncTd);
  MSF_Encode->setFormatString(q(t::kEncodeHeader.pick(lang)));
  // The header texts must be in place before this, as the column widths are measured from the
  // contents. It sizes the columns once and does not keep following later changes.
  MSF_Encode->horizontalHeader()->resizeSections(QHeaderView::ResizeToContents);

  MSF_Decode->setFormatString(q(t::kDecodeHeader.pick(lang)));
  MSF_Decode->horizontalHeader()->resizeSections(QHeaderView::ResizeToContents);
  // The entry numbers' column as wide as its corner text.
  MSF_Encode->fit_to_texts();
  // size_pages() reads full_width() of both grids, so the column widths left here decide how much
  // room each grid takes.
  MSF_Decode->fit_to_texts();
  for (int g = 0; g < 3; ++g) set(options.Label_F[g], t::kLabelF[g]);
  set(options.Label_Opt[0], signalling::texts::kDisp);
  set(options.Label_Opt[1], signalling::texts::kLed);
  set(options.Label_Opt[2], signalling::texts::kCtrl);
  set(options.Label_Opt[3], signalling::texts::kTishi);
  for (int k = 0; k < 5; ++k) set(options.Label_Pos[k], signalling::texts::kPositions[k]);
  set(options.Label9, signalling::texts::kGroupCall);
  set(Label_Reset_Time, signalling::texts::kResetTime);
  set(Check_Dec_back, t::kCheckDecBack);
  set(Check_Dec_Bcl, signalling::texts::kDecBcl);
  set(Label8, signalling::texts::kBackDelay);
}

void frm_dtmf::size_pages() {
  const Twips t(this);
  const int row_h = t(300), step = t(420);

  // Encode: the grid left, the sending settings stacked to its right.
  const int enc_w = std::max(static_cast<int>(TabStrip1->width() / 2.3), MSF_Encode->full_width());
  Twips::place(MSF_Encode, QRect(t(120), t(300), enc_w, Frame_encode->height() - t(420)));
  // Taken from the grid's placed geometry, so the settings move right when the columns widen the
  // grid.
  const int lx = MSF_Encode->geometry().right() + t(240);
  const int label_w = t(3600), box_w = t(1300);
  const int bx = lx + label_w + t(120);
  int y = t(300);
  // Places one label with its combo and moves y down a step, so the order of the calls is the
  // order on the page. The combo starts 30 twips higher and is 60 taller than the label, which
  // centres the two on one line. findChild() gives null for an unknown name, so the strings must
  // match those in build_encode_page().
  auto pair = [&](QLabel* l, const char* combo) {
    Twips::place(l, QRect(lx, y, label_w, row_h));
    Twips::place(findChild<QComboBox*>(combo), QRect(bx, y - t(30), box_w, row_h + t(60)));
    y += step;
  };
  pair(Label_dtmf_ontime, "Combo_Enc_ys1");
  pair(Label_dtmf_offtime, "Combo_Enc_ys2");
  pair(Label_dtmf_delay, "Combo_Enc_ys3");
  pair(Label_Group_code, "Combo_Enc_qh");
  Twips::place(Frame1, QRect(lx, y, label_w + t(120) + box_w, t(700)));
  // These positions are relative to Frame1, the parent of both buttons, and not to the page.
  t.place(Option_Enc_cd, 120, 300, 2000, 300);
  t.place(Option_Enc_td, 2300, 300, 2000, 300);
  // Frame1 was placed without pair(), so y has to be moved past it by hand.
  y += t(700) + t(120);
  pair(Label_Enc_cd, "Combo_Enc_cd");
  pair(Label_Enc_td, "Combo_Enc_td");

  // Decode: the grid across the page, the entry's options below it, the reset time beside.
  const int dec_w =
      std::max(static_cast<int>(Frame_decode->width() / 1.05), MSF_Decode->full_width());
  Twips::place(MSF_Decode, QRect(t(120), t(300), dec_w, t(4000)));
  // The grid has a fixed height on this page, so everything below it starts at 300 + 4000 + 60 =
  // 4360 twips.
  const int top = t(300) + t(4000) + t(60);
  // Multiplying first matters in whole numbers: a width of 1000 gives 666, while 2 / 3 worked out
  // first would give 0.
  const int opt_w = dec_w * 2 / 3;
  Twips::place(options.Frame_Dec_xx,
               QRect(t(120), top, opt_w, Frame_decode->height() - top - t(60)));
  signalling::place_dec_option_panel(options);
  const int rx = t(120) + opt_w + t(240);
  Twips::place(Label_Reset_Time, QRect(rx, top + t(200), t(2400), row_h));
  Twips::place(findChild<QComboBox*>("Combo_Dec_Res_Time"),
               QRect(rx, top + t(200) + step, t(1300), row_h + t(60)));
  Twips::place(Check_Dec_back, QRect(rx, top + t(200) + 2 * step, t(3000), row_h));
  Twips::place(Check_Dec_Bcl, QRect(rx, top + t(200) + 3 * step, t(3000), row_h));
  Twips::place(Label8, QRect(rx, top + t(200) + 4 * step, t(2400), row_h));
}

// ---- the frame's parts ----

void frm_dtmf::page_shown(int index) {
  // The form handles the page change first, so the sync that follows shows its outcome.
  form_.TabStrip1_Click(index);
  binding_->sync();
}

void frm_dtmf::load_area() {
  form_.Form_Load();
  binding_->sync(true);
}

void frm_dtmf::Load_Defaults() {
  form_.Load_Defaults();
  binding_->sync(true);
}

// before_save() calls this too and drops the returned lines, so saving relies on what the encoding
// leaves in form_.
Lines frm_dtmf::Form_To_Image() {
  Lines lines = form_.Form_To_Image();
  binding_->sync();  // a typed list text that stores nothing shows what was encoded
  return lines;
}

void frm_dtmf::Show_Read_Blocks(const RxTable& rx) {
  form_.Show_Read_Blocks(rx);
  binding_->sync();
}

}  // namespace torven
