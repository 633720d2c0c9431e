/*
 * Runs a serial exchange as a state machine driven by three timers and by received bytes. An
 * attempt sends the handshake, checks the identification reply, then alternates one frame with one
 * reply until the end test is met. Timer1 paces the sending, Timer2 closes the port when a reply
 * is overdue, and Timer3 ends the pause and starts the next attempt, again from the handshake.
 * Id_Ok, Wr_Mode and Second_Pass decide how incoming bytes are taken, and Blk_No which row comes
 * next, so a step must leave them right for the reply to the frame it sends.
 */
#include "link/link_engine.h"

#include <algorithm>

#include "link/protocol.h"
#include "link/protocol_constants.h"

namespace torven {
namespace {

constexpr int kFirstTickMs = 15;
constexpr int kBytePaceMs = 10;
constexpr int kByteTimeoutMs = 2000;
constexpr int kReplyTimeoutMs = 1000;
constexpr int kNameArea = 0x1000;  // the channel names' lines follow the records' 4 KiB

const BoxText kPortErrorA{
    {"通讯端口打开错误，请正确设置通讯端口 ！", "Ошибка открытия комм.-порта"},
    {kTitleChn, kTitleRusUpper}};
const BoxText kPortErrorB{
    {"通讯端口打开错误，请正确设置通讯端口 ！", "Ошибка Комм.-порта. Выберите правильный порт"},
    {kTitleChn, kTitleRusLower}};
const BoxText kBusyBox{{"正在与对讲机进行读写操作 ！", std::string(38, ' ') + "."},
                       {kTitleChn, kTitleRusLower}};
const LangText kStartLabel{"正在与对讲机联络 ！", std::string(29, ' ')};
const BoxText kGiveUpBox{{"与对讲机联络失败 ！", "Сбой связи с передатчиком"},
                         {kTitleChn, kTitleRusLower}};
const LangText kGiveUpLabel{"与对讲机通讯故障 ！", "Связь потеряна"};
const LangText kGiveUpPanel3{"状态:", "Стат:"};
const LangText kGiveUpPanel4{"联机故障 ！", "Связь потеряна"};

// Int(n / d × 100) for the progress bar, in whole numbers so that no rounding of the
// quotient shows one less.
int percent(int n, int d) {
  // 3 of 8 gives 300 / 8 = 37. The largest write row allowed, 10000, makes a product of 1,000,000,
  // which an int holds.
  if (d <= 0) return 0;
  return std::clamp(n * 100 / d, 0, 100);
}

// The receive tables hold rows 0..70.
constexpr int kLastRxRow = 70;
// Keeps Blk_No and its progress arithmetic well inside 16 bits.
constexpr int kMaxWriteLast = 10000;

}  // namespace

// The port, timers, view, panels and state are held by reference, so they must outlive the engine;
// the profile is its own copy.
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
  // Stop everything first, then detach the callbacks: they capture this, and the port and timers
  // live on after the engine.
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
  in_buf_.clear();
  if (port_.open(state_.Com_Port)) return true;
  // Set before the box: a modal box runs other windows' events meanwhile.
  state_.Port_Err = -1;
  if (with_message) show_port_error();
  return false;
}

void LinkEngine::Open_Port() {
  open_port(true);
}

// Opens without a box, so on failure Port_Err is the only sign left for the caller.
void LinkEngine::Try_Open_Port() {
  open_port(false);
}

void LinkEngine::show_port_error() {
  const BoxText& box = profile_.port_message == PortMessage::A ? kPortErrorA : kPortErrorB;
  view_.message_box(box.text.pick(state_.Lang_Chn), box.title.pick(state_.Lang_Chn));
}

// Bytes can wait in two places, the engine's queue and the port's own buffer; clearing one alone
// would let old bytes pass for the next reply.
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

// Checks the row counts before an exchange starts, so that later steps need not fail halfway. With
// Rd_Last 69 the last reply lands in row 70, the final row of the receive tables.
bool LinkEngine::counts_fit(bool write, bool identify, int rd_last, int wr_last) {
  if (identify) return true;
  if (!write) {
    // Every reply needs its receive-table row (rows up to Rd_Last + 1).
    return rd_last >= 1 && rd_last <= kLastRxRow - 1;
  }
  if (wr_last > kMaxWriteLast) return false;
  std::size_t needed = 0;
  if (profile_.data_phase == DataPhase::ChannelPairs) {
    if (wr_last < 1) return false;
    needed = static_cast<std::size_t>(wr_last) + 1;  // rows 1..Wr_Last
    if (profile_.encode_record && profile_.encode_name) {
      // Each row is encoded by the hooks just before its frames.
      if (tx_lines_.size() < needed) tx_lines_.resize(needed);
      return true;
    }
  } else if (profile_.write_end == WriteEnd::Count) {
    if (wr_last < 1) return false;
    needed = static_cast<std::size_t>(wr_last);  // lines 0..Wr_Last-1
  } else {
    if (wr_last < 0) return false;
    needed = static_cast<std::size_t>(wr_last) + 1;  // lines 0..Wr_Last
  }
  // Fewer staged lines than the end test sends: refuse rather than send lines the
  // window never filled.
  return tx_lines_.size() >= needed;
}

