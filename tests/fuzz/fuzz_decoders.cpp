// Each editor's decoder of a received area on arbitrary bytes. Input: a selector byte
// (bits 0..2 the editor, bit 3 set: the decoder runs before the editor's defaults, or for
// the alignment editor without an identified band; channels: bits 4..7 the high base of
// the first decode), then the data of receive rows 1..21 (69 bytes each, as a read stores
// them; whatever is missing is 0). Invariants: nothing crashes or throws; decoding the same
// area twice gives the same encode; and the encode of a decoded area, written to a radio by
// the editor's link profile and read back by it, decodes to the same encode again. Channel
// names are the exception: the writer carries digits and capitals only, each in its place,
// and a read closes up the places it left out, so the first round trip keeps just those
// characters and the write is stable from the second on (channel records from the first).
#include <cstdint>
#include <string>
#include <vector>

#include "editors/alignment/alignment_form.h"
#include "editors/alignment/alignment_profile.h"
#include "editors/channels/channel_codec.h"
#include "editors/channels/channel_profile.h"
#include "editors/dtmf/dtmf_form.h"
#include "editors/five_tone/five_tone_form.h"
#include "editors/fm/fm_form.h"
#include "editors/fm/fm_profile.h"
#include "editors/settings/settings_form.h"
#include "editors/settings/settings_profile.h"
#include "editors/signalling/signalling_file.h"
#include "editors/signalling/signalling_profile.h"
#include "editors/two_tone/two_tone_form.h"
#include "fuzz_check.h"
#include "link/protocol.h"
#include "read_reply.h"
#include "shared/cell_text.h"
#include "shared/numbers.h"
#include "shared/tables.h"

using namespace torven;
using namespace torven::channels;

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

// A radio's memory as the link sees it, every 16-bit address.
using Memory = std::vector<uint8_t>;

Plan plan_of(const LinkProfile& p, Direction dir) {
  return dir == Direction::Read ? exchange_plan(p, dir, p.read_blocks(), {p.read_base, 0})
                                : exchange_plan(p, dir, p.write_last(), {p.write_base, 0});
}

const RxTable& table_of(const Step& step, const RxTable& rx, const RxTable& rx2) {
  return step.table == RxSlot::Rx ? rx : rx2;
}

// The memory a read by `p` found: each reply's data bytes at the address its request named.
Memory memory_read(const LinkProfile& p, const RxTable& rx, const RxTable& rx2) {
  Memory m(0x10000);
  for (const Step& step : plan_of(p, Direction::Read)) {
    FUZZ_CHECK(step.row >= 0 && step.row < static_cast<int>(rx.size()));
    const auto& reply = table_of(step, rx, rx2)[static_cast<std::size_t>(step.row)];
    for (std::size_t i = 0; i < kReadLength; ++i)
      m[(step.address + i) & 0xFFFF] = static_cast<uint8_t>(reply[5 + i] & 0xFF);
  }
  return m;
}

// A write by `p` of the lines a click encoded, as the engine sends it (with the profile's
// encode of each attempt and of each frame): the lines sent, in order.
Lines write_to(const LinkProfile& p, Lines lines, Memory& m) {
  if (p.encode_each_attempt) p.encode_each_attempt(lines);
  Lines sent;
  for (const Step& step : plan_of(p, Direction::Write)) {
    Line line;
    if (p.encode_frame) {
      line = p.encode_frame(step.row, step.part);
    } else {
      // The engine refuses a write whose plan needs a line the click did not stage.
      FUZZ_CHECK(step.row >= 0 && static_cast<std::size_t>(step.row) < lines.size());
      line = lines[static_cast<std::size_t>(step.row)];
    }
    for (std::size_t i = 0; i < line.size(); ++i) m[(step.address + i) & 0xFFFF] = line[i];
    sent.push_back(line);
  }
  return sent;
}

