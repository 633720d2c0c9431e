// The main window's link profile: identification only, then the editor menus.
#pragma once

#include <functional>

#include "link/link_profile.h"

namespace torven {

// `on_identified` enables the editor menus; it runs on every accepted identification.
LinkProfile main_window_profile(std::function<void()> on_identified);

}  // namespace torven
