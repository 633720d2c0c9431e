// One window's parameters and hooks for its link engine.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "shared/lang_text.h"

namespace torven {

using Line = std::array<uint8_t, 16>;  // one 16-byte line of radio memory
using Lines = std::vector<Line>;       // a window's staged lines; line n goes out as frame n

enum class Pace { Byte_Pace, Frame_Pace };
enum class WriteEnd { Count, LastIndex };  // Blk_No >= Wr_Last, or Blk_No > Wr_Last
enum class PortMessage { A, B };           // which Russian wording Open_Port shows
enum class Direction { Read, Write };
enum class Order { LabelThenBox, BoxThenLabel };
enum class DataPhase {
  Blocks,        // read Rd_Last blocks, or write lines 0.. until the end test
  ChannelPairs,  // the channel editor's record/name alternation
};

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
  DataPhase data_phase = DataPhase::Blocks;
  // Replaces the computed address of a data-phase request or frame (not the first).
  std::function<uint16_t(uint16_t address, Direction)> address_override;

  // Hooks. The write button's own encode is the caller's (LinkEngine::write_button).
  std::function<void(Lines&)> encode_each_attempt;  // Start_Write, after the port opened
  std::function<Line(int row)> encode_record;       // ChannelPairs: before record frame `row`
  std::function<Line(int row)> encode_name;         // ChannelPairs: before name frame `row`
  std::function<void()> decode;                     // after the last block of a read
  std::function<void()> click_pre_step;             // buttons, after a start whose port opened
  std::function<void()> on_identified;              // identify_only: the exchange is over

  // Texts.
  NumberText read_progress{{"正在读取 ", "        "}, {" 数据块", "           "}};
  NumberText write_progress{{"正在写入  ", "Запись"}, {"  数据块", "  Data Block"}};
  LangText read_done_label;
  BoxText read_done_box{{"从对讲机中读取数据完毕 ！", "Чтение данных из устройства завершено."},
                        {kTitleChn, kTitleRusUpper}};
  Order read_done_order = Order::LabelThenBox;
  BoxText write_done_box;
  LangText write_done_label;
  Order write_done_order = Order::BoxThenLabel;
  PortMessage port_message = PortMessage::A;
  bool give_up_in_status_bar = false;  // the main window: panels 3 and 4, no box
};

}  // namespace torven
