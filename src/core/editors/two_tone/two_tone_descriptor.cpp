#include "editors/two_tone/two_tone_descriptor.h"

#include <cstddef>

#include "editors/signalling/signalling_descriptor.h"
#include "editors/two_tone/two_tone_codec.h"
#include "editors/two_tone/two_tone_texts.h"

namespace torven::two_tone {

namespace {

using namespace two_tone;

bool in_area(std::size_t a) {
  return a >= kAreaBase && a < kAreaBase + 16u * kAreaLines;
}

// The bytes of its area no control sets: the editor writes them as 0.
bool written_as_zero(std::size_t a) {
  if (!in_area(a)) return false;
  const auto line = static_cast<int>((a - kAreaBase) / 16);
  const auto b = static_cast<int>((a - kAreaBase) % 16);
  if (line < kTimingLine) return b != 0 && b != 1 && b != 8 && b != 9;  // two tone words
  if (line == kTimingLine) return b > 2;                                // three timings
  if (line < kDecodeLine + kRows) return b >= 3 * kDecoders;            // four decoders
  if (line < kToneSetLine) return true;
  if (line < kResetLine) return false;  // tone sets, kept whole
  return b != 0;                        // reset time
}

// An erased radio cannot get those bytes back: the area becomes a well-formed one whose
// bytes no control sets are erased.
void seed_area(RadioMemory memory) {
  for (std::size_t a = kAreaBase; a < kAreaBase + 16u * kAreaLines; ++a) {
    const auto line = static_cast<int>((a - kAreaBase) / 16);
    const auto b = static_cast<int>((a - kAreaBase) % 16);
    memory[a] = 0xFF;
    if (written_as_zero(a)) continue;
    if (line < kTimingLine) {
      const int hz = 300 + 180 * line + (b >= 8 ? 7 : 0);  // within 300..3000
      memory[a] = static_cast<uint8_t>(b % 2 == 0 ? hz & 0xFF : hz >> 8);
    } else if (line == kTimingLine) {
      memory[a] = static_cast<uint8_t>(33 * b + 7);  // 0..100
    } else if (line < kToneSetLine) {
      const int d = b / 3;
      const int n = line - kDecodeLine;
      const uint8_t values[3] = {static_cast<uint8_t>((n + d) % 12), static_cast<uint8_t>(d),
                                 static_cast<uint8_t>(n + 1)};
      memory[a] = n == 4 ? kEmpty : values[b % 3];  // one row erased
    } else if (line < kResetLine) {
      memory[a] = static_cast<uint8_t>(a * 7 + 3);  // any word, erased or not
    } else {
      memory[a] = 42;  // 4300 ms
    }
  }
}

void zero_unset_bytes(RadioMemory memory, const ProgramState&) {
  for (std::size_t a = kAreaBase; a < kAreaBase + 16u * kAreaLines; ++a)
    if (written_as_zero(a)) memory[a] = 0;
}

}  // namespace

const EditorDescriptor& two_tone_descriptor() {
  static const EditorDescriptor d = signalling::signalling_descriptor(
      "frm_2tone", texts::kTitle, 1.2, {.prepare = &seed_area, .after_write = &zero_unset_bytes});
  return d;
}

}  // namespace torven::two_tone
