// The command line: each option as the program reads it before Qt and again after Qt took
// its own, the alignment editor it opens, and the program itself started with it: answering
// before any window, passing every option Qt documents on to Qt, and refusing what neither
// it nor Qt takes before any window opens.
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "build_config.h"
#include "radio_sim_process.h"
#include "recording_message_boxes.h"
#include "shell/MDImain.h"
#include "shell/command_line.h"
#include "shell/editor_registry.h"
#include "sim_platform.h"
#include "test_screen.h"

namespace torven {
namespace {

// Tests the command line at two levels. Within the test process, argument lists go straight to the
// two readers, the one used before Qt and the one given what Qt left, and the returned fields are
// compared with a table. Then the built program is started as a child process and judged by its
// exit code, its output and whether it reports a shown window. The children that may get as far as
// a window share one simulated radio, started before the first test, and take their screen from a
// file written for each run.
QString version_text() {
  return QStringLiteral("torven %1\n").arg(QString::fromLatin1(build::kVersion));
}
// Built from the registry, so the expected text follows the editors and is not a second copy to
// keep up to date.
QString editors() {
  return QString::fromStdString(editor_list());
}
// The first line of the usage text, which follows the reason and a blank line in the refusals
// expected below.
const QString kUsage = QStringLiteral("Usage: torven [options]\n");

// The program's path; it is built beside the test.
QString program_path() {
  // applicationDirPath needs the application object, so this has to be a function: a constant
  // would be set before main.
  return QCoreApplication::applicationDirPath() + QStringLiteral("/torven");
}

// A screen large enough for no small-screen box, for the offscreen platform.
QStringList offscreen(const QTemporaryDir& dir) {
  // The file lives in the caller's folder, which must therefore outlast the program that reads it.
  const QString screen = dir.filePath(QStringLiteral("screen.json"));
  QFile config(screen);
  if (config.open(QIODevice::WriteOnly)) {
    config.write(R"({"screens":[{"name":"s","x":0,"y":0,"width":1280,"height":1024,)"
                 R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
  }
  // The file is flushed and closed as this function returns, before the caller can start the
  // program.
  return {QStringLiteral("-platform"), QStringLiteral("offscreen:configfile=") + screen};
}

// An exit code of -1 means that the program did not start, did not end in time or crashed; no test
// expects it, so such a run fails.
struct Run {
  int exit_code = -1;
  QString out, err;
};

// Starts the program with `arguments` on no platform but the one they name, and waits for its
// end. Against `radio` (without a radio a box would wait) it ends TORVEN_EXIT_AFTER_MS after
// its main window is shown, which TORVEN_STARTUP_PROBE reports as "shown" on stdout.
Run run_program(const QStringList& arguments, const test::RadioSimProcess& radio,
                QProcessEnvironment env = QProcessEnvironment::systemEnvironment()) {
  // A -platform argument outranks this variable. The environment is a copy, so a caller can pass
  // the same one to several runs.
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform"));
  env.insert(QStringLiteral("TORVEN_PORT_DIR"), QString::fromStdString(radio.dir()));
  env.insert(QStringLiteral("TORVEN_EXIT_AFTER_MS"), QStringLiteral("200"));
  env.insert(QStringLiteral("TORVEN_STARTUP_PROBE"), QStringLiteral("1"));
  QProcess program;
  program.setProcessEnvironment(env);
  program.start(program_path(), arguments);
  Run run;
  // Also false when the program could not be started. On this early return the QProcess destructor
  // kills a program that is still running.
  if (!program.waitForFinished(30000) || program.exitStatus() != QProcess::NormalExit) return run;
  run.exit_code = program.exitCode();
  run.out = QString::fromLocal8Bit(program.readAllStandardOutput());
  run.err = QString::fromLocal8Bit(program.readAllStandardError());
  return run;
}

}  // namespace

// The slots ending in _data fill a table, and Qt Test then calls the slot of the same name without
// that ending once for each row.
class TstCommandLine : public QObject {
  Q_OBJECT

