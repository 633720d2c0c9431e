/*
 * Edits the channel list in a grid whose rows belong to form_, while exchange_ works on those same
 * rows to move them over the link. Opening a file or reading the radio fills the rows and syncs
 * the grid; a write takes its data from the rows while the exchange runs. The number of channels
 * is kept in the shared Chann_Total, and the grid has one more row for its header. When that count
 * changes during an exchange, the grid is renumbered at the end of it.
 */
#include "editors/channels/frm_chann.h"

#include <QLabel>
#include <QMdiArea>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

#include "editors/channels/channel_codec.h"
#include "editors/channels/channel_descriptor.h"
#include "editors/channels/channel_file.h"
#include "editors/channels/channel_texts.h"
#include "kit/qt_text.h"
#include "kit/twips.h"
#include "shared/numbers.h"

namespace torven {

using namespace channels;
using namespace channels::col;

frm_chann::frm_chann(AppContext& ctx, QWidget* parent)
    : EditorWindow(ctx, channel_descriptor(), parent), binding_(new FormBinding(this)) {
  MSF_Chann = named<FlexGrid>(this, "MSF_Chann");
  MSF_Chann->setCols(kChannCols);
  editing_ = new GridEditing(this, MSF_Chann);
  Text_Edit = editing_->text_edit;
  Combo_edit = editing_->combo_edit;
  Label_chann = named<QLabel>(this, "Label_chann");
  Command_clear = button(EditorButton::Third);

  form_ = std::make_unique<ChannelForm>(ctx.state.Tone_Name, form_sink());
  // Needs form_ to exist already, because it is given the form's rows and works on them.
  exchange_ = std::make_unique<ChannelExchange>(ctx.state, form_->rows());
  exchange_->on_label = [this](const std::string& text) { Label_chann->setText(q(text)); };
  LinkProfile profile = exchange_->profile([this]() -> const RxTable& { return engine().rx(); },
                                           [this]() -> const RxTable& { return engine().rx2(); });
  // Replaces the decode supplied by the exchange, so that open editors are dropped first and the
  // grid is refreshed afterwards.
  profile.decode = [this](ExchangeBase base) { decode_read(base); };
  init_engine(std::move(profile));

  bind_grid();
  place_controls();
}

frm_chann::~frm_chann() = default;

void frm_chann::bind_grid() {
  FlexGrid* g = MSF_Chann;
  // The grid shows the form's rows; it moves where the form's Enter walks.
  FormBinding::GridModel grid;
  grid.text = [this](int r, int c) { return form_->cell(r, c); };
  grid.current = [this] { return form_->current(); };
  binding_->grid(g, std::move(grid));
  binding_->editors(editing_, &form_->Text_Edit, &form_->Combo_edit);

  binding_->on(g, &FlexGrid::LeaveCell,
               [this, g] { form_->MSF_Chann_LeaveCell(g->current_cell(), band()); });
  binding_->on(g, &FlexGrid::Click, [this, g] { form_->MSF_Chann_Click(g->current_cell()); });
  // Unlike the other grid events, this one goes to the exchange, with the row the grid stands on.
  binding_->on(g, &FlexGrid::LostFocus, [this, g] { exchange_->MSF_Chann_LostFocus(g->Row()); });
  binding_->on(Text_Edit, &FloatingText::Enter,
               [this, g] { form_->Text_Edit_Enter(g->current_cell(), band(), g->Rows() - 1); });
  binding_->on(Combo_edit, &FloatingCombo::Enter,
               [this, g] { form_->Combo_edit_Enter(g->current_cell(), band()); });
}

void frm_chann::place_controls() {
  const Twips t(this);
  t.place(MSF_Chann, 240, 0, 14295, 7335);
  t.place(ProgressBar1, 120, 7440, 9855, 495);
  t.place(Label_tr_count, 10200, 7560, 2415, 255);
  // The lefts are 1680 twips apart and the buttons 855 wide, leaving gaps of 825. There must be at
  // least as many entries as editor buttons.
  const int lefts[] = {1080, 2760, 4440, 6120, 7800, 9480};
  for (std::size_t i = 0; i < kEditorButtons; ++i)
    t.place(button(static_cast<EditorButton>(i)), lefts[i], 8160, 855, 495);
  t.place(Label_chann, 10800, 8220, 3500, 255);
  const int widths[kChannCols] = {700,  1250, 1250, 1300, 1300, 900, 800, 800, 1200,
                                  1000, 900,  700,  700,  900,  700, 900, 1000};
  for (int c = 0; c < kChannCols; ++c) MSF_Chann->setColWidth(c, widths[c]);
}

void frm_chann::Form_Load() {
  MSF_Chann->setFormatString(q(channels::texts::kHeader.pick(ctx_.state.Lang_Chn)));
  load_frame();
  MSF_Chann->resize(static_cast<int>(width() / 1.035), MSF_Chann->height());

  // Numbers one channel more than the total; Form_Activate() at the end brings the grid back to
  // Chann_Total if the engine is idle. With 16 channels it has 18 rows here and 17 afterwards.
  number_rows(ctx_.state.Chann_Total + 1);
  reset_status();
  engine().fill_receive_tables(255);
  form_->clear_rows();
  binding_->sync();
  start_poll();
  Form_Activate();
}

// Renumbers the form before the grid is resized and synced, so the grid finds a row behind each
// number it asks for. For 16 channels it makes 17 rows and moves to row 16; for 0 only the header
// remains. Repainting is off meanwhile to avoid showing half-filled rows.
void frm_chann::number_rows(int channels) {
  form_->renumber(channels);
  MSF_Chann->setUpdatesEnabled(false);
  MSF_Chann->setRows(channels + 1);
  binding_->sync();
  // The twips widths were chosen for other fonts: a header or row label wider than its
  // column widens it.
  MSF_Chann->fit_to_texts();
  MSF_Chann->setUpdatesEnabled(true);
  MSF_Chann->set_current(channels, 0);
}

void frm_chann::Form_Activate() {
  if (engine().busy()) return;  // the grid keeps the exchange's rows until it ends
  number_rows(ctx_.state.Chann_Total);
}

void frm_chann::exchange_finished(ExchangeEnd) {
  // Compares first because number_rows() moves the current cell to the last row; with an unchanged
  // count the user's position is kept. If the total went from 16 to 32, the grid has 17 rows
  // against 33 and is rebuilt.
  if (MSF_Chann->Rows() != ctx_.state.Chann_Total + 1) number_rows(ctx_.state.Chann_Total);
}

void frm_chann::decode_read(ExchangeBase base) {
  // Fresh data: an edit still open never overwrites it.
  form_->discard_editors();
  exchange_->decode(engine().rx(), engine().rx2(), base);
  binding_->sync();
}

void frm_chann::prepare_read() {
  exchange_->capture_count();
}

Lines frm_chann::encode_for_write() {
  // Each record and name is encoded from the grid just before its frame.
  exchange_->capture_count();
  return {};
}

void frm_chann::third_button_action() {
  // Dropping the open editor first keeps its text from landing in a cleared row.
  form_->discard_editors();
  reset_status();
  engine().fill_receive_tables(255);
  form_->clear(ctx_.state.Chann_Total);
  binding_->sync();
}

void frm_chann::Save_File(const std::string& name) {
  const int lang = ctx_.state.Lang_Chn;
  Label_tr_count->setText(q(channels::texts::kSaving.pick(lang)));
  const int n = ctx_.state.Chann_Total;
  const std::vector<ChannLine> lines = form_->file_lines(n);
  // The exchange's line store is also the source for the file. Lines are counted from 1, so slot 0
  // is not copied, and slots above n keep their old contents; the count passed along with the
  // store tells how many belong to the file.
  auto& mem = exchange_->Mem_Data();
  for (int r = 1; r <= n; ++r)
    mem[static_cast<std::size_t>(r)] = lines[static_cast<std::size_t>(r)];
  // Shows the last channel's values; an empty list has none, hence the check.
  if (n >= 1) Label_chann->setText(q(label_values(lines[static_cast<std::size_t>(n)].data())));
  FileFailure failure;
  const bool written = kChannFile.save(name, {n, mem}, failure, lang);
  end_save(written, failure, channels::texts::kSavedLabel, channels::texts::kSaved);
}

void frm_chann::Open_File(const std::string& name) {
  FileFailure failure;
  const auto file = kChannFile.open(name, failure, ctx_.state.Lang_Chn);
  // A failed opening returns before the count, the store or an open editor is touched.
  if (!file) return show_file_failure(failure);
  form_->discard_editors();
  const int n = file->count;
  ctx_.state.Chann_Total = static_cast<int16_t>(n);
  auto& mem = exchange_->Mem_Data();
  for (int r = 1; r <= n; ++r)
    mem[static_cast<std::size_t>(r)] = file->lines[static_cast<std::size_t>(r)];
  // The rows are filled before number_rows() sets the grid to n channels and syncs it.
  form_->show_file(*file);
  number_rows(n);
  box(channels::texts::kOpened);
  reset_status();
}

}  // namespace torven
