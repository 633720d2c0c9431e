#include "editors/signalling/signalling_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>

#include "editors/signalling/signalling_profile.h"
#include "editors/signalling/signalling_texts.h"
#include "kit/flex_grid.h"
#include "kit/form_binding.h"
#include "kit/frame_texts.h"
#include "kit/qt_text.h"
#include "kit/twips.h"

namespace torven::signalling {

SignallingWindow::SignallingWindow(AppContext& ctx, SignallingFrame frame, QWidget* parent)
    : EditorWindow(ctx, frame.editor, parent), area_(frame.area), tab_divisor_(frame.tab_divisor) {
  TabStrip1 = new QTabBar(this);
  TabStrip1->setObjectName("TabStrip1");
  TabStrip1->setExpanding(false);
  Command_def = button(EditorButton::Third);
  // Any change of tab, by the mouse or the keys, switches the page.
  connect(TabStrip1, &QTabBar::currentChanged, this,
          [this](int index) { TabStrip1_Click(index + 1); });
  LinkProfile profile = signalling_profile(area_);
  profile.decode = [this](ExchangeBase) { Show_Read_Blocks(engine().rx()); };
  init_engine(std::move(profile));
}

QGroupBox* SignallingWindow::add_page(const char* name, const LangText& tab_caption) {
  auto* page = named<QGroupBox>(this, name);
  page->hide();
  pages_.push_back(page);
  tab_captions_.push_back(tab_caption);
  return page;
}

GridEditing* SignallingWindow::add_grid(QGroupBox* page, const char* name, const char* text_name,
                                        const char* combo_name) {
  auto* grid = named<FlexGrid>(page, name);
  grid->set_fixed_col_clicks(true);
  // The editors live on the grid's page: they hide and show again with it.
  return new GridEditing(page, grid, text_name, combo_name);
}

void SignallingWindow::place_controls() {
  const Twips t(this);
  const int margin = t(120);
  // The load sizes the strip before it adds the tabs: take the height a tab gives it.
  int tab_height = TabStrip1->sizeHint().height();
  if (TabStrip1->count() == 0) {
    TabStrip1->addTab(QStringLiteral(" "));
    tab_height = TabStrip1->sizeHint().height();
    TabStrip1->removeTab(0);
  }
  Twips::place(TabStrip1,
               QRect(margin, margin, static_cast<int>(width() / tab_divisor_), tab_height));
  const int page_top = TabStrip1->geometry().bottom() + 1;
  for (QGroupBox* page : pages_)
    Twips::place(page, QRect(TabStrip1->x(), page_top, TabStrip1->width(), t(6100)));
  const int status_top = page_top + t(6100) + t(120);
  Twips::place(ProgressBar1, QRect(margin, status_top, t(6000), t(300)));
  Twips::place(Label_tr_count, QRect(margin + t(6200), status_top, t(4400), t(300)));
  const int buttons_top = status_top + t(420);
  for (std::size_t i = 0; i < kEditorButtons; ++i) {
    Twips::place(button(static_cast<EditorButton>(i)),
                 QRect(margin + static_cast<int>(i) * t(1500), buttons_top, t(1200), t(420)));
  }
}

void SignallingWindow::fit_pages() {
  int grow = 0;
  for (const QGroupBox* page : pages_) grow = std::max(grow, short_by(page));
  if (grow <= 0) return;
  // The strip, its pages and the window widen together; the window stays centred.
  TabStrip1->resize(TabStrip1->width() + grow, TabStrip1->height());
  for (QGroupBox* page : pages_) page->resize(TabStrip1->width(), page->height());
  widen_centred(frame_window(), grow);
}

void SignallingWindow::Form_Load() {
  load_frame();
  show_page(1);
  // The tabs first: an empty tab strip has no height to place the pages under.
  const int lang = ctx_.state.Lang_Chn;
  {
    // Rebuilding the tabs is no page switch.
    const QSignalBlocker block(TabStrip1);
    while (TabStrip1->count() > 0) TabStrip1->removeTab(0);
    for (const LangText& caption : tab_captions_) TabStrip1->addTab(q(caption.pick(lang)));
    TabStrip1->setCurrentIndex(0);
  }
  // Captions before sizes: the pages make room for their texts.
  page_captions();
  place_controls();
  size_pages();
  fit_pages();
  engine().reset();
  load_area();
  start_poll();
}

void SignallingWindow::show_page(int index) {
  for (std::size_t i = 0; i < pages_.size(); ++i)
    pages_[i]->setVisible(static_cast<int>(i) + 1 == index);
  page_shown(index);
  // An editor left open on this page came back with it, over its cell: the keys are its.
  focus_open_editor();
}

void SignallingWindow::TabStrip1_Click(int index) {
  if (index < 1 || index > static_cast<int>(pages_.size())) return;
  show_page(index);
}

void SignallingWindow::third_button_action() {
  reset_status();
  Load_Defaults();
}

void SignallingWindow::Open_File(const std::string& name) {
  FileFailure failure;
  if (!open_sig_file(name, area_, ctx_.state.Sig_Image, staged_lines(), engine().rx(), failure,
                     ctx_.state.Lang_Chn)) {
    return show_file_failure(failure);
  }
  Show_Read_Blocks(engine().rx());
  box(signalling::texts::kOpened);
  reset_status();
}

void SignallingWindow::Save_File(const std::string& name) {
  FileFailure failure;
  const Lines lines = Form_To_Image();
  if (!save_sig_file(name, area_, lines, ctx_.state.Sig_Image, failure, ctx_.state.Lang_Chn))
    return show_file_failure(failure);
  box(signalling::texts::kSaved);
}

}  // namespace torven::signalling
