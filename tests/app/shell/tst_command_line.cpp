// The command line: each option as the program reads it, the alignment editor it opens, and
// the program itself started with it, answering before any window.
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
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

QString version_text() {
  return QStringLiteral("torven %1\n").arg(QString::fromLatin1(build::kVersion));
}
QString editors() {
  return QString::fromStdString(editor_list());
}
const QString kUsage = QStringLiteral("Usage: torven [options]\n");

}  // namespace

class TstCommandLine : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { name_program(); }
  void read_data();
  void read();
  void help_lists_our_options_and_help_all_qts_too();
  void alignment_opens_its_editor_once_the_main_window_runs();
  void program_answers_before_any_window_data();
  void program_answers_before_any_window();
  void program_passes_qts_options_to_the_application();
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
  QTest::newRow("Qt's own options")
      << QStringList{"-platform", "offscreen", "--style=fusion", "-reverse", "--alignment"} << true
      << true << 0 << none << none;
  QTest::newRow("version") << QStringList{"--version"} << false << false << 0 << version_text()
                           << none;
  QTest::newRow("-v") << QStringList{"-v"} << false << false << 0 << version_text() << none;
  QTest::newRow("editor list") << QStringList{"--list-editors"} << false << false << 0 << editors()
                               << none;
  QTest::newRow("editor list after another option")
      << QStringList{"--alignment", "--list-editors"} << false << false << 0 << editors() << none;
  const auto refused = [&](const char* name, QStringList arguments, const char* why) {
    QTest::newRow(name) << arguments << false << false << 1 << none
                        << QStringLiteral("torven: %1\n\n%2").arg(QString::fromUtf8(why), kUsage);
  };
  refused("misspelt", {"--alignmnet"}, "Unknown option 'alignmnet'.");
  refused("misspelt beside a known one", {"--alignment", "--lst-editors"},
          "Unknown option 'lst-editors'.");
  refused("misspelt beside help", {"--help", "--alignmnet"}, "Unknown option 'alignmnet'.");
  refused("a switch given a value", {"--alignment=yes"}, "Unexpected value after '--alignment'.");
  refused("a Qt option without its value", {"-style"}, "Missing value after '-style'.");
  refused("a stray argument", {"channels.txt"}, "Unexpected argument 'channels.txt'.");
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
  QCOMPARE(line.out, out);
  QVERIFY2(line.err.startsWith(err), qPrintable(line.err));
  if (exit_code != 0) QVERIFY(line.err.contains(QStringLiteral("--alignment")));  // the usage
}

void TstCommandLine::help_lists_our_options_and_help_all_qts_too() {
  for (const char* help : {"--help", "-h", "--help-all"}) {
    const CommandLine line = read_command_line({QStringLiteral("build/torven"), help});
    QVERIFY(!line.run);
    QCOMPARE(line.exit_code, 0);
    QVERIFY(line.err.isEmpty());
    QVERIFY2(line.out.startsWith(QStringLiteral("Usage: build/torven [options]\n")),
             qPrintable(line.out));
    for (const char* option : {"--alignment", "--list-editors", "--help", "-v, --version"}) {
      QVERIFY2(line.out.contains(QString::fromLatin1(option)), option);
    }
    const bool all = QByteArray(help) == "--help-all";
    QCOMPARE(line.out.contains(QStringLiteral("--platform <name[:options]>")), all);
    QCOMPARE(line.out.contains(QStringLiteral("--style <style>")), all);
  }
}

void TstCommandLine::alignment_opens_its_editor_once_the_main_window_runs() {
  for (const bool asked : {false, true}) {
    ProgramState state;
    test::SimPlatform sim;
    test::RecordingMessageBoxes boxes;
    MDImain w(state, sim, boxes);
    w.MDIForm_Load();
    QStringList arguments{QStringLiteral("torven")};
    if (asked) arguments << QStringLiteral("--alignment");
    open_requested(w, read_command_line(arguments));
    QVERIFY(w.open_editor_window("frm_Adj_test") == nullptr);  // not inside the load
    QCoreApplication::processEvents();
    QCOMPARE(w.open_editor_window("frm_Adj_test") != nullptr, asked);
  }
}

void TstCommandLine::program_answers_before_any_window_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<int>("exit_code");
  QTest::addColumn<QString>("out");  // how it starts
  QTest::addColumn<QString>("err");  // how it starts
  QTest::newRow("help") << QStringList{"--help"} << 0 << QStringLiteral("Usage: ") << QString();
  QTest::newRow("version") << QStringList{"--version"} << 0 << version_text() << QString();
  QTest::newRow("editor list") << QStringList{"--list-editors"} << 0 << editors() << QString();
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
  QCOMPARE(program.exitStatus(), QProcess::NormalExit);
  QCOMPARE(program.exitCode(), exit_code);
  const QString got_out = QString::fromLocal8Bit(program.readAllStandardOutput());
  const QString got_err = QString::fromLocal8Bit(program.readAllStandardError());
  QVERIFY2(got_out.startsWith(out) && (!out.isEmpty() || got_out.isEmpty()), qPrintable(got_out));
  QVERIFY2(got_err.startsWith(err) && (!err.isEmpty() || got_err.isEmpty()), qPrintable(got_err));
}

// -platform reaches QApplication: the platform the environment names is none. The program
// runs against the simulator (without a radio a box would wait) until TORVEN_EXIT_AFTER_MS.
void TstCommandLine::program_passes_qts_options_to_the_application() {
  test::RadioSimProcess radio;
  QVERIFY(radio.start());
  QTemporaryDir dir;
  const QString screen = dir.filePath(QStringLiteral("screen.json"));
  QFile config(screen);  // a screen large enough for no small-screen box
  QVERIFY(config.open(QIODevice::WriteOnly));
  config.write(R"({"screens":[{"name":"s","x":0,"y":0,"width":1280,"height":1024,)"
               R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
  config.close();
  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform"));
  env.insert(QStringLiteral("TORVEN_PORT_DIR"), QString::fromStdString(radio.dir()));
  env.insert(QStringLiteral("TORVEN_EXIT_AFTER_MS"), QStringLiteral("300"));
  program.setProcessEnvironment(env);
  program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/torven"),
                {QStringLiteral("-platform"), QStringLiteral("offscreen:configfile=") + screen});
  QVERIFY(program.waitForFinished(60000));
  QCOMPARE(program.exitStatus(), QProcess::NormalExit);
  QCOMPARE(program.exitCode(), 0);
}

}  // namespace torven

int main(int argc, char** argv) {
  // A 1024 x 768 screen: the smallest that gives no warning.
  return torven::test::exec_on_screen<torven::TstCommandLine>(argc, argv, 1024, 768);
}

#include "tst_command_line.moc"
