// The two-tone window end to end: the Qt serial adapter on a pseudo-terminal against the
// radio-sim program; the simulator's image file shows what was written.

#include <QFocusEvent>
#include <QLineEdit>
#include <QtTest>

#include "e2e_rig.h"
#include "editors/two_tone/frm_2tone.h"
#include "editors/two_tone/two_tone_codec.h"
#include "shared/tables.h"

using namespace torven;

class tst_two_tone_e2e : public QObject {
  Q_OBJECT

 private slots:
  // Against a 9600-baud radio and one that answers at once.
  void readEditWriteReachesTheRadiosImage_data() { test::E2eRig::peer_speed_rows(); }
  void readEditWriteReachesTheRadiosImage() {
    test::E2eRig rig;
    QVERIFY(rig.start_sim());
    const std::vector<uint8_t> before = rig.image();
    QCOMPARE(before.size(), size_t(0x4000));
    Load_Texts(rig.state);
    Init_Tone_Tables(rig.state);
    auto* w = rig.open<frm_2tone>("frm_2tone");
    QVERIFY(w);

    QVERIFY(rig.read(15000));
    QCOMPARE(rig.only_box(), std::string("Чтение данных из устройства завершено."));

    // A tone of decode row 1's set, through its box.
    w->TabStrip1_Click(2);
    auto* a = w->findChild<QLineEdit*>("Text_A");
    QTest::keyClicks(a, "1234");
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(a, &out);
    QCOMPARE(a->text(), QString(" 1234.0"));
    const Lines sent = w->form().Form_To_Image();

    QVERIFY(rig.write(15000));
    QCOMPARE(rig.last_box(), std::string("Параметры сигнала успешно записаны в устройство"));
    const std::vector<uint8_t> after = rig.close_and_save();

    QCOMPARE(after.size(), size_t(0x4000));
    const std::size_t base = two_tone::kAreaBase;
    for (std::size_t n = 0; n < sent.size(); ++n)
      for (std::size_t b = 0; b < 16; ++b) QCOMPARE(after[base + 16 * n + b], sent[n][b]);
    const std::size_t set = base + 16 * two_tone::kToneSetLine;
    QCOMPARE(after[set] | after[set + 1] << 8, 1234);
    for (std::size_t i = 0; i < base; ++i)
      if (after[i] != before[i]) QFAIL(qPrintable(QString("byte %1 changed").arg(i, 0, 16)));
  }
};

QTEST_MAIN(tst_two_tone_e2e)
#include "tst_two_tone_e2e.moc"