// Common start of first attempts and retries. Everything that can refuse comes before the engine
// state is touched, so a refused start leaves the busy flags at 0 and Blk_No, Wr_Mode and the
// counts as they were.
bool LinkEngine::begin_attempt(Direction dir, bool identify) {
  if (Wr_Busy != 0 || Rd_Busy != 0) return false;
  // Remembers who opened the port: a refused start closes it again only if this call opened it.
  bool opened_here = false;
  if (!port_.is_open()) {
    if (!open_port(true)) return false;
    opened_here = true;
  }
  const bool write = dir == Direction::Write && !identify;
  // Must run before counts_fit, which measures the lines this hook may have changed.
  if (write && profile_.encode_each_attempt) profile_.encode_each_attempt(tx_lines_);
  const int rd_last = identify ? 1 : (write ? Rd_Last : profile_.read_blocks());
  const int wr_last = write ? profile_.write_last() : Wr_Last;
  if (!counts_fit(write, identify, rd_last, wr_last)) {
    if (opened_here) port_.close();
    return false;
  }

  Id_Ok = 0;
  Link_Ok = 0;
  Blk_Got = 0;
  empty_input();
  Tx_Frame.fill(0);
  std::copy(Handshake_Frame.begin(), Handshake_Frame.end(), Tx_Frame.begin());
  Tx_Len = static_cast<int16_t>(Handshake_Frame.size());
  // Unlike the busy flags, Wr_Mode is kept after an attempt ends; Timer3_Timer reads it to repeat
  // the same direction.
  Wr_Mode = write ? -1 : 0;
  Blk_No = 0;
  Wr_Last = static_cast<int16_t>(wr_last);
  Rd_Last = static_cast<int16_t>(rd_last);
  state_.Addr_Hi_Base = write ? profile_.write_base : profile_.read_base;
  state_.Addr_Lo_Base = 0;
  Wr_Busy = write ? -1 : 0;
  Rd_Busy = write ? 0 : -1;
  Start_Send();
  return true;
}

// Only arms timer1; the bytes go out from Timer1_Timer. Tx_Frame and Tx_Len must therefore be set
// before this call and left alone until Tx_Done turns -1.
void LinkEngine::Start_Send() {
  Tx_Done = 0;
  Blk_Got = 0;
  Tx_Pos = 0;
  timer1_.start(kFirstTickMs);
}

void LinkEngine::Restart_Link() {
  close_port();
  // The flags must be cleared here, or begin_attempt would refuse the new start.
  Wr_Busy = 0;
  Rd_Busy = 0;
  Retry_Left = 3;
  Start_Identify();
}

// ---- buttons ----

bool LinkEngine::read_button() {
  if (busy()) {
    show_busy_box();
    return false;
  }
  // Counts the retries after the first attempt, so a silent radio is tried 1 + 3 = 4 times.
  // Progress made within an attempt does not refill it.
  Retry_Left = 3;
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
  Retry_Left = 3;
  if (!begin_attempt(Direction::Write, false)) return false;
  after_button_start();
  return true;
}

// Retries go through Start_Read and Start_Write and skip this, so the hook and the start label run
// once per click, not once per attempt.
void LinkEngine::after_button_start() {
  if (profile_.click_pre_step) profile_.click_pre_step();
  view_.show_progress(0);
  view_.set_status(kStartLabel.pick(state_.Lang_Chn));
}

void LinkEngine::show_busy_box() {
  view_.message_box(kBusyBox.text.pick(state_.Lang_Chn), kBusyBox.title.pick(state_.Lang_Chn));
}

