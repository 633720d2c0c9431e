/*
 * Builds the main frame and runs start-up: texts, geometry, a COM port probe, tables and the first
 * identification. The menu handlers open editors by the window name in their descriptors and keep
 * the dialogs in QPointer slots; both kinds of child get the shared state through ctx_. The window
 * owns a LinkEngine with its port and timers, and the engine's identification callback turns the
 * editor menus on. MDIForm_Load must follow construction, since only there do the panels join the
 * status bar. On exit the children unload before the engine shuts down.
 */
#include "shell/MDImain.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <algorithm>

#include "dialogs/Form_setup.h"
#include "dialogs/Form_type.h"
#include "dialogs/frmAbout.h"
#include "editors/alignment/alignment_descriptor.h"
#include "editors/channels/channel_descriptor.h"
#include "editors/dtmf/dtmf_descriptor.h"
#include "editors/five_tone/five_tone_descriptor.h"
#include "editors/fm/fm_descriptor.h"
#include "editors/settings/settings_descriptor.h"
#include "editors/two_tone/two_tone_descriptor.h"
#include "kit/editor_window.h"
#include "kit/qt_text.h"
#include "kit/text_room.h"
#include "kit/twips.h"
#include "link/main_profile.h"
#include "shared/main_window_texts.h"
#include "shared/tables.h"
#include "shell/editor_registry.h"

namespace torven {

namespace {

// The MDI client area with the background picture, drawn in code: a vertical gradient and
// the product name. The gradient is filled as solid rows (a gradient brush over a whole
// screen costs a start-up frame several times over).
class BackgroundArea final : public QMdiArea {
 public:
  explicit BackgroundArea(QWidget* parent) : QMdiArea(parent) { setBackground(QBrush(kTop)); }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter p(viewport());
    const QRect r = viewport()->rect();
    const QRect dirty = event->rect();
    // An empty viewport would otherwise make the shade's y / h divide by zero.
    const int h = std::max(1, r.height());
    constexpr int kBand = 4;
    // Bands start on a multiple of kBand, so a partial repaint shades them exactly as a full one
    // does: a dirty top of 10 starts at 8. With h 800, the band at y 400 gets t 0.5.
    for (int y = dirty.top() - dirty.top() % kBand; y <= dirty.bottom(); y += kBand) {
      p.fillRect(QRect(dirty.left(), y, dirty.width(), kBand), shade(static_cast<double>(y) / h));
    }
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont big = font();
    big.setBold(true);
    big.setPixelSize(std::clamp(r.height() / 10, 24, 96));
    big.setLetterSpacing(QFont::PercentageSpacing, 115);
    p.setFont(big);
    p.setPen(QColor(0x6f, 0x93, 0xb8));
    // Both texts are laid out in the whole viewport, not in the dirty part, so a partial repaint
    // puts them in the same place. Cutting an eighth off the bottom lifts the title's centre by a
    // sixteenth of the height, and the subtitle's cut at the top lowers it as much: in 800 pixels
    // the centres are near 350 and 450.
    p.drawText(r.adjusted(0, 0, 0, -r.height() / 8), Qt::AlignCenter, QStringLiteral("TORVEN"));
    QFont small = font();
    small.setPixelSize(std::clamp(r.height() / 40, 12, 24));
    p.setFont(small);
    p.setPen(QColor(0xb4, 0xcb, 0xe0));
    p.drawText(r.adjusted(0, r.height() / 8, 0, 0), Qt::AlignCenter,
               QStringLiteral("Dual-band handheld radio programming"));
  }

