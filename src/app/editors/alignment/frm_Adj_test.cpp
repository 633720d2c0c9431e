#include "editors/alignment/frm_Adj_test.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "editors/alignment/alignment_descriptor.h"
#include "editors/alignment/alignment_file.h"
#include "editors/alignment/alignment_profile.h"
#include "editors/alignment/alignment_texts.h"
#include "kit/qt_text.h"
#include "kit/twips.h"

namespace torven {

namespace {

QStringList to_list(const std::vector<std::string>& items) {
  QStringList out;
  out.reserve(static_cast<qsizetype>(items.size()));
  for (const auto& item : items) out << q(item);
  return out;
}

}  // namespace

frm_Adj_test::frm_Adj_test(AppContext& ctx, QWidget* parent)
    : EditorWindow(ctx, alignment_descriptor(), parent),
      form_(ctx.state, form_sink()),
      binding_(new FormBinding(this)) {
  MSF_Chann = new FlexGrid(this);
  MSF_Chann->setObjectName("MSF_Chann");
  MSF_Chann->setRows(AdjForm::kRows);
  Combo_edit = new FloatingCombo(this);
  Combo_edit->setObjectName("Combo_edit");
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
    show_grid();
    show_editor();
    binding_->sync();
  };
  init_engine(std::move(profile));

  connect(MSF_Chann, &FlexGrid::LeaveCell, this, &frm_Adj_test::MSF_Chann_LeaveCell);
  connect(MSF_Chann, &FlexGrid::Click, this, &frm_Adj_test::MSF_Chann_Click);
  connect(MSF_Chann, &FlexGrid::LostFocus, this, &frm_Adj_test::MSF_Chann_LostFocus);
  connect(Combo_edit, &FloatingCombo::KeyPress, this, &frm_Adj_test::Combo_edit_KeyPress);
  connect(Combo_edit, &FloatingCombo::GotFocus, this, [this] {
    form_.Combo_edit.Text = Combo_edit->text().toStdString();
    form_.Combo_edit_GotFocus();
  });
  connect(Combo_edit, &QComboBox::activated, this, [this](int index) {
    if (form_.editor_open()) form_.Combo_edit.select(index);
  });
  connect(Combo_edit, &FloatingCombo::Change, this, [this] {
    // Values can only be picked: the model puts back what the editor showed.
    form_.Combo_edit.edit(Combo_edit->text().toStdString());
  });
  build_controls();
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

// ---- load, defaults, clear ----

void frm_Adj_test::Form_Load() {
  load_frame();
  Combo_edit->hide();
  engine().reset();
  reset_status();
  engine().fill_receive_tables(255);
  load_defaults();
  start_poll();
}

void frm_Adj_test::load_defaults() {
  form_.Load_Defaults();
  show_grid();
  show_editor();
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
  show_cells();
  show_editor();
  binding_->sync();
}

// ---- the grid and its list editor ----

void frm_Adj_test::show_grid() {
  const bool was = std::exchange(mirroring_, true);
  MSF_Chann->setUpdatesEnabled(false);
  const int cols = form_.Cols();
  MSF_Chann->setCols(cols);
  QString format;
  for (int c = 0; c < cols; ++c) format += (c ? "|^" : "^") + q(form_.TextMatrix(0, c));
  MSF_Chann->setFormatString(format);
  // Each column as wide as its header needs; the blanks of the label header widen column 0.
  const QFontMetrics fm = MSF_Chann->horizontalHeader()->fontMetrics();
  const int pad = 2 * fm.horizontalAdvance(' ') + to_pixels(120, this);
  const int blank = fm.horizontalAdvance("000MГц") + pad;
  int label = fm.horizontalAdvance(q(form_.TextMatrix(0, 0)));
  for (int r = 1; r < AdjForm::kRows; ++r)
    label = std::max(label, fm.horizontalAdvance(q(form_.TextMatrix(r, 0))));
  MSF_Chann->verticalHeader()->setFixedWidth(label + pad);
  for (int c = 1; c < cols; ++c) {
    const QString header = q(form_.TextMatrix(0, c));
    MSF_Chann->setColumnWidth(c - 1, header.isEmpty() ? blank : fm.horizontalAdvance(header) + pad);
  }
  MSF_Chann->fit_to_texts();
  MSF_Chann->setUpdatesEnabled(true);
  mirroring_ = was;
  show_cells();
}

void frm_Adj_test::show_cells() {
  const bool was = std::exchange(mirroring_, true);
  for (int r = 1; r < AdjForm::kRows; ++r)
    for (int c = 0; c < form_.Cols(); ++c)
      MSF_Chann->setTextMatrix(r, c, q(form_.TextMatrix(r, c)));
  MSF_Chann->set_current(form_.Row(), form_.Col());
  mirroring_ = was;
}

void frm_Adj_test::show_editor() {
  if (!form_.editor_open()) {
    Combo_edit->hide();
    Combo_edit->setText(QString());
    return;
  }
  const QString text = q(form_.Combo_edit.Text);
  Combo_edit->Saved_Text = text;
  Combo_edit->place_over(*MSF_Chann, form_.Edit_Row(), form_.Edit_Col());
  Combo_edit->set_items(to_list(form_.Combo_edit.items));
  Combo_edit->setText(text);
  Combo_edit->setFocus(Qt::OtherFocusReason);
  Combo_edit->Saved_Text = text;
}

void frm_Adj_test::follow_grid() {
  form_.set_current(MSF_Chann->Row(), MSF_Chann->Col());
}

void frm_Adj_test::MSF_Chann_LeaveCell() {
  if (mirroring_) return;
  if (form_.editor_open()) form_.Combo_edit.Text = Combo_edit->text().toStdString();
  form_.MSF_Chann_LeaveCell();
  show_editor();
  const bool was = std::exchange(mirroring_, true);
  for (int c = 1; c < form_.Cols(); ++c)
    for (int r = 1; r < AdjForm::kRows; ++r)
      MSF_Chann->setTextMatrix(r, c, q(form_.TextMatrix(r, c)));
  mirroring_ = was;
}

void frm_Adj_test::MSF_Chann_Click() {
  if (mirroring_) return;
  follow_grid();
  if (form_.MSF_Chann_Click()) show_editor();
}

void frm_Adj_test::MSF_Chann_LostFocus() {
  if (mirroring_) return;
  follow_grid();
  form_.MSF_Chann_LostFocus();
}

void frm_Adj_test::Combo_edit_KeyPress(int key_ascii) {
  if (key_ascii != 13 || !form_.editor_open()) return;
  form_.Combo_edit.Text = Combo_edit->text().toStdString();
  if (!form_.Combo_edit_Enter()) return;
  show_cells();
  show_editor();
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
  show_grid();
  show_editor();
  binding_->sync();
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
  if (!save_adj_file(name, form_.image(), failure, lang)) {
    Label_tr_count->setText(QString());
    return show_file_failure(failure);
  }
  Label_tr_count->setText(q(adj_texts::kSavedLabel.pick(lang)));
  box(adj_texts::kSaved);
  reset_status();
}

}  // namespace torven