// Stopping timer3 also cancels a retry that is waiting out its pause. The identify-only exchange
// uses this as its normal end.
void LinkEngine::shutdown() {
  timer1_.stop();
  timer2_.stop();
  timer3_.stop();
  close_port();
  Wr_Busy = 0;
  Rd_Busy = 0;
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
    // The guard sits in its own block because it has to be released before MSC_OnComm below, which
    // returns at once while stepping_ is set.
    StepGuard guard(stepping_);
    // Also keeps both branches inside Tx_Frame: Tx_Len is at most 201 past this point, the size of
    // the local frame as well.
    if (Tx_Pos < 0 || Tx_Pos >= Tx_Len || Tx_Len > static_cast<int16_t>(Tx_Frame.size())) {
      timer1_.stop();
      Tx_Done = -1;
    } else if (profile_.pace == Pace::Byte_Pace) {
      // 15 ms to the first byte, then every 10 ms: restart only when the interval changes,
      // so that late ticks do not push every later byte back.
      if (Tx_Pos == 0) timer1_.start(kBytePaceMs);
      if (Tx_Pos == Tx_Len - 1) empty_input();  // nothing before it can be its reply
      send_byte(Tx_Frame[static_cast<std::size_t>(Tx_Pos)]);
      // Re-armed at every byte, so it covers only the gap to the next one; after the last byte the
      // shorter reply time-out replaces it.
      timer2_.start(kByteTimeoutMs);
      Tx_Pos += 1;
      if (Tx_Pos == Tx_Len) {
        timer2_.start(kReplyTimeoutMs);
        timer1_.stop();
        Tx_Done = -1;
      }
    } else {
      std::array<uint8_t, 201> frame{};
      for (int i = 0; i < Tx_Len; ++i) {
        frame[static_cast<std::size_t>(i)] = static_cast<uint8_t>(Tx_Frame[i] & 0xFF);
      }
      empty_input();  // late surplus of the last reply must not join the next one
      if (port_.is_open()) {
        port_.write(std::span<const uint8_t>(frame.data(), static_cast<std::size_t>(Tx_Len)));
      }
      Tx_Pos = Tx_Len;
      // Started even if the port was found closed, so a lost port leads to the same retry as a
      // missing reply.
      timer2_.start(kReplyTimeoutMs);
      timer1_.stop();
      Tx_Done = -1;
    }
  }
  // Bytes a peer answered with while the frame was handed over.
  if (!in_buf_.empty()) MSC_OnComm();
}

// The attempt has failed: close the port and wait out the pause. The busy flags stay set
// meanwhile, so the buttons and the Start methods still refuse until Timer3_Timer clears them.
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
  // Cleared before the restart, because begin_attempt refuses while either flag is set.
  Wr_Busy = 0;
  Rd_Busy = 0;
  if (Retry_Left < 1) {
    give_up();
    return;
  }
  Retry_Left -= 1;
  if (profile_.identify_only) {
    Start_Identify();
  } else if (Wr_Mode != 0) {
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
    return;
  }
  view_.message_box(kGiveUpBox.text.pick(lang), kGiveUpBox.title.pick(lang));
  view_.set_progress_value(0);
  view_.set_status(kGiveUpLabel.pick(lang));
}

// ---- receiving ----

void LinkEngine::received(std::span<const uint8_t> bytes) {
  if (!port_.is_open()) return;
  in_buf_.insert(in_buf_.end(), bytes.begin(), bytes.end());
  MSC_OnComm();
}

// Takes as many complete replies as the queue holds. A port that answers inside write() re-enters
// here during a step; stepping_ leaves those bytes queued so that steps do not nest.
void LinkEngine::MSC_OnComm() {
  if (stepping_) return;  // taken up when the running step ends
  StepGuard guard(stepping_);
  while (!in_buf_.empty() && receive_step()) {
  }
}

// Returns true when something was taken and the queue is worth another look, false when more bytes
// are needed or the queue was dropped. Id_Ok and Wr_Mode choose the expected reply: one byte after
// a written line, kReadReplyLen after a read request, kIdReplyLen before identification.
bool LinkEngine::receive_step() {
  if (!busy() || !port_.is_open()) {
    in_buf_.clear();
    return false;
  }
  if (Id_Ok != 0 && Wr_Mode != 0) {
    const uint8_t byte = in_buf_.front();
    in_buf_.pop_front();
    // An acknowledgement that comes before the whole frame is out cannot belong to it and is
    // skipped. Timer2 keeps running, so without a later Ack_Byte the attempt times out.
    if (byte != Ack_Byte || Tx_Done == 0) return true;  // no acknowledgement
    Rx_Buf[0] = byte;
    if (profile_.data_phase == DataPhase::ChannelPairs) {
      pairs_write_step();
    } else {
      write_step(byte);
    }
    return true;
  }
  if (Id_Ok != 0) {
    // A partial reply stays queued; the rest is appended when it arrives.
    if (in_buf_.size() < kReadReplyLen) return false;
    if (profile_.data_phase == DataPhase::ChannelPairs) {
      pairs_read_step();
    } else {
      read_step();
    }
    return true;
  }
  if (in_buf_.size() < kIdReplyLen) return false;
  identification_step();
  return true;
}

