/*
 * Builds a channel editor window around one grid and connects it to a link engine, a file request
 * poll and two floating cell editors. The exchange, the file code and the editors reach the cells
 * through GridRows, so they all work on the same rows. Channel number n stands on grid row n + 1,
 * and Mem_Data() holds its line image at that same row index. After the constructor, Form_Load
 * must run to give the grid its texts and rows and to start the poll. The read and write buttons
 * go straight to the engine, whereas the file buttons just open a dialog, and the file work
 * follows later from Timer4_Timer.
 */
#include "editors/channels/frm_chann.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

#include "dialogs/Form_file_name.h"
#include "editors/channels/channel_file.h"
#include "editors/channels/channel_name.h"
#include "editors/channels/channel_texts.h"
#include "shared/text_file.h"
#include "ui/qt_text.h"

namespace torven {

using namespace chann_col;

namespace {}  // namespace

// The grid's rows as the channel core sees them.
class frm_chann::GridRows final : public ChannelRows {
 public:
  explicit GridRows(FlexGrid& grid) : grid_(grid) {}
  int Rows() const override { return grid_.Rows(); }
  // A row that is not in the grid comes back as blank cells instead of failing, so callers can
  // pass any index.
  ChannRow row(int r) const override {
    ChannRow cells;
    if (!has_row(r)) return cells;
    for (int c = 0; c < kChannCols; ++c) cells[c] = grid_.TextMatrix(r, c).toStdString();
    return cells;
  }
  // Rows that do not exist are ignored, so the grid must be sized before it is filled. Column 0 is
  // skipped because it holds the channel number written by number_rows.
  void set_row(int r, const ChannRow& cells) override {
    if (!has_row(r)) return;
    for (int c = 1; c < kChannCols; ++c) grid_.setTextMatrix(r, c, q(cells[c]));
  }

 private:
  FlexGrid& grid_;
};

// What the engine shows, on this window's progress bar, label and boxes.
class frm_chann::View final : public LinkView {
 public:
  // Every callback runs check_exchange_end first: a report from the engine is the window's one
  // chance to notice that an exchange is over and to catch up on a delayed renumbering.
  explicit View(frm_chann& w) : w_(w) {}
  void show_progress(int value) override {
    w_.check_exchange_end();
    w_.ProgressBar1->setValue(value);
    w_.ProgressBar1->setVisible(true);
  }
  void set_progress_value(int value) override {
    w_.check_exchange_end();
    w_.ProgressBar1->setValue(value);
  }
  void set_status(const std::string& text) override {
    w_.check_exchange_end();
    w_.Label_tr_count->setText(q(text));
  }
  void message_box(const std::string& text, const std::string& title) override {
    w_.check_exchange_end();
    w_.ctx_.boxes.show(text, title, true);
  }

