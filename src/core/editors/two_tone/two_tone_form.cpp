/*
 * Handlers of the window turn clicks, lost focus and tab changes into grid cells and tone sets,
 * and the encoder and decoder convert those to and from the 48 area lines. A cell edit opens a
 * floating editor bound to its cell, and the matching leave handler commits the text through the
 * entry rules. The four tone boxes are a view of one row of Two_Tone_Sets, the one Two_Dec_Row
 * names, and a box losing the focus stores into that row. A file takes the same decoding path as a
 * read. Load_Defaults has to run before data is shown, because it fills the lists that the decoder
 * selects in.
 */
#include "editors/two_tone/two_tone_form.h"

#include <algorithm>

#include "editors/signalling/signalling_cells.h"
#include "editors/signalling/signalling_file.h"
#include "editors/two_tone/two_tone_texts.h"
#include "shared/numbers.h"

namespace torven::two_tone {

using namespace two_tone;

static_assert(signalling::kResetTimeScale.count == kResetItems &&
              signalling::kResetTimeScale.value(0) == 100);

namespace {

struct DefaultSet {
  int row;  // 0-based decode row
  std::array<const char*, 4> tones;
};
constexpr std::array<DefaultSet, 4> kDefaultSets{{
    {0, {"1981.0", "1124.0", "1197.0", "1275.0"}},
    {1, {"1358.0", "1446.0", "1540.0", "1640.0"}},
    {13, {"2200.0", "970.0", "1060.0", "1160.0"}},
    {14, {"1400.0", "1530.0", "1670.0", "1830.0"}},
}};

// Encode rows 1..15. Rows 2..4 carry the A-B and C-D pairs of the two first sets as rows
// 1 and 12..15 do for theirs.
constexpr std::array<std::array<const char*, 2>, kRows> kDefaultEncode{{
    {"1981.0", "1124.0"},
    {"1197.0", "1275.0"},
    {"1358.0", "1446.0"},
    {"1540.0", "1640.0"},
    {"", ""},
    {"", ""},
    {"", ""},
    {"", ""},
    {"", ""},
    {"", ""},
    {"", ""},
    {"2200.0", "970.0"},
    {"1060.0", "1160.0"},
    {"1400.0", "1530.0"},
    {"1670.0", "1830.0"},
}};

// Decoders 1..4 of decode rows 1, 2 and 14: pair, response, alert; row 15 has them reversed.
constexpr std::array<int, kDecoders> kDefaultPairs{0, 4, 8, 9};  // A-B, B-C, C-D, D-A
// Indexes into Txt_Resp, matched by position with kDefaultPairs; entry k also gets alert k + 1.
constexpr std::array<int, kDecoders> kDefaultResponses{1, 2, 3, 0};

// A negative ListIndex is sent as 0, the first item; without the clamp, -1 would wrap to 255.
uint8_t index_byte(const PickList& list) {
  return static_cast<uint8_t>(std::clamp(list.ListIndex, 0, 255));
}

// This is also the bounds check of the handlers: it keeps row inside the 16-row grids and row - 1
// on a decode row's tone set.
bool data_row(int row) {
  return row >= 1 && row <= kRows;
}

}  // namespace

// The callbacks attached below hold this and pointers to member lists, so the object must stay
// where it was built. The names serve both focus requests and the lookup in list().
TwoToneForm::TwoToneForm(ProgramState& state, FormSink sink)
    : state_(state), sink_(std::move(sink)) {
  encode.Text_Encode.box.name = "Text_Encode";
  encode.Combo_Enc_ys1.name = "Combo_Enc_ys1";
  encode.Combo_Enc_ys2.name = "Combo_Enc_ys2";
  encode.Combo_Enc_ys3.name = "Combo_Enc_ys3";
  decode.Combo_Decode.box.name = "Combo_Decode";
  decode.Text_A.name = "Text_A";
  decode.Text_B.name = "Text_B";
  decode.Text_C.name = "Text_C";
  decode.Text_D.name = "Text_D";
  decode.Combo_Dec_Res_Time.name = "Combo_Dec_Res_Time";
  // The timing lists take the focus back before their text is restored.
  for (PickList* l : {&encode.Combo_Enc_ys1, &encode.Combo_Enc_ys2, &encode.Combo_Enc_ys3})
    pick.attach(*l, [this, l] { focus(l->name); });
  pick.attach(decode.Combo_Decode.box);
  pick.attach(decode.Combo_Dec_Res_Time);
  decode.Frame_Dec_xx = texts::kFrameDecLoad.pick(state_.Lang_Chn);
}

// Any index outside 1..3 gives Text_A, so a caller has to check the range first, as
// Text_Tone_LostFocus does.
TextBox& TwoToneForm::tone_box(int box) {
  switch (box) {
    case 1:
      return decode.Text_B;
    case 2:
      return decode.Text_C;
    case 3:
      return decode.Text_D;
    default:
      return decode.Text_A;
  }
}

PickList* TwoToneForm::list(std::string_view name) {
  for (PickList* l : {&encode.Combo_Enc_ys1, &encode.Combo_Enc_ys2, &encode.Combo_Enc_ys3,
                      &decode.Combo_Decode.box, &decode.Combo_Dec_Res_Time})
    if (l->name == name) return l;
  return nullptr;
}

void TwoToneForm::message(Message m) {
  sink_.tell(message_box(m));
}
void TwoToneForm::focus(const std::string& control) {
  sink_.put_focus(control);
}

// ---- pick-only lists ----

void TwoToneForm::select_capped(PickList& list, int index) {
  // A byte of 255 read for a timing list of 101 items selects index 100, 1000 ms, and the next
  // encode then sends 100.
  list.select(std::min(index, list.count() - 1));
}

// ---- floating editors ----

void TwoToneForm::discard_editors() {
  // The qualification is needed: inside the class the plain name finds this member, which takes no
  // arguments.
  torven::discard_editors(encode.Text_Encode, decode.Combo_Decode);
}

void TwoToneForm::Edit_Encode_Cell(int row, int col) {
  if (!data_row(row) || col < 1 || col > 2) return;
  encode.Text_Encode.open({row, col});
  encode.Text_Encode.box.set(encode.MSF_Encode[row][col]);
  focus(encode.Text_Encode.box.name);
}

void TwoToneForm::MSF_Encode_LeaveCell() {
  auto& grid = encode.MSF_Encode;
  // A hidden editor still holds its cell: the next leave commits it there.
  if (const auto at = encode.Text_Encode.take(std::ssize(grid), std::ssize(grid[0]))) {
    std::string& cell = grid[at->row][at->col];
    const CellCommit c = encode_cell_commit(cell, encode.Text_Encode.box.Text);
    if (c.message) message(*c.message);
    // After a refusal c.cell is the old text, so this assignment changes nothing then.
    cell = c.cell;
  }
  encode.Text_Encode.clear();
}

void TwoToneForm::MSF_Encode_DblClick(int row, int col) {
  if (!data_row(row) || col != 0) return;
  encode.MSF_Encode[row][1].clear();
  encode.MSF_Encode[row][2].clear();
}

void TwoToneForm::name_decode_row(int n) {
  decode.Frame_Dec_xx = texts::kFrameDecRow.with(state_.Lang_Chn, n);
}

void TwoToneForm::Edit_Decode_Cell(int row, int col) {
  if (!data_row(row) || col < 0 || col > 3 * kDecoders) return;
  name_decode_row(row);
  // Grid rows count from 1 and tone sets from 0, so a click on row 5 selects set 4. A tone box
  // still being edited must lose the focus before this line, or its tone is stored into the newly
  // selected row.
  Two_Dec_Row = static_cast<int16_t>(row - 1);
  Show_Tone_Set(Two_Dec_Row);
  // A click on the row number only selects the row's tone set; no list opens.
  if (col < 1) return;
  PickList& combo = decode.Combo_Decode.box;
  combo.clear();
  decode.Combo_Decode.open({row, col});
  pick.Pick_Text.clear();  // the box took the focus while empty
  combo.items = decode_items(state_, col);
  // The items must be in place first, since select works by index. The choice depends on the
  // column alone, not on the cell's present text.
  combo.select(decode_preselected(col));
}

void TwoToneForm::MSF_Decode_LeaveCell(int row, int col) {
  auto& grid = decode.MSF_Decode;
  // For column 6, the alert of the second decoder, pair_column_of gives 6 - 5 % 3 = 4; when cell 4
  // is blank, cell 6 is cleared.
  auto drop_orphan = [&grid](int r, int c) {
    if (!data_row(r) || c < 1 || c > 3 * kDecoders) return;
    if (orphan_cell(c, grid[r][pair_column_of(c)])) grid[r][c].clear();
  };
  if (const auto at = decode.Combo_Decode.take(std::ssize(grid), std::ssize(grid[0]))) {
    std::string& cell = grid[at->row][at->col];
    cell = decode_cell_commit(state_, at->col, cell, decode.Combo_Decode.box.Text);
    // Checking after the commit means that a response just picked for a decoder without a pair is
    // removed at once.
    drop_orphan(at->row, at->col);
  }
  // The cell being left may not be the one the list was opened over, so it gets its own check.
  drop_orphan(row, col);
  decode.Combo_Decode.close();
}

void TwoToneForm::MSF_Decode_DblClick(int row, int col) {
  if (!data_row(row) || col != 0) return;
  for (int c = 1; c <= 3 * kDecoders; ++c) decode.MSF_Decode[row][c].clear();
  // Expects the click that selects this row to have come first: the boxes are redrawn for row - 1,
  // while Two_Dec_Row and the caption stay as they are.
  Two_Tone_Sets[row - 1].fill(0);
  Show_Tone_Set(row - 1);
}

// ---- tone boxes ----

void TwoToneForm::Text_Tone_LostFocus(int box) {
  if (box < 0 || box > 3) return;
  TextBox& t = tone_box(box);
  const BoxLeave leave = tone_box_leave(t.Text);
  if (leave.message) message(*leave.message);
  // The rounded text must be in the box before Store_Tone_Set reads it. A typed 1000.5 becomes
  // 1000.0 here and is stored as 1000; taken raw, Two_Hz_Word would make it 1001.
  t.set(leave.text);
  if (leave.refocus) focus(t.name);
  Store_Tone_Set(Two_Dec_Row);
}

void TwoToneForm::Store_Tone_Set(int r) {
  if (r < 0 || r >= kRows) return;
  for (int k = 0; k < 4; ++k) {
    const auto tone = stored_tone(tone_box(k).Text, state_.Tone_Clk_K);
    // A blank or refused box leaves its old words in the set, so emptying a box does not erase the
    // tone; a double click on the row number zeroes the whole set.
    if (!tone) continue;
    auto& set = Two_Tone_Sets[static_cast<std::size_t>(r)];
    // Box 1 holding 1124 (0x0464) puts 0x64 into byte 2 and 0x04 into byte 3, and its period word
    // into bytes 10 and 11.
    set[2 * k] = static_cast<uint8_t>(tone->hz & 0xFF);
    set[2 * k + 1] = static_cast<uint8_t>(tone->hz >> 8);
    set[kPeriodByte + 2 * k] = static_cast<uint8_t>(tone->period & 0xFF);
    set[kPeriodByte + 2 * k + 1] = static_cast<uint8_t>(tone->period >> 8);
  }
}

void TwoToneForm::Show_Tone_Set(int r) {
  if (r < 0 || r >= kRows) return;
  const auto& set = Two_Tone_Sets[static_cast<std::size_t>(r)];
  for (int k = 0; k < 4; ++k) {
    const auto w = static_cast<uint16_t>(set[2 * k] | set[2 * k + 1] << 8);
    tone_box(k).set(tone_box_text(w));
  }
}

// ---- tabs ----

void TwoToneForm::TabStrip1_Click(int index) {
  if (show_tab(index)) {
    // Row, caption and boxes have to change together: if the boxes showed another row's tones, the
    // next lost focus would store them into the wrong set.
    Two_Dec_Row = 0;
    name_decode_row(1);
    Show_Tone_Set(0);
  }
  // The editors of both pages stay open over their cells with their texts: they leave and
  // come back with their page, and the next leave commits them into their own cells.
}

// ---- defaults ----

void TwoToneForm::Load_Defaults() {
  // Comes first so that no open editor can later commit its old text over a default.
  discard_editors();
  for (auto& set : Two_Tone_Sets) set.fill(0);

  for (PickList* l : {&encode.Combo_Enc_ys1, &encode.Combo_Enc_ys2, &encode.Combo_Enc_ys3}) {
    l->clear();
    l->items = signalling::scale_items({0, 10, kTimingItems});
  }
  // Index n stands for 10 n ms, so these are 600, 600 and 300 ms.
  encode.Combo_Enc_ys1.select(60);
  encode.Combo_Enc_ys2.select(60);
  encode.Combo_Enc_ys3.select(30);

  auto& enc = encode.MSF_Encode;
  for (int n = 1; n <= kRows; ++n) {
    enc[n][0] = std::to_string(n);
    enc[n][1] = kDefaultEncode[n - 1][0];
    enc[n][2] = kDefaultEncode[n - 1][1];
  }

  auto& dec = decode.MSF_Decode;
  for (int n = 1; n <= kRows; ++n) dec[n][0] = std::to_string(n);
  // d is the decoder that is filled and k the default entry it takes. Row 15 with d = 0 uses k =
  // 3: pair D-A, response text 0, alert 4.
  auto put_decoder = [&](int row, int d, int k) {
    dec[row][3 * d + 1] = kPairTexts[kDefaultPairs[k]];
    dec[row][3 * d + 2] = state_.Txt_Resp[kDefaultResponses[k]];
    dec[row][3 * d + 3] = std::to_string(k + 1);
  };
  for (int row : {1, 2, 14})
    for (int d = 0; d < kDecoders; ++d) put_decoder(row, d, d);
  for (int d = 0; d < kDecoders; ++d) put_decoder(15, d, kDecoders - 1 - d);

  // The boxes serve as scratch space here, so that the defaults get their period words from
  // Tone_Clk_K by the same path as typed tones.
  for (const DefaultSet& set : kDefaultSets) {
    for (int k = 0; k < 4; ++k) tone_box(k).set(set.tones[k]);
    Store_Tone_Set(set.row);
  }
  // The boxes show the selected row's set, matching the caption and what a box stores.
  Show_Tone_Set(Two_Dec_Row);

  PickList& reset = decode.Combo_Dec_Res_Time;
  reset.clear();
  reset.items = signalling::scale_items(signalling::kResetTimeScale);
  // 100 + 59 * 100 = 6000 ms.
  reset.select(59);
}

// ---- encoder ----

const Lines& TwoToneForm::Form_To_Image() {
  // Only committed cells are read; text still in an open floating editor is not included, so the
  // leave handlers must have run before.
  Lines out(kAreaLines);
  auto tone_word = [](const std::string& cell) -> uint16_t {
    if (is_blank(cell)) return 0;
    // Cells hold only tones the page admitted; anything else is sent as an empty cell.
    const double f = leading_number(cell);
    if (!in_tone_range(f)) return 0;
    return Two_Hz_Word(f).value_or(0);
  };
  for (int n = 1; n <= kRows; ++n) {
    Line& line = out[kEncodeLine + n - 1];
    put_word(line, kFirstToneByte, tone_word(encode.MSF_Encode[n][1]));
    put_word(line, kSecondToneByte, tone_word(encode.MSF_Encode[n][2]));
  }
  out[kTimingLine][0] = index_byte(encode.Combo_Enc_ys1);
  out[kTimingLine][1] = index_byte(encode.Combo_Enc_ys2);
  out[kTimingLine][2] = index_byte(encode.Combo_Enc_ys3);
  for (int n = 1; n <= kRows; ++n) {
    Line& line = out[kDecodeLine + n - 1];
    const auto& row = decode.MSF_Decode[n];
    for (int d = 0; d < kDecoders; ++d) {
      // Column 0 of the grid is the row number, so each cell sits one column right of its byte:
      // the third decoder (d = 2) fills bytes 6..8 from columns 7..9.
      line[3 * d] = Pair_Cell_To_Byte(row[3 * d + 1]);
      line[3 * d + 1] = Response_Cell_To_Byte(row[3 * d + 2]);
      line[3 * d + 2] = Alert_Cell_To_Byte(row[3 * d + 3]);
    }
  }
  for (int r = 0; r < kRows; ++r) out[kToneSetLine + r] = Two_Tone_Sets[r];
  out[kResetLine][0] = index_byte(decode.Combo_Dec_Res_Time);

  lines_ = std::move(out);
  lines_to_sig(lines_, state_.Sig_Image);
  return lines_;
}

// ---- decoder ----

void TwoToneForm::Show_Read_Blocks(const RxTable& rx) {
  // The staged lines stay as they were; they follow the pages only at the next Form_To_Image.
  discard_editors();
  Table<int16_t, 16, 16> sig_data{};  // Sig_Data: four blocks as 16 lines
  auto page = [&](int16_t first_row) {
    signalling::Get_Sig_Blocks(rx, sig_data, first_row);
    std::array<Line, 16> lines{};
    for (int l = 0; l < 16; ++l)
      for (int b = 0; b < 16; ++b) lines[l][b] = stored_byte(sig_data[l][b]);
    return lines;
  };

  const auto enc = page(kFirstRxRow);  // area lines 0..15
  for (int n = 1; n <= kRows; ++n) {
    const Line& line = enc[kEncodeLine + n - 1];
    // A word outside 300..3000 leaves the cell empty, so the next encode sends 0 for it, unlike
    // the tone sets, which go back byte for byte.
    encode.MSF_Encode[n][1] = encode_cell_text(word_at(line, kFirstToneByte));
    encode.MSF_Encode[n][2] = encode_cell_text(word_at(line, kSecondToneByte));
  }
  select_capped(encode.Combo_Enc_ys1, enc[kTimingLine][0]);
  select_capped(encode.Combo_Enc_ys2, enc[kTimingLine][1]);
  select_capped(encode.Combo_Enc_ys3, enc[kTimingLine][2]);

  // Four 64-byte blocks make 16 lines, so each page starts four receive rows after the one before.
  const auto dec = page(kFirstRxRow + 4);  // area lines 16..31
  for (int n = 1; n <= kRows; ++n) {
    const Line& line = dec[n - 1];
    auto& row = decode.MSF_Decode[n];
    for (int d = 0; d < kDecoders; ++d) {
      row[3 * d + 1] = Pair_Byte_To_Text(line[3 * d]);
      row[3 * d + 2] = Response_Byte_To_Text(state_, line[3 * d + 1]);
      row[3 * d + 3] = Alert_Byte_To_Text(line[3 * d + 2]);
    }
  }

  const auto sets = page(kFirstRxRow + 8);  // area lines 32..47
  for (int r = 0; r < 16; ++r) Two_Tone_Sets[r] = sets[r];
  // A byte of 42 shows 100 + 42 * 100 = 4300 ms.
  select_capped(decode.Combo_Dec_Res_Time, Two_Tone_Sets[15][0]);

  Two_Dec_Row = 0;
  Show_Tone_Set(0);
  name_decode_row(1);
}

bool TwoToneForm::Open_Sig_Lines(RxTable& rx) {
  auto lines = lines_from_sig(state_.Sig_Image);
  if (!lines) return false;
  // The staged lines keep the file's bytes even where the pages show something else: a timing byte
  // of 255 stays 255 here while its list shows 1000 ms.
  lines_ = std::move(*lines);
  lines_to_blocks(lines_, rx);
  Show_Read_Blocks(rx);
  return true;
}

}  // namespace torven::two_tone