// Stores a reply and acknowledges it. The copy has to precede empty_input, which clears the queue
// it reads from, and the caller must have checked that kReadReplyLen bytes are waiting. Since the
// acknowledgement goes out here, the later read requests do not carry one in front as the first
// does.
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
  std::copy_n(in_buf_.begin(), kIdReplyLen, Rx_Buf.begin());
  empty_input();
  const std::span<const uint8_t> reply(Rx_Buf.data(), kIdReplyLen);
  // A rejected reply leaves timer2 running, so the attempt ends by time-out and is retried.
  if (!id_accepted(reply)) return;

  Id_Ok = -1;
  Link_Ok = -1;
  timer2_.stop();
  timer3_.stop();

  const IdValues v = id_values(reply);
  panels_.set_panel(2, v.model);
  panels_.set_panel(4, v.serial);
  panels_.set_panel(6, v.firmware);
  panels_.set_panel(8, v.band_a);
  panels_.set_panel(10, v.band_b);
  state_.BandA_Low = v.band_a_low;
  // Upper limits are stored one above the decoded value: a decoded 470 becomes 471. Band_Low and
  // Band_High then start out as band A.
  state_.BandA_High = v.band_a_high + 1;
  state_.BandB_Low = v.band_b_low;
  state_.BandB_High = v.band_b_high + 1;
  state_.Band_Low = state_.BandA_Low;
  state_.Band_High = state_.BandA_High;

  const uint8_t hi = state_.Addr_Hi_Base, lo = state_.Addr_Lo_Base;
  if (profile_.identify_only) {
    // The busy flags are still set while this hook runs, so a Start_Identify called from it would
    // be refused.
    if (profile_.on_identified) profile_.on_identified();
    shutdown();  // timers stopped, port closed: the identification is over
    return;
  }
  const bool pairs = profile_.data_phase == DataPhase::ChannelPairs;
  if (Wr_Mode == 0) {
    // The first request of the exchange, Ack_Byte in front, at the base without override.
    const uint16_t address = pairs ? based_address(0, hi, lo) : read_block_address(0, hi, lo);
    set_frame(first_read_request(address));
    // Blk_No is the row the next reply goes to. For plain blocks it runs one ahead: with Rd_Last 3
    // the replies fill rows 2, 3 and 4, and row 4 ends the read.
    Blk_No = pairs ? 1 : 2;
    if (pairs) state_.Second_Pass = 0;
    Start_Send();
    empty_input();
    return;
  }
  if (pairs) {
    Blk_No = 1;
    state_.Second_Pass = 0;
    stage_line(1, profile_.encode_record);
    send_line(1, based_address(0, hi, lo));
    return;
  }
  Blk_No = 0;
  send_line(0, write_line_address(0, hi, lo));
  Blk_No = 1;
}

// Row Blk_No has just arrived. The next request is for index Blk_No - 1: after the reply in row 2
// it asks for index 1, index 0 having been requested after identification.
void LinkEngine::read_step() {
  take_reply(rx_, Blk_No);
  if (Blk_No > Rd_Last) {
    read_done();
    return;
  }
  const uint16_t address = read_block_address(Blk_No - 1, state_.Addr_Hi_Base, state_.Addr_Lo_Base);
  set_frame(read_request(overridden(address, Direction::Read)));
  Blk_No += 1;
  Start_Send();
  view_.show_progress(percent(Blk_No, Rd_Last + 1));
  view_.set_status(profile_.read_progress.with(state_.Lang_Chn, Blk_No));
}

// Called once per acknowledged line. The end test comes before the next line is sent, so the last
// line is acknowledged before the port closes.
void LinkEngine::write_step(uint8_t /*byte*/) {
  timer2_.stop();
  if (write_end_met()) {
    write_done();
    return;
  }
  view_.show_progress(percent(Blk_No, Wr_Last));
  view_.set_status(profile_.write_progress.with(state_.Lang_Chn, Blk_No - 1));
  const uint16_t address = write_line_address(Blk_No, state_.Addr_Hi_Base, state_.Addr_Lo_Base);
  const int row = Blk_No;
  Blk_No += 1;
  send_line(row, overridden(address, Direction::Write));
}

