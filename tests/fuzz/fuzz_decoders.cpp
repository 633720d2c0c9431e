// Each editor's decoder of a received area on arbitrary bytes. Input: a selector byte
// (bits 0..2 the editor, bit 3 set: the decoder runs before the editor's defaults), then
// the data of receive rows 1..21 (69 bytes each, as a read stores them; whatever is
// missing is 0). Invariants: nothing crashes or throws; decoding the same area twice gives
// the same encode; for the signalling editors, the encode of a decoded area, read back as
// the radio would return it, decodes to the same encode again.
#include <cstdint>
#include <vector>

#include "editors/alignment/alignment_form.h"
#include "editors/channels/channel_profile.h"
#include "editors/channels/channel_record.h"
#include "editors/dtmf/dtmf_form.h"
#include "editors/five_tone/five_tone_form.h"
#include "editors/fm/fm_editor.h"
#include "editors/settings/settings_form.h"
#include "editors/signalling/signalling_file.h"
#include "editors/two_tone/two_tone_form.h"
#include "fuzz_check.h"
#include "shared/tables.h"

using namespace torven;

namespace {

constexpr int kFirstRow = 1, kLastRow = 21, kRowBytes = 69;

RxTable rx_from(const uint8_t* data, size_t size) {
  RxTable rx{};
  size_t i = 0;
  for (int r = kFirstRow; r <= kLastRow && i < size; ++r)
    for (int c = 0; c < kRowBytes && i < size; ++c)
      rx[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = data[i++];
  return rx;
}

// The staged lines of a signalling editor as its read brings them back: `rx` with the
// data bytes of its read area replaced, headers kept.
RxTable read_back(const RxTable& rx, const Lines& staged, const SigArea& area) {
  RxTable again = rx;
  lay_out_read_lines(staged, area.read_first - area.first_line, area.read_lines(), again);
  return again;
}

void decode_dtmf(ProgramState& state, const RxTable& rx, bool defaults) {
  DtmfForm form(state, FormSink{[](const BoxText&) {}, [](const std::string&) {}, [] {}});
  if (defaults) form.Form_Load();
  form.Show_Read_Blocks(rx);
  const Lines first = form.Form_To_Image();
  FUZZ_CHECK(first.size() == static_cast<std::size_t>(kDtmfSig.line_count));
  form.Show_Read_Blocks(rx);
  FUZZ_CHECK(form.Form_To_Image() == first);
  form.Show_Read_Blocks(read_back(rx, first, kDtmfSig));
  FUZZ_CHECK(form.Form_To_Image() == first);
}

void decode_two_tone(ProgramState& state, const RxTable& rx, bool defaults) {
  TwoToneForm form(state, FormSink{[](const BoxText&) {}, [](const std::string&) {}});
  if (defaults) form.Load_Defaults();
  form.Show_Read_Blocks(rx);
  const Lines first = form.Form_To_Image();
  FUZZ_CHECK(first.size() == static_cast<std::size_t>(kTwoToneSig.line_count));
  form.Show_Read_Blocks(rx);
  FUZZ_CHECK(form.Form_To_Image() == first);
  form.Show_Read_Blocks(read_back(rx, first, kTwoToneSig));
  FUZZ_CHECK(form.Form_To_Image() == first);
}

void decode_five_tone(ProgramState& state, const RxTable& rx, bool defaults) {
  five::Kept kept;
  five::FiveToneForm form(state, kept, FormSink{[](const BoxText&) {}, [](const std::string&) {}});
  if (defaults) form.Load_Defaults();
  form.Show_Read_Blocks(rx);
  Lines first;
  form.Form_To_Image(first);
  FUZZ_CHECK(first.size() == static_cast<std::size_t>(kFiveToneSig.line_count));
  form.Show_Read_Blocks(rx);
  Lines second;
  form.Form_To_Image(second);
  FUZZ_CHECK(second == first);
  form.Show_Read_Blocks(read_back(rx, first, kFiveToneSig));
  Lines third;
  form.Form_To_Image(third);
  FUZZ_CHECK(third == first);
}

void decode_fm(ProgramState& state, const RxTable& rx, bool defaults) {
  fm::FmEditor editor{FormSink{}};
  if (defaults) editor.load(state);
  editor.Show_Read_Blocks(rx);
  const Lines first = editor.encode_all();
  editor.Show_Read_Blocks(rx);
  FUZZ_CHECK(editor.encode_all() == first);
}

void decode_alignment(ProgramState& state, const RxTable& rx) {
  AdjForm form(state, {});
  form.Show_Read_Blocks(rx);
  const AdjWrite first = form.Write_Lines();
  form.Show_Read_Blocks(rx);
  const AdjWrite second = form.Write_Lines();
  FUZZ_CHECK(first.lines == second.lines);
  FUZZ_CHECK(first.refusal.has_value() == second.refusal.has_value());
}

void decode_settings(ProgramState& state, const RxTable& rx, bool defaults) {
  SettingsForm form(state, FormSink{[](const BoxText&) {}, [](const std::string&) {}});
  if (defaults) form.Load_Defaults();
  form.Show_Read_Blocks(rx);
  const WriteLines first = form.Form_To_Image();
  form.Show_Read_Blocks(rx);
  FUZZ_CHECK(form.Form_To_Image() == first);
}

void decode_channels(ProgramState& state, const RxTable& rx, uint8_t hi_base) {
  const ToneLabels tones(state.Tone_Name);
  const int channels = 200;  // the most a radio holds
  const int blocks = chann_block_pairs(channels);
  ChannelTable table(channels + 1);
  Show_Read_Blocks(table, rx, blocks, channels, hi_base, 0, tones);
  // The same rows as the name area's replies too.
  Show_Read_Name(table, rx, blocks, channels);
  std::vector<ChannLine> first;
  for (int r = 1; r <= channels; ++r) first.push_back(Row_To_Image(table.row(r), tones));
  ChannelTable again(channels + 1);
  Show_Read_Blocks(again, rx, blocks, channels, hi_base, 0, tones);
  Show_Read_Name(again, rx, blocks, channels);
  for (int r = 1; r <= channels; ++r)
    FUZZ_CHECK(Row_To_Image(again.row(r), tones) == first[static_cast<std::size_t>(r - 1)]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t selector = data[0];
  const bool defaults = (selector & 0x08) == 0;
  const RxTable rx = rx_from(data + 1, size - 1);
  ProgramState state;
  Init_Tone_Tables(state);
  Init_Model_Tables(state);
  switch (selector & 0x07) {
    case 0:
      decode_dtmf(state, rx, defaults);
      break;
    case 1:
      decode_two_tone(state, rx, defaults);
      break;
    case 2:
      decode_five_tone(state, rx, defaults);
      break;
    case 3:
      decode_fm(state, rx, defaults);
      break;
    case 4:
      decode_alignment(state, rx);
      break;
    case 5:
      decode_settings(state, rx, defaults);
      break;
    default:
      decode_channels(state, rx, static_cast<uint8_t>(selector >> 4));
      break;
  }
  return 0;
}
