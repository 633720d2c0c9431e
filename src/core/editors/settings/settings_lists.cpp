/*
 * Turns a pick list's objectName into its item texts and its default index. Items come first from
 * the rules that compute them (number ranges, channels, tones, offsets) and otherwise from a fixed
 * word table; a name found in neither gives an empty list and default 0. VFO names lose their _a
 * or _b before the lookup, so both records share one list. The tables are built on first use and
 * not changed afterwards, and the program state is read just for the tone labels.
 */
#include "editors/settings/settings_lists.h"

#include <cstdio>
#include <map>

#include "shared/numbers.h"

namespace torven {
namespace {

// Both columns must keep the same order and length, because one default index serves both
// languages: Combo_voice's default 1 is 英语 in one and Англ. in the other.
struct Bilingual {
  std::vector<const char*> chn;
  std::vector<const char*> rus;  // empty: the Chinese list serves both
};

// `count` is the number of items, not the last value: numbers(15, 40, 15) runs from 15 to 15 + 39
// x 15 = 600.
std::vector<std::string> numbers(int first, int count, int step = 1) {
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) out.push_back(std::to_string(first + i * step));
  return out;
}

// `last` is included, so there are last + 1 items and index i shows the number i; index 0 is the
// off word.
std::vector<std::string> off_then_numbers(int last) {
  std::vector<std::string> out{"Вык"};
  for (int i = 1; i <= last; ++i) out.push_back(std::to_string(i));
  return out;
}

// Keys and words are pointers to string literals, which live as long as the program; a key built
// at run time would dangle. VFO lists are entered without _a or _b, so look them up through
// vfo_base().
const std::map<std::string_view, Bilingual>& word_lists() {
  static const std::map<std::string_view, Bilingual> lists{
      {"Combo_voice", {{"关", "英语", "中文"}, {"Вык", "Англ.", "Китайск"}}},
      {"Combo_save", {{"Вык", "1:1", "1:2", "1:3", "1:4"}, {}}},
      {"Combo_ring_m", {{"关", "音响", "振动", "音响+振动"}, {"Вык", "ЗВУК", "BIV", "ЗВУК+BIV"}}},
      {"Combo_sc_rev", {{"时间", "载波", "搜索"}, {"TO", "CO", "SE"}}},
      {"Combo_pf1",
       {{"收音机", "呼叫", "屏蔽哑音", "唤出优先信道", "唤出紧急信道", "扫描"},
        {"ФМ-Радио", "Показ.Тек.Код", "Выкл. CTCSS/DCS", "Перех. PRI Кан.", "Перех. EMC Кан.",
         "Скан"}}},
      {"Combo_moni", {{"按住监听", "按动监听"}, {"Мгнов.Монитор", "Перекл.Монит."}}},
      {"Combo_stdtmf",
       {{"全部关闭", "发射时按键侧音", "发射身份码侧音", "发射时按键侧音+发射身份码侧音"},
        {"Вык.Вс", "KB DTMF Бок.Тон", "Отп. любой DTMF Бок.Тон", "KB DTMFST+Отпр.Люб. DTMFST"}}},
      {"Combo_ANI_L", {{"3", "4", "5"}, {}}},
      {"Combo_Sig_Func",
       {{"正常使用", "发射禁止", "收发禁止"}, {"Работа  ", "TX Запр", "TX,RX Запр"}}},
      {"Combo_emc_tp", {{"现场", "远程", "现场+远程"}, {"Вызов", "Ответч.", "Оба"}}},
      {"Combo_ponmsg",
       {{"满屏显示", "欢迎使用", "电池电压"}, {"Полн.Экр.", "Привет", "Напр.Батар."}}},
      {"Combo_ptt_id", {{"关", "按下发射", "松开发射", "两者均发"}, {"Вык", "BOT", "EOT", "Оба"}}},
      {"Combo_Tdr_ab", {{"A Груп", "B Груп"}, {}}},
      {"Combo_wt_led", {{"关", "蓝色", "橙色", "紫色"}, {"Вык", "Гол.", "Оранж.", "Фиол."}}},
      {"Combo_rx_led", {{"关", "蓝色", "橙色", "紫色"}, {"Вык", "Гол.", "Оранж.", "Фиол."}}},
      {"Combo_tx_led", {{"关", "蓝色", "橙色", "紫色"}, {"Вык", "Гол.", "Оранж.", "Фиол."}}},
      {"Combo_ca_mdf",
       {{"频率+信道号", "信道号", "信道名称+信道号"}, {"Канал+Частот.", "Канал", "Канал+Имя"}}},
      {"Combo_cb_mdf",
       {{"频率+信道号", "信道号", "信道名称+信道号"}, {"Канал+Частот.", "Канал", "Канал+Имя"}}},
      // VFO lists: one list for both languages.
      {"Combo_wn", {{"Шир.", "Узкий"}, {}}},
      {"Combo_sft_d", {{"Вык", "+", "-"}, {}}},
      {"Combo_scr", {{"Вык", "Вк"}, {}}},
      {"Combo_step", {{"5.00 KГц", "6.25 KГц", "10.00 KГц", "12.50 KГц", "25.00 KГц"}, {}}},
      {"Combo_spmute", {{"QT/DQT", "QT/DQT и OPTSIG", "QT/DQTилиOPTSIG"}, {}}},
      {"Combo_optsig", {{"ZKPN", "DTMF", "2 Тон", "5_тон", "ZKR_1200", "ZKR_2400"}, {}}},
  };
  return lists;
}

// A VFO list's name without its _a or _b ending.
std::string_view vfo_base(std::string_view name) {
  // The prefix test limits the cut to the VFO lists: Combo_txp_b becomes Combo_txp, while
  // Combo_Tdr_ab passes through whole. The result is a view into the caller's text, so it must not
  // outlive it.
  if (name.size() > 2 && (name.ends_with("_a") || name.ends_with("_b")) &&
      (name.starts_with("Combo_txp") || name.starts_with("Combo_r_ctdcs") ||
       name.starts_with("Combo_t_ctdcs") || name.starts_with("Combo_wn") ||
       name.starts_with("Combo_sft_d") || name.starts_with("Combo_offset") ||
       name.starts_with("Combo_scr") || name.starts_with("Combo_step") ||
       name.starts_with("Combo_spmute") || name.starts_with("Combo_optsig") ||
       name.starts_with("Combo_s_info")))
    return name.substr(0, name.size() - 2);
  return name;
}

}  // namespace

