// What every editor of the registry must do, run against each: the busy guard on every
// button, a file round trip and malformed files, a read then a write that gives the radio
// back every byte (against a 9600-baud radio and one that answers at once), a close during
// an exchange, and a file request that waits for it.
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

#include "editor_rig.h"
#include "editors/five_tone/five_tone_area.h"
#include "editors/two_tone/two_tone_area.h"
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

// Per-editor exceptions, each by a rule of that editor.
// The alignment editor: its grid has one column per frequency point of the radio's band and
// a save or write needs the lines it does not show, so it works only after a read; it
// writes its parameter block from its seven lists after nine zero bytes, so the radio
// holds such a block for the block to come back unchanged.
bool reads_first(const std::string& window) {
  return window == "frm_Adj_test";
}

void seed_radio(const std::string& window, RadioSim::Image& image) {
  if (window != "frm_Adj_test") return;
  const uint8_t block[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 6, 128, 3, 80, 6, 255};
  for (std::size_t i = 0; i < 16; ++i) image[0x3E40 + i] = block[i];
}

// The rig for `window` with its radio at `speed`, primed by its exceptions, with no box
// recorded yet.
std::unique_ptr<EditorRig> rig(const QString& window, PeerSpeed speed = PeerSpeed::paced()) {
  const std::string name = window.toStdString();
  auto r = std::make_unique<EditorRig>(name);
  r->sim.radio().speed = speed;
  seed_radio(name, r->sim.radio().image());
  if (r->w && reads_first(name)) {
    r->button(EditorButton::Read)->click();
    r->run_exchange();
  }
  r->boxes.boxes.clear();
  return r;
}

// An editor that writes the bytes of its area no control sets as 0 cannot give an erased
// radio back its bytes: the radio first gets a well-formed area whose other bytes are
// erased, every byte a control sets must come back and every other one must come back 0.
struct ZeroedBytes {
  const char* window;
  void (*seed)(RadioSim::Image& image);
  bool (*zeroed)(std::size_t address);
};

namespace two_tone_area {

using namespace two_tone;

bool in_area(std::size_t a) {
  return a >= kAreaBase && a < kAreaBase + 16u * kAreaLines;
}

bool zeroed(std::size_t a) {
  if (!in_area(a)) return false;
  const auto line = static_cast<int>((a - kAreaBase) / 16);
  const auto b = static_cast<int>((a - kAreaBase) % 16);
  if (line < kTimingLine) return b != 0 && b != 1 && b != 8 && b != 9;  // two tone words
  if (line == kTimingLine) return b > 2;                                // three timings
  if (line < kDecodeLine + kRows) return b >= 3 * kDecoders;            // four decoders
  if (line < kToneSetLine) return true;
  if (line < kResetLine) return false;  // tone sets, kept whole
  return b != 0;                        // reset time
}

void seed(RadioSim::Image& image) {
  for (std::size_t a = kAreaBase; a < kAreaBase + 16u * kAreaLines; ++a) {
    const auto line = static_cast<int>((a - kAreaBase) / 16);
    const auto b = static_cast<int>((a - kAreaBase) % 16);
    image[a] = 0xFF;
    if (zeroed(a)) continue;
    if (line < kTimingLine) {
      const int hz = 300 + 180 * line + (b >= 8 ? 7 : 0);  // within 300..3000
      image[a] = static_cast<uint8_t>(b % 2 == 0 ? hz & 0xFF : hz >> 8);
    } else if (line == kTimingLine) {
      image[a] = static_cast<uint8_t>(33 * b + 7);  // 0..100
    } else if (line < kToneSetLine) {
      const int d = b / 3;
      const int n = line - kDecodeLine;
      const uint8_t values[3] = {static_cast<uint8_t>((n + d) % 12), static_cast<uint8_t>(d),
                                 static_cast<uint8_t>(n + 1)};
      image[a] = n == 4 ? kEmpty : values[b % 3];  // one row erased
    } else if (line < kResetLine) {
      image[a] = static_cast<uint8_t>(a * 7 + 3);  // any word, erased or not
    } else {
      image[a] = 42;  // 4300 ms
    }
  }
}

}  // namespace two_tone_area

const ZeroedBytes kZeroedBytes[] = {
    {"frm_2tone", &two_tone_area::seed, &two_tone_area::zeroed},
};

const ZeroedBytes* zeroed_bytes(const QString& window) {
  for (const ZeroedBytes& z : kZeroedBytes)
    if (window == z.window) return &z;
  return nullptr;
}

// A byte an editor writes back changed by a rule of its own when the radio holds it beyond
// its range: the suite first gives such bytes a value in range, so that every byte must come
// back. The sample radio's erased DTMF area holds 255 in the function bytes (no function,
// written back as 0), the separator pause and the reply settings (lists of 21 items, flags).
void bring_into_range(const QString& window, RadioSim::Image& image) {
  if (window != "frm_dtmf") return;
  image[0x2900 + 16 * 31 + 6] = 5;
  for (int n = 0; n < 15; ++n)
    for (int g = 0; g < 3; ++g) image[0x2900 + 16 * (48 + n) + 5 + g] = 0;
  image[0x2900 + 16 * 63 + 1] = 1;
  image[0x2900 + 16 * 63 + 2] = 2;
  image[0x2900 + 16 * 63 + 3] = 5;
}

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
    auto rr = rig(window);
    EditorRig& r = *rr;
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
    auto rr = rig(window);
    EditorRig& r = *rr;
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
    auto rr = rig(window);
    EditorRig& r = *rr;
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

  void read_then_write_returns_every_byte_data() { editors_at_each_speed(); }
  void read_then_write_returns_every_byte() {
    QFETCH(QString, window);
    QFETCH(QString, speed);
    auto rr = rig(window, *PeerSpeed::from_name(speed.toStdString()));
    EditorRig& r = *rr;
    const ZeroedBytes* zero = zeroed_bytes(window);
    if (zero != nullptr) zero->seed(r.sim.radio().image());
    bring_into_range(window, r.sim.radio().image());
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
      const uint8_t expected = zero != nullptr && zero->zeroed(i) ? 0 : image[i];
      if (r.sim.radio().image()[i] != expected)
        QFAIL(qPrintable(QString("byte 0x%1 changed").arg(i, 4, 16, QChar('0'))));
    }
  }

  void close_during_an_exchange_data() { editors(); }
  void close_during_an_exchange() {
    QFETCH(QString, window);
    auto rr = rig(window);
    EditorRig& r = *rr;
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
    auto rr = rig(window);
    EditorRig& r = *rr;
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
  static void editors_at_each_speed() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("speed");
    for (const EditorEntry& e : editor_registry()) {
      if (e.make == nullptr) continue;
      for (const char* speed : {"paced", "instant"})
        QTest::addRow("%s %s", e.window, speed) << QString(e.window) << QString(speed);
    }
  }
};

QTEST_MAIN(TstEditorConformance)
#include "tst_editor_conformance.moc"