 private:
  static constexpr QColor kTop{0x1d, 0x3b, 0x5c};
  static constexpr QColor kBottom{0x8f, 0xb8, 0xd8};
  static QColor shade(double t) {
    t = std::clamp(t, 0.0, 1.0);
    // The 0.5 makes the cast round to nearest: halfway from red 29 to 143 gives 86.5, cut to 86.
    auto mix = [t](int a, int b) { return static_cast<int>(a + (b - a) * t + 0.5); };
    return QColor(mix(kTop.red(), kBottom.red()), mix(kTop.green(), kBottom.green()),
                  mix(kTop.blue(), kBottom.blue()));
  }
};

}  // namespace

// The main window has no progress bar or status label: its engine reports in the status bar.
class MDImain::View final : public LinkView {
 public:
  explicit View(MessageBoxes& boxes) : boxes_(boxes) {}
  void show_progress(int) override {}
  void set_progress_value(int) override {}
  void set_status(const std::string&) override {}
  void message_box(const std::string& text, const std::string& title) override {
    boxes_.show(text, title, true);
  }

 private:
  MessageBoxes& boxes_;
};

MDImain::MDImain(ProgramState& state, Platform& platform, MessageBoxes& boxes, QWidget* parent)
    : QMainWindow(parent),
      state_(state),
      boxes_(boxes),
      ctx_{state, platform, boxes, *this, this, nullptr},
      view_(std::make_unique<View>(boxes)) {
  setObjectName(QStringLiteral("MDImain"));
  mdi_ = new BackgroundArea(this);
  mdi_->setObjectName(QStringLiteral("MDImain"));
  setCentralWidget(mdi_);
  // The context is built in the initializer list, before the MDI area exists, so its mdi pointer
  // is null until here.
  ctx_.mdi = mdi_;
  ctx_.main_link = this;
  build_menus();
  build_status_bar();

  MSC_ = platform.make_port();
  Timer1_ = platform.make_timer();
  Timer2_ = platform.make_timer();
  Timer3_ = platform.make_timer();
  // The engine works on references to the port, timers and view this window owns. They are
  // declared before engine_ in the class, so they are destroyed after it; keep that order.
  engine_ = std::make_unique<LinkEngine>(state_, main_window_profile([this] { on_identified(); }),
                                         *MSC_, *Timer1_, *Timer2_, *Timer3_, *view_, *this);
}

MDImain::~MDImain() {
  // Children go first: their engines may still write this window's panels.
  qDeleteAll(mdi_->subWindowList());
  // Also covers a window destroyed without a close event. After closeEvent this is a second
  // shutdown. The status labels still exist here, as the base class deletes them only after this
  // body.
  engine_->shutdown();
}

