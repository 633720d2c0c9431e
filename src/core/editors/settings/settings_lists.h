// The item lists of the settings window's pick lists, in both languages, their default
// selections, and the radio's default passwords.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "build_config.h"
#include "shared/program_state.h"

namespace torven {

// The radio's factory passwords: the mode-switch password (Text_menu_pwd's default) and the
// range password (Text_Rang_pwd's text when the window loads).
inline constexpr std::string_view kDefaultMenuPassword = build::kDefaultPassword1;
inline constexpr std::string_view kDefaultRangePassword = build::kDefaultPassword2;
inline constexpr std::string_view kDefaultAni = "52451";

inline constexpr int kOffsetItems = 2000;  // offset i is i x 50 kHz
inline constexpr int kToneItems = 261;     // Tone_Name rows 0..260

// The items of the pick list named `name` (its objectName; VFO lists with _a or _b) in the
// language `chinese`. Channel lists take `chann_total`, tone lists `tone_names`.
std::vector<std::string> settings_list_items(std::string_view name, bool chinese, int chann_total,
                                             const ProgramState& state);
// Its default selection.
int settings_list_default(std::string_view name);

// Text of offset item i: MM.kkk.
std::string offset_item_text(int i);
// Text of channel item i: CH-000.
std::string channel_item_text(int i);

}  // namespace torven
