// The About box: the program's title, notice of rights, developer line and legal
// warning, with OK and a system-information button. An MDI child window.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace torven {

struct AppContext;

// The system-information button's one message (no icon, no title, both languages).
inline constexpr const char* kSysInfoUnavailable = "此时系统信息不可用";

class frmAbout : public QWidget {
  Q_OBJECT

 public:
  // Then: ctx.mdi->addSubWindow(w); w->Form_Load();
  explicit frmAbout(AppContext& ctx, QWidget* parent = nullptr);

  // Load_Texts for the language of the moment, the six texts, placed in the main
  // window's inner area, shown.
  void Form_Load();

  void cmdOk_Click();
  void cmdSysInfo_Click();
  // Starts no program: it ends in its failure message.
  void StartSysInfo();

  QLabel* picIcon;
  QLabel* lblTitle;
  QLabel* lblVersion;
  QLabel* lblDescription;
  QLabel* lblDisclaimer;
  QPushButton* cmdOk;
  QPushButton* cmdSysInfo;

 private:
  AppContext& ctx_;
};

}  // namespace torven