// Top-level entries get no caption here; apply_language_texts sets those for the current language.
// The signalling entries and the two language names are set once and stay the same in both
// languages.
void MDImain::build_menus() {
  QMenuBar* bar = menuBar();
  auto entry = [this](const char* name, void (MDImain::*handler)()) {
    auto* a = new QAction(this);
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, handler);
    return a;
  };
  fm_chann_edit_ = entry("fm_chann_edit", &MDImain::fm_chann_edit_Click);
  chann_edit_ = entry("chann_edit", &MDImain::chann_edit_Click);
  sys_edit_ = entry("sys_edit", &MDImain::sys_edit_Click);
  bar->addAction(fm_chann_edit_);
  bar->addAction(chann_edit_);
  bar->addAction(sys_edit_);

  sig_edit_ = new QMenu(this);
  sig_edit_->setObjectName(QStringLiteral("sig_edit"));
  sig_edit_->menuAction()->setObjectName(QStringLiteral("sig_edit"));
  Sig_dtmf_ = entry("Sig_dtmf", &MDImain::Sig_dtmf_Click);
  Sig_2tone_ = entry("Sig_2tone", &MDImain::Sig_2tone_Click);
  Sig_5tone_ = entry("Sig_5tone", &MDImain::Sig_5tone_Click);
  Sig_ZKR1200_ = new QAction(this);
  Sig_ZKR1200_->setObjectName(QStringLiteral("Sig_ZKR1200"));
  Sig_ZKR2400_ = new QAction(this);
  Sig_ZKR2400_->setObjectName(QStringLiteral("Sig_ZKR2400"));
  // The order must match kSigEntryCaptions, which is read by the same index.
  const std::array<QAction*, 5> sig{Sig_dtmf_, Sig_2tone_, Sig_5tone_, Sig_ZKR1200_, Sig_ZKR2400_};
  for (std::size_t i = 0; i < sig.size(); ++i) {
    sig[i]->setText(QString::fromUtf8(kSigEntryCaptions[i]));
    sig_edit_->addAction(sig[i]);
  }
  // The two entries without an action carry a cleared display flag: not shown.
  Sig_ZKR1200_->setVisible(false);
  Sig_ZKR2400_->setVisible(false);
  bar->addMenu(sig_edit_);

  proc_setup_ = entry("proc_setup", &MDImain::proc_setup_Click);
  bar->addAction(proc_setup_);

  Language_Setup_ = new QMenu(this);
  Language_Setup_->setObjectName(QStringLiteral("Language_Setup"));
  Language_Setup_->menuAction()->setObjectName(QStringLiteral("Language_Setup"));
  Language_chn_ = entry("Language_chn", &MDImain::Language_chn_Click);
  Language_eng_ = entry("Language_eng", &MDImain::Language_eng_Click);
  Language_chn_->setText(QString::fromUtf8(kLanguageChnCaption));
  Language_eng_->setText(QString::fromUtf8(kLanguageEngCaption));
  Language_chn_->setCheckable(true);
  Language_eng_->setCheckable(true);
  Language_Setup_->addAction(Language_chn_);
  Language_Setup_->addAction(Language_eng_);
  bar->addMenu(Language_Setup_);

  about_ = entry("about", &MDImain::about_Click);
  Menu_Exit_ = entry("Menu_Exit", &MDImain::Menu_Exit_Click);
  bar->addAction(about_);
  bar->addAction(Menu_Exit_);
}

void MDImain::build_status_bar() {
  QStatusBar* bar = statusBar();
  bar->setObjectName(QStringLiteral("StatusBar1"));
  bar->setSizeGripEnabled(false);
  for (std::size_t i = 0; i < panels_.size(); ++i) {
    auto* label = new QLabel(bar);
    label->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    // Ignored keeps a label's text from setting its width, so the stretch factors given in
    // MDIForm_Load decide it, down to the minimum that set_panel raises.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    label->setMinimumWidth(1);
    panels_[i] = label;
  }
}

// Puts the menu bar, panel labels, check marks and title in the language of state_.Lang_Chn, where
// 0 is the start-up language and any other value counts as Chinese. It does not call Load_Texts,
// so a caller that changes the language does that first.
void MDImain::apply_language_texts() {
  const int lang = state_.Lang_Chn;
  const bool chn = lang != 0;
  Language_eng_->setChecked(!chn);
  Language_chn_->setChecked(chn);
  // The order must match kMenuBarCaptions, which is read by the same index.
  const std::array<QAction*, 8> bar{fm_chann_edit_, chann_edit_,
                                    sys_edit_,      sig_edit_->menuAction(),
                                    proc_setup_,    Language_Setup_->menuAction(),
                                    about_,         Menu_Exit_};
  for (std::size_t i = 0; i < bar.size(); ++i)
    bar[i]->setText(q(kMenuBarCaptions[i].text.pick(lang)));
  for (std::size_t i = 0; i < kPanelLabels.size(); ++i) {
    // Labels go to the odd panels: index 0 to panel 1, index 1 to panel 3. The even panels are
    // left alone, so a language switch keeps what they show.
    set_panel(static_cast<int>(2 * i + 1), kPanelLabels[i].pick(lang));
  }
  setWindowTitle(q(kMainCaption.pick(lang)));
}

