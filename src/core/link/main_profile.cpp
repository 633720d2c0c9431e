/*
 * Builds the settings for an exchange that ends after identification and reports a lost link in
 * the status bar, not a box.
 */
#include "link/main_profile.h"

namespace torven {

LinkProfile main_window_profile(std::function<void()> on_identified) {
  LinkProfile p;
  p.identify_only = true;
  p.pace = Pace::Byte_Pace;
  p.retry_pause_ms = 1500;
  p.read_base = 0;
  p.read_blocks = [] { return 1; };
  p.texts.port_message = PortMessage::A;
  p.give_up_in_status_bar = true;
  p.on_identified = std::move(on_identified);
  return p;
}

}  // namespace torven
