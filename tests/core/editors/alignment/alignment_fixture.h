// What the alignment editor's core tests share: a radio memory pattern, the receive
// table a read of it fills, a form loaded for a band, and its file routines as the window
// runs them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editors/alignment/alignment_file.h"
#include "editors/alignment/alignment_form.h"
#include "editors/alignment/alignment_profile.h"
#include "shared/program_state.h"

namespace torven::test::adj {

// Radio bytes 0x3C00..0x3EFF: each a function of its address, so a misplaced line shows.
inline uint8_t radio_byte(int address) {
  return static_cast<uint8_t>((address * 7 + address / 256) & 0xFF);
}

// One reply as the engine stores it: header bytes 0..4 (2 and 3 echo the address), then 64
// data bytes.
inline void put_reply(RxTable& rx, int row, int address) {
  auto& r = rx[static_cast<std::size_t>(row)];
  r.fill(0);
  r[0] = 0x57;
  r[2] = static_cast<int16_t>(address >> 8);
  r[3] = static_cast<int16_t>(address & 0xFF);
  r[4] = 0x40;
  for (int i = 0; i < 64; ++i) r[static_cast<std::size_t>(5 + i)] = radio_byte(address + i);
}

// Rows 2..13 as a read of 0x3C00..0x3EFF fills them, block k from 0x3C00 + 64 k.
inline RxTable read_table() {
  RxTable rx{};
  for (int k = 0; k < alignment::kAdjReadBlocks; ++k)
    put_reply(rx, alignment::kAdjFirstRxRow + k, alignment::adj_read_address(k));
  return rx;
}

struct AdjFileOutcome {
  std::optional<alignment::AdjRefusal> refusal;  // refused before the file was touched
  std::optional<FileFailure> failure;            // not read or not written; nothing changed
  std::optional<alignment::AdjMessage> notice;   // opened, but the band gives no points
  bool ok() const { return !refusal && !failure; }
};

struct AdjHarness {
  explicit AdjHarness(double low = 400, double high = 471, int16_t lang_chn = 0) {
    state.BandA_Low = low;
    state.BandA_High = high;
    state.Lang_Chn = lang_chn;
    form.Load_Defaults();
  }
  // Selects a cell, opens the list editor there and picks `value`; the cell takes it when
  // the current cell next moves.
  void pick(int row, int col, int value) {
    form.set_current(row, col);
    form.MSF_Chann_Click();
    form.Combo_edit.box.select(value);
  }
  void read() { form.Show_Read_Blocks(read_table()); }
  // Open_File and Save_File: the file module, then the form.
  AdjFileOutcome open(const std::string& path) {
    AdjFileOutcome out;
    FileFailure failure;
    const auto file = alignment::kAdjFile.open(path, failure, state.Lang_Chn);
    if (!file) {
      out.failure = std::move(failure);
      return out;
    }
    out.notice = form.Show_File(*file);
    return out;
  }
  AdjFileOutcome save(const std::string& path) {
    AdjFileOutcome out;
    out.refusal = form.Encode_For_File();
    if (out.refusal) return out;
    FileFailure failure;
    if (!alignment::kAdjFile.save(path, form.image(), failure, state.Lang_Chn))
      out.failure = std::move(failure);
    return out;
  }
  ProgramState state;
  alignment::AlignmentForm form{state, {}};
};

}  // namespace torven::test::adj