void MDImain::MDIForm_Load() {
  // 1. The program always starts in Russian.
  state_.Lang_Chn = 0;
  Load_Texts(state_);

  // 2. Panel widths: percent of the screen width. The panels share the bar in those
  // proportions, which is the screen width while the window fills the screen.
  QScreen* scr = screen() ? screen() : QGuiApplication::primaryScreen();
  for (std::size_t i = 0; i < panels_.size(); ++i) {
    statusBar()->addWidget(panels_[i], kPanelPercent[i]);
  }

  // 3. The Russian texts, as the Russian entry applies them.
  apply_language_texts();

  // 4. Fill the screen and show.
  setGeometry(scr->availableGeometry());
  show();

  // 5. Small-screen warning, in Chinese whatever the language.
  const double dpi = scr->logicalDotsPerInch();
  // The check works in twips, 1440 to the inch, so it depends on the logical resolution as well as
  // the pixels: at 96 dpi a pixel is 15 twips and a width of 1024 is 15360.
  if (screen_too_small(twips_from_pixels(scr->size().width(), dpi),
                       twips_from_pixels(scr->size().height(), dpi))) {
    boxes_.show(kSmallScreenWarning, kTitleChn, true);
  }

  // 6. Port probe from COM8 down; 7. close the port found.
  for (int p = 8; p >= 1; --p) {
    // The number goes into the shared state before each try, and the loop stops with Com_Port at
    // the first port that gives no error, so the highest usable one wins. When none opens, the
    // last number set is 1.
    state_.Com_Port = static_cast<int16_t>(p);
    engine_->Try_Open_Port();
    if (state_.Port_Err == 0) break;
  }
  // An open QtSerialPort refuses a further open and holds its registry claim until it closes, so
  // the probe must not leave the port open.
  if (engine_->port().is_open()) engine_->port().close();

  // 8-10. Defaults and reference tables (the settings offsets are constants).
  state_.Model_Index = 3;
  state_.Chann_Total = 200;
  Init_Tone_Tables(state_);
  Init_Model_Tables(state_);
  state_.Tone_Clk_K = 0.000434028;

  // 11-12. Editor menus off until an identification; identify.
  enable_editor_menus(false);
  engine_->Restart_Link();
}

int MDImain::Width() const {
  // The qualification is needed: inside the class the member Width hides the free function of that
  // name.
  return torven::Width(this);
}
int MDImain::Height() const {
  return torven::Height(this);
}
int MDImain::ScaleWidth() const {
  // Measures the MDI viewport, which leaves out the menu bar, status bar and any scroll bars, so
  // children can place themselves in the room they really have.
  return to_twips(mdi_->viewport()->width(), this);
}
int MDImain::ScaleHeight() const {
  return to_twips(mdi_->viewport()->height(), this);
}

// Panels are numbered from 1, so panel 1 is panels_[0]. A number outside 1 to 11 is ignored.
void MDImain::set_panel(int panel, const std::string& text) {
  if (panel < 1 || panel > static_cast<int>(panels_.size())) return;
  QLabel* label = panels_[static_cast<std::size_t>(panel - 1)];
  label->setText(q(text));
  // The panels share the bar by their percentages, but none below what its text needs: the
  // bar's layout gives each its minimum first and the rest in proportion.
  label->setMinimumWidth(std::max(1, text_fit_width(label)));
}

QString MDImain::panel_text(int panel) const {
  if (panel < 1 || panel > static_cast<int>(panels_.size())) return {};
  return panels_[static_cast<std::size_t>(panel - 1)]->text();
}

// Covers just the four entries that lead to editors. Port setup, language, about and exit stay
// usable with no radio identified.
void MDImain::enable_editor_menus(bool on) {
  sig_edit_->menuAction()->setEnabled(on);
  sys_edit_->setEnabled(on);
  chann_edit_->setEnabled(on);
  fm_chann_edit_->setEnabled(on);
}

