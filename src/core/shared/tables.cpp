/*
 * Fills the shared state's reference tables and language texts from constants compiled into the
 * program. The three functions write to separate fields and can run in any order among themselves.
 * Two of them depend on state set beforehand: Load_Texts reads Lang_Chn and Init_Model_Tables
 * reads Model_Index, so each has to run again for a later change of its input to show.
 */
#include "shared/tables.h"

#include <array>
#include <cstdio>
#include <string>

#include "shared/numbers.h"
#include "shared/protocol_constants.h"

namespace torven {

namespace {

// The order fixes the row numbers: entry 0 becomes Tone_Name row 1, entry 49 row 50.
constexpr std::array<int, kCtcssCount> kCtcssTenths{
    670,  693,  719,  744,  770,  797,  825,  854,  885,  915,  948,  974,  1000,
    1035, 1072, 1109, 1148, 1188, 1230, 1273, 1318, 1365, 1413, 1462, 1514, 1567,
    1598, 1622, 1655, 1679, 1713, 1738, 1773, 1799, 1835, 1862, 1899, 1928, 1966,
    1995, 2035, 2065, 2107, 2181, 2257, 2291, 2336, 2418, 2503, 2541};

// Written without leading zeros, because C++ would read 023 as octal 19; dcs_label puts the zero
// back.
constexpr std::array<int, kDcsCount> kDcsCodes{
    23,  25,  26,  31,  32,  36,  43,  47,  51,  53,  54,  65,  71,  72,  73,  74,  114, 115,
    116, 122, 125, 131, 132, 134, 143, 145, 152, 155, 156, 162, 165, 172, 174, 205, 212, 223,
    225, 226, 243, 244, 245, 246, 251, 252, 255, 261, 263, 265, 266, 271, 274, 306, 311, 315,
    325, 331, 332, 343, 346, 351, 356, 364, 365, 371, 411, 412, 413, 423, 431, 432, 445, 446,
    452, 454, 455, 462, 464, 465, 466, 503, 506, 516, 523, 526, 532, 546, 565, 606, 612, 624,
    627, 631, 632, 645, 654, 662, 664, 703, 712, 723, 731, 732, 734, 743, 754};

struct ModelRow {
  const char* name;
  int16_t low;
  double high_edge;  // MHz; the table keeps it rounded, one above the highest whole MHz
};

constexpr std::array<ModelRow, kModelCount> kModels{{
    {"TD46-VHF1", 136, 174.9875},
    {"TD46-UHF1", 244, 246.9875},
    {"TD46-UHF2", 350, 390.9875},
    {"TD46-UHF3", 400, 470.9875},
    {"TD46-UHF4", 450, 520.9875},
    {"TD46-FULL", 100, 700.9875},
    {"TD46-5577", 66, 88.9875},
}};

// Blanks around a label by its row, so the labels line up in the pick lists.
std::string pad_label(int row, const std::string& label) {
  // Lead blanks shrink as the row number gains digits: 3, 2, then 1 from row 100. The split after
  // row 12 is where tones grow from "97.4" to "100.0", so one trailing blank goes and rows 10..99
  // stay ten characters wide.
  int lead = 1, trail = 3;
  if (row <= 9) {
    lead = 3, trail = 4;
  } else if (row <= 12) {
    lead = 2, trail = 4;
  } else if (row <= 99) {
    lead = 2, trail = 3;
  }
  return std::string(lead, ' ') + label + std::string(trail, ' ');
}

std::string dcs_label(int code, char polarity) {
  // Five characters and the terminator fit: 23 with 'N' gives "D023N".
  char buf[8];
  std::snprintf(buf, sizeof buf, "D%03d%c", code, polarity);
  return buf;
}

// Both language tables fill this by position, so a new member needs an entry at the same place in
// each.
struct Texts {
  const char* about_title;
  const char* about_copy;
  const char* about_maker;
  const char* about_warn;
  const char* ok;
  const char* sys_info;
  std::array<const char*, 4> resp;
  std::array<const char*, 9> func;
};

const Texts kChinese{
    "TORVEN 系列对讲机编程软件",
    "版权所有 (C) TORVEN 编程软件开发组，保留所有权利。",
    "开发：TORVEN 编程软件开发组",
    "警告：本软件受著作权法和国际条约保护。未经授权擅自复制或传播本软件的全部或部分，"
    "将承担民事和刑事责任，并将在法律允许的最大范围内受到追究。",
    "确定",
    "系统信息(&S)...",
    {"0.无", "1.提醒", "2.回复", "3.提醒并回"},
    {"0.通话", "1.主叫", "2.被叫", "3.监听", "4.巡查", "5.报警", "6.遥晕", "7.遥毙", "8.开机"},
};

// The empty about_maker entry holds its place; without it the later texts would move up one
// member.
const Texts kRussian{
    "TORVEN-7",
    "Все права защищены (C) группа разработчиков программы TORVEN.",
    "",
    "Внимание: эта программа защищена законом об авторском праве и международными "
    "договорами. Незаконное копирование или распространение программы или любой её части "
    "влечёт гражданскую и уголовную ответственность в полном объёме, допускаемом законом.",
    "Подтв.",
    "Информация о сист.(&S)...",
    {"0.None", "1.Alert", "2.Transpond", "3.Alert+Transpond"},
    {"0.Open Speak", "1.Primary Caller ID", "2.Secondary Caller ID", "3.Monitor", "4.Inspection ",
     "5.Emergency", "6.Stun", "7.Kill", "8.Revive"},
};

}  // namespace

void Load_Texts(ProgramState& s) {
  // Any nonzero Lang_Chn picks Chinese, the same test as ProgramState::chinese().
  const Texts& t = s.Lang_Chn != 0 ? kChinese : kRussian;
  s.Txt_About_Title = t.about_title;
  s.Txt_About_Copy = t.about_copy;
  s.Txt_About_Maker = t.about_maker;
  s.Txt_About_Warn = t.about_warn;
  s.Txt_Ok = t.ok;
  s.Txt_SysInfo = t.sys_info;
  for (std::size_t i = 0; i < t.resp.size(); ++i) s.Txt_Resp[i] = t.resp[i];
  for (std::size_t i = 0; i < t.func.size(); ++i) s.Txt_Func[i] = t.func[i];
}

void Init_Tone_Tables(ProgramState& s) {
  s.Tone_Name[0] = "ВЫК";
  // One counter runs through both loops: CTCSS takes rows 1..50, DCS with N 51..155 and with I
  // 156..260, which is the last row of Tone_Name.
  int row = 1;
  for (int tenths : kCtcssTenths) {
    // Integer division keeps the decimal exact: 1035 gives "103" and "5", so "103.5".
    s.Tone_Name[row] =
        pad_label(row, std::to_string(tenths / 10) + "." + std::to_string(tenths % 10));
    ++row;
  }
  for (char polarity : {'N', 'I'}) {
    for (int code : kDcsCodes) {
      s.Tone_Name[row] = pad_label(row, dcs_label(code, polarity));
      ++row;
    }
  }
  // Only the first four of the ten Maker_Code bytes are written; the rest keep their values.
  for (std::size_t i = 0; i < kMakerCode.size(); ++i) s.Maker_Code[i] = kMakerCode[i];
}

void Init_Model_Tables(ProgramState& s) {
  for (int r = 0; r < kModelCount; ++r) {
    s.Model_Name[r] = kModels[r].name;
    s.Model_Band[r][0] = kModels[r].low;
    s.Model_Band[r][1] = static_cast<int16_t>(round_half_even(kModels[r].high_edge));
  }
  // Model_Band has 11 rows but only 7 are filled, so an index of 7..10 would fetch limits that
  // belong to no model.
  if (s.Model_Index < 0 || s.Model_Index >= kModelCount) return;
  // Read back from the table filled just above, so the limits are the rounded ones: row 3 gives
  // 400 and 471.
  s.Band_Low = s.Model_Band[s.Model_Index][0];
  s.Band_High = s.Model_Band[s.Model_Index][1];
}

}  // namespace torven
