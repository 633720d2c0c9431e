/*
 * Builds the descriptor data the signalling editors have in common. signalling_descriptor() sets
 * the caller's name, caption, width divisor and round trip among fixed frame values and adds the
 * texts of signalling_link_texts(), which the link profile uses as well.
 */
#include "editors/signalling/signalling_descriptor.h"

#include "editors/signalling/signalling_texts.h"
#include "kit/frame_texts.h"

namespace torven::signalling {

EditorDescriptor signalling_descriptor(const char* name, const LangText& caption,
                                       double width_divisor, RoundTrip round_trip) {
  // Designated initializers must follow the members' declaration order, so a new field has to go
  // in at its declared place.
  return {.frame = {.name = name,
                    .third_button = "Command_def",
                    .requests = RequestGroup::Menu,
                    .open_dialog = FileDialogKind::Form_open_sig,
                    .save_dialog = FileDialogKind::Form_save_sig,
                    .width_divisor = width_divisor,
                    .height_divisor = 1.25,
                    .width_twips = 11000,
                    .height_twips = 8400,
                    .texts = default_editor_texts(caption, link_texts::kBusyBox)},
          .link = signalling_link_texts(),
          .round_trip = round_trip};
}

const LinkTexts& signalling_link_texts() {
  namespace t = texts;
  // Built on the first call and kept, so later calls return a reference to the same object.
  static const LinkTexts texts{.read_done_label = t::kReadDoneLabel,
                               .write_done_box = t::kWriteDone,
                               .write_done_label = t::kWriteDoneLabel};
  return texts;
}

}  // namespace torven::signalling