 private:
  frm_chann& w_;
};

// Construction order matters here: the exchange takes a reference to rows_, and the engine takes
// references to the port, three timers and the view, so each of those is built before its user.
frm_chann::frm_chann(AppContext& ctx, QWidget* parent)
    : QWidget(parent), ctx_(ctx), poll_(ctx.state.files, RequestGroup::Chann) {
  setObjectName("frm_chann");
  setAttribute(Qt::WA_DeleteOnClose);

  MSF_Chann = new FlexGrid(this);
  MSF_Chann->setObjectName("MSF_Chann");
  MSF_Chann->setCols(kChannCols);
  Text_Edit = new FloatingText(this);
  Text_Edit->setObjectName("Text_Edit");
  Combo_edit = new FloatingCombo(this);
  Combo_edit->setObjectName("Combo_edit");
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName("ProgressBar1");
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setTextVisible(false);
  Label_tr_count = new QLabel(this);
  Label_tr_count->setObjectName("Label_tr_count");
  Label_chann = new QLabel(this);
  Label_chann->setObjectName("Label_chann");
  auto button = [this](const char* name) {
    auto* b = new QPushButton(this);
    b->setObjectName(name);
    return b;
  };
  Command_read = button("Command_read");
  Command_Write = button("Command_Write");
  Command_clear = button("Command_clear");
  Command_save = button("Command_save");
  Command_open = button("Command_open");
  Command_close = button("Command_close");

  rows_ = std::make_unique<GridRows>(*MSF_Chann);
  exchange_ = std::make_unique<ChannelExchange>(ctx.state, *rows_);
  exchange_->on_label = [this](const std::string& text) { Label_chann->setText(q(text)); };
  view_ = std::make_unique<View>(*this);
  port_ = ctx.platform.make_port();
  timer1_ = ctx.platform.make_timer();
  timer2_ = ctx.platform.make_timer();
  timer3_ = ctx.platform.make_timer();
  timer4_ = ctx.platform.make_timer();
  // The two lambdas look up engine_ when they are called, not now. The engine is built from this
  // very profile, so the pointer is still null here and must not be used until the engine exists.
  LinkProfile profile = exchange_->profile([this]() -> const RxTable& { return engine_->rx(); },
                                           [this]() -> const RxTable& { return engine_->rx2(); });
  engine_ = std::make_unique<LinkEngine>(ctx.state, std::move(profile), *port_, *timer1_, *timer2_,
                                         *timer3_, *view_, ctx.panels);
  // This fourth timer belongs to the window and is not handed to the engine; it drives the file
  // request poll.
  timer4_->on_timeout = [this] { Timer4_Timer(); };

  connect(Command_read, &QPushButton::clicked, this, &frm_chann::Command_read_Click);
  connect(Command_Write, &QPushButton::clicked, this, &frm_chann::Command_Write_Click);
  connect(Command_clear, &QPushButton::clicked, this, &frm_chann::Command_clear_Click);
  connect(Command_save, &QPushButton::clicked, this, &frm_chann::Command_save_Click);
  connect(Command_open, &QPushButton::clicked, this, &frm_chann::Command_open_Click);
  connect(Command_close, &QPushButton::clicked, this, &frm_chann::Command_close_Click);
  connect(MSF_Chann, &FlexGrid::LeaveCell, this, &frm_chann::MSF_Chann_LeaveCell);
  connect(MSF_Chann, &FlexGrid::Click, this, &frm_chann::MSF_Chann_Click);
  connect(MSF_Chann, &FlexGrid::Scroll, this, &frm_chann::MSF_Chann_Scroll);
  connect(MSF_Chann, &FlexGrid::LostFocus, this, &frm_chann::MSF_Chann_LostFocus);
  connect(Combo_edit, &FloatingCombo::KeyPress, this, &frm_chann::Combo_edit_KeyPress);
  connect(Text_Edit, &FloatingText::KeyPress, this, &frm_chann::Text_Edit_KeyPress);
  place_controls();
}

frm_chann::~frm_chann() {
  // Children outlive the members below: no grid or editor event may reach them.
  MSF_Chann->disconnect(this);
  Text_Edit->disconnect(this);
  Combo_edit->disconnect(this);
  // The callback captures this window, so it is removed before the members go.
  timer4_->on_timeout = nullptr;
  // After a normal close, closeEvent has already shut the engine down; this covers a window
  // destroyed without being closed.
  if (!closed_) engine_->shutdown();
}

// Positions are given in twips (1440 to the inch) and turned into pixels for this widget. The grid
// ends at 7335, so the progress bar at 7440 starts just below it.
void frm_chann::place_controls() {
  auto px = [this](int twips) { return FlexGrid::twips_to_pixels(twips, this); };
  MSF_Chann->setGeometry(px(240), 0, px(14295), px(7335));
  ProgressBar1->setGeometry(px(120), px(7440), px(9855), px(495));
  Label_tr_count->setGeometry(px(10200), px(7560), px(2415), px(255));
  const int lefts[] = {1080, 2760, 4440, 6120, 7800, 9480};
  QPushButton* buttons[] = {Command_read, Command_Write, Command_clear,
                            Command_save, Command_open,  Command_close};
  // Buttons and left edges are paired by index, so both arrays must keep the same order and
  // length. The edges are 1680 apart and a button is 855 wide, which leaves a gap of 825.
  for (int i = 0; i < 6; ++i) buttons[i]->setGeometry(px(lefts[i]), px(8160), px(855), px(495));
  Label_chann->setGeometry(px(10800), px(8220), px(3500), px(255));
  const int widths[kChannCols] = {700,  1250, 1250, 1300, 1300, 900, 800, 800, 1200,
                                  1000, 900,  700,  700,  900,  700, 900, 1000};
  // Widths go to the grid as they stand, without px(), unlike the geometry above.
  for (int c = 0; c < kChannCols; ++c) MSF_Chann->setColWidth(c, widths[c]);
}

void frm_chann::box(const BoxText& text) {
  const int lang = ctx_.state.Lang_Chn;
  ctx_.boxes.show(text.text.pick(lang), text.title.pick(lang), true);
}

// Run this once per window, since each run connects another activation handler. Texts and sizes
// come first, then the rows, and the poll timer starts last, when the grid is ready for a file
// request.
void frm_chann::Form_Load() {
  const int lang = ctx_.state.Lang_Chn;
  namespace t = chann_texts;
  setWindowTitle(q(t::kCaption.pick(lang)));
  Command_read->setText(q(t::kRead.pick(lang)));
  Command_Write->setText(q(t::kWrite.pick(lang)));
  Command_clear->setText(q(t::kClear.pick(lang)));
  Command_save->setText(q(t::kSave.pick(lang)));
  Command_open->setText(q(t::kOpen.pick(lang)));
  Command_close->setText(q(t::kClose.pick(lang)));
  MSF_Chann->setFormatString(q(t::kHeader.pick(lang)));

  // Inside an MDI area the parent is the frame to size and move; without a parent the widget is
  // its own frame.
  QWidget* frame = parentWidget() != nullptr ? parentWidget() : this;
  if (ctx_.main_window != nullptr) {
    const QSize outer = ctx_.main_window->frameGeometry().size();
    const QSize inner =
        ctx_.mdi != nullptr ? ctx_.mdi->viewport()->size() : ctx_.main_window->size();
    // The size follows the main window: 1020 by 960 pixels gives a frame of about 1000 by 800.
    const int w = static_cast<int>(outer.width() / 1.02);
    const int h = static_cast<int>(outer.height() / 1.2);
    frame->resize(w, h);
    // Centring uses the inner area, while the size came from the outer one, so the offset can be
    // negative: an inner width of 900 and a frame of 1000 give -50.
    frame->move((inner.width() - w) / 2, (inner.height() - h) / 2);
  } else {
    frame->resize(FlexGrid::twips_to_pixels(14400, this), FlexGrid::twips_to_pixels(8610, this));
  }
  frame->show();
  // The width is read after the frame has been resized and shown, so the grid follows the new size
  // and leaves a small margin.
  MSF_Chann->resize(static_cast<int>(width() / 1.035), MSF_Chann->height());
  Text_Edit->hide();
  Combo_edit->hide();

  // The grid starts with one channel more than Chann_Total; Form_Activate below cuts it back. With
  // a total of 10 it has 12 rows here and 11 afterwards, heading included.
  number_rows(ctx_.state.Chann_Total + 1);
  ProgressBar1->setValue(0);
  ProgressBar1->hide();
  Label_tr_count->setText(QString());
  fill_rx_tables();
  for (int r = 1; r < MSF_Chann->Rows(); ++r) rows_->set_row(r, ChannRow{});

  if (ctx_.mdi != nullptr) {
    // Only the change from inactive to active renumbers the grid. Without active_, a repeated
    // signal for this window would move the current cell again.
    connect(ctx_.mdi, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sw) {
      if (sw == nullptr) return;  // the program lost the focus: not a change of child window
      const bool mine = sw == parentWidget();
      if (mine && !active_) Form_Activate();
      active_ = mine;
    });
    active_ = ctx_.mdi->activeSubWindow() == parentWidget();
  }
  Form_Activate();
  timer4_->start(500);
}

