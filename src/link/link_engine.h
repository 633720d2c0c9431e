// The radio link engine: one window's serial exchange (entry sequence, identification,
// block reads or line writes, time-outs, retries), Qt-free. Each window owns one, with
// its own port, three timers and profile. Member names follow the engine's documented
// state so that its steps read the same as their description.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <span>
#include <string>

#include "link/link_profile.h"
#include "link/link_view.h"
#include "link/serial_port.h"
#include "link/timer.h"
#include "shared/program_state.h"

namespace torven {

class LinkEngine {
 public:
  LinkEngine(ProgramState& state, LinkProfile profile, SerialPort& port, Timer& timer1,
             Timer& timer2, Timer& timer3, LinkView& view, StatusPanels& panels);
  ~LinkEngine();
  LinkEngine(const LinkEngine&) = delete;
  LinkEngine& operator=(const LinkEngine&) = delete;

  // The engine's operations.
  void Open_Port();
  void Try_Open_Port();
  void Start_Read();
  void Start_Write();
  void Start_Identify();
  void Start_Send();
  void Restart_Link();
  void Timer1_Timer();
  void Timer2_Timer();
  void Timer3_Timer();
  // Applies the receive rules to the bytes waiting (one byte per step in the write phase).
  void MSC_OnComm();

  // The read and write buttons of every editor: the busy box when busy; else (write:
  // `encoded` becomes the lines every attempt sends) Retry_Left 3, start, and when the
  // port opened the click pre-step, progress 0 and the start label. False when refused:
  // busy, the port did not open, or fewer lines than the profile's end test sends (the
  // write never sends a line the window did not stage; ChannelPairs with both per-frame
  // hooks needs none, the hooks fill rows 1..Wr_Last).
  bool read_button();
  bool write_button(const Lines& encoded);
  bool busy() const { return Wr_Busy != 0 || Rd_Busy != 0; }
  // The busy box of the read and write buttons.
  void show_busy_box();
  // The window closes: timers stopped, port closed, no texts.
  void shutdown();

  const LinkProfile& profile() const { return profile_; }
  LinkProfile& profile() { return profile_; }
  // This window's receive tables (Rx_Data, and Rx_Data2 for name blocks) and staged lines.
  const RxTable& rx() const { return rx_; }
  const RxTable& rx2() const { return rx2_; }
  RxTable& rx() { return rx_; }
  RxTable& rx2() { return rx2_; }
  Lines& tx_lines() { return tx_lines_; }
  SerialPort& port() { return port_; }
  // Bytes received and not yet taken.
  std::size_t waiting() const { return in_buf_.size(); }

  // Engine state.
  int16_t Wr_Busy = 0, Rd_Busy = 0, Wr_Mode = 0;
  int16_t Link_Ok = 0, Id_Ok = 0, Blk_Got = 0, Tx_Done = 0;
  int16_t Retry_Left = 0, Blk_No = 0, Rd_Last = 0, Wr_Last = 0;
  int16_t Tx_Len = 0, Tx_Pos = 0;
  std::array<int16_t, 201> Tx_Frame{};
  std::array<uint8_t, 2001> Rx_Buf{};

 private:
  // Marks a step in progress; bytes that arrive meanwhile wait for the step to end.
  struct StepGuard {
    explicit StepGuard(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
    ~StepGuard() { flag_ = was_; }
    StepGuard(const StepGuard&) = delete;
    StepGuard& operator=(const StepGuard&) = delete;
    bool& flag_;
    bool was_;
  };

  void received(std::span<const uint8_t> bytes);
  bool open_port(bool with_message);
  void close_port();
  void empty_input();
  bool begin_attempt(Direction dir, bool identify);
  bool counts_fit(bool write, bool identify, int rd_last, int wr_last);
  void after_button_start();
  void send_byte(int16_t value);
  bool receive_step();
  void take_reply(RxTable& table, int row);
  void identification_step();
  void read_step();
  void write_step(uint8_t byte);
  void pairs_read_step();
  void pairs_write_step();
  void stage_line(int row, const std::function<Line(int)>& encode);
  void send_line(int row, uint16_t address);
  void read_done();
  void write_done();
  void show_done(const LangText& label, const BoxText& box, Order order);
  void give_up();
  void show_port_error();
  uint16_t overridden(uint16_t address, Direction dir) const;
  bool write_end_met() const;
  template <std::size_t N>
  void set_frame(const std::array<uint8_t, N>& frame) {
    static_assert(N <= std::tuple_size_v<decltype(Tx_Frame)>);
    for (std::size_t i = 0; i < N; ++i) Tx_Frame[i] = frame[i];
    Tx_Len = static_cast<int16_t>(N);
  }

  ProgramState& state_;
  LinkProfile profile_;
  SerialPort& port_;
  Timer& timer1_;
  Timer& timer2_;
  Timer& timer3_;
  LinkView& view_;
  StatusPanels& panels_;
  std::deque<uint8_t> in_buf_;
  RxTable rx_{};
  RxTable rx2_{};
  Lines tx_lines_;
  bool stepping_ = false;
};

}  // namespace torven
