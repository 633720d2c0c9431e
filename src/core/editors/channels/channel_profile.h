// The channel window's side of its radio exchange: the link profile (pace, retry pause,
// block pairs, texts), the per-frame encoders of records and names, and the placement of
// received records and names by the address the radio echoed.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "editors/channels/channel_codec.h"
#include "link/link_profile.h"
#include "shared/program_state.h"

namespace torven::channels {

// B = Int(N / 4 + 0.9) + 1 block pairs for N channels.
int chann_block_pairs(int channels);

// Show_Read_Blocks: channel blocks in rx rows 1..B, each placed by its echoed address;
// rows above `channels` or missing from `rows` are skipped.
void Show_Read_Blocks(ChannelTable& rows, const RxTable& rx, int blocks, int channels,
                      uint8_t hi_base, uint8_t lo_base, const ToneLabels& tones);
// Show_Read_Name: name blocks in rx2 rows 2..B + 1; the walk stops at the first echo
// outside the name area.
void Show_Read_Name(ChannelTable& rows, const RxTable& rx2, int blocks, int channels);

// The channel editor's data phase: record block k (rows 1..), then its name block in the
// name area (rx2 rows 2..), alternating; a write sends record r, then name r (parts 0, 1).
Plan chann_pairs_plan(const LinkProfile& profile, Direction direction, int last, ExchangeBase base);

// One window's exchange state: the channel count captured when the exchange starts, the
// staged lines (Mem_Data rows of this window) and Label_chann.
class ChannelExchange {
 public:
  ChannelExchange(ProgramState& state, ChannelTable& rows);

  // The profile for this window's LinkEngine. `rx` gives the engine's receive tables
  // (channel blocks, name blocks) to the decoder after a read.
  LinkProfile profile(std::function<const RxTable&()> rx, std::function<const RxTable&()> rx2);

  // Called when a button starts an exchange: the count every attempt of it uses.
  void capture_count() { count_ = state_.Chann_Total; }
  int count() const { return count_; }

  // Row_To_Image and Get_Chann_Name of a grid row into this window's staged line.
  Line encode_record(int row);
  Line encode_name(int row);
  // The grid lost the focus on `row`: its record staged as a write encodes it, and shown in
  // Label_chann. A row the grid lacks changes nothing.
  void MSF_Chann_LostFocus(int row);
  // Show_Read_Blocks, then Show_Read_Name, for the captured count and the read's bases.
  void decode(const RxTable& rx, const RxTable& rx2, ExchangeBase base);

  std::vector<ChannLine>& Mem_Data() { return mem_; }
  const std::string& Label_chann() const { return label_; }
  std::function<void(const std::string&)> on_label;  // Label_chann changed

 private:
  void set_label(std::string text);

  ProgramState& state_;
  ChannelTable& rows_;
  int count_ = 0;
  std::vector<ChannLine> mem_;  // rows 0..200
  std::string label_;
};

}  // namespace torven::channels