std::string offset_item_text(int i) {
  // Item 12 is 600 kHz and reads 00.600; the last item, 1999, reads 99.950. Item 2000 would wrap
  // round to 00.000.
  const int khz = i * 50;
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d.%03d", (khz / 1000) % 100, khz % 1000);
  return buf;
}

std::string channel_item_text(int i) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "CH-%03d", i % 1000);
  return buf;
}

std::vector<std::string> settings_list_items(std::string_view name, bool chinese, int chann_total,
                                             const ProgramState& state) {
  const std::string_view base = vfo_base(name);
  if (name == "Combo_tot") return numbers(15, 40, 15);
  if (name == "Combo_toa" || name == "Combo_vox") return off_then_numbers(10);
  if (name == "Combo_abr") return off_then_numbers(5);
  if (name == "Combo_sql_le") return numbers(0, 10);
  if (name == "Combo_vox_t") return numbers(0, 21);
  if (name == "Combo_ring_t") return numbers(0, 11);
  if (name == "Combo_ptt_lt") return numbers(0, 31, 100);
  // Index 0 is the alarm entry and index n is call n, which makes 16 items.
  if (name == "Combo_pf2") {
    std::vector<std::string> out{chinese ? "报警" : "Вызов"};
    for (int n = 1; n <= 15; ++n) out.push_back((chinese ? "呼叫 " : "ВЫЗ. ") + std::to_string(n));
    return out;
  }
  // Items count from zero, so a total of 200 ends at CH-199; a total of zero or less gives an
  // empty list.
  if (name == "Combo_Pri_Ch" || name == "Combo_emc_Ch") {
    std::vector<std::string> out;
    for (int i = 0; i < chann_total; ++i) out.push_back(channel_item_text(i));
    return out;
  }
  // The text is one above the index: the default 9 of Combo_txp_a shows 10, and the default 4 of
  // Combo_txp_b shows 5.
  if (base == "Combo_txp") return numbers(1, 10);
  if (base == "Combo_s_info") return numbers(1, 15);
  // One item per row, blank rows included, keeps the item index equal to the Tone_Name row.
  if (base == "Combo_r_ctdcs" || base == "Combo_t_ctdcs") {
    std::vector<std::string> out;
    for (const auto& label : state.Tone_Name) out.push_back(trim(label));
    return out;
  }
  if (base == "Combo_offset") {
    std::vector<std::string> out;
    out.reserve(kOffsetItems);
    for (int i = 0; i < kOffsetItems; ++i) out.push_back(offset_item_text(i));
    return out;
  }
  const auto& lists = word_lists();
  const auto it = lists.find(base);
  if (it == lists.end()) return {};
  // An empty Russian column falls back to the Chinese one, so a shared list is written once.
  const auto& words = (chinese || it->second.rus.size() == 0) ? it->second.chn : it->second.rus;
  return {words.begin(), words.end()};
}

int settings_list_default(std::string_view name) {
  // Values are item indexes, not the numbers shown: 3 for Combo_tot means 60 and 6 for
  // Combo_ptt_lt means 600. Reordering or inserting items shifts what a default selects.
  static const std::map<std::string_view, int> defaults{
      {"Combo_tot", 3},    {"Combo_toa", 5},      {"Combo_sql_le", 5}, {"Combo_voice", 1},
      {"Combo_vox", 0},    {"Combo_vox_t", 15},   {"Combo_abr", 3},    {"Combo_save", 2},
      {"Combo_ring_m", 1}, {"Combo_ring_t", 5},   {"Combo_ptt_lt", 6}, {"Combo_sc_rev", 0},
      {"Combo_pf1", 0},    {"Combo_pf2", 0},      {"Combo_moni", 0},   {"Combo_stdtmf", 1},
      {"Combo_ANI_L", 2},  {"Combo_Sig_Func", 0}, {"Combo_Pri_Ch", 0}, {"Combo_emc_tp", 2},
      {"Combo_emc_Ch", 0}, {"Combo_ponmsg", 0},   {"Combo_ptt_id", 0}, {"Combo_Tdr_ab", 0},
      {"Combo_wt_led", 1}, {"Combo_rx_led", 1},   {"Combo_tx_led", 2}, {"Combo_ca_mdf", 2},
      {"Combo_cb_mdf", 1}, {"Combo_txp_a", 9},    {"Combo_txp_b", 4},  {"Combo_offset", 12},
      {"Combo_step", 3},
  };
  // The full name goes first so that A and B can differ, as Combo_txp_a and Combo_txp_b do.
  // Combo_offset_b misses here and is found below as Combo_offset, index 12.
  if (auto it = defaults.find(name); it != defaults.end()) return it->second;
  if (auto it = defaults.find(vfo_base(name)); it != defaults.end()) return it->second;
  return 0;
}

}  // namespace torven
