/*
 * Builds the FM window's constant data once and hands out that single object: the frame's name,
 * sizes, file dialogs and captions, plus the exchange texts that make_fm_profile takes over as the
 * link profile's own.
 */
#include "editors/fm/fm_descriptor.h"

#include "editors/fm/fm_profile.h"
#include "editors/fm/fm_texts.h"
#include "editors/signalling/signalling_texts.h"

namespace torven::fm {

const EditorDescriptor& fm_descriptor() {
  namespace t = texts;
  // Built on the first call and alive until the program ends, so callers may keep the reference.
  // It draws on namespace-scope texts from the headers, so a first call from another file's static
  // initialiser could find them not yet constructed.
  static const EditorDescriptor d{.frame = {.name = "frm_FM",
                                            .third_button = "Command_clear",
                                            .requests = RequestGroup::Chann,
                                            .open_dialog = FileDialogKind::Form_open_chann,
                                            .save_dialog = FileDialogKind::Form_save_chann,
                                            .width_divisor = 1.7,
                                            .height_divisor = 1.8,
                                            .width_twips = 12000,
                                            .height_twips = 7200,
                                            .texts = t::kFrameTexts},
                                  .link = {.read_done_label = t::kReadDoneLabel,
                                           .write_done_box = signalling::texts::kWriteDone,
                                           .write_done_label = signalling::texts::kWriteDoneLabel,
                                           .port_message = kPortMessage}};
  return d;
}

}  // namespace torven::fm
