// What every editor of the registry must do, run against each: the busy guard on every
// button, a file round trip and malformed files, a read then a write that gives the radio
// back every byte, a close during an exchange, and a file request that waits for it.
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <fstream>
#include <sstream>

#include "editor_rig.h"
#include "editors/five_tone/five_tone_area.h"
#include "frame_decoder.h"
#include "shell/editor_registry.h"

using namespace torven;
using test::EditorRig;

namespace {

std::string slurp(const QString& path) {
  std::ifstream in(path.toStdString(), std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void spill(const QString& path, const std::string& text) {
  std::ofstream(path.toStdString(), std::ios::binary) << text;
}

const std::string kEngineBusy = std::string(38, ' ') + ".";

// What the radio holds after a read and a write: every byte as it was, but where an editor
// writes bytes it never reads, or reads bytes its lists cannot show.
RadioSim::Image after_read_and_write(const std::string& window, RadioSim::Image image,
                                     const ProgramState& state) {
  if (window == "frm_5tone") {
    // The tone planes (0x2000..0x23FF) are written from the standard tables, never read.
    five::Area planes{};
    five::put_tone_planes(state, planes);
    for (int line = 0; line < five::kStdLine; ++line)
      for (int b = 0; b < 16; ++b) image[0x2000 + 16 * line + b] = planes[line][b];
    // List positions past their lists come back as the last item; a set reply flag as its
    // value. (The sample's five-tone area is erased: its codes, standards and functions
    // read as none and go back as 255 unchanged.)
    const std::size_t enc_timing = 0x2000 + 16 * five::kEncTimingLine;
    for (std::size_t i = 0; i < 4; ++i)
      image[enc_timing + i] = std::min<uint8_t>(image[enc_timing + i], 100);
    const std::size_t dec_timing = 0x2000 + 16 * five::kDecTimingLine;
    image[dec_timing + 0] = std::min<uint8_t>(image[dec_timing + 0], 79);
    image[dec_timing + 1] = image[dec_timing + 1] != 0 ? 1 : 0;
    image[dec_timing + 2] = image[dec_timing + 2] != 0 ? 2 : 0;
    image[dec_timing + 3] = std::min<uint8_t>(image[dec_timing + 3], 20);
  }
  return image;
}

}  // namespace

class TstEditorConformance : public QObject {
  Q_OBJECT

 private slots:
  void busy_guard_on_every_button_data() { editors(); }
  void busy_guard_on_every_button() {
    QFETCH(QString, window);
    EditorRig r(window.toStdString());
    QVERIFY(r.w);
    r.button(EditorButton::Read)->click();
    QVERIFY(r.w->engine().busy());
    const auto& t = r.w->frame().texts;
    const std::string expected[kEditorButtons] = {kEngineBusy,           kEngineBusy,
                                                  t.busy_third.text.rus, t.busy.text.rus,
                                                  t.busy.text.rus,       t.busy_close.text.rus};
    for (std::size_t i = 0; i < kEditorButtons; ++i) {
      const std::size_t before = r.boxes.boxes.size();
      r.button(static_cast<EditorButton>(i))->click();
      QCOMPARE(r.boxes.boxes.size(), before + 1);
      QCOMPARE(r.boxes.boxes.back().text, expected[i]);
      QVERIFY(r.w->engine().busy());
      QVERIFY(r.is_open());
    }
    QVERIFY(r.ctx.file_dialogs.isNull());  // no file dialog was shown
    QVERIFY(r.run_exchange());
  }

  void file_round_trip_data() { editors(); }
  void file_round_trip() {
    QFETCH(QString, window);
    EditorRig r(window.toStdString());
    QTemporaryDir dir;
    const QString a = dir.filePath("a.file"), b = dir.filePath("b.file");
    r.request_save(a.toStdString());
    r.advance(600);
    QCOMPARE(r.boxes.boxes.size(), 1u);  // saved
    QVERIFY(!slurp(a).empty());
    r.request_open(a.toStdString());
    r.advance(600);
    QCOMPARE(r.boxes.boxes.size(), 2u);  // opened
    r.request_save(b.toStdString());
    r.advance(600);
    QCOMPARE(slurp(b), slurp(a));
  }

  void malformed_files_change_nothing_data() { editors(); }
  void malformed_files_change_nothing() {
    QFETCH(QString, window);
    EditorRig r(window.toStdString());
    QTemporaryDir dir;
    const QString before = dir.filePath("before.file"), after = dir.filePath("after.file");
    r.request_save(before.toStdString());
    r.advance(600);
    const struct {
      const char* name;
      const char* text;  // nullptr: no such file
    } cases[] = {{"missing file", nullptr}, {"empty file", ""}, {"a word", "abc"},
                 {"a fraction", "1.5"},     {"negative", "-7"}, {"past 16 bits", "99999"},
                 {"one value", "1"}};
    for (const auto& c : cases) {
      const QString path = dir.filePath(QString("bad-%1.file").arg(c.name));
      if (c.text != nullptr) spill(path, c.text);
      const std::size_t boxes = r.boxes.boxes.size();
      r.request_open(path.toStdString());
      r.advance(600);
      QVERIFY2(r.boxes.boxes.size() == boxes + 1, c.name);  // one box says why
      QVERIFY2(r.boxes.boxes.back().text.find('\n') != std::string::npos, c.name);
    }
    r.request_save(after.toStdString());
    r.advance(600);
    QCOMPARE(slurp(after), slurp(before));
  }

  void read_then_write_returns_every_byte_data() { editors(); }
  void read_then_write_returns_every_byte() {
    QFETCH(QString, window);
    EditorRig r(window.toStdString());
    const RadioSim::Image before = r.sim.radio().image();
    r.button(EditorButton::Read)->click();
    QVERIFY(r.run_exchange());
    const RadioSim::Image image = after_read_and_write(window.toStdString(), before, r.state);
    const auto reads = test::sent_of(r.sim.to_radio(), test::SentFrame::Kind::Read);
    QVERIFY(!reads.empty());
    const std::size_t sent_before = r.sim.to_radio().size();
    r.button(EditorButton::Write)->click();
    QVERIFY(r.run_exchange());
    const auto sent = std::span(r.sim.to_radio()).subspan(sent_before);
    const auto writes = test::sent_of(sent, test::SentFrame::Kind::Write);
    QVERIFY(!writes.empty());
    QVERIFY(r.sim.radio().lines_written() > 0);
    for (std::size_t i = 0; i < image.size(); ++i) {
      if (r.sim.radio().image()[i] != image[i])
        QFAIL(qPrintable(QString("byte 0x%1 changed").arg(i, 4, 16, QChar('0'))));
    }
  }

  void close_during_an_exchange_data() { editors(); }
  void close_during_an_exchange() {
    QFETCH(QString, window);
    EditorRig r(window.toStdString());
    r.button(EditorButton::Read)->click();
    r.advance(300);
    QVERIFY(r.w->engine().busy());
    r.close_frame();
    QCoreApplication::processEvents();
    const std::size_t sent = r.sim.to_radio().size();
    r.advance(20000);
    QCOMPARE(r.sim.to_radio().size(), sent);   // nothing more goes out
    QVERIFY(!r.sim.ports().registry.held(3));  // the port went with the window
    QVERIFY(!r.is_open());
  }

  void file_request_waits_for_the_exchange_data() { editors(); }
  void file_request_waits_for_the_exchange() {
    QFETCH(QString, window);
    EditorRig r(window.toStdString());
    QTemporaryDir dir;
    const QString file = dir.filePath("defaults.file");
    r.request_save(file.toStdString());
    r.advance(600);
    const std::size_t saved = r.boxes.boxes.size();
    r.button(EditorButton::Read)->click();
    r.advance(100);
    QVERIFY(r.w->engine().busy());
    r.request_open(file.toStdString());
    // Every poll during the exchange leaves the request; the first box is the read's own.
    QVERIFY(r.sim.clock().run_until(
        [&] { return !r.w->engine().busy() || r.boxes.boxes.size() != saved; }, 600000));
    QVERIFY(!r.w->engine().busy());
    const std::size_t done = r.boxes.boxes.size();
    QCOMPARE(done, saved + 1);
    r.advance(600);
    QCOMPARE(r.boxes.boxes.size(), done + 1);  // served once the exchange is over
  }

 private:
  static void editors() {
    QTest::addColumn<QString>("window");
    for (const EditorEntry& e : editor_registry()) {
      if (e.make != nullptr) QTest::newRow(e.window) << QString(e.window);
    }
  }
};

QTEST_MAIN(TstEditorConformance)
#include "tst_editor_conformance.moc"
