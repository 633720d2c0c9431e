// The program's command line, read twice. Before the application object: the help, the
// version and the editor list need no display, and what is surely wrong is refused there.
// Options that may be Qt's (-platform, -style and the like) go on to QApplication, which
// takes its own out of argv; what it leaves is read again, so an option neither the program
// nor Qt knows is refused before any window opens.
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
// Before the application object. `arguments`: the whole argv, the program first. An option
// that is not the program's goes on to Qt when Qt documents it (with its value, if it takes
// one) or is written with one dash (with the word after it, which may be its value).
CommandLine read_command_line(const QStringList& arguments);
// Once the application object has taken Qt's options: `left` is the argv Qt left, the
// program first, and `platform` the Qt platform in use. Whatever is not the program's is
// refused, but for an option Qt documents for X11, which only the X11 platform takes.
CommandLine read_what_qt_left(const QStringList& left, const QString& platform);
// Opens what the command line asks for once the loaded main window runs.
void open_requested(MDImain& w, const CommandLine& line);

}  // namespace torven
