// What the user types into each grid and box of every editor, committed the way the editor's
// window commits it (the cell editor left or Enter, the box losing the focus, a list typed
// into). Input: a selector byte (bits 0..5 the field, bit 6 set: start from the simulated
// radio's sample image read into the editor, else from its defaults), a byte picking the
// row, column or box, then the text. The text reaches the editors as a QString's
// toStdString would: valid UTF-8, every malformed sequence a U+FFFD.
// Invariants: nothing crashes or throws; the editor's whole state (its encode, grid texts,
// box and list texts) is well-formed after every commit; a refused text changes nothing,
// except where the rule puts a fixed text in the cell or box (then that text is shown) or
// leaves the text for the user to correct; committing again the text the cell or box now
// shows changes nothing.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "editors/alignment/alignment_form.h"
#include "editors/channels/channel_codec.h"
#include "editors/channels/channel_profile.h"
#include "editors/channels/channel_rules.h"
#include "editors/dtmf/dtmf_form.h"
#include "editors/five_tone/five_tone_form.h"
#include "editors/fm/fm_form.h"
#include "editors/fm/fm_profile.h"
#include "editors/fm/fm_rules.h"
#include "editors/settings/settings_codec.h"
#include "editors/settings/settings_form.h"
#include "editors/signalling/signalling_file.h"
#include "editors/two_tone/two_tone_form.h"
#include "fuzz_check.h"
#include "radio_sim.h"
#include "read_reply.h"
#include "shared/cell_text.h"
#include "shared/numbers.h"
#include "shared/radio_text.h"
#include "shared/tables.h"

using namespace torven;
using namespace torven::channels;

