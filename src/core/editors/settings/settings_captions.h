// The captions the settings window sets when it loads, by objectName, in both languages.
#pragma once

#include <span>
#include <string_view>

namespace torven {

struct Caption {
  std::string_view control;  // objectName; "frm_option" is the window's title
  std::string_view chn;
  std::string_view rus;
};

std::span<const Caption> settings_captions();

}  // namespace torven
