#include "editors/settings/settings_descriptor.h"

#include <string>
#include <string_view>

#include "editors/settings/settings_captions.h"
#include "editors/settings/settings_profile.h"

namespace torven {

namespace {

LangText caption_of(std::string_view control) {
  for (const Caption& c : settings_captions()) {
    if (c.control == control) return {std::string(c.chn), std::string(c.rus)};
  }
  return {};
}

}  // namespace

const EditorDescriptor& settings_descriptor() {
  static const EditorDescriptor d{
      .frame = {.name = "frm_option",
                .third_button = "Command_def",
                .width_divisor = 1.48,
                .height_divisor = 1.5,
                .texts = {.caption = caption_of("frm_option"),
                          .buttons = {caption_of("Command_read"), caption_of("Command_Write"),
                                      caption_of("Command_def"), caption_of("Command_save"),
                                      caption_of("Command_open"), caption_of("Command_close")},
                          .busy_close = SettingsTexts::close_busy}},
      .link = {.read_done_label = {"可选参数读出正常 ！", std::string(34, ' ')},
               .write_done_box = {{"向对讲机写入可选参数完毕 ！",
                                   "Запись доп. параметров в транссивер завершена"},
                                  {kTitleChn, kTitleRusUpper}},
               .write_done_label = {"可选参数写入完毕 ！", std::string(37, ' ')}}};
  return d;
}

}  // namespace torven