// The receive tables after a read by `p` of `m`: each reply as a radio sends it, in its row.
void read_from(const LinkProfile& p, const Memory& m, RxTable& rx, RxTable& rx2) {
  for (const Step& step : plan_of(p, Direction::Read)) {
    auto& reply = (step.table == RxSlot::Rx ? rx : rx2)[static_cast<std::size_t>(step.row)];
    fuzz::lay_read_reply(reply, step.address,
                         [&](std::size_t i) { return m[(step.address + i) & 0xFFFF]; });
  }
}

// Whatever the window made of `rx` and `rx2`: its write (`encode`, the click's lines) goes
// to a radio that holds what the read found, a read brings it back, the window decodes
// that (`decode`) and its next write sends the same lines.
template <class Encode, class Decode>
void survives_the_radio(const LinkProfile& p, const RxTable& rx, const RxTable& rx2, Encode encode,
                        Decode decode) {
  Memory m = memory_read(p, rx, rx2);
  const Lines first = write_to(p, encode(), m);
  RxTable again = rx, again2 = rx2;
  read_from(p, m, again, again2);
  decode(again, again2);
  FUZZ_CHECK(write_to(p, encode(), m) == first);
}

void decode_dtmf(ProgramState& state, const RxTable& rx, bool defaults) {
  dtmf::DtmfForm form(state, FormSink{[](const BoxText&) {}, [](const std::string&) {}, [] {}});
  if (defaults) form.Form_Load();
  form.Show_Read_Blocks(rx);
  const Lines first = form.Form_To_Image();
  FUZZ_CHECK(first.size() == static_cast<std::size_t>(signalling::kDtmfSig.line_count));
  form.Show_Read_Blocks(rx);
  FUZZ_CHECK(form.Form_To_Image() == first);
  survives_the_radio(
      signalling::signalling_profile(signalling::kDtmfSig), rx, rx,
      [&] { return form.Form_To_Image(); },
      [&](const RxTable& again, const RxTable&) { form.Show_Read_Blocks(again); });
}

void decode_two_tone(ProgramState& state, const RxTable& rx, bool defaults) {
  two_tone::TwoToneForm form(state, FormSink{[](const BoxText&) {}, [](const std::string&) {}});
  if (defaults) form.Load_Defaults();
  form.Show_Read_Blocks(rx);
  const Lines first = form.Form_To_Image();
  FUZZ_CHECK(first.size() == static_cast<std::size_t>(signalling::kTwoToneSig.line_count));
  form.Show_Read_Blocks(rx);
  FUZZ_CHECK(form.Form_To_Image() == first);
  survives_the_radio(
      signalling::signalling_profile(signalling::kTwoToneSig), rx, rx,
      [&] { return form.Form_To_Image(); },
      [&](const RxTable& again, const RxTable&) { form.Show_Read_Blocks(again); });
}

void decode_five_tone(ProgramState& state, const RxTable& rx, bool defaults) {
  five_tone::Kept kept;
  five_tone::FiveToneForm form(state, kept,
                               FormSink{[](const BoxText&) {}, [](const std::string&) {}});
  if (defaults) form.Load_Defaults();
  form.Show_Read_Blocks(rx);
  Lines first;
  form.Form_To_Image(first);
  FUZZ_CHECK(first.size() == static_cast<std::size_t>(signalling::kFiveToneSig.line_count));
  form.Show_Read_Blocks(rx);
  Lines second;
  form.Form_To_Image(second);
  FUZZ_CHECK(second == first);
  auto encode = [&] {
    Lines staged;
    form.Form_To_Image(staged);
    return staged;
  };
  survives_the_radio(signalling::signalling_profile(signalling::kFiveToneSig), rx, rx, encode,
                     [&](const RxTable& again, const RxTable&) { form.Show_Read_Blocks(again); });
}

void decode_fm(ProgramState& state, const RxTable& rx, bool defaults) {
  fm::FmForm editor{FormSink{}};
  if (defaults) editor.load(state);
  editor.Show_Read_Blocks(rx);
  const Lines first = editor.encode_all();
  editor.Show_Read_Blocks(rx);
  FUZZ_CHECK(editor.encode_all() == first);
  survives_the_radio(
      fm::make_fm_profile(), rx, rx, [&] { return editor.encode_all(); },
      [&](const RxTable& again, const RxTable&) { editor.Show_Read_Blocks(again); });
}

