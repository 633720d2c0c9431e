#include "editors/channels/frm_chann.h"

#include <QLabel>
#include <QMdiArea>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

#include "editors/channels/channel_descriptor.h"
#include "editors/channels/channel_file.h"
#include "editors/channels/channel_name.h"
#include "editors/channels/channel_texts.h"
#include "kit/qt_text.h"
#include "kit/twips.h"
#include "shared/numbers.h"

namespace torven {

using namespace chann_col;

// The grid's rows as the channel core sees them.
class frm_chann::GridRows final : public ChannelRows {
 public:
  explicit GridRows(FlexGrid& grid) : grid_(grid) {}
  int Rows() const override { return grid_.Rows(); }
  ChannRow row(int r) const override {
    ChannRow cells;
    if (!has_row(r)) return cells;
    for (int c = 0; c < kChannCols; ++c) cells[c] = grid_.TextMatrix(r, c).toStdString();
    return cells;
  }
  void set_row(int r, const ChannRow& cells) override {
    if (!has_row(r)) return;
    for (int c = 1; c < kChannCols; ++c) grid_.setTextMatrix(r, c, q(cells[c]));
  }

 private:
  FlexGrid& grid_;
};

frm_chann::frm_chann(AppContext& ctx, QWidget* parent)
    : EditorWindow(ctx, channel_descriptor(), parent), binding_(new FormBinding(this)) {
  MSF_Chann = named<FlexGrid>(this, "MSF_Chann");
  MSF_Chann->setCols(kChannCols);
  editing_ = new GridEditing(this, MSF_Chann);
  Text_Edit = editing_->text_edit;
  Combo_edit = editing_->combo_edit;
  Label_chann = named<QLabel>(this, "Label_chann");
  Command_clear = button(EditorButton::Third);

  rows_ = std::make_unique<GridRows>(*MSF_Chann);
  form_ = std::make_unique<ChannelForm>(*rows_, ctx.state.Tone_Name, form_sink());
  exchange_ = std::make_unique<ChannelExchange>(ctx.state, *rows_);
  exchange_->on_label = [this](const std::string& text) { Label_chann->setText(q(text)); };
  LinkProfile profile = exchange_->profile([this]() -> const RxTable& { return engine().rx(); },
                                           [this]() -> const RxTable& { return engine().rx2(); });
  // A read is fresh data: an edit still open never overwrites it.
  profile.decode = [this, decode = std::move(profile.decode)](ExchangeBase base) {
    form_->discard_editors();
    binding_->sync();
    decode(base);
  };
  init_engine(std::move(profile));

  bind_grid();
  place_controls();
}

frm_chann::~frm_chann() = default;  // where GridRows is complete

void frm_chann::bind_grid() {
  FlexGrid* g = MSF_Chann;
  // The grid keeps its cells; it moves where the form's Enter walks.
  FormBinding::GridModel grid;
  grid.current = [this] { return form_->current(); };
  binding_->grid(g, std::move(grid));
  binding_->editors(editing_, &form_->Text_Edit, &form_->Combo_edit);

  binding_->on(g, &FlexGrid::LeaveCell,
               [this, g] { form_->MSF_Chann_LeaveCell(g->current_cell(), band()); });
  binding_->on(g, &FlexGrid::Click, [this, g] { form_->MSF_Chann_Click(g->current_cell()); });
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
  const int lefts[] = {1080, 2760, 4440, 6120, 7800, 9480};
  for (std::size_t i = 0; i < kEditorButtons; ++i)
    t.place(button(static_cast<EditorButton>(i)), lefts[i], 8160, 855, 495);
  t.place(Label_chann, 10800, 8220, 3500, 255);
  const int widths[kChannCols] = {700,  1250, 1250, 1300, 1300, 900, 800, 800, 1200,
                                  1000, 900,  700,  700,  900,  700, 900, 1000};
  for (int c = 0; c < kChannCols; ++c) MSF_Chann->setColWidth(c, widths[c]);
}

void frm_chann::Form_Load() {
  MSF_Chann->setFormatString(q(chann_texts::kHeader.pick(ctx_.state.Lang_Chn)));
  load_frame();
  MSF_Chann->resize(static_cast<int>(width() / 1.035), MSF_Chann->height());

  number_rows(ctx_.state.Chann_Total + 1);
  reset_status();
  engine().fill_receive_tables(255);
  for (int r = 1; r < MSF_Chann->Rows(); ++r) rows_->set_row(r, ChannRow{});
  start_poll();
  Form_Activate();
}

void frm_chann::number_rows(int channels) {
  MSF_Chann->setUpdatesEnabled(false);
  MSF_Chann->setRows(channels + 1);
  for (int i = 0; i < channels; ++i) MSF_Chann->setTextMatrix(i + 1, 0, QString::number(i));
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
  if (MSF_Chann->Rows() != ctx_.state.Chann_Total + 1) number_rows(ctx_.state.Chann_Total);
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
  form_->discard_editors();
  binding_->sync();
  reset_status();
  engine().fill_receive_tables(255);
  const int last = std::min<int>(ctx_.state.Chann_Total, MSF_Chann->Rows() - 1);
  MSF_Chann->setUpdatesEnabled(false);
  for (int r = 1; r <= last; ++r) {
    ChannRow row = rows_->row(r);
    row[kRx].clear();
    row[kTx].clear();
    Clear_Row(row);
    rows_->set_row(r, row);
  }
  MSF_Chann->setUpdatesEnabled(true);
}

void frm_chann::Save_File(const std::string& name) {
  const int lang = ctx_.state.Lang_Chn;
  Label_tr_count->setText(q(chann_texts::kSaving.pick(lang)));
  const int n = ctx_.state.Chann_Total;
  auto& mem = exchange_->Mem_Data();
  const ToneLabels tones(ctx_.state.Tone_Name);
  for (int r = 1; r <= n; ++r) {
    ChannLine line;
    line.fill(255);
    if (rows_->has_row(r)) line = Row_To_Image(rows_->row(r), tones);
    mem[static_cast<std::size_t>(r)] = line;
    if (r == n) Label_chann->setText(q(label_values(line.data())));
  }
  FileFailure failure;
  const bool written = kChannFile.save(name, {n, mem}, failure, lang);
  end_save(written, failure, chann_texts::kSavedLabel, chann_texts::kSaved);
}

void frm_chann::Open_File(const std::string& name) {
  FileFailure failure;
  const auto file = kChannFile.open(name, failure, ctx_.state.Lang_Chn);
  if (!file) return show_file_failure(failure);
  form_->discard_editors();
  binding_->sync();
  const int n = file->count;
  ctx_.state.Chann_Total = static_cast<int16_t>(n);
  auto& mem = exchange_->Mem_Data();
  for (int r = 1; r <= n; ++r)
    mem[static_cast<std::size_t>(r)] = file->lines[static_cast<std::size_t>(r)];
  number_rows(n);
  const ToneLabels tones(ctx_.state.Tone_Name);
  MSF_Chann->setUpdatesEnabled(false);
  for (int r = 1; r <= n; ++r) {
    ChannRow row = rows_->row(r);
    Image_To_Row(row, mem[static_cast<std::size_t>(r)], tones);
    rows_->set_row(r, row);
  }
  MSF_Chann->setUpdatesEnabled(true);
  box(chann_texts::kOpened);
  reset_status();
}

}  // namespace torven
