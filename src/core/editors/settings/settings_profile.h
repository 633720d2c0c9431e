// The settings window's link profile: pace, pause, bases, block counts, address override
// and texts.
#pragma once

#include "link/link_profile.h"

namespace torven {

inline constexpr int kSettingsRetryPauseMs = 5000;

// The profile; the window adds its decode hook.
LinkProfile make_settings_profile();

}  // namespace torven