namespace {

// ---- input ----

// Valid UTF-8 of arbitrary bytes: each malformed, overlong, surrogate or out-of-range
// sequence becomes U+FFFD, as a decode into a QString and back gives it.
std::string as_typed(const uint8_t* p, size_t n) {
  std::string out;
  size_t i = 0;
  while (i < n) {
    const uint8_t lead = p[i];
    size_t len = 0;
    char32_t c = 0, min = 0;
    if (lead < 0x80) {
      len = 1, c = lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      len = 2, c = lead & 0x1F, min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      len = 3, c = lead & 0x0F, min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      len = 4, c = lead & 0x07, min = 0x10000;
    }
    size_t k = 1;
    for (; len > 0 && k < len && i + k < n && (p[i + k] & 0xC0) == 0x80; ++k)
      c = (c << 6) | (p[i + k] & 0x3F);
    if (len == 0 || k < len || c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
      append_utf8(out, 0xFFFD);
      i += std::max<size_t>(k, 1);
      continue;
    }
    append_utf8(out, c);
    i += len;
  }
  return out;
}

// ---- the sample image, as each editor's read brings it ----

const RadioSim::Image& sample() {
  static const RadioSim::Image image = RadioSim::sample_image();
  return image;
}

// A read reply per address, into receive rows first_row.. (header, then 64 data bytes).
RxTable sample_rx(const std::vector<uint16_t>& addresses, int first_row) {
  RxTable rx{};
  for (std::size_t k = 0; k < addresses.size(); ++k) {
    const uint16_t a = addresses[k];
    fuzz::lay_read_reply(rx[static_cast<std::size_t>(first_row) + k], a,
                         [a](std::size_t i) { return sample()[(a + i) % sample().size()]; });
  }
  return rx;
}

std::vector<uint16_t> blocks_from(uint16_t first, int count) {
  std::vector<uint16_t> out;
  for (int k = 0; k < count; ++k) out.push_back(static_cast<uint16_t>(first + 64 * k));
  return out;
}

RxTable sig_sample(const signalling::SigArea& area) {
  return sample_rx(blocks_from(area.read_address(), area.read_blocks), 2);
}

// ---- the state compared ----

// The encode (what a write would send) and the texts shown.
struct Snap {
  std::string encode;
  std::string shown;
  Snap& text(std::string_view t) {
    shown.append(t);
    shown += '\x1F';
    return *this;
  }
  Snap& num(long v) { return text(std::to_string(v)); }
  Snap& line(const Line& l) {
    encode.append(l.begin(), l.end());
    return *this;
  }
  template <class L>
  Snap& lines(const L& ls, std::size_t count) {
    FUZZ_CHECK(ls.size() == count);
    for (const auto& l : ls) line(l);
    return *this;
  }
  Snap& list(const PickList& l) {
    FUZZ_CHECK(l.ListIndex >= -1 && l.ListIndex < l.count());
    return text(l.Text).num(l.ListIndex);
  }
  bool operator==(const Snap&) const = default;
};

// What a commit did: nothing refused; refused with nothing changed; or refused with a text
// the rule puts in place (checked by the caller) or leaves for correction.
enum class Outcome { Taken, Refused, Replaced };

// Commits `text` and checks the invariants; then commits what the field shows, twice.
// A shown text may settle on its first commit (a tone read or loaded shows "1981.0", a
// committed one " 1981.0"; a name cut to six keeps the blank at its end) without changing
// the encode; a text put in place by a refusal is committed as a new entry (an RX fills
// its row's empty TX). Either way the second commit changes nothing.
void check_commit(const std::string& text, const std::function<Snap()>& snap,
                  const std::function<Outcome(const std::string&)>& commit,
                  const std::function<std::string()>& shown) {
  const Snap before = snap();
  const Outcome first = commit(text);
  const Snap after = snap();
  if (first == Outcome::Refused) FUZZ_CHECK(after == before);
  commit(shown());
  const Snap settled = snap();
  if (first != Outcome::Replaced) FUZZ_CHECK(settled.encode == after.encode);
  const std::string now = shown();
  commit(now);
  FUZZ_CHECK(snap() == settled);
  FUZZ_CHECK(shown() == now);
}

// Counts the message boxes a commit raises.
struct Messages {
  int count = 0;
  int since(int mark) const { return count - mark; }
};

// ---- channels ----

void typed_channels(ProgramState& state, bool from_sample, uint8_t where, const std::string& text) {
  using namespace channels::col;
  const ToneLabels tones(state.Tone_Name);
  const int channels = state.Chann_Total;
  ChannelTable table(channels + 1);
  if (from_sample) {
    const int blocks = chann_block_pairs(channels);
    Show_Read_Blocks(table, sample_rx(blocks_from(0x0000, blocks), 1), blocks, channels, 0, 0,
                     tones);
    Show_Read_Name(table, sample_rx(blocks_from(0x1000, blocks), 2), blocks, channels);
  }
  const int row = 1 + (where >> 3) % channels;
  const int pick = where & 0x07;  // 0..2 leave the cell, 3..4 Enter
  const int col = pick % 3 == 0 ? kRx : pick % 3 == 1 ? kTx : kName;
  const bool enter = pick >= 3 && col != kName;
  const Band band{state.Band_Low, state.Band_High};
  const ResetValue reset = reset_value(band.low);

  auto snap = [&] {
    Snap s;
    for (int r = 1; r <= channels; ++r) {
      const ChannRow cells = table.row(r);
      for (const auto& c : cells) s.text(c);
      const ChannLine l = Row_To_Image(cells, tones);
      s.encode.append(l.begin(), l.end());
    }
    return s;
  };
  auto commit = [&](const std::string& typed) {
    GridEditSession ed;
    ed.open_on(CellEditor::Text, row, col);
    const bool blank_rx = trim_blanks(table.row(row)[kRx]).empty();
    CommitResult out;
    if (enter) {
      out = text_enter(ed, table, typed, band, channels);
    } else {
      out = leave_cell(ed, table, typed, "", band);
    }
    FUZZ_CHECK(out.committed);
    FUZZ_CHECK(out.row == row);
    table.set_row(row, out.cells);
    if (!out.message) return Outcome::Taken;
    switch (*out.message) {
      case EntryMessage::TxWithoutRx:
        return Outcome::Refused;
      case EntryMessage::RxRange:
        FUZZ_CHECK(out.cells[kRx] == reset.text);
        return Outcome::Replaced;
      case EntryMessage::TxRange:
        FUZZ_CHECK(out.cells[kTx] == reset.text);
        return Outcome::Replaced;
      case EntryMessage::NameLength:
        // Cut to six, or dropped from a row without RX.
        FUZZ_CHECK(cell_chars(out.cells[kName]).size() == (blank_rx ? 0u : 6u));
        return Outcome::Replaced;
    }
    return Outcome::Taken;
  };
  check_commit(text, snap, commit, [&] { return table.row(row)[static_cast<std::size_t>(col)]; });
}

// ---- settings ----

void typed_settings(ProgramState& state, bool from_sample, uint8_t where, const std::string& text) {
  Messages msgs;
  settings::SettingsForm form(
      state, FormSink{[&](const BoxText&) { ++msgs.count; }, [](const std::string&) {}});
  form.Load_Defaults();
  if (from_sample) form.Show_Read_Blocks(sample_rx(blocks_from(0x3E00, settings::kReadBlocks), 2));
  auto snap = [&] {
    Snap s;
    s.lines(form.Form_To_Image(), settings::kWriteLines);
    for (const TextBox* t : form.texts()) s.text(t->Text);
    for (const PickList* l : form.lists()) s.list(*l);
    return s.num(state.Chann_Total);
  };
  std::vector<PickList*> shown;
  for (PickList* l : form.lists())
    if (settings::SettingsForm::shown_list(l->name)) shown.push_back(l);
  const int pick = where % (2 + static_cast<int>(shown.size()));
  if (pick == 0) {  // the channel count
    auto commit = [&](const std::string& typed) {
      const int mark = msgs.count;
      form.Text_chann_total.set(typed);
      form.Text_chann_total_LostFocus();
      if (msgs.since(mark) == 0) return Outcome::Taken;
      FUZZ_CHECK(form.Text_chann_total.Text == "200" && state.Chann_Total == 200);
      return Outcome::Replaced;
    };
    return check_commit(text, snap, commit, [&] { return form.Text_chann_total.Text; });
  }
  if (pick == 1) {  // the ANI code: a refused code stays in the box for the user to correct
    auto commit = [&](const std::string& typed) {
      const int mark = msgs.count;
      form.Text_Ani.set(typed);
      form.Text_Ani_LostFocus();
      if (msgs.since(mark) == 0) return Outcome::Taken;
      FUZZ_CHECK(form.Text_Ani.Text == typed);
      return Outcome::Replaced;
    };
    return check_commit(text, snap, commit, [&] { return form.Text_Ani.Text; });
  }
  // A shown list: typing gives way to an item.
  PickList& list = *shown[static_cast<std::size_t>(pick - 2)];
  auto commit = [&](const std::string& typed) {
    list.edit(typed);
    FUZZ_CHECK(list.ListIndex >= 0 || list.count() == 0);
    return Outcome::Taken;
  };
  check_commit(text, snap, commit, [&] { return list.Text; });
}

// ---- DTMF ----

void typed_dtmf(ProgramState& state, bool from_sample, uint8_t where, const std::string& text) {
  Messages msgs;
  dtmf::DtmfForm form(
      state, FormSink{[&](const BoxText&) { ++msgs.count; }, [](const std::string&) {}, [] {}});
  form.Form_Load();
  if (from_sample) form.Show_Read_Blocks(sig_sample(signalling::kDtmfSig));
  auto snap = [&] {
    Snap s;
    s.lines(form.Form_To_Image(), static_cast<std::size_t>(signalling::kDtmfSig.line_count));
    for (const auto& r : form.enc.MSF_Encode)
      for (const auto& c : r) s.text(c);
    for (const auto& r : form.dec.MSF_Decode)
      for (const auto& c : r) s.text(c);
    for (const char* n : {"Combo_Enc_ys1", "Combo_Enc_ys2", "Combo_Enc_ys3", "Combo_Enc_qh",
                          "Combo_Enc_cd", "Combo_Enc_td", "Combo_Dec_Res_Time"})
      s.list(*form.list(n));
    return s;
  };
  const int row = 1 + (where >> 3) % dtmf::kDtmfEntries;
  switch (where & 0x07) {
    case 0:
    case 1: {  // encode groups 1..3 and the acknowledge code
      const int col = 1 + (where >> 3) % 4;
      const CellPos at{row, col};
      auto commit = [&](const std::string& typed) {
        form.MSF_Encode_Click(at, at);
        form.enc.Text_Encode.box.set(typed);
        const int mark = msgs.count;
        form.MSF_Encode_LeaveCell(at);
        return msgs.since(mark) == 0 ? Outcome::Taken : Outcome::Refused;
      };
      return check_commit(text, snap, commit, [&] { return form.enc.MSF_Encode[row][col]; });
    }
    case 2:
    case 3: {  // decode groups 1 and the reply code
      const int col = (where & 0x01) ? 7 : 1;
      const CellPos at{row, col};
      auto commit = [&](const std::string& typed) {
        form.MSF_Decode_Click(at, at);
        form.dec.Text_Decode.box.set(typed);
        const int mark = msgs.count;
        form.MSF_Decode_LeaveCell(at);
        if (msgs.since(mark) == 0) return Outcome::Taken;
        form.dec.Text_Decode.clear();  // the user gives up: the editor closes uncommitted
        return Outcome::Refused;
      };
      // Leaving a decode cell stores the entry's option boxes, which hold only the bits they
      // show: a first visit of the cell settles options read with other bits set.
      commit(form.dec.MSF_Decode[row][col]);
      return check_commit(text, snap, commit, [&] { return form.dec.MSF_Decode[row][col]; });
    }
    default: {  // the lists: three take typing, the others are pick-only
      const char* names[] = {"Combo_Enc_ys1", "Combo_Enc_ys2", "Combo_Enc_ys3",     "Combo_Enc_qh",
                             "Combo_Enc_cd",  "Combo_Enc_td",  "Combo_Dec_Res_Time"};
      PickList& list = *form.list(names[(where >> 3) % 7]);
      auto commit = [&](const std::string& typed) {
        form.pick.remember(list);
        list.edit(typed);
        form.Form_To_Image();
        return Outcome::Taken;
      };
      return check_commit(text, snap, commit, [&] { return list.Text; });
    }
  }
}

// ---- two-tone ----

void typed_two_tone(ProgramState& state, bool from_sample, uint8_t where, const std::string& text) {
  Messages msgs;
  two_tone::TwoToneForm form(
      state, FormSink{[&](const BoxText&) { ++msgs.count; }, [](const std::string&) {}});
  form.Load_Defaults();
  if (from_sample) form.Show_Read_Blocks(sig_sample(signalling::kTwoToneSig));
  auto snap = [&] {
    Snap s;
    s.lines(form.Form_To_Image(), static_cast<std::size_t>(signalling::kTwoToneSig.line_count));
    for (const auto& r : form.encode.MSF_Encode)
      for (const auto& c : r) s.text(c);
    for (const auto& r : form.decode.MSF_Decode)
      for (const auto& c : r) s.text(c);
    for (int b = 0; b < 4; ++b) s.text(form.tone_box(b).Text);
    for (const auto& set : form.Two_Tone_Sets) s.encode.append(set.begin(), set.end());
    return s;
  };
  const int row = 1 + (where >> 3) % two_tone::kRows;
  switch (where & 0x07) {
    case 0:
    case 1: {  // an encode tone
      const int col = 1 + (where & 0x01);
      auto commit = [&](const std::string& typed) {
        form.Edit_Encode_Cell(row, col);
        form.encode.Text_Encode.box.set(typed);
        const int mark = msgs.count;
        form.MSF_Encode_LeaveCell();
        return msgs.since(mark) == 0 ? Outcome::Taken : Outcome::Refused;
      };
      return check_commit(text, snap, commit, [&] { return form.encode.MSF_Encode[row][col]; });
    }
    case 2:
    case 3: {  // a tone box of the decode row's tone set: a refused tone empties the box
      const int box = (where >> 3) % 4;
      form.Edit_Decode_Cell(row, 0);
      auto commit = [&](const std::string& typed) {
        form.tone_box(box).set(typed);
        const int mark = msgs.count;
        form.Text_Tone_LostFocus(box);
        if (msgs.since(mark) == 0) return Outcome::Taken;
        FUZZ_CHECK(form.tone_box(box).Text.empty());
        return Outcome::Replaced;
      };
      return check_commit(text, snap, commit, [&] { return form.tone_box(box).Text; });
    }
    case 4:
    case 5: {  // a decode cell's list, typed into
      const int col = 1 + (where >> 3) % (3 * two_tone::kDecoders);
      auto commit = [&](const std::string& typed) {
        form.Edit_Decode_Cell(row, col);
        form.decode.Combo_Decode.box.focus();
        form.decode.Combo_Decode.box.edit(typed);
        form.MSF_Decode_LeaveCell(row, col);
        return Outcome::Taken;
      };
      return check_commit(text, snap, commit, [&] { return form.decode.MSF_Decode[row][col]; });
    }
    default: {  // the pick-only lists: typing changes nothing
      const char* names[] = {"Combo_Enc_ys1", "Combo_Enc_ys2", "Combo_Enc_ys3",
                             "Combo_Dec_Res_Time"};
      PickList& list = *form.list(names[(where >> 3) % 4]);
      auto commit = [&](const std::string& typed) {
        list.focus();
        list.edit(typed);
        return Outcome::Refused;
      };
      return check_commit(text, snap, commit, [&] { return list.Text; });
    }
  }
}

// ---- five-tone ----

void typed_five_tone(ProgramState& state, bool from_sample, uint8_t where,
                     const std::string& text) {
  using namespace five_tone;
  Messages msgs;
  Kept kept;
  FiveToneForm form(state, kept,
                    FormSink{[&](const BoxText&) { ++msgs.count; }, [](const std::string&) {}});
  form.Load_Defaults();
  if (from_sample) form.Show_Read_Blocks(sig_sample(signalling::kFiveToneSig));
  auto snap = [&] {
    Snap s;
    Lines staged;
    form.Form_To_Image(staged);
    s.lines(staged, static_cast<std::size_t>(signalling::kFiveToneSig.line_count));
    for (const auto& r : form.standards.MSF_Chann)
      for (const auto& c : r) s.text(c);
    for (const auto& r : form.encode.MSF_Encode)
      for (const auto& c : r) s.text(c);
    for (const auto& r : form.decode.MSF_Decode)
      for (const auto& c : r) s.text(c);
    for (const auto& l : form.encode.Combo_Enc_ys) s.list(l);
    return s.list(form.standards.Combo_stxh).list(form.decode.Combo_Dec_Res_Time);
  };
  const int row = 1 + (where >> 3) % (kGridRows - 1);
  const int col = 1 + (where >> 3) % 8;
  // A refused code keeps its editor open: the user gives up and it closes uncommitted.
  auto code_commit = [&](auto leave, FloatingTextModel& ed, const std::string& typed) {
    ed.box.set(typed);
    const int mark = msgs.count;
    leave();
    if (msgs.since(mark) == 0) return Outcome::Taken;
    ed.clear();
    return Outcome::Refused;
  };
  switch (where & 0x07) {
    case 0: {  // the standards' lists
      const int c = 1 + col % 3;
      auto commit = [&](const std::string& typed) {
        form.Edit_Chann_Cell(row, c);
        form.standards.Combo_edit.box.focus();
        form.standards.Combo_edit.box.edit(typed);
        form.MSF_Chann_LeaveCell();
        return Outcome::Taken;
      };
      return check_commit(text, snap, commit, [&] { return form.standards.MSF_Chann[row][c]; });
    }
    case 1:
    case 2: {  // the encode grid: codes in 1..4, a list in 5
      const int c = 1 + col % 5;
      auto commit = [&](const std::string& typed) {
        form.Edit_Encode_Cell(row, c);
        if (form.encode.Text_Encode.Visible)
          return code_commit([&] { form.MSF_Encode_LeaveCell(); }, form.encode.Text_Encode, typed);
        if (form.encode.Combo_Encode.Visible) {
          form.encode.Combo_Encode.box.focus();
          form.encode.Combo_Encode.box.edit(typed);
          form.MSF_Encode_LeaveCell();
        }
        return Outcome::Taken;
      };
      return check_commit(text, snap, commit, [&] { return form.encode.MSF_Encode[row][c]; });
    }
    case 3:
    case 4: {  // the decode grid: lists in 1, 3, 5, 7, codes in 2, 4, 6, 8
      auto commit = [&](const std::string& typed) {
        form.Edit_Decode_Cell(row, col);
        if (form.decode.Text_Decode.Visible)
          return code_commit([&] { form.MSF_Decode_LeaveCell(); }, form.decode.Text_Decode, typed);
        if (form.decode.Combo_Decode.Visible) {
          form.decode.Combo_Decode.box.focus();
          form.decode.Combo_Decode.box.edit(typed);
          form.MSF_Decode_LeaveCell();
        }
        return Outcome::Taken;
      };
      return check_commit(text, snap, commit, [&] { return form.decode.MSF_Decode[row][col]; });
    }
    default: {  // the pick-only lists: typing changes nothing
      const int k = (where >> 3) % 6;
      PickList& list = k < 4    ? form.encode.Combo_Enc_ys[static_cast<std::size_t>(k)]
                       : k == 4 ? form.standards.Combo_stxh
                                : form.decode.Combo_Dec_Res_Time;
      auto commit = [&](const std::string& typed) {
        list.focus();
        list.edit(typed);
        return Outcome::Refused;
      };
      return check_commit(text, snap, commit, [&] { return list.Text; });
    }
  }
}

// ---- FM ----

void typed_fm(ProgramState& state, bool from_sample, uint8_t where, const std::string& text) {
  fm::FmForm editor{FormSink{}};
  editor.load(state);
  if (from_sample) {
    std::vector<uint16_t> addresses = blocks_from(fm::kBaseAddress, fm::kReadBlocks - 1);
    addresses.push_back(fm::kBandBlockAddress);
    editor.Show_Read_Blocks(sample_rx(addresses, 2));
  }
  const fm::BandLimits limits = fm::band_limits(state);
  auto snap = [&] {
    Snap s;
    s.lines(editor.encode_all(), static_cast<std::size_t>(fm::kWriteLines));
    for (int r = 1; r <= fm::kChannels; ++r)
      s.text(editor.rows[static_cast<std::size_t>(r)].freq)
          .text(editor.rows[static_cast<std::size_t>(r)].name);
    for (const auto& b : editor.band) s.text(b);
    return s;
  };
  if ((where & 0x01) == 0) {  // a grid cell
    const int row = 1 + (where >> 2) % fm::kChannels;
    const int col = (where & 0x02) ? fm::col::kName : fm::col::kFreq;
    auto& cells = editor.rows[static_cast<std::size_t>(row)];
    auto commit = [&](const std::string& typed) {
      const fm::CellCommit out = fm::commit_cell(cells, col, typed);
      cells = out.row;
      editor.Row_To_Image(row);
      if (!out.message) return Outcome::Taken;
      if (*out.message == fm::FmMessage::FreqRange) FUZZ_CHECK(cells.freq == "87.00000");
      if (*out.message == fm::FmMessage::NameLength)
        FUZZ_CHECK(cell_chars(cells.name).size() == (cells.freq.empty() ? 0u : 6u));
      return Outcome::Replaced;
    };
    return check_commit(text, snap, commit,
                        [&] { return col == fm::col::kFreq ? cells.freq : cells.name; });
  }
  // A band box: typed (the change check), then left; out of range it takes a limit.
  const auto box = fm::kBandBoxes[static_cast<std::size_t>((where >> 1) % 4)];
  const auto other = box == fm::BandBox::A_Low    ? fm::BandBox::A_High
                     : box == fm::BandBox::A_High ? fm::BandBox::A_Low
                     : box == fm::BandBox::B_Low  ? fm::BandBox::B_High
                                                  : fm::BandBox::B_Low;
  auto commit = [&](const std::string& typed) {
    editor.band_box(box) = typed;
    (void)fm::band_length_check(box, typed);
    const fm::BoxCheck out = fm::band_leave_check(box, typed, editor.band_box(other), limits);
    editor.band_box(box) = out.text;
    return out.message ? Outcome::Replaced : Outcome::Taken;
  };
  check_commit(text, snap, commit, [&] { return editor.band_box(box); });
}

// ---- alignment ----

void typed_alignment(ProgramState& state, bool from_sample, uint8_t where,
                     const std::string& text) {
  alignment::AlignmentForm form(state, {});
  form.Load_Defaults();
  if (from_sample) form.Show_Read_Blocks(sample_rx(blocks_from(0x3C00, 12), 2));
  auto snap = [&] {
    Snap s;
    for (int r = 0; r < alignment::AlignmentForm::kRows; ++r)
      for (int c = 0; c < form.Cols(); ++c) s.text(form.TextMatrix(r, c));
    for (int i = 0; i < alignment::kAdjLines; ++i) {
      const auto& l = form.image().lines[static_cast<std::size_t>(i)];
      s.encode.append(l.begin(), l.end());
      s.encode += form.image().filled[static_cast<std::size_t>(i)] ? '1' : '0';
    }
    for (const PickList* l : form.settings()) s.list(*l);
    return s;
  };
  if ((where & 0x01) == 0) {  // a point cell: its list editor takes no typing
    const int row = 1 + (where >> 1) % alignment::kAdjItems;
    const int col = 1 + (where >> 6) % std::max(1, form.points().count());
    form.set_current(row, col);
    auto commit = [&](const std::string& typed) {
      if (form.MSF_Chann_Click()) {
        form.Combo_edit.box.edit(typed);
        form.MSF_Chann_LeaveCell();
      }
      return Outcome::Refused;
    };
    return check_commit(text, snap, commit, [&] { return form.TextMatrix(row, col); });
  }
  // A settings box: a typed text that names no item selects "0".
  PickList& list = *form.settings()[static_cast<std::size_t>((where >> 1) % 7)];
  auto commit = [&](const std::string& typed) {
    list.edit(typed);
    FUZZ_CHECK(list.ListIndex >= 0 || list.count() == 0);
    form.Row_To_Image(1);
    return Outcome::Taken;
  };
  check_commit(text, snap, commit, [&] { return list.Text; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const uint8_t selector = data[0];
  const uint8_t where = data[1];
  const bool from_sample = (selector & 0x40) != 0;
  const std::string text = as_typed(data + 2, size - 2);
  ProgramState state;
  Init_Tone_Tables(state);
  Init_Model_Tables(state);
  switch ((selector & 0x3F) % 7) {
    case 0:
      typed_channels(state, from_sample, where, text);
      break;
    case 1:
      typed_settings(state, from_sample, where, text);
      break;
    case 2:
      typed_dtmf(state, from_sample, where, text);
      break;
    case 3:
      typed_two_tone(state, from_sample, where, text);
      break;
    case 4:
      typed_five_tone(state, from_sample, where, text);
      break;
    case 5:
      typed_fm(state, from_sample, where, text);
      break;
    default:
      typed_alignment(state, from_sample, where, text);
      break;
  }
  return 0;
}