// Second_Pass tells which kind of block has just arrived: 0 a record block, otherwise a name
// block. Blk_No moves on when the name block is requested, so block 1 puts its records in row 1 of
// rx_ and its names in row 2 of rx2_.
void LinkEngine::pairs_read_step() {
  const bool name_block = state_.Second_Pass != 0;
  take_reply(name_block ? rx2_ : rx_, Blk_No);
  const uint8_t hi = state_.Addr_Hi_Base, lo = state_.Addr_Lo_Base;
  const int x = Blk_No;
  if (!name_block) {
    // Reads advance 64 bytes per block: for x = 3 the names are at 0x1000 + 128 = 0x1080 and the
    // records at 0x80, before base and override.
    const uint16_t a = static_cast<uint16_t>(kNameArea + 64 * (x - 1));
    set_frame(read_request(overridden(based_address(a, hi, lo), Direction::Read)));
    Blk_No = static_cast<int16_t>(x + 1);
    Start_Send();
    state_.Second_Pass = -1;
  } else {
    state_.Second_Pass = 0;
    if (Blk_No > Rd_Last) {
      read_done();
      return;
    }
    const uint16_t a = static_cast<uint16_t>(64 * (x - 1));
    set_frame(read_request(overridden(based_address(a, hi, lo), Direction::Read)));
    Start_Send();
  }
  view_.show_progress(percent(Blk_No, Rd_Last + 1));
  view_.set_status(profile_.read_progress.with(state_.Lang_Chn, Blk_No));
}

// Second_Pass 0 means a record was acknowledged and its name is due; otherwise the pair is
// complete. With Wr_Last 2 the frames are record 1, name 1, record 2, name 2, and then Blk_No 3
// ends the write.
void LinkEngine::pairs_write_step() {
  timer2_.stop();
  const uint8_t hi = state_.Addr_Hi_Base, lo = state_.Addr_Lo_Base;
  const int x = Blk_No;
  if (state_.Second_Pass == 0) {
    stage_line(x, profile_.encode_name);
    const uint16_t a = static_cast<uint16_t>(kNameArea + 16 * (x - 1));
    Blk_No = static_cast<int16_t>(x + 1);
    state_.Second_Pass = -1;
    send_line(x, overridden(based_address(a, hi, lo), Direction::Write));
    return;
  }
  state_.Second_Pass = 0;
  if (Blk_No > Wr_Last) {
    write_done();
    return;
  }
  view_.show_progress(percent(x, Wr_Last));
  view_.set_status(profile_.write_progress.with(state_.Lang_Chn, x - 1));
  stage_line(x, profile_.encode_record);
  const uint16_t a = static_cast<uint16_t>(16 * (x - 1));
  send_line(x, overridden(based_address(a, hi, lo), Direction::Write));
}

// Fills one row just before it is sent. Without a hook the row keeps what was staged earlier; a
// row outside the lines is left for send_line to reject.
void LinkEngine::stage_line(int row, const std::function<Line(int)>& encode) {
  if (encode && row >= 0 && static_cast<std::size_t>(row) < tx_lines_.size()) {
    tx_lines_[static_cast<std::size_t>(row)] = encode(row);
  }
}

void LinkEngine::send_line(int row, uint16_t address) {
  if (row < 0 || static_cast<std::size_t>(row) >= tx_lines_.size()) {
    // The staged lines shrank under the exchange: end the attempt as a silent radio would
    // rather than send a line nobody staged.
    Timer2_Timer();
    return;
  }
  set_frame(write_frame(address, tx_lines_[static_cast<std::size_t>(row)]));
  Start_Send();
}

bool LinkEngine::write_end_met() const {
  return profile_.write_end == WriteEnd::Count ? Blk_No >= Wr_Last : Blk_No > Wr_Last;
}

uint16_t LinkEngine::overridden(uint16_t address, Direction dir) const {
  return profile_.address_override ? profile_.address_override(address, dir) : address;
}

// ---- ends ----

void LinkEngine::read_done() {
  timer1_.stop();
  timer2_.stop();
  timer3_.stop();
  Wr_Busy = 0;
  Rd_Busy = 0;
  close_port();
  // The engine does not clear the receive tables between exchanges, so rows this read did not
  // reach still hold earlier bytes.
  if (profile_.decode) profile_.decode();
  view_.show_progress(100);
  show_done(profile_.read_done_label, profile_.read_done_box, profile_.read_done_order);
}

void LinkEngine::write_done() {
  close_port();
  timer1_.stop();
  timer2_.stop();
  timer3_.stop();
  Wr_Busy = 0;
  Rd_Busy = 0;
  show_done(profile_.write_done_label, profile_.write_done_box, profile_.write_done_order);
}

// The order shows on screen: a modal box placed first holds the label back until it is dismissed.
// A box without text is skipped and only the label is set.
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