 private slots:
  // Runs once before the other slots; if the radio does not start, Qt Test skips them all.
  void initTestCase() {
    name_program();
    QVERIFY(radio_.start());
  }
  void read_data();
  void read();
  void read_what_qt_left_data();
  void read_what_qt_left();
  void help_lists_our_options_and_help_all_qts_too();
  void alignment_opens_its_editor_once_the_main_window_runs();
  void program_answers_before_any_window_data();
  void program_answers_before_any_window();
  void program_passes_qts_options_to_qt_data();
  void program_passes_qts_options_to_qt();
  void program_passes_x11_options_to_qt_on_x11();
  void program_refuses_what_qt_leaves_before_any_window_data();
  void program_refuses_what_qt_leaves_before_any_window();

 private:
  // A member, so that one radio serves all the launches and lives until the test object goes.
  test::RadioSimProcess radio_;
  QTemporaryDir files_;  // files the options name
};

void TstCommandLine::read_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<bool>("run");
  QTest::addColumn<bool>("alignment");
  QTest::addColumn<int>("exit_code");
  QTest::addColumn<QString>("out");  // the whole of it
  QTest::addColumn<QString>("err");  // how it starts
  const QString none;
  QTest::newRow("nothing") << QStringList{} << true << false << 0 << none << none;
  QTest::newRow("alignment") << QStringList{"--alignment"} << true << true << 0 << none << none;
  // The value "offscreen" has to be taken together with its option, or it would be refused as a
  // stray argument.
  QTest::newRow("Qt's own options")
      << QStringList{"-platform", "offscreen", "--style=fusion", "-reverse", "--alignment"} << true
      << true << 0 << none << none;
  // Qt takes these out of argv once the application object exists; before, they pass.
  QTest::newRow("every option Qt documents") << QStringList{"-platform",
                                                            "xcb",
                                                            "-platformpluginpath",
                                                            "plugins",
                                                            "-platformtheme",
                                                            "gtk3",
                                                            "-plugin",
                                                            "evdevmouse",
                                                            "-qmljsdebugger",
                                                            "port:3768",
                                                            "-qwindowgeometry",
                                                            "800x600+0+0",
                                                            "-qwindowicon",
                                                            "torven.png",
                                                            "-qwindowtitle",
                                                            "Radio",
                                                            "-reverse",
                                                            "-session",
                                                            "s1",
                                                            "-style",
                                                            "fusion",
                                                            "-stylesheet",
                                                            "dark.qss",
                                                            "-widgetcount",
                                                            "-display",
                                                            ":1",
                                                            "-geometry",
                                                            "800x600",
                                                            "-nograb",
                                                            "-dograb"}
                                             << true << false << 0 << none << none;
  // The value sits in the same argument, so the one that follows must not be swallowed as a value.
  QTest::newRow("their forms with '='")
      << QStringList{"-style=fusion", "-stylesheet=dark.qss", "-qmljsdebugger=port:3768,block"}
      << true << false << 0 << none << none;
  // Two dashes do not change how many arguments an option takes: "offscreen" still belongs to
  // --platform, and --alignment is still seen.
  QTest::newRow("their forms with two dashes")
      << QStringList{"--platform", "offscreen", "--reverse", "--nograb", "--alignment"} << true
      << true << 0 << none << none;
  // An option that needs a value takes the next argument unread, so this asks for neither the help
  // nor the alignment editor.
  QTest::newRow("a value that looks like an option of ours")
      << QStringList{"-qwindowtitle", "--help", "-style", "--alignment"} << true << false << 0
      << none << none;
  // A one-dash option unknown here passes with the plain argument after it; if Qt leaves them in
  // argv, the second reading refuses them.
  QTest::newRow("an undocumented one-dash option and its value, for Qt to judge")
      << QStringList{"-visual", "0x21", "--alignment"} << true << true << 0 << none << none;
  // The expected text is the answer to --help alone, so Qt's options beside it must not change a
  // character. Both calls use the same program name, which the usage line repeats.
  QTest::newRow("help beside Qt's options")
      << QStringList{"-platform", "offscreen", "--help", "-nograb"} << false << false << 0
      << read_command_line({"torven", "--help"}).out << none;
  QTest::newRow("version") << QStringList{"--version"} << false << false << 0 << version_text()
                           << none;
  QTest::newRow("-v") << QStringList{"-v"} << false << false << 0 << version_text() << none;
  QTest::newRow("editor list") << QStringList{"--list-editors"} << false << false << 0 << editors()
                               << none;
  // An option that is answered at once ends the run, so alignment stays false although it was
  // given.
  QTest::newRow("editor list after another option")
      << QStringList{"--alignment", "--list-editors"} << false << false << 0 << editors() << none;
  // Each refusal has exit code 1, nothing on standard output, and alignment false even where
  // --alignment was among the arguments.
  const auto refused = [&](const char* name, QStringList arguments, const char* why) {
    QTest::newRow(name) << arguments << false << false << 1 << none
                        << QStringLiteral("torven: %1\n\n%2").arg(QString::fromUtf8(why), kUsage);
  };
  // The name of an unknown option is quoted without its dashes, unlike the options quoted in the
  // messages on values.
  refused("misspelt", {"--alignmnet"}, "Unknown option 'alignmnet'.");
  refused("misspelt beside a known one", {"--alignment", "--lst-editors"},
          "Unknown option 'lst-editors'.");
  // A mistake outranks the help: all the arguments are judged before any of them is answered.
  refused("misspelt beside help", {"--help", "--alignmnet"}, "Unknown option 'alignmnet'.");
  refused("a switch given a value", {"--alignment=yes"}, "Unexpected value after '--alignment'.");
  // Nothing follows, so there is no value to take; the message repeats the option with the dashes
  // it was typed with.
  refused("a Qt option without its value", {"-style"}, "Missing value after '-style'.");
  refused("a Qt option with two dashes without its value", {"--alignment", "--platform"},
          "Missing value after '--platform'.");
  refused("a stray argument", {"channels.txt"}, "Unexpected argument 'channels.txt'.");
  // -reverse takes no value, so the word after it stands alone.
  refused("a stray argument after a Qt switch", {"-reverse", "channels.txt"},
          "Unexpected argument 'channels.txt'.");
  // -style takes exactly one argument, "fusion", and the next is not covered by it.
  refused("a stray argument after a Qt option's value", {"-style", "fusion", "channels.txt"},
          "Unexpected argument 'channels.txt'.");
  // With two dashes an unknown option is refused at once; with one dash it would be left for Qt to
  // judge.
  refused("an unknown option with two dashes beside Qt's", {"-platform", "xcb", "--nograbb"},
          "Unknown option 'nograbb'.");
}

// Here the reader sees what remains after Qt removed its own options, so a leftover is normally a
// mistake. The platform name matters because X11's options are taken on X11 alone.
void TstCommandLine::read_what_qt_left_data() {
  QTest::addColumn<QStringList>("left");  // what Qt left in argv
  QTest::addColumn<QString>("platform");
  QTest::addColumn<bool>("alignment");
  QTest::addColumn<QString>("err");  // how it starts; empty: the program runs
  const QString runs;
  QTest::newRow("nothing") << QStringList{} << "xcb" << false << runs;
  QTest::newRow("ours") << QStringList{"--alignment"} << "xcb" << true << runs;
  // The values ":1" and "800x600" must be skipped with their options, and --alignment between them
  // still has to be found.
  QTest::newRow("X11's options on another platform, as Qt leaves them")
      << QStringList{"-display", ":1", "-nograb", "--alignment", "-geometry", "800x600", "-dograb"}
      << "offscreen" << true << runs;
  // As in the first table, a refusal clears alignment, even when the rows below give it before the
  // faulty argument.
  const auto refused = [&](const char* name, QStringList left, const char* platform,
                           const char* why) {
    QTest::newRow(name) << left << platform << false
                        << QStringLiteral("torven: %1\n\n%2").arg(QString::fromUtf8(why), kUsage);
  };
  // Two arguments are left over, and the first one decides the message: "fusion" is not mentioned
  // at its start.
  refused("an option Qt does not know", {"-stlye", "fusion"}, "offscreen",
          "Unknown option 'stlye'.");
  refused("one beside ours", {"--alignment", "-qwindowtitel", "Radio"}, "xcb",
          "Unknown option 'qwindowtitel'.");
  // A plain argument is refused here as well, with the same words as in the first reading.
  refused("the value of an option Qt does not know", {"--alignment", "fusion"}, "xcb",
          "Unexpected argument 'fusion'.");
  // The option is known but this form of it is not, so the message tells the user how to write it.
  // -style=fusion, by contrast, is a form that Qt takes.
  refused("a value after '=' that Qt takes after a space", {"-platform=offscreen"}, "xcb",
          "Qt takes the value of '-platform' after a space, not after '='.");
  // A switch has no value to move after a space, so it gets the general message and not the advice
  // above.
  refused("a switch with a value", {"-reverse=yes"}, "xcb", "Qt did not take '-reverse=yes'.");
  // The platform is X11 here, so being an X11 option no longer excuses a leftover.
  refused("an X11 option X11 did not take", {"-nograb=1"}, "xcb", "Qt did not take '-nograb=1'.");
}

void TstCommandLine::read_what_qt_left() {
  QFETCH(QStringList, left);
  QFETCH(QString, platform);
  QFETCH(bool, alignment);
  QFETCH(QString, err);
  // The reader expects a whole argv, with the program's name first.
  left.prepend(QStringLiteral("torven"));
  // Qualified because the plain name would find this slot, which hides the function of the same
  // name.
  const CommandLine line = torven::read_what_qt_left(left, platform);
  // An empty err column stands for a run, so the expected run flag and exit code both follow from
  // it.
  QCOMPARE(line.run, err.isEmpty());
  QCOMPARE(line.exit_code, err.isEmpty() ? 0 : 1);
  QCOMPARE(line.alignment, alignment);
  // The second reading answers nothing on standard output; help, version and the editor list
  // belong to the first.
  QVERIFY(line.out.isEmpty());
  QVERIFY2(line.err.startsWith(err), qPrintable(line.err));
}

void TstCommandLine::read() {
  QFETCH(QStringList, arguments);
  QFETCH(bool, run);
  QFETCH(bool, alignment);
  QFETCH(int, exit_code);
  QFETCH(QString, out);
  QFETCH(QString, err);
  arguments.prepend(QStringLiteral("torven"));
  const CommandLine line = read_command_line(arguments);
  QCOMPARE(line.run, run);
  QCOMPARE(line.alignment, alignment);
  QCOMPARE(line.exit_code, exit_code);
  // Compared whole, so text added after the version or the editor list fails the row as well.
  QCOMPARE(line.out, out);
  QVERIFY2(line.err.startsWith(err), qPrintable(line.err));
  // The table holds just the start of the message; this makes sure that the list of options
  // follows it.
  if (exit_code != 0) QVERIFY(line.err.contains(QStringLiteral("--alignment")));  // the usage
}

void TstCommandLine::help_lists_our_options_and_help_all_qts_too() {
  for (const char* help : {"--help", "-h", "--help-all"}) {
    // The path is given with a folder to show that the usage line repeats the name as it was
    // typed.
    const CommandLine line = read_command_line({QStringLiteral("build/torven"), help});
    QVERIFY(!line.run);
    QCOMPARE(line.exit_code, 0);
    QVERIFY(line.err.isEmpty());
    QVERIFY2(line.out.startsWith(QStringLiteral("Usage: build/torven [options]\n")),
             qPrintable(line.out));
    for (const char* option : {"--alignment", "--list-editors", "--help", "-v, --version"}) {
      QVERIFY2(line.out.contains(QString::fromLatin1(option)), option);
    }
    // Qt's options as Qt documents them, with one dash.
    const bool all = QByteArray(help) == "--help-all";
    // The line break and two spaces in front pin the single dash, and the two spaces behind pin
    // the end of the option's column.
    for (const char* option : {"\n  -platform <name[:options]>  ", "\n  -style <style>  ",
                               "\n  -qmljsdebugger <settings>  ", "\n  -nograb  "}) {
      // Works both ways: each of these lines must be there for --help-all and must be missing for
      // --help and -h.
      QVERIFY2(line.out.contains(QString::fromLatin1(option)) == all, option);
    }
    QVERIFY(!line.out.contains(QStringLiteral("--platform")));
  }
}

void TstCommandLine::alignment_opens_its_editor_once_the_main_window_runs() {
  // The run without the option shows that the editor opens because of it and not with every start.
  for (const bool asked : {false, true}) {
    ProgramState state;
    test::SimPlatform sim;
    test::RecordingMessageBoxes boxes;
    // Declared after the objects it is given, so it is destroyed before them.
    MDImain w(state, sim, boxes);
    w.MDIForm_Load();
    QStringList arguments{QStringLiteral("torven")};
    if (asked) arguments << QStringLiteral("--alignment");
    open_requested(w, read_command_line(arguments));
    QVERIFY(w.open_editor_window("frm_Adj_test") == nullptr);  // not inside the load
    // Runs what open_requested left for the event loop; until then the editor must not exist.
    QCoreApplication::processEvents();
    QCOMPARE(w.open_editor_window("frm_Adj_test") != nullptr, asked);
  }
}

// These rows need no radio and no screen, since each is answered or refused before an application
// object is made.
void TstCommandLine::program_answers_before_any_window_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<int>("exit_code");
  QTest::addColumn<QString>("out");  // how it starts
  QTest::addColumn<QString>("err");  // how it starts
  QTest::newRow("help") << QStringList{"--help"} << 0 << QStringLiteral("Usage: ") << QString();
  QTest::newRow("version") << QStringList{"--version"} << 0 << version_text() << QString();
  QTest::newRow("editor list") << QStringList{"--list-editors"} << 0 << editors() << QString();
  // The name is quoted without dashes and the usage follows after a blank line, just as the reader
  // returns it in the first table.
  QTest::newRow("misspelt") << QStringList{"--alignmnet"} << 1 << QString()
                            << QStringLiteral("torven: Unknown option 'alignmnet'.\n\nUsage: ");
}