void decode_alignment(ProgramState& state, const RxTable& rx, bool band) {
  if (band) {  // as the sample radio identifies: 400-470 MHz
    state.BandA_Low = 400;
    state.BandA_High = 471;
  }
  alignment::AlignmentForm form(state, {});
  form.Show_Read_Blocks(rx);
  const alignment::AdjWrite first = form.Write_Lines();
  form.Show_Read_Blocks(rx);
  const alignment::AdjWrite second = form.Write_Lines();
  FUZZ_CHECK(first.lines == second.lines);
  FUZZ_CHECK(first.refusal.has_value() == second.refusal.has_value());
  if (first.refusal) return;  // nothing is sent
  survives_the_radio(
      alignment::make_alignment_profile(form, [&rx]() -> const RxTable& { return rx; }), rx, rx,
      [&] {
        const alignment::AdjWrite write = form.Write_Lines();
        FUZZ_CHECK(!write.refusal);
        return write.lines;
      },
      [&](const RxTable& again, const RxTable&) { form.Show_Read_Blocks(again); });
}

void decode_settings(ProgramState& state, const RxTable& rx, bool defaults) {
  settings::SettingsForm form(state, FormSink{[](const BoxText&) {}, [](const std::string&) {}});
  if (defaults) form.Load_Defaults();
  form.Show_Read_Blocks(rx);
  const settings::WriteLines first = form.Form_To_Image();
  form.Show_Read_Blocks(rx);
  FUZZ_CHECK(form.Form_To_Image() == first);
  auto encode = [&] {
    const settings::WriteLines lines = form.Form_To_Image();
    return Lines(lines.begin(), lines.end());
  };
  survives_the_radio(settings::make_settings_profile(), rx, rx, encode,
                     [&](const RxTable& again, const RxTable&) { form.Show_Read_Blocks(again); });
}

// What the radio can keep of a name cell: the digits and capitals of its first six
// characters, in order.
std::string writer_kept(const std::string& cell) {
  const std::u32string chars = cell_chars(trim_blanks(cell));
  std::u32string kept;
  for (std::size_t j = 0; j < chars.size() && j < 6; ++j) {
    const char32_t ch = chars[j];
    if ((ch >= U'0' && ch <= U'9') || (ch >= U'A' && ch <= U'Z')) kept.push_back(ch);
  }
  return cell_text(kept);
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

  // The window's exchange on the decoded rows: records and names are encoded frame by frame.
  state.Chann_Total = channels;
  ChannelExchange exchange(state, table);
  exchange.capture_count();
  const LinkProfile p = exchange.profile([&]() -> const RxTable& { return rx; },
                                         [&]() -> const RxTable& { return rx; });
  auto names = [&] {
    std::vector<std::string> out;
    for (int r = 1; r <= channels; ++r) out.push_back(table.row(r)[channels::col::kName]);
    return out;
  };
  auto read_back = [&](const Memory& m) {
    RxTable back = rx, back2 = rx;
    read_from(p, m, back, back2);
    exchange.decode(back, back2, {p.read_base, 0});
  };
  const std::vector<std::string> read_names = names();
  Memory m = memory_read(p, rx, rx);
  const Lines sent = write_to(p, {}, m);
  read_back(m);
  const Lines second = write_to(p, {}, m);
  const Plan plan = plan_of(p, Direction::Write);
  FUZZ_CHECK(sent.size() == plan.size() && second.size() == plan.size());
  // Records come back as they went; names keep what the writer carries, then stay.
  for (std::size_t s = 0; s < plan.size(); ++s)
    if (plan[s].part == 0) FUZZ_CHECK(second[s] == sent[s]);
  std::vector<std::string> kept;
  for (const std::string& name : read_names) kept.push_back(writer_kept(name));
  FUZZ_CHECK(names() == kept);
  read_back(m);
  FUZZ_CHECK(names() == kept);
  FUZZ_CHECK(write_to(p, {}, m) == second);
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
      decode_alignment(state, rx, defaults);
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
