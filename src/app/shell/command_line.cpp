#include "shell/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTimer>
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
};

// QGuiApplication's and QApplication's own options, named so they are not refused; listed
// by --help-all only, as a Qt program lists them.
constexpr QtOption kQtOptions[] = {
    {"platform", "name[:options]", "The Qt platform plugin and its options."},
    {"platformpluginpath", "path", "Where to look for Qt platform plugins."},
    {"platformtheme", "theme", "The Qt platform theme."},
    {"plugin", "plugin", "An additional Qt plugin to load."},
    {"qwindowgeometry", "geometry", "The main window's geometry."},
    {"qwindowicon", "icon", "The main window's icon."},
    {"qwindowtitle", "title", "The main window's title."},
    {"reverse", nullptr, "Lays the windows out right to left."},
    {"session", "session", "The session to restore."},
    {"display", "display", "The X11 display."},
    {"geometry", "geometry", "The main window's geometry, on X11."},
    {"style", "style", "The widget style."},
    {"stylesheet", "file", "The style sheet file."},
    {"widgetcount", nullptr, "Reports the widgets left at exit."},
};

void describe(QCommandLineParser& parser, bool show_qt_options) {
  // -platform and the rest of Qt's options are words after one dash.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(
      QStringLiteral("Reads a TORVEN radio's memory areas into editor windows, writes them "
                     "back,\nand saves and opens them as files."));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addOption({QStringLiteral("alignment"),
                    QStringLiteral("Opens the factory alignment editor once the main window is "
                                   "up (it has no menu entry).")});
  parser.addOption({QStringLiteral("list-editors"),
                    QStringLiteral("Prints the editor windows, one a line: the window's name "
                                   "and its screenshot's name.")});
  for (const QtOption& o : kQtOptions) {
    QCommandLineOption option(QString::fromLatin1(o.name), QString::fromLatin1(o.text),
                              o.value != nullptr ? QString::fromLatin1(o.value) : QString());
    if (!show_qt_options) option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
}

// Qt names the program in the usage line from the application object, which is not made yet.
QString help_text(const QString& program, bool show_qt_options) {
  QCommandLineParser parser;
  describe(parser, show_qt_options);
  QString text = parser.helpText();
  return text.replace(0, text.indexOf(u'\n'), QStringLiteral("Usage: %1 [options]").arg(program));
}

CommandLine finish(QString out, QString err = {}, int exit_code = 0) {
  return {false, exit_code, std::move(out), std::move(err), false};
}

}  // namespace

void name_program() {
  QCoreApplication::setApplicationName(QString::fromLatin1(build::kProgramName));
  QCoreApplication::setApplicationVersion(QString::fromLatin1(build::kVersion));
}

CommandLine read_command_line(const QStringList& arguments) {
  const QString program =
      arguments.isEmpty() ? QCoreApplication::applicationName() : arguments.first();
  QCommandLineParser parser;
  describe(parser, false);
  QString error;
  if (!parser.parse(arguments)) {
    error = parser.errorText();
  } else if (!parser.positionalArguments().isEmpty()) {
    error = QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first());
  }
  if (!error.isEmpty()) {
    return finish({},
                  QStringLiteral("%1: %2\n\n%3")
                      .arg(QCoreApplication::applicationName(), error, help_text(program, false)),
                  1);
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

void open_requested(MDImain& w, const CommandLine& line) {
  // Once the main window runs: the editor's own boxes must not hold up the start.
  if (line.alignment) QTimer::singleShot(0, &w, [&w] { w.Open_Adj_Test(); });
}

}  // namespace torven
