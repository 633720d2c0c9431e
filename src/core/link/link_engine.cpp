#include "link/link_engine.h"

#include <algorithm>

#include "link/link_texts.h"
#include "link/protocol.h"
#include "shared/protocol_constants.h"

namespace torven {
namespace {

constexpr int kFirstTickMs = 15;
constexpr int kBytePaceMs = 10;
constexpr int kByteTimeoutMs = 2000;

using namespace link_texts;

// Int(n / d × 100) for the progress bar, in whole numbers so that no rounding of the
// quotient shows one less.
int percent(int n, int d) {
  if (d <= 0) return 0;
  return std::clamp(n * 100 / d, 0, 100);
}

// The receive tables hold rows 0..70; a window's load or clear fills rows 0..65.
constexpr int kLastRxRow = 70;
constexpr std::size_t kLastFilledRow = 65;
// Keeps the counts and their progress arithmetic well inside 16 bits.
constexpr int kMaxLast = 10000;

// A platform engine: the port and timers are made before the engine and go after it.
struct OwnedLinkParts {
  std::unique_ptr<SerialPort> port;
  std::unique_ptr<Timer> timer1, timer2, timer3;
};

class PlatformLinkEngine final : private OwnedLinkParts, public LinkEngine {
 public:
  PlatformLinkEngine(OwnedLinkParts parts, ProgramState& state, LinkProfile profile, LinkView& view,
                     StatusPanels& panels)
      : OwnedLinkParts(std::move(parts)),
        LinkEngine(state, std::move(profile), *OwnedLinkParts::port, *timer1, *timer2, *timer3,
                   view, panels) {}
};

}  // namespace

Plan blocks_plan(const LinkProfile& profile, Direction direction, int last, ExchangeBase base) {
  Plan plan;
  auto overridden = [&](uint16_t address, std::size_t n) {
    return n > 0 && profile.address_override ? profile.address_override(address, direction)
                                             : address;
  };
  if (direction == Direction::Read) {
    for (int k = 0; k < last; ++k) {
      const std::size_t n = plan.size();
      plan.push_back({overridden(read_block_address(k, base.hi, base.lo), n), k + 2, RxSlot::Rx, 0,
                      k > 0 ? k + 2 : -1});
    }
    return plan;
  }
  const int lines = profile.write_end == WriteEnd::Count ? last : last + 1;
  for (int n = 0; n < lines; ++n) {
    plan.push_back({overridden(write_line_address(n, base.hi, base.lo), plan.size()), n, RxSlot::Rx,
                    0, n > 0 ? n : -1});
  }
  return plan;
}

Plan exchange_plan(const LinkProfile& profile, Direction direction, int last, ExchangeBase base) {
  return profile.plan ? profile.plan(profile, direction, last, base)
                      : blocks_plan(profile, direction, last, base);
}

std::unique_ptr<LinkEngine> make_link_engine(Platform& platform, ProgramState& state,
                                             LinkProfile profile, LinkView& view,
                                             StatusPanels& panels) {
  OwnedLinkParts parts{platform.make_port(), platform.make_timer(), platform.make_timer(),
                       platform.make_timer()};
  return std::make_unique<PlatformLinkEngine>(std::move(parts), state, std::move(profile), view,
                                              panels);
}

LinkEngine::LinkEngine(ProgramState& state, LinkProfile profile, SerialPort& port, Timer& timer1,
                       Timer& timer2, Timer& timer3, LinkView& view, StatusPanels& panels)
    : state_(state),
      profile_(std::move(profile)),
      port_(port),
      timer1_(timer1),
      timer2_(timer2),
      timer3_(timer3),
      view_(view),
      panels_(panels) {
  port_.on_received = [this](std::span<const uint8_t> bytes) { received(bytes); };
  // The port has closed itself; the reply time-out ends the attempt as for a silent radio.
  port_.on_error = [this] { in_buf_.clear(); };
  timer1_.on_timeout = [this] { Timer1_Timer(); };
  timer2_.on_timeout = [this] { Timer2_Timer(); };
  timer3_.on_timeout = [this] { Timer3_Timer(); };
}

LinkEngine::~LinkEngine() {
  shutdown();
  port_.on_received = nullptr;
  port_.on_error = nullptr;
  timer1_.on_timeout = nullptr;
  timer2_.on_timeout = nullptr;
  timer3_.on_timeout = nullptr;
}

// ---- port ----

bool LinkEngine::open_port(bool with_message) {
  state_.Port_Err = 0;
  if (port_.open(state_.Com_Port)) {
    // Only a port this call opened starts empty: a refused second opening must not drop
    // a reply the running exchange is waiting for.
    in_buf_.clear();
    return true;
  }
  // Set before the box: a modal box runs other windows' events meanwhile.
  state_.Port_Err = -1;
  if (with_message) show_port_error();
  return false;
}

void LinkEngine::Open_Port() {
  open_port(true);
}

void LinkEngine::Try_Open_Port() {
  open_port(false);
}

void LinkEngine::show_port_error() {
  const BoxText& box = profile_.texts.port_message == PortMessage::A ? kPortErrorA : kPortErrorB;
  view_.message_box(box.text.pick(state_.Lang_Chn), box.title.pick(state_.Lang_Chn));
}

void LinkEngine::empty_input() {
  in_buf_.clear();
  if (port_.is_open()) port_.clear_input();
}

void LinkEngine::close_port() {
  if (port_.is_open()) port_.close();
  in_buf_.clear();
}

// ---- starts ----

void LinkEngine::Start_Read() {
  begin_attempt(Direction::Read, false);
}

void LinkEngine::Start_Write() {
  begin_attempt(Direction::Write, false);
}

void LinkEngine::Start_Identify() {
  begin_attempt(Direction::Read, true);
}

bool LinkEngine::plan_fits(bool write) {
  if (plan_.empty() || plan_.size() > static_cast<std::size_t>(2 * kMaxLast)) return false;
  std::size_t lines_needed = 0;
  for (const Step& step : plan_) {
    if (step.row < 0) return false;
    // Every reply needs its receive-table row.
    if (!write && step.row > kLastRxRow) return false;
    if (write) lines_needed = std::max(lines_needed, static_cast<std::size_t>(step.row) + 1);
  }
  if (!write) return true;
  if (profile_.encode_frame) {
    // Each line is staged by the hook just before its frame.
    if (tx_lines_.size() < lines_needed) tx_lines_.resize(lines_needed);
    return true;
  }
  // Fewer staged lines than the plan sends: refuse rather than send lines the window
  // never filled.
  return tx_lines_.size() >= lines_needed;
}

bool LinkEngine::begin_attempt(Direction dir, bool identify) {
  if (busy()) return false;
  bool opened_here = false;
  if (!port_.is_open()) {
    if (!open_port(true)) {
      finish(ExchangeEnd::PortRefused);
      return false;
    }
    opened_here = true;
  }
  const bool write = dir == Direction::Write && !identify;
  if (write && profile_.encode_each_attempt) profile_.encode_each_attempt(tx_lines_);
  const int rd_last = identify ? 1 : (write ? s_.Rd_Last : profile_.read_blocks());
  const int wr_last = write ? profile_.write_last() : s_.Wr_Last;
  const ExchangeBase base{write ? profile_.write_base : profile_.read_base, 0};
  const int last = write ? wr_last : rd_last;
  plan_.clear();
  if (identify) {
    plan_.push_back({});
  } else if (last >= 0 && last <= kMaxLast) {
    plan_ = exchange_plan(profile_, dir, last, base);
  }
  if (!plan_fits(write)) {
    if (opened_here) port_.close();
    plan_.clear();
    view_.message_box(kRefusedBox.text.pick(state_.Lang_Chn),
                      kRefusedBox.title.pick(state_.Lang_Chn));
    finish(ExchangeEnd::Refused);
    return false;
  }

  s_.Id_Ok = 0;
  s_.Link_Ok = 0;
  s_.Blk_Got = 0;
  empty_input();
  s_.Tx_Frame.fill(0);
  set_frame(Handshake_Frame);
  s_.Wr_Mode = write ? -1 : 0;
  s_.Blk_No = 0;
  step_ = 0;
  s_.Wr_Last = static_cast<int16_t>(wr_last);
  s_.Rd_Last = static_cast<int16_t>(rd_last);
  base_ = base;
  s_.Wr_Busy = write ? -1 : 0;
  s_.Rd_Busy = write ? 0 : -1;
  Start_Send();
  return true;
}

void LinkEngine::Start_Send() {
  s_.Tx_Done = 0;
  s_.Blk_Got = 0;
  s_.Tx_Pos = 0;
  timer1_.start(kFirstTickMs);
}

void LinkEngine::Restart_Link() {
  close_port();
  s_.Wr_Busy = 0;
  s_.Rd_Busy = 0;
  s_.Retry_Left = 3;
  Start_Identify();
}

// ---- buttons ----

bool LinkEngine::read_button() {
  if (busy()) {
    show_busy_box();
    return false;
  }
  s_.Retry_Left = 3;
  if (!begin_attempt(Direction::Read, false)) return false;
  after_button_start();
  return true;
}

bool LinkEngine::write_button(const Lines& encoded) {
  if (busy()) {
    show_busy_box();
    return false;
  }
  tx_lines_ = encoded;  // every attempt sends this snapshot, whatever the window does
  s_.Retry_Left = 3;
  if (!begin_attempt(Direction::Write, false)) return false;
  after_button_start();
  return true;
}

void LinkEngine::after_button_start() {
  if (profile_.click_pre_step) profile_.click_pre_step();
  view_.show_progress(0);
  view_.set_status(kStartLabel.pick(state_.Lang_Chn));
}

void LinkEngine::show_busy_box() {
  view_.message_box(kBusyBox.text.pick(state_.Lang_Chn), kBusyBox.title.pick(state_.Lang_Chn));
}

void LinkEngine::shutdown() {
  timer1_.stop();
  timer2_.stop();
  timer3_.stop();
  close_port();
  s_.Wr_Busy = 0;
  s_.Rd_Busy = 0;
}

void LinkEngine::reset() {
  shutdown();
  s_.Link_Ok = 0;
  s_.Wr_Mode = 0;
  s_.Id_Ok = 0;
  s_.Blk_Got = 0;
  s_.Tx_Done = 0;
}

void LinkEngine::fill_receive_tables(int16_t value) {
  for (RxTable* table : {&rx_, &rx2_})
    for (std::size_t r = 0; r <= kLastFilledRow; ++r) (*table)[r].fill(value);
}

void LinkEngine::finish(ExchangeEnd end) {
  if (on_finished) on_finished(end);
}

// ---- sender and timers ----

void LinkEngine::send_byte(int16_t value) {
  // A port that went away has closed itself; the reply time-out deals with it.
  if (!port_.is_open()) return;
  const uint8_t b = static_cast<uint8_t>(value & 0xFF);
  port_.write(std::span<const uint8_t>(&b, 1));
}

void LinkEngine::Timer1_Timer() {
  {
    StepGuard guard(stepping_);
    if (s_.Tx_Pos < 0 || s_.Tx_Pos >= s_.Tx_Len ||
        s_.Tx_Len > static_cast<int16_t>(s_.Tx_Frame.size())) {
      timer1_.stop();
      s_.Tx_Done = -1;
    } else if (profile_.pace == Pace::Byte_Pace) {
      // 15 ms to the first byte, then every 10 ms: restart only when the interval changes,
      // so that late ticks do not push every later byte back.
      if (s_.Tx_Pos == 0) timer1_.start(kBytePaceMs);
      if (s_.Tx_Pos == s_.Tx_Len - 1) empty_input();  // nothing before it can be its reply
      send_byte(s_.Tx_Frame[static_cast<std::size_t>(s_.Tx_Pos)]);
      timer2_.start(kByteTimeoutMs);
      s_.Tx_Pos += 1;
      if (s_.Tx_Pos == s_.Tx_Len) frame_handed_over();
    } else {
      std::array<uint8_t, 201> frame{};
      for (int i = 0; i < s_.Tx_Len; ++i) {
        frame[static_cast<std::size_t>(i)] = static_cast<uint8_t>(s_.Tx_Frame[i] & 0xFF);
      }
      empty_input();  // late surplus of the last reply must not join the next one
      if (port_.is_open()) {
        port_.write(std::span<const uint8_t>(frame.data(), static_cast<std::size_t>(s_.Tx_Len)));
      }
      s_.Tx_Pos = s_.Tx_Len;
      frame_handed_over();
    }
  }
  // Bytes a peer answered with while the frame was handed over.
  if (!in_buf_.empty()) MSC_OnComm();
}

// From here on a 0x06 is this frame's acknowledgement, however soon it comes: the line's
// speed is not ours to know (a radio with a USB interface answers within a millisecond).
// What came before was emptied out as the frame went, and the port drains before it closes,
// so an ack that outruns the frame cannot cut the frame off.
void LinkEngine::frame_handed_over() {
  timer2_.start(kReplyTimeoutMs);
  timer1_.stop();
  s_.Tx_Done = -1;
}

void LinkEngine::Timer2_Timer() {
  timer2_.stop();
  timer1_.stop();
  timer3_.start(profile_.retry_pause_ms);
  close_port();
}

void LinkEngine::Timer3_Timer() {
  timer1_.stop();
  timer2_.stop();
  timer3_.stop();
  s_.Wr_Busy = 0;
  s_.Rd_Busy = 0;
  if (s_.Retry_Left < 1) {
    give_up();
    return;
  }
  s_.Retry_Left -= 1;
  if (profile_.identify_only) {
    Start_Identify();
  } else if (s_.Wr_Mode != 0) {
    Start_Write();
  } else {
    Start_Read();
  }
}

void LinkEngine::give_up() {
  const int lang = state_.Lang_Chn;
  if (profile_.give_up_in_status_bar) {
    panels_.set_panel(3, kGiveUpPanel3.pick(lang));
    panels_.set_panel(4, kGiveUpPanel4.pick(lang));
  } else {
    view_.message_box(kGiveUpBox.text.pick(lang), kGiveUpBox.title.pick(lang));
    view_.set_progress_value(0);
    view_.set_status(kGiveUpLabel.pick(lang));
  }
  finish(ExchangeEnd::GivenUp);
}

// ---- receiving ----

void LinkEngine::received(std::span<const uint8_t> bytes) {
  if (!port_.is_open()) return;
  in_buf_.insert(in_buf_.end(), bytes.begin(), bytes.end());
  MSC_OnComm();
}

void LinkEngine::MSC_OnComm() {
  if (stepping_) return;  // taken up when the running step ends
  StepGuard guard(stepping_);
  while (!in_buf_.empty() && receive_step()) {
  }
}

bool LinkEngine::receive_step() {
  if (!busy() || !port_.is_open()) {
    in_buf_.clear();
    return false;
  }
  if (s_.Id_Ok != 0 && s_.Wr_Mode != 0) {
    const uint8_t byte = in_buf_.front();
    in_buf_.pop_front();
    if (byte != Ack_Byte || s_.Tx_Done == 0) return true;  // no acknowledgement
    s_.Rx_Buf[0] = byte;
    write_step();
    return true;
  }
  if (s_.Id_Ok != 0) {
    // A reply answers a request once the whole request was handed over, as an ack a frame.
    if (s_.Tx_Done == 0 || in_buf_.size() < kReadReplyLen) return false;
    read_step();
    return true;
  }
  // Likewise an identification is to a whole handshake.
  if (s_.Tx_Done == 0 || in_buf_.size() < kIdReplyLen) return false;
  identification_step();
  return true;
}

void LinkEngine::take_reply(RxTable& table, int row) {
  timer2_.stop();
  if (row >= 0 && row <= kLastRxRow) {
    auto& dest = table[static_cast<std::size_t>(row)];
    for (std::size_t i = 0; i < kReadReplyLen; ++i) dest[i] = in_buf_[i];
  }
  empty_input();  // surplus bytes are dropped
  const uint8_t ack = Ack_Byte;
  if (port_.is_open()) port_.write(std::span<const uint8_t>(&ack, 1));
}

void LinkEngine::identification_step() {
  std::copy_n(in_buf_.begin(), kIdReplyLen, s_.Rx_Buf.begin());
  empty_input();
  const std::span<const uint8_t> reply(s_.Rx_Buf.data(), kIdReplyLen);
  if (!id_accepted(reply)) return;

  s_.Id_Ok = -1;
  s_.Link_Ok = -1;
  timer2_.stop();
  timer3_.stop();

  const IdValues v = id_values(reply);
  panels_.set_panel(2, v.model);
  panels_.set_panel(4, v.serial);
  panels_.set_panel(6, v.firmware);
  panels_.set_panel(8, v.band_a);
  panels_.set_panel(10, v.band_b);
  state_.BandA_Low = v.band_a_low;
  state_.BandA_High = v.band_a_high + 1;
  state_.BandB_Low = v.band_b_low;
  state_.BandB_High = v.band_b_high + 1;
  state_.Band_Low = state_.BandA_Low;
  state_.Band_High = state_.BandA_High;

  if (profile_.identify_only) {
    if (profile_.on_identified) profile_.on_identified();
    shutdown();  // timers stopped, port closed: the identification is over
    finish(ExchangeEnd::Completed);
    return;
  }
  step_ = 0;
  const Step& first = plan_.front();
  s_.Blk_No = static_cast<int16_t>(first.row);
  if (s_.Wr_Mode == 0) {
    // The first request of the exchange, Ack_Byte in front.
    set_frame(first_read_request(first.address));
    Start_Send();
    empty_input();
    return;
  }
  send_line(first);
}

void LinkEngine::show_step_progress(Direction dir) {
  const Step& step = plan_[step_];
  if (step.progress < 0) return;
  const int lang = state_.Lang_Chn;
  if (dir == Direction::Read) {
    view_.show_progress(percent(step.progress, s_.Rd_Last + 1));
    view_.set_status(profile_.texts.read_progress.with(lang, step.progress));
  } else {
    view_.show_progress(percent(step.progress, s_.Wr_Last));
    view_.set_status(profile_.texts.write_progress.with(lang, step.progress - 1));
  }
}

void LinkEngine::read_step() {
  const Step& done = plan_[step_];
  take_reply(done.table == RxSlot::Rx ? rx_ : rx2_, done.row);
  if (step_ + 1 >= plan_.size()) {
    read_done();
    return;
  }
  step_ += 1;
  const Step& next = plan_[step_];
  s_.Blk_No = static_cast<int16_t>(next.row);
  set_frame(read_request(next.address));
  Start_Send();
  show_step_progress(Direction::Read);
}

void LinkEngine::write_step() {
  timer2_.stop();
  if (step_ + 1 >= plan_.size()) {
    write_done();
    return;
  }
  step_ += 1;
  s_.Blk_No = static_cast<int16_t>(plan_[step_].row);
  show_step_progress(Direction::Write);
  send_line(plan_[step_]);
}

void LinkEngine::send_line(const Step& step) {
  if (profile_.encode_frame && step.row >= 0 &&
      static_cast<std::size_t>(step.row) < tx_lines_.size()) {
    tx_lines_[static_cast<std::size_t>(step.row)] = profile_.encode_frame(step.row, step.part);
  }
  if (step.row < 0 || static_cast<std::size_t>(step.row) >= tx_lines_.size()) {
    // The staged lines shrank under the exchange: end the attempt as a silent radio would
    // rather than send a line nobody staged.
    Timer2_Timer();
    return;
  }
  set_frame(write_frame(step.address, tx_lines_[static_cast<std::size_t>(step.row)]));
  Start_Send();
}

// ---- ends ----

void LinkEngine::read_done() {
  timer1_.stop();
  timer2_.stop();
  timer3_.stop();
  s_.Wr_Busy = 0;
  s_.Rd_Busy = 0;
  close_port();
  if (profile_.decode) profile_.decode(base_);
  view_.show_progress(100);
  const LinkTexts& t = profile_.texts;
  show_done(t.read_done_label, t.read_done_box, t.read_done_order);
  finish(ExchangeEnd::Completed);
}

void LinkEngine::write_done() {
  close_port();
  timer1_.stop();
  timer2_.stop();
  timer3_.stop();
  s_.Wr_Busy = 0;
  s_.Rd_Busy = 0;
  const LinkTexts& t = profile_.texts;
  show_done(t.write_done_label, t.write_done_box, t.write_done_order);
  finish(ExchangeEnd::Completed);
}

void LinkEngine::show_done(const LangText& label, const BoxText& box, Order order) {
  const int lang = state_.Lang_Chn;
  auto show_box = [&] {
    const std::string& text = box.text.pick(lang);
    if (!text.empty()) view_.message_box(text, box.title.pick(lang));
  };
  if (order == Order::BoxThenLabel) {
    show_box();
    view_.set_status(label.pick(lang));
  } else {
    view_.set_status(label.pick(lang));
    show_box();
  }
}

}  // namespace torven
