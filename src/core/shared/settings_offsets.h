// Byte offsets of the settings within the settings image. They never change, so they are
// compile-time constants rather than variables filled at start-up.
#pragma once

namespace torven {

// Fixed positions that code uses to pick one byte out of the settings image, so image readers and
// writers agree on where a value sits. The run 0..52 has no holes and no offset is used twice;
// past it come three separate groups, 96..100, 102..107 and 128..133. Where a name carries a
// number, that number is the offset itself, so the two must change together. Being constexpr, the
// values can also serve as array bounds and case labels.
inline constexpr int Ofs_tdr = 0;
inline constexpr int Ofs_Rsv_1 = 1;
inline constexpr int Ofs_sql_le = 2;
inline constexpr int Ofs_save = 3;
inline constexpr int Ofs_Rsv_4 = 4;
inline constexpr int Ofs_Rsv_5 = 5;
inline constexpr int Ofs_tot = 6;
inline constexpr int Ofs_vox = 7;
inline constexpr int Ofs_Rsv_8 = 8;
inline constexpr int Ofs_abr = 9;
inline constexpr int Ofs_Rsv_10 = 10;
inline constexpr int Ofs_Rsv_11 = 11;
inline constexpr int Ofs_Rsv_12 = 12;
inline constexpr int Ofs_Rsv_13 = 13;
inline constexpr int Ofs_voice = 14;
inline constexpr int Ofs_Beep = 15;
inline constexpr int Ofs_stdtmf = 16;
inline constexpr int Ofs_toa = 17;
inline constexpr int Ofs_Bcl = 18;
inline constexpr int Ofs_Sc_add = 19;
inline constexpr int Ofs_Pri_Sc = 20;
inline constexpr int Ofs_Pri_Ch = 21;
inline constexpr int Ofs_sc_rev = 22;
inline constexpr int Ofs_Rsv_23 = 23;
inline constexpr int Ofs_Rsv_24 = 24;
inline constexpr int Ofs_ptt_id = 25;
inline constexpr int Ofs_ptt_lt = 26;
inline constexpr int Ofs_Rsv_27 = 27;
inline constexpr int Ofs_emc_tp = 28;
inline constexpr int Ofs_emc_Ch = 29;
inline constexpr int Ofs_ring_m = 30;
inline constexpr int Ofs_ring_t = 31;
inline constexpr int Ofs_Rsv_32 = 32;
inline constexpr int Ofs_Tdr_ab = 33;
inline constexpr int Ofs_ca_mdf = 34;
inline constexpr int Ofs_cb_mdf = 35;
inline constexpr int Ofs_Autolk = 36;
inline constexpr int Ofs_ponmsg = 37;
inline constexpr int Ofs_pf1 = 38;
inline constexpr int Ofs_pf2 = 39;
inline constexpr int Ofs_moni = 40;
inline constexpr int Ofs_wt_led = 41;
inline constexpr int Ofs_rx_led = 42;
inline constexpr int Ofs_tx_led = 43;
inline constexpr int Ofs_Rsv_44 = 44;
inline constexpr int Ofs_Rsv_45 = 45;
inline constexpr int Ofs_Rsv_46 = 46;
inline constexpr int Ofs_Rsv_47 = 47;
inline constexpr int Ofs_Rsv_48 = 48;
inline constexpr int Ofs_ANI_L = 49;
inline constexpr int Ofs_vox_t = 50;
inline constexpr int Ofs_Comp = 51;
inline constexpr int Ofs_52 = 52;
// Offsets 53..95 have no name here, so this group does not continue the run above and a loop from
// 52 to 96 would cross unnamed bytes.
inline constexpr int Ofs_96 = 96;
inline constexpr int Ofs_97 = 97;
inline constexpr int Ofs_98 = 98;
inline constexpr int Ofs_99 = 99;
inline constexpr int Ofs_100 = 100;
// 101 is skipped: the step from Ofs_100 to this one is two bytes.
inline constexpr int Ofs_102 = 102;
inline constexpr int Ofs_103 = 103;
inline constexpr int Ofs_104 = 104;
inline constexpr int Ofs_105 = 105;
inline constexpr int Ofs_106 = 106;
inline constexpr int Ofs_107 = 107;
// Another jump, over 108..127; the last named offset is 133, so an image indexed by these
// constants needs at least 134 bytes.
inline constexpr int Ofs_128 = 128;
inline constexpr int Ofs_129 = 129;
inline constexpr int Ofs_130 = 130;
inline constexpr int Ofs_131 = 131;
inline constexpr int Ofs_132 = 132;
inline constexpr int Ofs_133 = 133;

}  // namespace torven
