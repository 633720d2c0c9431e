#include "shell/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <iterator>
#include <utility>

#include "build_config.h"
#include "shell/MDImain.h"
#include "shell/editor_registry.h"

namespace torven {

namespace {

struct QtOption {
  const char* name;
  const char* value;  // nullptr: a switch
  const char* text;
  bool x11 = false;  // only the X11 platform (xcb) takes it
};

// The options QGuiApplication and QApplication document. Qt takes them out of argv itself;
// this list describes them in --help-all, tells which take a value (so that before Qt runs
// the value is not taken for a stray argument) and which only the X11 platform takes.
constexpr QtOption kQtOptions[] = {
    {"platform", "name[:options]", "The Qt platform plugin and its options."},
    {"platformpluginpath", "path", "Where to look for Qt platform plugins."},
    {"platformtheme", "theme", "The Qt platform theme."},
    {"plugin", "plugin", "An additional Qt plugin to load."},
    {"qmljsdebugger", "settings", "The QML debugger's settings (or -qmljsdebugger=settings)."},
    {"qwindowgeometry", "geometry", "The main window's geometry."},
    {"qwindowicon", "icon", "The main window's icon."},
    {"qwindowtitle", "title", "The main window's title."},
    {"reverse", nullptr, "Lays the windows out right to left."},
    {"session", "session", "The session to restore."},
    {"style", "style", "The widget style (or -style=style)."},
    {"stylesheet", "file", "The style sheet file (or -stylesheet=file)."},
    {"widgetcount", nullptr, "Reports the widgets left at exit."},
    {"display", "display", "The X11 display.", true},
    {"geometry", "geometry", "The main window's geometry, on X11.", true},
    {"nograb", nullptr, "Never grabs the mouse or the keyboard, on X11.", true},
    {"dograb", nullptr, "Grabs them even under a debugger, on X11.", true},
};

const QtOption* qt_option(const QString& name) {
  for (const QtOption& o : kQtOptions)
    if (name == QLatin1String(o.name)) return &o;
  return nullptr;
}

// An argument read as an option: its name without the dashes and any "=value". An empty
// name: a word, "-" or "--".
struct Written {
  QString name;
  bool one_dash = false;
  bool with_value = false;  // "=value"
};

Written written(const QString& arg) {
  if (arg.size() < 2 || arg[0] != u'-') return {};
  const bool one_dash = arg[1] != u'-';
  QString name = arg.mid(one_dash ? 1 : 2);
  const qsizetype equals = name.indexOf(u'=');
  if (equals >= 0) name.truncate(equals);
  return {name, one_dash, equals >= 0};
}

// The program's own options; returns their names.
QStringList describe(QCommandLineParser& parser) {
  // Our options may be written with one dash too, as Qt's are.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(
      QStringLiteral("Reads a TORVEN radio's memory areas into editor windows, writes them "
                     "back,\nand saves and opens them as files."));
  QStringList names = parser.addHelpOption().names();
  names << QStringLiteral("help-all") << parser.addVersionOption().names();
  const QCommandLineOption alignment(
      QStringLiteral("alignment"),
      QStringLiteral("Opens the factory alignment editor once the main window is up (it has no "
                     "menu entry)."));
  const QCommandLineOption list(QStringLiteral("list-editors"),
                                QStringLiteral("Prints the editor windows, one a line: the "
                                               "window's name and its screenshot's name."));
  parser.addOption(alignment);
  parser.addOption(list);
  return names << alignment.names() << list.names();
}

// Written as Qt documents them, with one dash.
QString qt_options_help() {
  QStringList left;
  qsizetype widest = 0;
  for (const QtOption& o : kQtOptions) {
    QString option = QStringLiteral("-") + QLatin1String(o.name);
    if (o.value != nullptr) option += QStringLiteral(" <%1>").arg(QLatin1String(o.value));
    widest = std::max(widest, option.size());
    left << option;
  }
  QString text =
      QStringLiteral("\nQt's options (Qt takes them itself; the X11 ones on X11 only):\n");
  for (std::size_t i = 0; i < std::size(kQtOptions); ++i) {
    text += QStringLiteral("  %1  %2\n")
                .arg(left[static_cast<qsizetype>(i)].leftJustified(widest),
                     QLatin1String(kQtOptions[i].text));
  }
  return text;
}

// Qt names the program in the usage line from the application object, which is not made yet.
QString help_text(const QString& program, bool with_qt_options) {
  QCommandLineParser parser;
  describe(parser);
  QString text = parser.helpText();
  text.replace(0, text.indexOf(u'\n'), QStringLiteral("Usage: %1 [options]").arg(program));
  return with_qt_options ? text + qt_options_help() : text;
}

CommandLine finish(QString out, QString err = {}, int exit_code = 0) {
  return {false, exit_code, std::move(out), std::move(err), false};
}

CommandLine refuse(const QString& program, const QString& why) {
  return finish({},
                QStringLiteral("%1: %2\n\n%3")
                    .arg(QCoreApplication::applicationName(), why, help_text(program, false)),
                1);
}

// The program's own options, and whatever was not passed on to Qt, which is refused.
CommandLine answer(QCommandLineParser& parser, const QStringList& ours) {
  const QString& program = ours.first();
  if (!parser.parse(ours)) return refuse(program, parser.errorText());
  if (!parser.positionalArguments().isEmpty()) {
    return refuse(
        program,
        QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first()));
  }
  // In the order a Qt program answers them.
  if (parser.isSet(QStringLiteral("version"))) {
    return finish(QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                QCoreApplication::applicationVersion()));
  }
  if (parser.isSet(QStringLiteral("help"))) return finish(help_text(program, false));
  if (parser.isSet(QStringLiteral("help-all"))) return finish(help_text(program, true));
  if (parser.isSet(QStringLiteral("list-editors"))) {
    return finish(QString::fromStdString(editor_list()));
  }
  CommandLine line;
  line.alignment = parser.isSet(QStringLiteral("alignment"));
  return line;
}

