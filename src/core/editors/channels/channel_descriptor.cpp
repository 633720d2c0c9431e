/*
 * Gathers the constants that make a generic editor window the channel editor, in two halves: the
 * frame (name, dialogs, size, texts) and the texts of the radio exchange. The exchange's link
 * profile takes its texts from the second half, so window and exchange share one source.
 */
#include "editors/channels/channel_descriptor.h"

#include "editors/channels/channel_texts.h"

namespace torven::channels {

const EditorDescriptor& channel_descriptor() {
  namespace t = texts;
  // Built once, on the first call, and never changed; callers may keep the reference until the
  // program ends. A twip is 1/1440 inch, so 14400 by 8610 is 10 by about 5.98 inches.
  static const EditorDescriptor d{.frame = {.name = "frm_chann",
                                            .third_button = "Command_clear",
                                            .requests = RequestGroup::Chann,
                                            .open_dialog = FileDialogKind::Form_open_chann,
                                            .save_dialog = FileDialogKind::Form_save_chann,
                                            .width_divisor = 1.02,
                                            .height_divisor = 1.2,
                                            .width_twips = 14400,
                                            .height_twips = 8610,
                                            .texts = t::kFrameTexts},
                                  .link = {.write_progress = t::kWriteProgress,
                                           .read_done_label = t::kReadDoneLabel,
                                           .read_done_box = t::kReadDone,
                                           .read_done_order = Order::BoxThenLabel,
                                           .write_done_box = t::kWriteDone,
                                           .write_done_label = t::kWriteDoneLabel,
                                           .port_message = PortMessage::B}};
  return d;
}

}  // namespace torven::channels
