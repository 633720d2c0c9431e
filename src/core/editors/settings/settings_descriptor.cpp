/*
 * Describes the settings window and its exchange texts as one constant record, which
 * settings_descriptor builds on its first call and hands out by reference.
 */
#include "editors/settings/settings_descriptor.h"

#include "editors/settings/settings_texts.h"

namespace torven::settings {

const EditorDescriptor& settings_descriptor() {
  namespace t = texts;
  // Function-local, so later calls return the same object and a caller may keep the reference.
  static const EditorDescriptor d{.frame = {.name = "frm_option",
                                            .third_button = "Command_def",
                                            .width_divisor = 1.48,
                                            .height_divisor = 1.5,
                                            .texts = t::kFrameTexts},
                                  .link = {.read_done_label = t::kReadDoneLabel,
                                           .write_done_box = t::kWriteDone,
                                           .write_done_label = t::kWriteDoneLabel}};
  return d;
}

}  // namespace torven::settings
