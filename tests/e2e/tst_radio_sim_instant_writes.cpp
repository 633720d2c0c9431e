// Every editor's write through the program's serial port against radio-sim answering at
// once, as a radio with a USB interface does (no 9600-baud line behind it): the write
// completes in one attempt and the simulator's saved image holds exactly the staged lines.
#include <QtTest>
#include <memory>
#include <optional>
#include <vector>

#include "exchange_soak.h"
#include "link/link_engine.h"
#include "link/qt_platform.h"
#include "radio_sim.h"
#include "radio_sim_process.h"
#include "recording_view.h"
#include "shared/program_state.h"

using namespace torven;

class TstRadioSimInstantWrites : public QObject {
  Q_OBJECT

 private slots:
  void each_editor_writes_the_staged_lines_data() {
    QTest::addColumn<int>("editor");
    const std::vector<test::SoakEditorMaker> editors = test::soak_editors();
    for (std::size_t i = 0; i < editors.size(); ++i) {
      const std::string name = editors[i](std::make_shared<test::SoakHost>()).name;
      QTest::newRow(name.c_str()) << static_cast<int>(i);
    }
  }

  void each_editor_writes_the_staged_lines() {
    QFETCH(int, editor);
    test::RadioSimProcess sim;
    QVERIFY2(sim.start({"--speed", "instant"}), sim.ready_line().c_str());
    sim.export_port_dir();

    ProgramState state;
    state.Com_Port = 3;
    QtPlatform platform;
    test::RecordingView view;
    auto host = std::make_shared<test::SoakHost>();
    test::SoakEditor e = test::soak_editors()[static_cast<std::size_t>(editor)](host);
    test::StagedLines staged;
    LinkProfile profile = e.profile;
    staged.record(profile);
    std::unique_ptr<LinkEngine> engine = make_link_engine(platform, state, profile, view, view);
    host->engine = engine.get();
    host->state = &state;
    std::vector<ExchangeEnd> ends;
    engine->on_finished = [&](ExchangeEnd end) { ends.push_back(end); };

    // A read first: some windows write only what a read showed them.
    if (e.before_button) e.before_button();
    QVERIFY(engine->read_button());
    QVERIFY(QTest::qWaitFor([&] { return !engine->busy(); }, 30000));
    QCOMPARE(ends, std::vector<ExchangeEnd>{ExchangeEnd::Completed});

    if (e.before_button) e.before_button();
    const std::optional<Lines> lines = e.write_lines();
    QVERIFY(lines);
    QVERIFY(engine->write_button(*lines));
    QVERIFY(QTest::qWaitFor([&] { return !engine->busy(); }, 30000));
    QCOMPARE(ends, (std::vector<ExchangeEnd>{ExchangeEnd::Completed, ExchangeEnd::Completed}));
    QCOMPARE(view.boxes().size(), 2u);  // the two completion boxes, no give-up

    const std::optional<RadioSim::Image> expected =
        staged.written(*engine, RadioSim::sample_image(), engine->plan().size());
    QVERIFY(expected);
    engine.reset();
    QVERIFY(sim.stop());  // saves the image
    const std::vector<uint8_t> saved = sim.image_bytes();
    QCOMPARE(saved.size(), expected->size());
    for (std::size_t a = 0; a < saved.size(); ++a) {
      if (saved[a] != (*expected)[a])
        QFAIL(qPrintable(QString("byte 0x%1 is %2, not %3")
                             .arg(a, 4, 16, QChar('0'))
                             .arg(saved[a])
                             .arg((*expected)[a])));
    }
  }
};

QTEST_MAIN(TstRadioSimInstantWrites)
#include "tst_radio_sim_instant_writes.moc"
