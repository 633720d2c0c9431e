#include "editors/alignment/frm_Adj_test.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "editors/alignment/alignment_descriptor.h"
#include "editors/alignment/alignment_file.h"
#include "editors/alignment/alignment_profile.h"
#include "editors/alignment/alignment_texts.h"
#include "kit/qt_text.h"
#include "kit/twips.h"

namespace torven {

frm_Adj_test::frm_Adj_test(AppContext& ctx, QWidget* parent)
    : EditorWindow(ctx, alignment_descriptor(), parent),
      form_(ctx.state, form_sink()),
      binding_(new FormBinding(this)) {
  MSF_Chann = new FlexGrid(this);
  MSF_Chann->setObjectName("MSF_Chann");
  MSF_Chann->setRows(AdjForm::kRows);
  editing_ = new GridEditing(this, MSF_Chann, nullptr, "Combo_edit");
  Combo_edit = editing_->combo_edit;
  Command_def = button(EditorButton::Third);
  Command_clear = new QPushButton(q(adj_texts::kClear.pick(ctx.state.Lang_Chn)), this);
  Command_clear->setObjectName("Command_clear");
  Command_clear->setAutoDefault(false);
  connect(Command_clear, &QPushButton::clicked, this, &frm_Adj_test::Command_clear_Click);

  LinkProfile profile =
      make_adj_profile(form_, [this]() -> const RxTable& { return engine().rx(); });
  profile.decode = [this, decode = profile.decode](ExchangeBase base) {
    decode(base);
    read_without_points_ = form_.points().empty();
    binding_->sync(true);
  };
  init_engine(std::move(profile));

  connect(MSF_Chann, &FlexGrid::LeaveCell, this, &frm_Adj_test::MSF_Chann_LeaveCell);
  connect(MSF_Chann, &FlexGrid::Click, this, &frm_Adj_test::MSF_Chann_Click);
  connect(MSF_Chann, &FlexGrid::LostFocus, this, &frm_Adj_test::MSF_Chann_LostFocus);
  connect(Combo_edit, &FloatingCombo::KeyPress, this, &frm_Adj_test::Combo_edit_KeyPress);
  connect(Combo_edit, &FloatingCombo::GotFocus, this, [this] { form_.Combo_edit_GotFocus(); });
  build_controls();
  bind_grid();
}

void frm_Adj_test::build_controls() {
  namespace t = adj_texts;
  auto combo = [this](const char* name) {
    QComboBox* c = binding_->combo(name, form_.list(name));
    // The layout keeps each list as wide as its widest item, whatever items it gets.
    c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return c;
  };
  const int lang = ctx_.state.Lang_Chn;
  auto label = [this, lang](const char* name, const LangText& text) {
    auto* l = new QLabel(q(text.pick(lang)), this);
    l->setObjectName(name);
    return l;
  };
  auto frame = [this, lang](const char* name, const LangText& caption) {
    auto* g = new QGroupBox(q(caption.pick(lang)), this);
    g->setObjectName(name);
    return new QGridLayout(g);
  };
  QGridLayout* f1 = frame("Frame1", t::kFrame1);
  f1->addWidget(label("Label_w_rg", t::kLabel_w_rg), 0, 0);
  f1->addWidget(combo("Combo_w_rg"), 0, 1);
  f1->addWidget(label("Label_w_rf", t::kLabel_w_rf), 1, 0);
  f1->addWidget(combo("Combo_w_rf"), 1, 1);
  QGridLayout* f2 = frame("Frame2", t::kFrame2);
  f2->addWidget(label("Label_n_rg", t::kLabel_n_rg), 0, 0);
  f2->addWidget(combo("Combo_n_rg"), 0, 1);
  f2->addWidget(label("Label_n_rf", t::kLabel_n_rf), 1, 0);
  f2->addWidget(combo("Combo_n_rf"), 1, 1);
  QGridLayout* f3 = frame("Frame3", t::kFrame3);
  f3->addWidget(label("Label_A_tg", t::kLabel_A_tg), 0, 0);
  f3->addWidget(combo("Combo_A_tg"), 0, 1);
  f3->addWidget(label("Label_A_mod2", t::kLabel_A_mod2), 1, 0);
  f3->addWidget(combo("Combo_A_mod2"), 1, 1);
  f3->addWidget(label("Label_A_tone", t::kLabel_A_tone), 2, 0);
  f3->addWidget(combo("Combo_A_tone"), 2, 1);
  f3->addWidget(label("Label_note1", t::kNoteTone), 3, 0, 1, 2);
  f3->addWidget(label("Label_note2", t::kNoteDefault), 4, 0, 1, 2);

  auto* frames = new QHBoxLayout;
  for (const char* name : {"Frame1", "Frame2", "Frame3"})
    frames->addWidget(findChild<QGroupBox*>(name), 1, Qt::AlignTop);
  auto* status = new QHBoxLayout;
  status->addWidget(ProgressBar1, 1);
  status->addWidget(Label_tr_count, 1);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {Command_read, Command_Write, Command_def, Command_clear, Command_save,
                         Command_open, Command_close})
    buttons->addWidget(b);
  auto* all = new QVBoxLayout(this);
  all->addWidget(MSF_Chann, 1);
  all->addLayout(frames);
  all->addLayout(status);
  all->addLayout(buttons);
}