// Row 0 is the heading, so the grid gets one row more than there are channels. For 3 channels it
// has 4 rows, and rows 1 to 3 show 0, 1 and 2. The current cell ends up in column 0 of the last
// row.
void frm_chann::number_rows(int channels) {
  MSF_Chann->setUpdatesEnabled(false);
  MSF_Chann->setRows(channels + 1);
  for (int i = 0; i < channels; ++i) MSF_Chann->setTextMatrix(i + 1, 0, QString::number(i));
  MSF_Chann->setUpdatesEnabled(true);
  MSF_Chann->set_current(channels, 0);
}

void frm_chann::Form_Activate() {
  if (engine_->busy()) return;  // the grid keeps the exchange's rows until it ends
  number_rows(ctx_.state.Chann_Total);
}

// Sets rows 0 to 65 of both receive tables to 255, so nothing from an earlier read remains. Both
// tables need at least 66 rows, and the engine must exist.
void frm_chann::fill_rx_tables() {
  for (int r = 0; r <= 65; ++r) {
    engine_->rx()[static_cast<std::size_t>(r)].fill(255);
    engine_->rx2()[static_cast<std::size_t>(r)].fill(255);
  }
}

// Called after a button has gone to the engine. The flag copies busy() because a click need not
// start an exchange, and then there is no end to wait for.
void frm_chann::started_exchange() {
  in_exchange_ = engine_->busy();
}

