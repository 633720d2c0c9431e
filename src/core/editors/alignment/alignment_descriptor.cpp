#include "editors/alignment/alignment_descriptor.h"

#include "editors/alignment/alignment_codec.h"
#include "editors/alignment/alignment_profile.h"
#include "editors/alignment/alignment_texts.h"

namespace torven::alignment {

namespace {

// The parameter block goes out as nine zero bytes and the seven lists: a radio holding such
// a block gets it back unchanged.
void seed_param_block(RadioMemory memory) {
  uint8_t* block = &memory[kAdjParamAddress];
  for (int i = 0; i < kAdjParamFirstSetting; ++i) block[i] = 0;
  for (std::size_t s = 0; s < kAdjSettings.size(); ++s)
    block[kAdjParamFirstSetting + s] = static_cast<uint8_t>(kAdjSettings[s].def);
}

}  // namespace

const EditorDescriptor& alignment_descriptor() {
  namespace t = texts;
  static const EditorDescriptor d{
      .frame = {.name = "frm_Adj_test",
                .third_button = "Command_def",
                .requests = RequestGroup::Chann,
                .open_dialog = FileDialogKind::Form_open_adj,
                .save_dialog = FileDialogKind::Form_save_adj,
                .width_divisor = 1.055,
                .height_divisor = 1.2,
                .width_twips = 14400,
                .height_twips = 8610,
                .texts = t::kFrameTexts},
      .link = {.read_done_label = t::kReadDoneLabel,
               .write_done_box = t::kWriteDone,
               .write_done_label = t::kWriteDoneLabel,
               .port_message = PortMessage::B},
      // Its grid has a column per frequency point of the radio's band, and a save or a write
      // needs the lines it does not show: it works only after a read.
      .round_trip = {.reads_first = true, .seed = &seed_param_block}};
  return d;
}

}  // namespace torven::alignment
