// The settings window writing to radio-sim, which hangs up for good in the middle of the
// write while the channel window refills its grid from a file again and again (a busy event
// loop): the write ends in the program's own port texts, never in its success texts, and
// both windows are still there with everything they showed.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "e2e_rig.h"
#include "editors/channels/frm_chann.h"
#include "editors/settings/frm_option.h"
#include "editors/settings/settings_profile.h"
#include "exchange_bytes.h"
#include "kit/flex_grid.h"
#include "link/link_texts.h"
#include "shared/tables.h"
#include "shell/editor_registry.h"

using namespace torven;

namespace {

// What a window's controls show, in a fixed order.
QStringList controls(QWidget* w) {
  QStringList out;
  for (auto* c : w->findChildren<QComboBox*>())
    out << c->objectName() + "=" + QString::number(c->currentIndex());
  for (auto* e : w->findChildren<QLineEdit*>()) out << e->objectName() + "=" + e->text();
  for (auto* b : w->findChildren<QCheckBox*>())
    out << b->objectName() + "=" + (b->isChecked() ? "1" : "0");
  return out;
}

QStringList cells(FlexGrid* grid) {
  QStringList out;
  for (int r = 0; r < grid->Rows(); ++r)
    for (int c = 0; c < grid->Cols(); ++c) out << grid->TextMatrix(r, c);
  return out;
}

}  // namespace

class tst_settings_hang_up_e2e : public QObject {
  Q_OBJECT

 private slots:
  void hangUpMidWriteWhileAnotherWindowRefills() {
    test::E2eRig rig;
    Init_Tone_Tables(rig.state);

    // The channel window's grid, read from a first radio and saved to a file.
    test::RadioSimProcess first;
    QVERIFY2(first.start({"--speed", "instant"}), "radio-sim did not report ready");
    first.export_port_dir();
    QPointer<EditorWindow> chann_window = editor_by_window("frm_chann")->make(rig.ctx);
    const auto close_chann = qScopeGuard([&] { delete chann_window.data(); });
    auto* chann = dynamic_cast<frm_chann*>(chann_window.data());
    QVERIFY(chann);
    chann->Form_Load();
    chann->Command_read->click();
    QVERIFY(QTest::qWaitFor([&] { return !chann->engine().busy(); }, 60000));
    QTemporaryDir dir;
    const std::string file = QDir(dir.path()).filePath("all.chann").toStdString();
    chann->Save_File(file);
    const QStringList grid_before = cells(chann->MSF_Chann);
    QVERIFY(!grid_before.join("").trimmed().isEmpty());
    first.stop();

    // The settings window's radio takes the whole read, then the write's handshake and six
    // whole lines, and goes halfway through the seventh line.
    static_assert(settings::kWriteLines > 7);
    constexpr int vanish_at = test::read_bytes(settings::kReadBlocks).host +
                              test::write_bytes(6).host + static_cast<int>(kWriteFrameLen) / 2;
    QVERIFY2(rig.sim.start({"--speed", "paced", "--vanish-after-bytes", std::to_string(vanish_at)}),
             "radio-sim did not report ready");
    rig.sim.export_port_dir();
    auto* w = rig.open<frm_option>("frm_option");
    QVERIFY(w);
    QVERIFY(rig.read(15000));
    QCOMPARE(rig.last_box(), std::string("Чтение данных из устройства завершено."));

    auto* tot = w->findChild<QComboBox*>("Combo_tot");
    QVERIFY(tot);
    tot->setCurrentIndex(33);
    emit tot->activated(33);
    const QStringList edited = controls(w);

    // Each refill rebuilds the 200-row grid and shows its box.
    QTimer refill;
    refill.setInterval(5);
    QObject::connect(&refill, &QTimer::timeout, [&] {
      if (chann_window) chann->Open_File(file);
    });
    refill.start();
    const std::size_t boxes_before = rig.boxes.boxes.size();
    QVERIFY(rig.write(30000));
    refill.stop();

    // The retry finds no port: its box, and neither the give-up's nor the success texts.
    const LinkTexts& texts = w->engine().profile().texts;
    const BoxText& port_box =
        texts.port_message == PortMessage::A ? link_texts::kPortErrorA : link_texts::kPortErrorB;
    const std::string port_text = port_box.text.pick(rig.state.Lang_Chn);
    const std::string done_text = texts.write_done_box.text.pick(rig.state.Lang_Chn);
    int port_boxes = 0;
    for (std::size_t i = boxes_before; i < rig.boxes.boxes.size(); ++i) {
      const std::string& text = rig.boxes.boxes[i].text;
      QVERIFY2(text != done_text, "the write reported success");
      if (text == port_text) ++port_boxes;
    }
    QCOMPARE(port_boxes, 1);
    QVERIFY(!w->engine().port().is_open());

    // Both windows are there, each showing what it showed before.
    QVERIFY(rig.w);
    QVERIFY(chann_window);
    QCOMPARE(controls(w), edited);
    QCOMPARE(tot->currentIndex(), 33);
    QCOMPARE(cells(chann->MSF_Chann), grid_before);
    // And the window still works: its buttons answer (the radio is gone: the port box).
    w->Command_read->click();
    QVERIFY(QTest::qWaitFor([&] { return !w->engine().busy(); }, 10000));
    QCOMPARE(rig.last_box(), port_text);
  }
};

QTEST_MAIN(tst_settings_hang_up_e2e)
#include "tst_settings_hang_up_e2e.moc"
