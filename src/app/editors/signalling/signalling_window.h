// The frame the DTMF, two-tone and five-tone editors share, on the editor window base: a tab
// strip with one page per table, the six buttons with their common captions, each window's
// engine on its part of the signalling region, and the signalling file by that part. Each
// editor plugs in its pages and its Load_Defaults, Form_To_Image and Show_Read_Blocks.
#pragma once

#include <QTabBar>
#include <vector>

#include "editors/signalling/signalling_file.h"
#include "kit/editor_window.h"
#include "kit/grid_editing.h"

class QGroupBox;

namespace torven::signalling {

struct SignallingFrame {
  const EditorDescriptor& editor;  // from signalling_descriptor()
  SigArea area;                    // its lines of the signalling region
  double tab_divisor = 1;          // TabStrip1's width: the window's inner width divided by this
};

class SignallingWindow : public EditorWindow {
  Q_OBJECT

 public:
  SignallingWindow(AppContext& ctx, SignallingFrame frame, QWidget* parent = nullptr);

  // Captions, then size and place, link state cleared, Load_Defaults, Form_To_Image.
  void Form_Load() override;
  // Tab `index` (1 = the first page) was picked.
  void TabStrip1_Click(int index);

  QTabBar* TabStrip1;
  QPushButton* Command_def;
  void Command_def_Click() { third_button_Click(); }

 protected:
  // The editor's constructor adds its pages in tab order (each a frame named `name`).
  QGroupBox* add_page(const char* name, const LangText& tab_caption);
  // A grid on `page` with its floating editors there (a name of nullptr: no such editor),
  // a click on a row number a click on the row. The editor gives it its rows and columns.
  GridEditing* add_grid(QGroupBox* page, const char* name, const char* text_name,
                        const char* combo_name);
  const std::vector<QGroupBox*>& pages() const { return pages_; }
  const SigArea& area() const { return area_; }

  // The editor's parts.
  virtual void Load_Defaults() = 0;
  // Encodes the pages: returns the staged lines, and puts its Sig_Image lines.
  virtual Lines Form_To_Image() = 0;
  virtual void Show_Read_Blocks(const RxTable& rx) = 0;
  // The lines a file open stages (what the next write would send unchanged).
  virtual Lines& staged_lines() = 0;
  // Page captions in the language of the load; then the pages sized, with room for them.
  virtual void page_captions() {}
  virtual void size_pages() {}
  // The page switch: page `index` alone is shown, then the editor's form hears of it.
  void show_page(int index);
  virtual void page_shown(int /*index*/) {}
  // The load's last step, once the link state is cleared: Load_Defaults, then Form_To_Image.
  // An editor whose form has a load of its own runs that instead.
  virtual void load_area() {
    Load_Defaults();
    Form_To_Image();
  }

  Lines encode_for_write() override { return Form_To_Image(); }
  void third_button_action() override;
  void Open_File(const std::string& name) override;
  void Save_File(const std::string& name) override;

 private:
  void place_controls();
  // A page short of room for what its texts grew widens, with the strip and the window.
  void fit_pages();

  SigArea area_;
  double tab_divisor_;
  std::vector<QGroupBox*> pages_;
  std::vector<LangText> tab_captions_;
};

}  // namespace torven::signalling