QString program_of(const QStringList& arguments) {
  return arguments.isEmpty() ? QCoreApplication::applicationName() : arguments.first();
}

}  // namespace

void name_program() {
  QCoreApplication::setApplicationName(QString::fromLatin1(build::kProgramName));
  QCoreApplication::setApplicationVersion(QString::fromLatin1(build::kVersion));
}

CommandLine read_command_line(const QStringList& arguments) {
  QCommandLineParser parser;
  const QStringList names = describe(parser);
  QStringList ours{program_of(arguments)};
  bool value_may_follow = false;  // after an option Qt may know: the word may be its value
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& arg = arguments[i];
    const Written w = written(arg);
    const bool maybe_value = std::exchange(value_may_follow, false);
    if (w.name.isEmpty() || names.contains(w.name)) {
      if (!(maybe_value && w.name.isEmpty())) ours << arg;
      continue;
    }
    const QtOption* qt = qt_option(w.name);
    if (qt == nullptr && !w.one_dash) {  // two dashes, not Qt's: refused below as unknown
      ours << arg;
      continue;
    }
    if (qt == nullptr) {
      value_may_follow = !w.with_value;
    } else if (qt->value != nullptr && !w.with_value) {
      if (i + 1 == arguments.size())
        return refuse(ours.first(), QStringLiteral("Missing value after '%1'.").arg(arg));
      ++i;  // its value, whatever it looks like, as Qt takes it
    }
  }
  return answer(parser, ours);
}

CommandLine read_what_qt_left(const QStringList& left, const QString& platform) {
  QCommandLineParser parser;
  const QStringList names = describe(parser);
  QStringList ours{program_of(left)};
  for (qsizetype i = 1; i < left.size(); ++i) {
    const QString& arg = left[i];
    const Written w = written(arg);
    const QtOption* qt = w.name.isEmpty() || names.contains(w.name) ? nullptr : qt_option(w.name);
    if (qt == nullptr) {
      ours << arg;
    } else if (qt->x11 && platform != QLatin1String("xcb")) {
      // Elsewhere Qt leaves an X11 option unused, as it does for any Qt program.
      if (qt->value != nullptr && !w.with_value) ++i;
    } else if (qt->value != nullptr && w.with_value) {
      return refuse(
          ours.first(),
          QStringLiteral("Qt takes the value of '-%1' after a space, not after '='.").arg(w.name));
    } else {
      return refuse(ours.first(), QStringLiteral("Qt did not take '%1'.").arg(arg));
    }
  }
  return answer(parser, ours);
}

void open_requested(MDImain& w, const CommandLine& line) {
  // Once the main window runs: the editor's own boxes must not hold up the start.
  if (line.alignment) QTimer::singleShot(0, &w, [&w] { w.Open_Adj_Test(); });
}

}  // namespace torven
