/*
 * Maps each settings control to its place in the 320-byte settings area and converts between that
 * area, tone pairs, write lines and file rows. The table is built once, from a fixed part followed
 * by one block for each VFO, and the form walks it in that order for defaults, reading and
 * writing. The tone functions translate between list rows and stored byte pairs. The remaining
 * functions place offsets on write lines and lay an opened file out as a read would.
 */
#include "editors/settings/settings_codec.h"

#include <algorithm>

namespace torven::settings {

namespace {

SettingsField list(std::string_view control, int offset) {
  return {std::string(control), FieldKind::List, offset};
}
SettingsField check(std::string_view control, int offset, int initial) {
  return {std::string(control), FieldKind::Check, offset, 0, 1, initial};
}
// The boxes made here share the byte at offset 132, each with its own mask, so a writer has to OR
// its bit in rather than assign the byte.
SettingsField bit(std::string_view control, FieldKind kind, uint8_t mask, int initial) {
  return {std::string(control), kind, Ofs_132, mask, 1, initial};
}

// The VFO_Rec fields, by byte number, for the controls ending in _a and _b.
struct VfoField {
  std::string_view base;
  FieldKind kind;
  // Relative to the start of the VFO record; make_fields adds the area offset of VFO A or B.
  int byte;
};
constexpr VfoField kVfoFields[] = {
    {"Text_Freq", FieldKind::Frequency, vfo::kFreq},
    {"Combo_offset", FieldKind::Offset, vfo::kOffset},
    {"Combo_r_ctdcs", FieldKind::Tone, vfo::kRxTone},
    {"Combo_t_ctdcs", FieldKind::Tone, vfo::kTxTone},
    {"Combo_s_info", FieldKind::List, vfo::kSigInfo},
    {"Combo_spmute", FieldKind::List, vfo::kSigInfo + 1},
    {"Combo_optsig", FieldKind::List, vfo::kSigInfo + 2},
    {"Combo_scr", FieldKind::List, vfo::kSigInfo + 3},
    {"Combo_wn", FieldKind::List, vfo::kSigInfo + 4},
    {"Combo_txp", FieldKind::List, vfo::kSigInfo + 5},
    {"Combo_sft_d", FieldKind::List, vfo::kSigInfo + 6},
    {"Combo_step", FieldKind::List, vfo::kSigInfo + 7},
};
constexpr std::string_view kVfoSuffix[2] = {"_a", "_b"};
// Follows the whole megahertz in the default frequency: 136 for VFO A becomes 136.02500.
constexpr std::string_view kVfoFreqTail[2] = {".02500", ".62500"};

std::vector<SettingsField> make_fields() {
  std::vector<SettingsField> f{
      list("Combo_tot", Ofs_tot),
      list("Combo_toa", Ofs_toa),
      list("Combo_sql_le", Ofs_sql_le),
      list("Combo_voice", Ofs_voice),
      list("Combo_ponmsg", Ofs_ponmsg),
      {"Option_chann", FieldKind::Choice, Ofs_129, 0, 1, 0},
      {"Text_chann_total", FieldKind::Count, Ofs_131},
      bit("Check_chann_menu", FieldKind::Bit, kBitChannMenu, 1),
      bit("Check_chann_init", FieldKind::Bit, kBitChannInit, 1),
      bit("Check_chann_syn", FieldKind::BitClear, kBitChannSynOff, 0),
      bit("Check_radio", FieldKind::Bit, kBitRadio, 1),
      list("Combo_ca_mdf", Ofs_ca_mdf),
      list("Combo_cb_mdf", Ofs_cb_mdf),
      list("Combo_stdtmf", Ofs_stdtmf),
      list("Combo_vox", Ofs_vox),
      list("Combo_vox_t", Ofs_vox_t),
      list("Combo_abr", Ofs_abr),
      list("Combo_ring_m", Ofs_ring_m),
      list("Combo_ring_t", Ofs_ring_t),
      list("Combo_sc_rev", Ofs_sc_rev),
      list("Combo_ptt_id", Ofs_ptt_id),
      list("Combo_ptt_lt", Ofs_ptt_lt),
      list("Combo_save", Ofs_save),
      check("Check_Lock", Ofs_130, kKeep),
      check("Check_Beep", Ofs_Beep, 1),
      check("Check_Autolk", Ofs_Autolk, 0),
      check("Check_Comp", Ofs_Comp, 0),
      check("Check_Bcl", Ofs_Bcl, 0),
      check("Check_Sc_add", Ofs_Sc_add, 1),
      list("Combo_pf1", Ofs_pf1),
      list("Combo_pf2", Ofs_pf2),
      list("Combo_moni", Ofs_moni),
      list("Combo_wt_led", Ofs_wt_led),
      list("Combo_rx_led", Ofs_rx_led),
      list("Combo_tx_led", Ofs_tx_led),
      {"Text_menu_pwd", FieldKind::Numbers, Ofs_102, 0, 6, 0, kDefaultMenuPassword},
      // Five bytes: characters typed past them are dropped, never written on.
      {"Text_Ani", FieldKind::Digits, Ofs_96, 0, 5, 0, kDefaultAni},
      list("Combo_ANI_L", Ofs_ANI_L),  // its click cuts or pads Text_Ani
      {"Combo_Sig_Func", FieldKind::UseLevel, Ofs_128},
      check("Check_Pri_Sc", Ofs_Pri_Sc, 1),
      list("Combo_Pri_Ch", Ofs_Pri_Ch),
      list("Combo_emc_tp", Ofs_emc_tp),
      list("Combo_emc_Ch", Ofs_emc_Ch),
      check("Check_tdr", Ofs_tdr, 1),
      list("Combo_Tdr_ab", Ofs_Tdr_ab),
  };
  for (int v = 0; v < 2; ++v) {
    for (const VfoField& vf : kVfoFields) {
      // The control name is base plus suffix and the offset is record start plus byte number:
      // Combo_step_b sits at 288 + 20 + 7 = 315.
      SettingsField field{std::string(vf.base) + std::string(kVfoSuffix[v]), vf.kind,
                          kVfoOffset[v] + vf.byte};
      if (vf.kind == FieldKind::Frequency) field.text = kVfoFreqTail[v];
      f.push_back(std::move(field));
    }
  }
  return f;
}

}  // namespace

const std::vector<SettingsField>& settings_fields() {
  // Built on the first call and kept for the rest of the run, so pointers to its elements, such as
  // those the form stores, stay valid.
  static const std::vector<SettingsField> fields = make_fields();
  return fields;
}

int write_line_of(int offset) {
  for (int n = 0; n < kWriteLines; ++n) {
    if (n == 4 || n == 5) continue;
    const int start = write_line_address(n) - kOptionAreaBase;
    if (offset >= start && offset < start + 16) return n;
  }
  return -1;
}

std::array<uint8_t, 2> tone_pair(int row) {
  // Rows 1..50 use the first byte and rows 51..260 the second, counted from 1 again: row 50 gives
  // {50, 0}, row 51 {0, 1} and row 260 {0, 210}. Row 0, no selection (-1) and rows past 260 give
  // {0, 0}.
  if (row >= 1 && row <= 50) return {static_cast<uint8_t>(row), 0};
  if (row >= 51 && row <= 260) return {0, static_cast<uint8_t>(row - 50)};
  return {0, 0};
}

int tone_row(uint8_t first, uint8_t second) {
  int row = 0;
  // The first byte wins when both are set. {0, 210} gives row 260, while {0, 255} gives 305 and is
  // held to 260.
  if (first != 0)
    row = first;
  else if (second != 0)
    row = second + 50;
  return std::min(row, 260);  // a pair past the list shows its last item
}

Stage stage_from_file(const FileRows& rows) {
  Stage stage{};
  // Rows 13..15 stay zero, as the file has none. The VFO rows also remain at 9..12, area offsets
  // 144..207, where no field reads.
  std::copy(rows.begin(), rows.end(), stage.begin());
  for (int v = 0; v < 2; ++v) {
    stage[kReadVfoRow[v]] = rows[kWriteVfoRow[v]];
    stage[kReadVfoRow[v] + 1] = rows[kWriteVfoRow[v] + 1];
  }
  return stage;
}

}  // namespace torven::settings