// No platform plugin by that name: an application object would abort the program.
void TstCommandLine::program_answers_before_any_window() {
  QFETCH(QStringList, arguments);
  QFETCH(int, exit_code);
  QFETCH(QString, out);
  QFETCH(QString, err);
  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform"));
  program.setProcessEnvironment(env);
  program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/torven"), arguments);
  QVERIFY(program.waitForFinished(30000));
  // Checked before the exit code, which means nothing after a crash such as the abort a missing
  // platform would cause.
  QCOMPARE(program.exitStatus(), QProcess::NormalExit);
  QCOMPARE(program.exitCode(), exit_code);
  const QString got_out = QString::fromLocal8Bit(program.readAllStandardOutput());
  const QString got_err = QString::fromLocal8Bit(program.readAllStandardError());
  // Every text starts with the empty string, so an empty expectation is checked apart: then
  // nothing at all may have been written. For --version, say, the error text must be empty.
  QVERIFY2(got_out.startsWith(out) && (!out.isEmpty() || got_out.isEmpty()), qPrintable(got_out));
  QVERIFY2(got_err.startsWith(err) && (!err.isEmpty() || got_err.isEmpty()), qPrintable(got_err));
}

// Each option Qt documents reaches Qt, which takes it: the program refuses whatever Qt leaves
// in argv (X11's options aside, which only X11 takes), so it runs only when Qt took it.
void TstCommandLine::program_passes_qts_options_to_qt_data() {
  QTest::addColumn<QStringList>("arguments");
  // Kept in the folder of the test object, because the rows run after this function has returned.
  QFile sheet(files_.filePath(QStringLiteral("dark.qss")));
  QVERIFY(sheet.open(QIODevice::WriteOnly));
  sheet.write("QWidget { color: black; }");
  // Closed so that the rules are on disk before the program reads them.
  sheet.close();
  const QString qss = sheet.fileName();
  const QList<QStringList> rows{
      {},
      {"-platformpluginpath", files_.path()},
      {"-platformtheme", "none"},
      {"-plugin", "none"},
      {"-qmljsdebugger", "port:3768"},
      {"-qmljsdebugger=port:3768,block"},
      {"-qwindowgeometry", "800x600+10+10"},
      {"-qwindowicon", files_.filePath("torven.png")},
      {"-qwindowtitle", "--alignment"},
      {"-reverse"},
      {"-session", "s1"},
      {"-style", "fusion"},
      {"-style=fusion"},
      {"--style=fusion"},
      {"-stylesheet", qss},
      {"-stylesheet=" + qss},
      {"-widgetcount"},
      // Only X11 takes these; elsewhere Qt leaves them unused, as it does for any program.
      {"-display", ":1", "-geometry", "800x600", "-nograb", "-dograb"},
  };
  // A row is named after its arguments; the empty one is named after the option that each run gets
  // in front of them.
  for (const QStringList& row : rows)
    QTest::newRow(qPrintable(row.isEmpty() ? QStringLiteral("-platform") : row.join(u' '))) << row;
}