void MDImain::on_identified() {
  // The menus come on before the signal, so a slot connected to identified() already finds the
  // editors' entries enabled.
  enable_editor_menus(true);
  emit identified();
}

EditorWindow* MDImain::open_editor(std::string_view window) {
  return editors_.open(window);
}

EditorWindow* MDImain::open_editor_window(std::string_view window) const {
  return editors_.find(window);
}

void MDImain::fm_chann_edit_Click() {
  // The descriptor's frame name is the key the editor is opened by; the other editor handlers work
  // the same way.
  open_editor(fm::fm_descriptor().frame.name);
}

void MDImain::chann_edit_Click() {
  open_editor(channels::channel_descriptor().frame.name);
}

void MDImain::sys_edit_Click() {
  open_editor(settings::settings_descriptor().frame.name);
}

void MDImain::Sig_dtmf_Click() {
  open_editor(dtmf::dtmf_descriptor().frame.name);
}

void MDImain::Sig_2tone_Click() {
  open_editor(two_tone::two_tone_descriptor().frame.name);
}

void MDImain::Sig_5tone_Click() {
  open_editor(five_tone::five_tone_descriptor().frame.name);
}

void MDImain::proc_setup_Click() {
  load_once<Form_setup>(Form_setup_, ctx_);
}

void MDImain::about_Click() {
  // A second click brings the open box to the front instead of loading another. The MDI area
  // manages the subwindow around the box, so that parent is what gets activated.
  if (is_window_open(frmAbout_)) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(frmAbout_->parentWidget())) {
      mdi_->setActiveSubWindow(sub);
      sub->raise();
    }
    return;
  }
  load_once<frmAbout>(frmAbout_, ctx_);
}

void MDImain::Open_Adj_Test() {
  open_editor(alignment::alignment_descriptor().frame.name);
}

void MDImain::Open_Form_type() {
  load_once<Form_type>(Form_type_, ctx_);
}

// The texts are reloaded only on a real change, but the menu is refreshed every time: a click
// toggles a checkable action, so choosing the current language again would otherwise clear its
// mark.
void MDImain::Language_chn_Click() {
  if (state_.Lang_Chn == 0) {
    state_.Lang_Chn = -1;
    Load_Texts(state_);
  }
  apply_language_texts();
}

// Mirrors Language_chn_Click: -1 is the value stored for Chinese, and 0 brings back the start-up
// language.
void MDImain::Language_eng_Click() {
  if (state_.Lang_Chn == -1) {
    state_.Lang_Chn = 0;
    Load_Texts(state_);
  }
  apply_language_texts();
}

void MDImain::Menu_Exit_Click() {
  // Goes through closeEvent, so Exit and the window's own close button unload in the same way.
  close();
}

void MDImain::unload_children() {
  // The dialogs that Exit unloads by name, then the registry's editors, in one order.
  std::vector<std::pair<int, QPointer<QWidget>>> order{{5, Form_type_}, {25, frmAbout_}};
  for (const EditorEntry& e : editor_registry()) {
    // An editor whose exit_order is 0 or less is not listed here. One with 10, for example, would
    // unload between Form_type (5) and frmAbout (25).
    if (e.exit_order > 0) order.emplace_back(e.exit_order, editors_.slot(e.window()));
  }
  // Stable, so equal ranks keep the order of insertion: the two dialogs first, then the editors as
  // the registry lists them.
  std::stable_sort(order.begin(), order.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  // The list holds QPointers, so a window deleted by an earlier unload reads as null here and not
  // as a dangling pointer.
  for (auto& [rank, w] : order) unload_window(w.data());
  // Closes what the ranked list left in the MDI area.
  mdi_->closeAllSubWindows();
}

// The event is accepted whatever the children did, so none of them can keep the main window open.
// They go before the engine stops, in the same order as in the destructor.
void MDImain::closeEvent(QCloseEvent* event) {
  unload_children();
  engine_->shutdown();
  event->accept();
}

}  // namespace torven
