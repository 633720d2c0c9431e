// The settings window's link profile (pace, pause, bases, block counts, address override,
// texts) and every other text the window shows around its buttons and files.
#pragma once

#include "link/link_profile.h"
#include "shared/lang_text.h"
#include "shared/number_file.h"

namespace torven {

inline constexpr int kSettingsRetryPauseMs = 5000;

// The profile; the window adds its decode hook.
LinkProfile make_settings_profile();

struct SettingsTexts {
  // Read, Write, Open, Save or Default while busy.
  static const BoxText busy;
  // Close while busy.
  static const BoxText close_busy;
  static const BoxText saved;
  static const BoxText opened;
  // Our own: a file that cannot be read, is not a settings file, or cannot be written.
  static const FileTexts file;
};

}  // namespace torven
