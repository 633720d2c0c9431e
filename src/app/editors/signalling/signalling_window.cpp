#include "editors/signalling/signalling_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>

#include "editors/signalling/signalling_profile.h"
#include "editors/signalling/signalling_texts.h"
#include "kit/flex_grid.h"
#include "kit/frame_texts.h"
#include "kit/qt_text.h"

namespace torven {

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
  auto* page = new QGroupBox(this);
  page->setObjectName(name);
  page->hide();
  pages_.push_back(page);
  tab_captions_.push_back(tab_caption);
  return page;
}

void SignallingWindow::place_controls() {
  auto px = [this](int twips) { return FlexGrid::twips_to_pixels(twips, this); };
  const int margin = px(120);
  // The load sizes the strip before it adds the tabs: take the height a tab gives it.
  int tab_height = TabStrip1->sizeHint().height();
  if (TabStrip1->count() == 0) {
    TabStrip1->addTab(QStringLiteral(" "));
    tab_height = TabStrip1->sizeHint().height();
    TabStrip1->removeTab(0);
  }
  TabStrip1->setGeometry(margin, margin, static_cast<int>(width() / tab_divisor_), tab_height);
  const int page_top = TabStrip1->geometry().bottom() + 1;
  for (QGroupBox* page : pages_)
    page->setGeometry(TabStrip1->x(), page_top, TabStrip1->width(), px(6100));
  const int status_top = page_top + px(6100) + px(120);
  ProgressBar1->setGeometry(margin, status_top, px(6000), px(300));
  Label_tr_count->setGeometry(margin + px(6200), status_top, px(4400), px(300));
  const int buttons_top = status_top + px(420);
  for (std::size_t i = 0; i < kEditorButtons; ++i) {
    button(static_cast<EditorButton>(i))
        ->setGeometry(margin + static_cast<int>(i) * px(1500), buttons_top, px(1200), px(420));
  }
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
  engine().reset();
  load_area();
  start_poll();
}

void SignallingWindow::show_page(int index) {
  for (std::size_t i = 0; i < pages_.size(); ++i)
    pages_[i]->setVisible(static_cast<int>(i) + 1 == index);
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
  box(sig_texts::kOpened);
  reset_status();
}

void SignallingWindow::Save_File(const std::string& name) {
  FileFailure failure;
  const Lines lines = Form_To_Image();
  if (!save_sig_file(name, area_, lines, ctx_.state.Sig_Image, failure, ctx_.state.Lang_Chn))
    return show_file_failure(failure);
  box(sig_texts::kSaved);
}

}  // namespace torven
