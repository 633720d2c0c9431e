// The radio link engine: one window's serial exchange (entry sequence, identification,
// the data phase its profile plans, time-outs, retries), Qt-free. Each window owns one,
// with its own port, three timers and profile; everything about a running exchange (its
// bases, plan, counts and step) lives here, so no other window can change it.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "link/link_profile.h"
#include "link/link_view.h"
#include "link/platform.h"
#include "link/serial_port.h"
#include "link/timer.h"
#include "shared/program_state.h"

namespace torven {

// The engine's state variables, as the exchange's steps read and set them.
struct LinkState {
  int16_t Wr_Busy = 0, Rd_Busy = 0, Wr_Mode = 0;
  int16_t Link_Ok = 0, Id_Ok = 0, Blk_Got = 0, Tx_Done = 0;
  int16_t Retry_Left = 0, Rd_Last = 0, Wr_Last = 0;
  int16_t Blk_No = 0;  // the row of the step in flight
  int16_t Tx_Len = 0, Tx_Pos = 0;
  std::array<int16_t, 201> Tx_Frame{};
  std::array<uint8_t, 2001> Rx_Buf{};
};

class LinkEngine {
 public:
  // How long a reply may take after the last byte of its frame was handed to the port.
  static constexpr int kReplyTimeoutMs = 1000;

  LinkEngine(ProgramState& state, LinkProfile profile, SerialPort& port, Timer& timer1,
             Timer& timer2, Timer& timer3, LinkView& view, StatusPanels& panels);
  virtual ~LinkEngine();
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
  // busy, the port did not open, or a plan that does not fit the tables (the write never
  // sends a line the window did not stage, unless `encode_frame` stages each one).
  bool read_button();
  bool write_button(const Lines& encoded);
  bool busy() const { return s_.Wr_Busy != 0 || s_.Rd_Busy != 0; }
  // The busy box of the read and write buttons.
  void show_busy_box();
  // The window closes: timers stopped, port closed, no texts, no finished event.
  void shutdown();
  // A window's load: timers off and the link state cleared (nothing may be running).
  void reset();
  // A window's load or clear: rows 0..65 of both receive tables set to `value`; the rows
  // above keep what they hold.
  void fill_receive_tables(int16_t value);

  // Raised once when an exchange a button or retry started has ended, after its texts.
  std::function<void(ExchangeEnd)> on_finished;

  const LinkProfile& profile() const { return profile_; }
  const LinkState& link_state() const { return s_; }
  // The bases of the last exchange started; the decoders read them after a read.
  ExchangeBase base() const { return base_; }
  // The data phase of the exchange in flight, and how far it has come.
  const Plan& plan() const { return plan_; }
  std::size_t step() const { return step_; }
  // This window's receive tables (Rx_Data, and Rx_Data2) and staged lines.
  const RxTable& rx(RxSlot slot = RxSlot::Rx) const { return slot == RxSlot::Rx ? rx_ : rx2_; }
  RxTable& rx(RxSlot slot = RxSlot::Rx) { return slot == RxSlot::Rx ? rx_ : rx2_; }
  const RxTable& rx2() const { return rx2_; }
  RxTable& rx2() { return rx2_; }
  const Lines& tx_lines() const { return tx_lines_; }
  SerialPort& port() { return port_; }
  // Bytes received and not yet taken.
  std::size_t waiting() const { return in_buf_.size(); }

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
  bool plan_fits(bool write);
  void after_button_start();
  void send_byte(int16_t value);
  void frame_handed_over();
  bool receive_step();
  void take_reply(RxTable& table, int row);
  void identification_step();
  void read_step();
  void write_step();
  void show_step_progress(Direction dir);
  void send_line(const Step& step);
  void read_done();
  void write_done();
  void show_done(const LangText& label, const BoxText& box, Order order);
  void give_up();
  void finish(ExchangeEnd end);
  void show_port_error();
  template <std::size_t N>
  void set_frame(const std::array<uint8_t, N>& frame) {
    static_assert(N <= std::tuple_size_v<decltype(LinkState::Tx_Frame)>);
    for (std::size_t i = 0; i < N; ++i) s_.Tx_Frame[i] = frame[i];
    s_.Tx_Len = static_cast<int16_t>(N);
  }

  ProgramState& state_;
  LinkProfile profile_;
  SerialPort& port_;
  Timer& timer1_;
  Timer& timer2_;
  Timer& timer3_;
  LinkView& view_;
  StatusPanels& panels_;
  LinkState s_;
  ExchangeBase base_;
  Plan plan_;
  std::size_t step_ = 0;
  std::deque<uint8_t> in_buf_;
  RxTable rx_{};
  RxTable rx2_{};
  Lines tx_lines_;
  bool stepping_ = false;
};

// A window's engine with its own port and three timers, made from the platform.
std::unique_ptr<LinkEngine> make_link_engine(Platform& platform, ProgramState& state,
                                             LinkProfile profile, LinkView& view,
                                             StatusPanels& panels);

}  // namespace torven