// Makes up for the renumbering that Form_Activate skips while the engine is busy. The flag drops
// first, so this happens once per exchange, and a grid that already has the right number of rows
// keeps its current cell.
void frm_chann::check_exchange_end() {
  if (!in_exchange_ || engine_->busy()) return;
  in_exchange_ = false;
  if (MSF_Chann->Rows() != ctx_.state.Chann_Total + 1) number_rows(ctx_.state.Chann_Total);
}

void frm_chann::Command_read_Click() {
  // The count is taken only while idle, so a click during an exchange cannot change the count that
  // exchange works with. The engine still gets the click and decides what it means.
  if (!engine_->busy()) exchange_->capture_count();
  engine_->read_button();
  started_exchange();
}

void frm_chann::Command_Write_Click() {
  if (!engine_->busy()) exchange_->capture_count();
  engine_->write_button(Lines{});
  started_exchange();
}

// Blanks the cells and the receive tables but leaves Mem_Data() as it is. It is refused during an
// exchange, which uses the same rows and tables.
void frm_chann::Command_clear_Click() {
  if (engine_->busy()) {
    box(chann_texts::kBusyClear);
    return;
  }
  ProgressBar1->setValue(0);
  Label_tr_count->setText(QString());
  ProgressBar1->hide();
  fill_rx_tables();
  // The smaller of the two counts is used because Chann_Total and the grid can differ until the
  // next renumbering.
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

void frm_chann::Command_save_Click() {
  if (engine_->busy()) {
    box(chann_texts::kBusy);
    return;
  }
  // This just opens the dialog under the window's poll id. Save_File runs later, when the poll
  // finds the request.
  show_file_dialog(ctx_, FileDialogKind::Form_save_chann, poll_.id());
}

void frm_chann::Command_open_Click() {
  if (engine_->busy()) {
    box(chann_texts::kBusy);
    return;
  }
  show_file_dialog(ctx_, FileDialogKind::Form_open_chann, poll_.id());
}

void frm_chann::Command_close_Click() {
  if (engine_->busy()) {
    box(chann_texts::kBusyCloseButton);
    return;
  }
  // The engine is shut down here and again in closeEvent, so shutdown() has to accept a second
  // call.
  engine_->shutdown();
  if (auto* sw = qobject_cast<QMdiSubWindow*>(parentWidget())) {
    sw->close();
  } else {
    close();
  }
  // Members can still be used after close(), because Qt's delete-on-close defers the deletion to
  // the event loop.
  close_file_dialog(ctx_, FileDialogKind::Form_open_chann);
  close_file_dialog(ctx_, FileDialogKind::Form_save_chann);
}

// The close is accepted even during an exchange, which is then cut off by the shutdown. Setting
// closed_ keeps the destructor from repeating that.
void frm_chann::closeEvent(QCloseEvent* event) {
  if (engine_->busy()) box(chann_texts::kBusyCloseFrame);  // a warning: the window closes
  engine_->shutdown();
  timer4_->stop();
  poll_.close();
  closed_ = true;
  event->accept();
}

// Open is the first action and save the second. Both ignore the string they are given and take the
// path from state.files.File_Name.
void frm_chann::Timer4_Timer() {
  // A request that arrives during this window's exchange waits until it ends.
  poll_.tick(
      engine_->busy(), [this](const std::string&) { Open_File(); },
      [this](const std::string&) { Save_File(); });
}

// Encodes each grid row into Mem_Data() and writes those lines to the file. Mem_Data() keeps the
// new lines even when writing fails.
void frm_chann::Save_File() {
  const int lang = ctx_.state.Lang_Chn;
  Label_tr_count->setText(q(chann_texts::kSaving.pick(lang)));
  const int n = ctx_.state.Chann_Total;
  auto& mem = exchange_->Mem_Data();
  const ToneLabels tones(ctx_.state.Tone_Name);
  for (int r = 1; r <= n; ++r) {
    ChannLine line;
    // A channel without a grid row is saved as a line filled with 255.
    line.fill(255);
    if (rows_->has_row(r)) line = Row_To_Image(rows_->row(r), tones);
    mem[static_cast<std::size_t>(r)] = line;
    if (r == n) Label_chann->setText(q(label_values(line.data())));
  }
  FileFailure failure;
  if (!save_chann_file(ctx_.state.files.File_Name, mem, n, failure, lang)) {
    Label_tr_count->setText(QString());
    ctx_.boxes.show(failure.text(lang), failure.box.title.pick(lang), true);
    return;
  }
  Label_tr_count->setText(q(chann_texts::kSavedLabel.pick(lang)));
  box(chann_texts::kSaved);
  ProgressBar1->setValue(0);
  Label_tr_count->setText(QString());
  ProgressBar1->hide();
}

// A file that cannot be opened leaves the grid, Chann_Total and Mem_Data() untouched. On success
// the file's count becomes the program's channel total. Since this resizes the grid, it must not
// run during an exchange, which is why the poll is told about busy().
void frm_chann::Open_File() {
  const int lang = ctx_.state.Lang_Chn;
  FileFailure failure;
  const auto file = open_chann_file(ctx_.state.files.File_Name, failure, lang);
  if (!file) {
    ctx_.boxes.show(failure.text(lang), failure.box.title.pick(lang), true);
    return;
  }
  const int n = file->count;
  ctx_.state.Chann_Total = static_cast<int16_t>(n);
  auto& mem = exchange_->Mem_Data();
  for (int r = 1; r <= n; ++r)
    mem[static_cast<std::size_t>(r)] = file->lines[static_cast<std::size_t>(r)];
  // Rows are made before they are filled, because set_row drops cells for a missing row.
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
  ProgressBar1->setValue(0);
  Label_tr_count->setText(QString());
  ProgressBar1->hide();
}

// ---- the grid and its floating editors ----

void frm_chann::MSF_Chann_LeaveCell() {
  Text_Edit->hide();
  const CommitResult out = leave_cell(ed_, *rows_, Text_Edit->text().toStdString(),
                                      Combo_edit->text().toStdString(), band());
  if (out.message) box(entry_message_box(*out.message));
  if (out.committed) rows_->set_row(out.row, out.cells);
  Text_Edit->hide();
  Combo_edit->hide();
  Text_Edit->clear();
  Combo_edit->setText(QString());
}

void frm_chann::MSF_Chann_Click() {
  Edit_Chann_Cell();
}

// Builds the choices for one column. Columns without a case of their own get off and on, so a new
// column with other choices needs a case here.
QStringList frm_chann::pick_list(int col) const {
  QStringList items;
  auto add = [&items](const auto& words) {
    for (const char* w : words) items << QString::fromUtf8(w);
  };
  switch (col) {
    case kRxTone:
    case kTxTone:
      for (const auto& label : ctx_.state.Tone_Name) items << q(std::string(trim_blanks(label)));
      break;
    case kPower:
      add(chann_text::kPower);
      break;
    case kWidth:
      add(chann_text::kWidth);
      break;
    case kPttId:
      add(chann_text::kPttId);
      break;
    case kOptSig:
      add(chann_text::kOptSig);
      break;
    case kSquelch:
      add(chann_text::kSquelch);
      break;
    case kSigCode:
      for (int i = 1; i <= 15; ++i) items << QString::number(i);
      break;
    default:
      items << QString::fromUtf8(chann_text::kOff) << QString::fromUtf8(chann_text::kOn);
      break;
  }
  return items;
}

// Opens the editor that editor_for picks for the current cell, and ignores column 0 and rows
// outside the grid. ed_ is set before the editor opens, so a later commit knows its cell.
void frm_chann::Edit_Chann_Cell() {
  const int r = MSF_Chann->Row();
  const int c = MSF_Chann->Col();
  if (!rows_->has_row(r) || c < 1 || c >= kChannCols) return;
  const ChannRow row = rows_->row(r);
  const QString cell = q(row[c]);
  Combo_edit->Saved_Text = cell;
  switch (editor_for(row, c)) {
    case CellEditor::Text:
      Combo_edit->hide();
      ed_ = {CellEditor::Text, r, c};
      Text_Edit->open_over(*MSF_Chann, r, c, cell);
      break;
    case CellEditor::Combo:
      Text_Edit->hide();
      ed_ = {CellEditor::Combo, r, c};
      Combo_edit->place_over(*MSF_Chann, r, c);
      Combo_edit->setText(cell);
      Combo_edit->setFocus(Qt::OtherFocusReason);
      // Filling the list may disturb the text, so the cell's text and Saved_Text are set again
      // afterwards.
      Combo_edit->set_items(pick_list(c));
      Combo_edit->setText(cell);
      Combo_edit->Saved_Text = cell;
      break;
    case CellEditor::None:
      // A cell without an editor leaves the floating editors alone, except a kTxTone cell in a row
      // whose kRx is filled, which hides both.
      if (c == kTxTone && !trim_blanks(row[kRx]).empty()) {
        Text_Edit->hide();
        Combo_edit->hide();
      }
      break;
  }
}

// Enter (13) moves one column to the right and opens the editor there. The chosen text is not
// stored here; MSF_Chann_LeaveCell is the place that reads the combo's text.
void frm_chann::Combo_edit_KeyPress(int key_ascii) {
  if (key_ascii != 13 || ed_.Edit_Col < kRxTone || ed_.Edit_Col > kSigCode) return;
  MSF_Chann->setCol(MSF_Chann->Col() + 1);
  Edit_Chann_Cell();
}

// On Enter, text_enter checks the entry and says where to go next; the last argument is the last
// row it may move to. When it reports no move, the current cell stays.
void frm_chann::Text_Edit_KeyPress(int key_ascii) {
  if (key_ascii != 13) return;
  Text_Edit->hide();
  const EnterResult out =
      text_enter(ed_, *rows_, Text_Edit->text().toStdString(), band(), MSF_Chann->Rows() - 1);
  if (out.message) box(entry_message_box(*out.message));
  if (out.committed) rows_->set_row(out.row, out.cells);
  // The text is replaced before the move, because MSF_Chann_LeaveCell reads this editor.
  Text_Edit->setText(q(out.text_edit));
  if (!out.move) return;
  MSF_Chann->set_current(out.next_row, out.next_col);
  Edit_Chann_Cell();
}

// The editor would otherwise float over the wrong cell. Its text is kept, so MSF_Chann_LeaveCell
// can still commit it.
void frm_chann::MSF_Chann_Scroll() {
  Text_Edit->hide();
}

// Encodes the current row so that Mem_Data() and the value label follow the grid. A row beyond
// Mem_Data() is not stored, but the label still shows its values.
void frm_chann::MSF_Chann_LostFocus() {
  const int r = MSF_Chann->Row();
  if (!rows_->has_row(r)) return;
  const ChannLine line = Row_To_Image(rows_->row(r), ToneLabels(ctx_.state.Tone_Name));
  if (r < static_cast<int>(exchange_->Mem_Data().size())) {
    exchange_->Mem_Data()[static_cast<std::size_t>(r)] = line;
  }
  Label_chann->setText(q(label_values(line.data())));
}

}  // namespace torven