void TstCommandLine::program_passes_qts_options_to_qt() {
  QFETCH(QStringList, arguments);
  // Must live until the run is over, since the program reads its screen from this folder.
  const QTemporaryDir dir;
  const Run run = run_program(offscreen(dir) + arguments, radio_);
  QVERIFY2(run.exit_code == 0, qPrintable(run.err));
  // An exit code of 0 alone could come from an answer given before any window; the probe's line
  // shows that the main window came up.
  QVERIFY2(run.out.startsWith(QStringLiteral("shown ")), qPrintable(run.out));
}

// On X11 Qt takes its X11 options too: with no DISPLAY set the program reaches the X server
// only through -display.
void TstCommandLine::program_passes_x11_options_to_qt_on_x11() {
  const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
  // Without the X server the test is skipped, not failed.
  if (xvfb.isEmpty()) QSKIP("no Xvfb here (scripts/setup test installs it)");
  QProcess server;
  // With -displayfd the server picks a free display itself and writes its number to the given
  // descriptor, here standard output, so it cannot clash with a display in use.
  server.start(xvfb, {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
  QVERIFY(server.waitForStarted(10000));
  QByteArray number;
  // The number may arrive in pieces, so reading goes on until the line break, for about 10 seconds
  // at most (100 waits of 100 ms).
  for (int waits = 0; waits < 100 && !number.contains('\n'); ++waits) {
    server.waitForReadyRead(100);
    number += server.readAllStandardOutput();
  }
  QVERIFY2(number.contains('\n'), "Xvfb named no display");
  // The line break is trimmed off: "99" and a line break become ":99".
  const QString display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove(QStringLiteral("DISPLAY"));
  env.remove(QStringLiteral("WAYLAND_DISPLAY"));
  // The first, empty set shows that -display works alone, before another X11 option is added to
  // it.
  for (const QStringList& options :
       QList<QStringList>{{}, {"-geometry", "800x600+10+10"}, {"-nograb"}, {"-dograb"}}) {
    const Run run =
        run_program(QStringList{"-platform", "xcb", "-display", display} + options, radio_, env);
    // One slot covers all the sets, so the message has to name the options that failed.
    QVERIFY2(run.exit_code == 0, qPrintable(options.join(u' ') + u'\n' + run.err));
    QVERIFY2(run.out.startsWith(QStringLiteral("shown ")), qPrintable(run.out));
  }
  // Ended in order here; if a check above returns early, the QProcess destructor kills the server.
  server.terminate();
  QVERIFY(server.waitForFinished(10000));
}

// These arguments pass the first reading, so the program has already made its application object
// when it refuses them.
void TstCommandLine::program_refuses_what_qt_leaves_before_any_window_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<QString>("err");  // how it starts
  QTest::newRow("unknown to Qt") << QStringList{"-stlye", "fusion"}
                                 << QStringLiteral("torven: Unknown option 'stlye'.\n\nUsage: ");
  // The valid --alignment in front must not let the program start.
  QTest::newRow("a value after '=' Qt does not take")
      << QStringList{"--alignment", "-qwindowtitle=Radio"}
      << QStringLiteral(
             "torven: Qt takes the value of '-qwindowtitle' after a space, not after "
             "'='.\n\nUsage: ");
}

void TstCommandLine::program_refuses_what_qt_leaves_before_any_window() {
  QFETCH(QStringList, arguments);
  QFETCH(QString, err);
  const QTemporaryDir dir;
  const Run run = run_program(offscreen(dir) + arguments, radio_);
  QCOMPARE(run.exit_code, 1);
  // Searched for anywhere in the text, because Qt is already running by then and may have written
  // lines of its own first.
  QVERIFY2(run.err.contains(err), qPrintable(run.err));
  QVERIFY2(!run.out.contains(QStringLiteral("shown")), qPrintable(run.out));  // no window
}

}  // namespace torven

// This screen is for the windows made inside the test; the started programs get theirs from the
// file that offscreen writes, or from the X server.
int main(int argc, char** argv) {
  // A 1024 x 768 screen: the smallest that gives no warning.
  return torven::test::exec_on_screen<torven::TstCommandLine>(argc, argv, 1024, 768);
}

#include "tst_command_line.moc"
