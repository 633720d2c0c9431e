/*
 * Shows the FM channels in a grid beside one fixed range and two editable band ranges, all but the
 * fixed range bound to form_. Grid and band box events go to form_, several of them with the
 * current limits(). Reading, writing, clearing and file work each go through form_ and then call
 * binding_->sync() to refresh the controls. The layout is worked out from measured texts, so
 * Form_Load() sets the captions before it places anything, then widens the window if the texts
 * need more room.
 */
#include "editors/fm/frm_FM.h"

#include <QHeaderView>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "editors/fm/fm_descriptor.h"
#include "editors/fm/fm_file.h"
#include "editors/fm/fm_profile.h"
#include "editors/fm/fm_texts.h"
#include "kit/channel_grid_texts.h"
#include "kit/qt_text.h"
#include "kit/text_room.h"
#include "kit/twips.h"
#include "shared/numbers.h"

namespace torven {

using namespace torven::fm;

using fm::BandBox;

namespace {

constexpr int kGridRows = fm::kChannels + 1;
// The band boxes are never narrower than this, whatever the window leaves them.
constexpr int kLeastBoxTwips = 1200;  // the header row and channels 1..16

}  // namespace

frm_FM::frm_FM(AppContext& ctx, QWidget* parent)
    : EditorWindow(ctx, fm_descriptor(), parent),
      form_(form_sink()),
      binding_(new FormBinding(this)) {
  MSF_Chann = named<FlexGrid>(this, "MSF_Chann");
  MSF_Chann->setCols(3);
  MSF_Chann->setRows(kGridRows);
  // Attaches the floating editors to the grid, which therefore has to exist already.
  editing_ = new GridEditing(this, MSF_Chann);
  Text_Edit = editing_->text_edit;
  Combo_edit = editing_->combo_edit;
  // The frame's third button under another name; pressing it ends in third_button_action().
  Command_clear = button(EditorButton::Third);

  auto label = [this](const char* name) { return named<QLabel>(this, name); };
  Lb_range = label("Lb_range");
  Label_A = label("Label_A");
  Label_B = label("Label_B");
  Lb_TO_FM = label("Lb_TO_FM");
  LB_TO_A = label("LB_TO_A");
  LB_TO_B = label("LB_TO_B");
  Label1 = label("Label1");
  Label2 = label("Label2");
  Label3 = label("Label3");
  Label_chann = label("Label_chann");
  Text_pvfo1_FM = named<QLineEdit>(this, "Text_pvfo1_FM");
  Text_pvfo2_FM = named<QLineEdit>(this, "Text_pvfo2_FM");
  // The FM range is fixed: these boxes only show it.
  Text_pvfo1_FM->setReadOnly(true);
  Text_pvfo2_FM->setReadOnly(true);
  // Listed in the order of the BandBox values, which index both this array and kBandBoxNames: the
  // box with value 2 fills Text_pvfo1_B. Reordering one of the three without the others would tie
  // a box to the wrong band limit.
  QLineEdit** band_edits[] = {&Text_pvfo1_A, &Text_pvfo2_A, &Text_pvfo1_B, &Text_pvfo2_B};
  for (const BandBox b : fm::kBandBoxes) {
    *band_edits[static_cast<std::size_t>(b)] = binding_->edit(
        fm::kBandBoxNames[static_cast<std::size_t>(b)], &form_.band_box(b),
        [this, b] { band_box_Change(b); }, [this, b] { band_box_LostFocus(b); });
  }
  FormBinding::GridModel cells;
  cells.first_col = fm::col::kFreq;  // column 0 numbers the rows
  cells.text = [this](int r, int c) {
    // The row number is used as the index without a shift, in line with number_rows(), which
    // writes number r in row r.
    const fm::FmRow& row = form_.rows[static_cast<std::size_t>(r)];
    return c == fm::col::kFreq ? row.freq : row.name;
  };
  binding_->grid(MSF_Chann, std::move(cells));
  // Only the text editor has a model here; the list editor is left unbound.
  binding_->editors(editing_, &form_.Text_Edit, nullptr);
  binding_->text(Label_chann, &form_.Label_chann);

  LinkProfile profile = fm::make_fm_profile();
  // Set before the profile is moved into the engine. The base argument is dropped because
  // decode_read() takes the tables from the engine itself.
  profile.decode = [this](ExchangeBase) { decode_read(); };
  init_engine(std::move(profile));

  FlexGrid* grid = MSF_Chann;
  binding_->on(grid, &FlexGrid::Click,
               [this, grid] { form_.MSF_Chann_Click(grid->current_cell()); });
  // limits() is called when the cell is left and not when the handler is connected, so a later
  // change of the limits counts.
  binding_->on(grid, &FlexGrid::LeaveCell,
               [this, grid] { form_.MSF_Chann_LeaveCell(grid->current_cell(), limits()); });
  binding_->on(grid, &FlexGrid::LostFocus,
               [this, grid] { form_.MSF_Chann_LostFocus(grid->current_cell()); });
}

// ---- load ----

void frm_FM::apply_captions() {
  namespace t = fm::texts;
  const int lang = ctx_.state.Lang_Chn;
  Lb_range->setText(q(t::kRangeLabel.pick(lang)));
  for (QLabel* to : {Lb_TO_FM, LB_TO_A, LB_TO_B}) to->setText(q(t::kTo.pick(lang)));
  Label_A->setText(q(t::kLabelA.pick(lang)));
  Label_B->setText(q(t::kLabelB.pick(lang)));
  for (QLabel* mhz : {Label1, Label2, Label3}) mhz->setText(q(t::kMhz.pick(lang)));
  MSF_Chann->setFormatString(q(t::kHeader.pick(lang)));
  // Each column as wide as its header text, blanks included.
  const int pad = to_pixels(240, this);
  // Measures the header texts, so the format string has to be set before this.
  MSF_Chann->size_columns_to_headers(pad, pad);
  MSF_Chann->fit_to_texts();
}

int frm_FM::right_column_need() const {
  const int gap = to_pixels(60, this);
  const int to_w = widest_text_fit({Lb_TO_FM, LB_TO_A, LB_TO_B});
  const int mhz_w = widest_text_fit({Label1, Label2, Label3});
  // Adds up one range row as place_controls() lays it out: two boxes, the word between them, the
  // unit and three gaps. At 15 twips to the pixel, with texts of 20 and 30 pixels, that is 160 +
  // 20 + 30 + 12 = 222. A change to that row must be made in both places.
  int need = 2 * to_pixels(kLeastBoxTwips, this) + to_w + mhz_w + 3 * gap;
  need = std::max(need, widest_text_fit({Lb_range, Label_A, Label_B}));
  // Label_chann shows a row's sixteen bytes: room for the widest of them all.
  std::vector<uint8_t> row(16);
  int byte_w = 0;
  // In a proportional font the widest number need not be the largest, so each three-digit byte
  // value is measured. The row ends up filled with the widest one, the first of them on a tie.
  for (int v = 100; v <= 255; ++v) {
    const int vw = text_width(Label_chann, QString::number(v));
    if (vw > byte_w) std::fill(row.begin(), row.end(), static_cast<uint8_t>(v));
    byte_w = std::max(byte_w, vw);
  }
  return std::max(need, text_width(Label_chann, q(label_values(row.data(), row.size()))));
}

// Works everything out from the current size and texts, so it can be run again at any time;
// Form_Load(), grow_to_texts() and resizeEvent() all call it.
void frm_FM::place_controls() {
  const Twips t(this);
  const int w = width(), h = height();
  const int m = t(120), gap = t(60), line = t(360);
  // The grid keeps its share of the window unless the texts beside it need the room.
  const int beside = right_column_need();
  // With 8 pixel margins, a 16 pixel gap and 400 needed beside the grid, a window of 800 has a
  // share of 410 but only 800 - 16 - 16 - 400 = 368 left, so the grid gets 368. The lower bound of
  // 0 keeps the width from going negative in a very narrow window.
  const int grid_w = std::max(0, std::min(static_cast<int>(w / 1.95), w - 2 * m - t(240) - beside));
  const int grid_h = static_cast<int>(h / 1.47);
  Twips::place(MSF_Chann, QRect(m, m, grid_w, grid_h));

  const int x0 = m + grid_w + t(240);
  const int to_w = widest_text_fit({Lb_TO_FM, LB_TO_A, LB_TO_B});
  const int mhz_w = widest_text_fit({Label1, Label2, Label3});
  // The two boxes split what the texts and gaps leave over, down to the same least width that
  // right_column_need() counts on.
  const int box_w = std::max(t(kLeastBoxTwips), (w - x0 - m - to_w - mhz_w - 3 * gap) / 2);
  QLabel* captions[] = {Lb_range, Label_A, Label_B};
  QLineEdit* lows[] = {Text_pvfo1_FM, Text_pvfo1_A, Text_pvfo1_B};
  QLineEdit* highs[] = {Text_pvfo2_FM, Text_pvfo2_A, Text_pvfo2_B};
  QLabel* tos[] = {Lb_TO_FM, LB_TO_A, LB_TO_B};
  QLabel* mhz[] = {Label1, Label2, Label3};
  for (int i = 0; i < 3; ++i) {
    // Each range takes three lines: its caption, its boxes and an empty one. The third starts at 6
    // lines, so Label_chann at 9 lines clears it.
    const int y = m + i * (3 * line);
    Twips::place(captions[i], QRect(x0, y, w - x0 - m, line));
    Twips::place(lows[i], QRect(x0, y + line, box_w, line));
    // QRect::right() is x + width - 1, hence the + 1. Each control is placed from the one before
    // it, so the order from left to right must stay.
    Twips::place(tos[i], QRect(lows[i]->geometry().right() + 1 + gap, y + line, to_w, line));
    Twips::place(highs[i], QRect(tos[i]->geometry().right() + 1 + gap, y + line, box_w, line));
    Twips::place(mhz[i], QRect(highs[i]->geometry().right() + 1 + gap, y + line, mhz_w, line));
  }
  Twips::place(Label_chann, QRect(x0, m + 9 * line + t(120), w - x0 - m, line));

  const int status_y = m + grid_h + t(120);
  const int status_h = t(300);
  Twips::place(ProgressBar1, QRect(m, status_y, grid_w, status_h));
  Twips::place(Label_tr_count, QRect(x0, status_y, w - x0 - m, status_h));
  const int button_y = status_y + t(480);
  // Starts from a sixth of the width, at most 1650 twips. The loop below then raises it to the
  // widest button text, so all buttons are equally wide and the texts win over the share.
  int button_w = std::min(t(1650), (w - 2 * m) / 6 - t(120));
  for (std::size_t i = 0; i < kEditorButtons; ++i)
    button_w = std::max(button_w, text_fit_width(button(static_cast<EditorButton>(i))));
  for (std::size_t i = 0; i < kEditorButtons; ++i) {
    Twips::place(button(static_cast<EditorButton>(i)),
                 QRect(m + static_cast<int>(i) * (button_w + t(120)), button_y, button_w, t(450)));
  }
}

void frm_FM::grow_to_texts() {
  // As wide as the grid's share and the texts beside it need; the window stays centred.
  const int m = to_pixels(120, this);
  // The room needed less the room beside a grid at its full share. In a window of 800 with 8 pixel
  // margins and a 16 pixel gap, that room is 800 - 16 - 16 - 410 = 358, so a need of 400 asks for
  // 42 more.
  const int grow = right_column_need() -
                   (width() - 2 * m - to_pixels(240, this) - static_cast<int>(width() / 1.95));
  if (grow <= 0) return;
  widen_centred(frame_window(), grow);
  // Qt holds back the resize event of a window that is not shown yet, so the layout is redone here
  // without waiting for resizeEvent().
  place_controls();
}

void frm_FM::resizeEvent(QResizeEvent* event) {
  EditorWindow::resizeEvent(event);
  place_controls();
}

void frm_FM::Form_Load() {
  apply_captions();
  load_frame();
  place_controls();
  grow_to_texts();
  number_rows();
  engine().reset();
  reset_status();
  engine().fill_receive_tables(255);
  // The fixed range has no binding, so its texts are set directly and the sync below does not
  // supply them.
  Text_pvfo1_FM->setText(q(fm::texts::kFmLowText));
  Text_pvfo2_FM->setText(q(fm::texts::kFmHighText));
  form_.load(ctx_.state);
  // Comes after the model is loaded, so the controls start out with the loaded values, and before
  // polling begins.
  binding_->sync();
  start_poll();
  Form_Activate();
}

void frm_FM::number_rows() {
  MSF_Chann->setRows(kGridRows);
  MSF_Chann->setCol(0);
  for (int r = 1; r < kGridRows; ++r) MSF_Chann->setTextMatrix(r, 0, QString::number(r));
  // Leaves the current cell on the number of the last row. Form_Activate() runs this too, so the
  // current cell returns there on each activation.
  MSF_Chann->set_current(kGridRows - 1, 0);
}

void frm_FM::Form_Activate() {
  number_rows();
}

// ---- model to controls ----

void frm_FM::decode_read() {
  form_.Show_Read_Blocks(engine().rx());
  binding_->sync();
}

// ---- buttons ----

Lines frm_FM::encode_for_write() {
  // The lines are taken first, then the sync shows whatever the encoding changed in the model.
  Lines lines = form_.encode_all();
  binding_->sync();
  return lines;
}

void frm_FM::third_button_action() {
  reset_status();
  // Clearing fills the tables with 0, whereas loading the window fills them with 255.
  engine().fill_receive_tables(0);
  form_.clear_grid();
  binding_->sync();
}

void frm_FM::Save_File(const std::string& name) {
  const int lang = ctx_.state.Lang_Chn;
  Label_tr_count->setText(q(channel_grid_texts::kSaving.pick(lang)));
  // The content is collected and the controls refreshed before the file is written, so the window
  // shows the saved values even if writing fails; end_save() gets the outcome either way.
  const NumberFile content = form_.file_content();
  binding_->sync();
  FileFailure failure;
  const bool written = fm::kFmFile.save(name, content, failure, lang);
  end_save(written, failure, channel_grid_texts::kSavedLabel, channel_grid_texts::kSaved);
}

void frm_FM::Open_File(const std::string& name) {
  FileFailure failure;
  const auto rows = fm::kFmFile.open(name, failure, ctx_.state.Lang_Chn);
  // A failed open returns before form_ is touched, so the rows already shown stay as they were.
  if (!rows) return show_file_failure(failure);
  form_.show_file(*rows);
  binding_->sync();
  box(channel_grid_texts::kOpened);
  reset_status();
}

// ---- band boxes ----

void frm_FM::band_box_Change(BandBox b) {
  form_.Band_Box_Change(b, limits());
}

void frm_FM::band_box_LostFocus(BandBox b) {
  form_.Band_Box_LostFocus(b, limits());
}

}  // namespace torven