void frm_Adj_test::bind_grid() {
  FormBinding::GridModel grid;
  grid.text = [this](int r, int c) { return form_.TextMatrix(r, c); };
  grid.cols = [this] { return form_.Cols(); };
  grid.columns_set = [this] { size_columns(); };
  grid.current = [this] { return CellPos{form_.Row(), form_.Col()}; };
  binding_->grid(MSF_Chann, std::move(grid));
  // Values can only be picked: the form puts back what the editor showed.
  binding_->list_editor(
      editing_, &form_.Combo_edit, [this] { return form_.editor_open(); },
      [this] {
        return CellPos{form_.Edit_Row(), form_.Edit_Col()};
      });
}

// ---- load, defaults, clear ----

void frm_Adj_test::Form_Load() {
  load_frame();
  engine().reset();
  reset_status();
  engine().fill_receive_tables(255);
  load_defaults();
  start_poll();
}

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
  const int pad = 2 * fm.horizontalAdvance(' ') + to_pixels(120, this);
  const int blank = fm.horizontalAdvance("000MГц") + pad;
  int label = fm.horizontalAdvance(q(form_.TextMatrix(0, 0)));
  for (int r = 1; r < AdjForm::kRows; ++r)
    label = std::max(label, fm.horizontalAdvance(q(form_.TextMatrix(r, 0))));
  MSF_Chann->verticalHeader()->setFixedWidth(label + pad);
  for (int c = 1; c < form_.Cols(); ++c) {
    const QString header = q(form_.TextMatrix(0, c));
    MSF_Chann->setColumnWidth(c - 1, header.isEmpty() ? blank : fm.horizontalAdvance(header) + pad);
  }
  MSF_Chann->fit_to_texts();
}

void frm_Adj_test::follow_grid() {
  form_.set_current(MSF_Chann->Row(), MSF_Chann->Col());
}

void frm_Adj_test::MSF_Chann_LeaveCell() {
  form_.MSF_Chann_LeaveCell();
  binding_->sync();
}

void frm_Adj_test::MSF_Chann_Click() {
  follow_grid();
  form_.MSF_Chann_Click();
  binding_->sync();
}

void frm_Adj_test::MSF_Chann_LostFocus() {
  follow_grid();
  form_.MSF_Chann_LostFocus();
}

void frm_Adj_test::Combo_edit_KeyPress(int key_ascii) {
  if (key_ascii != 13 || !form_.editor_open()) return;
  if (form_.Combo_edit_Enter()) binding_->sync();
}

// ---- exchange ----

bool frm_Adj_test::write_refused_before_busy() {
  return form_.Refuse_Blank_First_Cell();
}

bool frm_Adj_test::write_refused() {
  AdjWrite write = form_.Write_Lines();
  if (write.refusal) return true;
  staged_ = std::move(write.lines);
  return false;
}

Lines frm_Adj_test::encode_for_write() {
  return staged_;
}

void frm_Adj_test::exchange_finished(ExchangeEnd end) {
  const bool notice = end == ExchangeEnd::Completed && read_without_points_;
  read_without_points_ = false;
  if (notice) form_.Points_Notice();
}

// ---- files ----

void frm_Adj_test::Open_File(const std::string& name) {
  FileFailure failure;
  const auto file = open_adj_file(name, failure, ctx_.state.Lang_Chn);
  if (!file) return show_file_failure(failure);
  form_.Show_File(*file);
  binding_->sync(true);
  box(adj_texts::kOpened);
  form_.Points_Notice();
  reset_status();
}

void frm_Adj_test::Save_File(const std::string& name) {
  const int lang = ctx_.state.Lang_Chn;
  Label_tr_count->setText(QString());
  if (form_.Encode_For_File()) return;
  Label_tr_count->setText(q(adj_texts::kSaving.pick(lang)));
  FileFailure failure;
  const bool written = save_adj_file(name, form_.image(), failure, lang);
  end_save(written, failure, adj_texts::kSavedLabel, adj_texts::kSaved);
}

}  // namespace torven
