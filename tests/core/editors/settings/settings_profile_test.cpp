// The settings exchange in virtual time: the window's profile and form with a link engine
// against the simulated radio.
#include <gtest/gtest.h>

#include "editors/settings/settings_form.h"
#include "editors/settings/settings_profile.h"
#include "link/link_engine.h"
#include "recording_view.h"
#include "settings_fixture.h"
#include "sim_platform.h"

namespace torven {

using namespace torven::settings;
namespace {

using test::RecordingView;
using test::SimPlatform;

constexpr uint16_t kArea = 0x3E00;
constexpr std::size_t kAreaSize = 0x140;

class SettingsExchange : public testing::Test {
 protected:
  SettingsExchange() { h.state.Com_Port = 3; }

  bool run(double max_ms = 60000) {
    return sim.clock().run_until([this] { return !engine.busy(); }, max_ms);
  }
  void write_click() {
    const WriteLines lines = h.form.Form_To_Image();
    engine.write_button(Lines(lines.begin(), lines.end()));
  }
  uint8_t radio(uint16_t address) { return sim.radio().image()[address]; }
  std::vector<uint8_t>& sent() { return static_cast<test::FakeSerialPort&>(*port).written; }

  SimPlatform sim;
  test::FormHarness h;
  RecordingView view{[this] { return sim.clock().now_ms(); }};
  std::unique_ptr<SerialPort> port = sim.make_port();
  std::unique_ptr<Timer> t1 = sim.make_timer(), t2 = sim.make_timer(), t3 = sim.make_timer();
  LinkEngine engine{h.state,
                    [this] {
                      LinkProfile p = make_settings_profile();
                      p.decode = [this](ExchangeBase) { h.form.Show_Read_Blocks(engine.rx()); };
                      return p;
                    }(),
                    *port,
                    *t1,
                    *t2,
                    *t3,
                    view,
                    view};
};

// The addresses of the write frames in what the host sent (handshake, then 21-byte frames).
std::vector<uint16_t> write_addresses(const std::vector<uint8_t>& sent) {
  std::vector<uint16_t> out;
  for (std::size_t i = 8; i + 21 <= sent.size(); i += 21) {
    EXPECT_EQ(sent[i], 0x06);
    EXPECT_EQ(sent[i + 1], 0x58);
    EXPECT_EQ(sent[i + 4], 0x10);
    out.push_back(static_cast<uint16_t>(sent[i + 2] << 8 | sent[i + 3]));
  }
  return out;
}

TEST_F(SettingsExchange, ReadShowsTheRadiosSettingsWithItsProgress) {
  // The radio holds a settings image that differs from the defaults everywhere it can.
  h.form.Combo_tot.select(39);
  h.form.Check_Lock.set(1);
  h.form.Text_Ani.set("98765");
  h.form.vfo[1].Combo_r_ctdcs.select(200);
  h.form.vfo[0].Text_Freq.set("145.52500");
  const WriteLines lines = h.form.Form_To_Image();
  for (int n = 0; n < kWriteLines; ++n)
    for (int j = 0; j < 16; ++j) sim.radio().image()[write_line_address(n) + j] = lines[n][j];
  h.form.Load_Defaults();

  ASSERT_TRUE(engine.read_button());
  ASSERT_TRUE(run());
  EXPECT_EQ(h.form.Form_To_Image(), lines);
  EXPECT_EQ(view.progress_values(), (std::vector<int>{0, 50, 66, 83, 100, 100}));
  const auto statuses = view.statuses();
  ASSERT_EQ(statuses.size(), 6u);
  EXPECT_EQ(statuses[1], std::string(8, ' ') + "3" + std::string(11, ' '));
  EXPECT_EQ(statuses.back(), std::string(34, ' '));
  ASSERT_EQ(view.boxes().size(), 1u);
  EXPECT_EQ(view.boxes()[0].text, "Чтение данных из устройства завершено.");
  EXPECT_EQ(sim.radio().blocks_read(), 5);
}

TEST_F(SettingsExchange, WriteSendsFourteenFramesAndLeavesTheOtherEditorsBytes) {
  auto& image = sim.radio().image();
  for (std::size_t a = kArea; a < kArea + kAreaSize; ++a) image[a] = 0xFF;  // never programmed
  ASSERT_TRUE(engine.read_button());
  ASSERT_TRUE(run());
  for (std::size_t a = 0x3E40; a < 0x3E60; ++a) image[a] = 0xA5;  // the alignment block
  view.clear();
  sent().clear();

  write_click();
  ASSERT_TRUE(run());
  EXPECT_EQ(write_addresses(sent()),
            (std::vector<uint16_t>{0x3E00, 0x3E10, 0x3E20, 0x3E30, 0x3E60, 0x3E60, 0x3E60, 0x3E70,
                                   0x3E80, 0x3F00, 0x3F10, 0x3F20, 0x3F30, 0x3ED0}));
  for (uint16_t a = 0x3E40; a < 0x3E60; ++a) EXPECT_EQ(radio(a), 0xA5) << std::hex << a;
  for (uint16_t a = 0x3E90; a < 0x3ED0; ++a) EXPECT_EQ(radio(a), 0xFF) << std::hex << a;
  for (uint16_t a = 0x3EE0; a < 0x3F00; ++a) EXPECT_EQ(radio(a), 0xFF) << std::hex << a;
  for (uint16_t a = 0x3E70; a < 0x3E80; ++a) EXPECT_EQ(radio(a), 0) << std::hex << a;
  for (uint16_t a = 0x3ED0; a < 0x3EE0; ++a) EXPECT_EQ(radio(a), 0) << std::hex << a;
  // Reserved bytes are 0 although the radio held 0xFF there and the read showed it.
  for (uint16_t o : {1,  4,  5,  8,  10, 11, 12, 13,  23,  24,  27,  32,  44,
                     45, 46, 47, 48, 52, 53, 63, 101, 108, 111, 133, 134, 143})
    EXPECT_EQ(radio(static_cast<uint16_t>(kArea + o)), 0) << "offset " << o;
  for (uint16_t a : {0x3F08, 0x3F0E, 0x3F0F, 0x3F1C, 0x3F1F, 0x3F28, 0x3F3C, 0x3F3F})
    EXPECT_EQ(radio(a), 0) << std::hex << a;
  // 0x3E60 took the zero lines first and the ANI and password line last.
  EXPECT_EQ(radio(0x3E60), 0);  // "00000": no digit below 10 was read
  EXPECT_EQ(radio(0x3E66), 2);  // the password "255255..." as typed digits
  EXPECT_EQ(view.progress_values().back(), 100);
  EXPECT_EQ(view.boxes().back().text, "Запись доп. параметров в транссивер завершена");
  EXPECT_EQ(view.statuses().back(), std::string(37, ' '));
}

TEST_F(SettingsExchange, EveryRetrySendsWhatTheClickEncoded) {
  h.form.Text_Ani.set("11111");
  sim.radio().set_fault(RadioSim::Fault::NoAckAfterLine, 5, 1);  // the first attempt stalls
  write_click();
  // Meanwhile the window changes and so does every other encoder.
  h.form.Text_Ani.set("22222");
  h.form.Load_Defaults();
  ASSERT_TRUE(run());
  EXPECT_EQ(sim.radio().handshakes(), 2);
  EXPECT_EQ(radio(0x3E60), 1);
  EXPECT_EQ(radio(0x3E64), 1);
  EXPECT_EQ(view.boxes().back().text, "Запись доп. параметров в транссивер завершена");
}

TEST_F(SettingsExchange, BytePaceAndFiveSecondPausesUntilTheGiveUp) {
  sim.radio().set_fault(RadioSim::Fault::Silence);
  ASSERT_TRUE(engine.read_button());
  // One byte every 10 ms from 15 ms on; each takes 1.04 ms on the line to the radio.
  struct Probe {
    double at_ms;
    int64_t bytes;
  };
  for (const Probe p : {Probe{14.9, 0}, {16.5, 1}, {24.9, 1}, {26.5, 2}, {76.5, 7}, {86.5, 8}}) {
    sim.clock().advance_ms(p.at_ms - sim.clock().now_ms());
    EXPECT_EQ(sim.bytes_to_radio(), p.bytes) << p.at_ms;
  }
  ASSERT_TRUE(run());
  // Four attempts of 85 ms sending, 1000 ms waiting and a 5000 ms pause.
  const auto boxes = view.boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Сбой связи с передатчиком");
  EXPECT_NEAR(boxes[0].at_ms, 4 * (85 + 1000 + 5000), 1.0);
  EXPECT_EQ(sim.radio().handshakes(), 4);
  EXPECT_EQ(view.progress, 0);
  EXPECT_EQ(view.status, "Связь потеряна");
}

}  // namespace
}  // namespace torven
