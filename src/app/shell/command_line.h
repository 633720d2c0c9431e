// The program's command line, read before the application object exists: the help, the
// version and the editor list need no display. Qt's own options (-platform, -style and the
// like) are accepted here and left in argv for QApplication to take.
#pragma once

#include <QString>
#include <QStringList>

namespace torven {

class MDImain;

struct CommandLine {
  bool run = true;  // false: print `out` and `err` and end with `exit_code`, no window
  int exit_code = 0;
  QString out;
  QString err;
  bool alignment = false;  // the alignment editor, which has no menu entry
};

// The program's name and version (the build's), for the version text and Qt.
void name_program();
// `arguments`: the whole argv, the program first.
CommandLine read_command_line(const QStringList& arguments);
// Opens what the command line asks for once the loaded main window runs.
void open_requested(MDImain& w, const CommandLine& line);

}  // namespace torven
