// One window's parameters and hooks for its link engine, and the plan of an exchange's
// data phase: the address, table row and progress of every request or frame.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "link/link_texts.h"
#include "shared/lang_text.h"

namespace torven {

using Line = std::array<uint8_t, 16>;  // one 16-byte line of radio memory
using Lines = std::vector<Line>;       // a window's staged lines

enum class Pace { Byte_Pace, Frame_Pace };
enum class WriteEnd { Count, LastIndex };  // lines 0..Wr_Last-1, or lines 0..Wr_Last
enum class PortMessage { A, B };           // which Russian wording Open_Port shows
enum class Direction { Read, Write };
enum class Order { LabelThenBox, BoxThenLabel };
enum class RxSlot : uint8_t { Rx, Rx2 };  // the window's two receive tables

// The bases added to every address of one exchange (Addr_Hi_Base, Addr_Lo_Base).
struct ExchangeBase {
  uint8_t hi = 0;
  uint8_t lo = 0;
};

// One request (read) or frame (write) of the data phase.
struct Step {
  uint16_t address = 0;       // as sent
  int row = 0;                // read: the receive-table row its reply fills; write: the line
  RxSlot table = RxSlot::Rx;  // read: the table its reply goes to
  int part = 0;               // write: what `encode_frame` stages for it
  int progress = -1;          // shown as it goes out (bar and label number); -1: nothing
};
using Plan = std::vector<Step>;

// How an exchange ended; every exchange a button or a retry started ends in one of these.
enum class ExchangeEnd {
  Completed,
  GivenUp,      // no accepted reply in four attempts
  PortRefused,  // the port did not open at a start or a retry
  Refused,      // the plan does not fit the window's tables
};

struct LinkTexts {
  NumberText read_progress = link_texts::kReadProgress;
  NumberText write_progress = link_texts::kWriteProgress;
  LangText read_done_label;
  BoxText read_done_box = link_texts::kReadDoneBox;
  Order read_done_order = Order::LabelThenBox;
  BoxText write_done_box;
  LangText write_done_label;
  Order write_done_order = Order::BoxThenLabel;
  PortMessage port_message = PortMessage::A;
};

struct LinkProfile;
// The plan of `direction` for Rd_Last or Wr_Last `last` on `base`.
using PlanFn = std::function<Plan(const LinkProfile&, Direction, int last, ExchangeBase)>;

struct LinkProfile {
  bool identify_only = false;  // the main window: identification, then done
  Pace pace = Pace::Frame_Pace;
  int retry_pause_ms = 3000;
  uint8_t read_base = 0;   // Addr_Hi_Base of a read
  uint8_t write_base = 0;  // Addr_Hi_Base of a write
  // Rd_Last and Wr_Last, taken at every start (a count can change between exchanges).
  std::function<int()> read_blocks = [] { return 1; };
  std::function<int()> write_last = [] { return 0; };
  WriteEnd write_end = WriteEnd::Count;
  // Replaces the computed address of a request or frame other than the first.
  std::function<uint16_t(uint16_t address, Direction)> address_override;
  // The data phase; empty: `blocks_plan`.
  PlanFn plan;

  // Hooks. The write button's own encode is the caller's (LinkEngine::write_button).
  std::function<void(Lines&)> encode_each_attempt;      // Start_Write, after the port opened
  std::function<Line(int row, int part)> encode_frame;  // stages a line before its frame
  std::function<void(ExchangeBase)> decode;             // after the last block of a read
  std::function<void()> click_pre_step;                 // buttons, after a start that opened
  std::function<void()> on_identified;                  // identify_only: the exchange is over

  LinkTexts texts;
  bool give_up_in_status_bar = false;  // the main window: panels 3 and 4, no box
};

// Read: Rd_Last blocks of 64 bytes from the base, block k's reply in row k + 2, progress
// k + 2 from the second request on. Write: lines 0.. until the end test, line n at base +
// 16n, progress n from the second frame on. Every address but the first is overridden.
Plan blocks_plan(const LinkProfile& profile, Direction direction, int last, ExchangeBase base);
// The data phase the engine runs: the profile's own plan, else `blocks_plan`.
Plan exchange_plan(const LinkProfile& profile, Direction direction, int last, ExchangeBase base);

}  // namespace torven
