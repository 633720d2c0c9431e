/*
 * Turns an editor's SigArea into the link profile for its transfers, adding the fixed pace, pause
 * and texts.
 */
#include "editors/signalling/signalling_profile.h"

#include "editors/signalling/signalling_descriptor.h"
#include "link/protocol.h"

namespace torven::signalling {

LinkProfile signalling_profile(const SigArea& area) {
  LinkProfile p;
  p.pace = Pace::Frame_Pace;
  p.retry_pause_ms = 3000;
  // The bases can differ: the five-tone area reads from 0x2400 but writes from 0x2000.
  p.read_base = high_byte(area.read_address());
  p.write_base = high_byte(area.first_address());
  p.read_blocks = [n = area.read_blocks] { return n; };
  p.write_last = [n = area.line_count] { return n; };
  p.write_end = WriteEnd::Count;
  p.texts = signalling_link_texts();
  return p;
}

}  // namespace torven::signalling
