/*
 * Holds the window's editable state and moves it between three shapes: the grid rows and box
 * texts, the staged 16-byte lines, and the replies of a read. Grid events commit the floating
 * editor's text into a row and then encode that row; the write and the save encode everything
 * first through encode_all. A load, a read or an opened file changes only the visible texts, so
 * the staged lines lag behind until the next encoding.
 */
#include "editors/fm/fm_form.h"

#include <algorithm>

#include "editors/fm/fm_codec.h"
#include "editors/fm/fm_profile.h"
#include "editors/fm/fm_rules.h"
#include "editors/fm/fm_texts.h"
#include "link/protocol.h"
#include "shared/numbers.h"

namespace torven::fm {

namespace {

constexpr std::size_t kBandLine = kChannels;  // staged line 16
constexpr int kFirstBlock = 2;                // Rx rows of the read's replies: 2..6
constexpr int kLastBlock = kFirstBlock + kReadBlocks - 1;

Line empty_line(uint8_t fill) {
  Line line;
  line.fill(fill);
  return line;
}

// The other box of a band: the order check compares the two.
BandBox pair_of(BandBox box) {
  static_assert(static_cast<int>(BandBox::A_High) == 1 && static_cast<int>(BandBox::B_High) == 3);
  // Flipping the lowest bit swaps low and high within a band: A_Low 0 and A_High 1, B_Low 2 and
  // B_High 3. Reordering BandBox breaks this, hence the assertion.
  return static_cast<BandBox>(static_cast<int>(box) ^ 1);
}

}  // namespace

FmForm::FmForm(FormSink sink) : sink_(std::move(sink)), lines_(kWriteLines, empty_line(0xFF)) {
  Text_Edit.box.name = "Text_Edit";
  tail_.fill(0xFF);
  // Presets start as empty records, with zero digits and a 0xFF name; only the band line keeps the
  // 0xFF fill from the initialiser list.
  for (std::size_t k = 0; k < kChannels; ++k) lines_[k] = encode_record(FmRow{});
}

void FmForm::load(const ProgramState& s) {
  const BandLimits limits = band_limits(s);
  for (const BandBox box : kBandBoxes) {
    const bool lower = box == BandBox::A_Low || box == BandBox::B_Low;
    band_box(box) =
        Fmt_Freq5(number_text(lower ? low_limit(limits, box) : high_limit(limits, box)), 0);
  }
  // Must come before the demo presets, which fill only nine rows; the others would otherwise keep
  // their old texts.
  clear_grid();
  for (const auto& preset : texts::kDemoPresets) {
    rows[static_cast<std::size_t>(preset.row)] = {preset.freq, preset.name};
  }
}

void FmForm::clear_grid() {
  Text_Edit.discard();
  std::fill(rows.begin(), rows.end(), FmRow{});
}

void FmForm::MSF_Chann_Click(CellPos current) {
  const auto [r, c] = current;
  // Row 0 is the header, and `rows` is indexed with r below, so this test is also the bounds
  // check.
  if (r < 1 || r > kChannels || (c != col::kFreq && c != col::kName)) return;
  const FmRow& row = rows[static_cast<std::size_t>(r)];
  Text_Edit.open(current, c == col::kFreq ? row.freq : row.name);
  Text_Edit.box.Text = Text_Edit.opened_text;
  sink_.put_focus(Text_Edit.box.name);
}

void FmForm::MSF_Chann_LeaveCell(CellPos current, const BandLimits& limits) {
  Text_Edit.hide();
  // Only an editor opened over a cell commits, and only into that cell.
  if (const auto cell = Text_Edit.take(kChannels + 1, col::kName + 1)) {
    Commit_Cell(cell->row, cell->col, Text_Edit.box.Text, limits);
    // The editor may have been opened on another row than the one being left. When both are the
    // same, the call below encodes it once.
    if (cell->row != current.row) Row_To_Image(cell->row);
  }
  // Runs last so that Label_chann ends up showing the row being left, not the committed one.
  Row_To_Image(current.row);
  Text_Edit.clear();
}

void FmForm::MSF_Chann_LostFocus(CellPos current) {
  Row_To_Image(current.row);
}

void FmForm::Commit_Cell(int row, int col, std::string_view typed, const BandLimits& limits) {
  if (row < 1 || row > kChannels) return;
  FmRow& cells = rows[static_cast<std::size_t>(row)];
  const CellCommit out = commit_cell(cells, col, typed);
  // Told before the row is replaced, so a sink that looks at the grid meanwhile still sees the old
  // cells.
  if (out.message) sink_.tell(message_box(*out.message, limits));
  cells = out.row;
}

void FmForm::Band_Box_Change(BandBox box, const BandLimits& limits) {
  if (const auto message = band_length_check(box, band_box(box))) {
    sink_.tell(message_box(*message, limits));
    sink_.put_focus(kBandBoxNames[static_cast<std::size_t>(box)]);
  }
}

// The other box's text is compared as it stands now, even if it has not been checked itself. The
// staged band line is not updated here; it picks up the new text at the next Row_To_Image.
void FmForm::Band_Box_LostFocus(BandBox box, const BandLimits& limits) {
  const BoxCheck out = band_leave_check(box, band_box(box), band_box(pair_of(box)), limits);
  if (out.message) sink_.tell(message_box(*out.message, limits));
  band_box(box) = out.text;
}

void FmForm::encode_band() {
  Line& line = lines_[kBandLine];
  for (const BandBox box : kBandBoxes) {
    if (const auto digits = band_digits(band_box(box))) {
      std::copy(digits->begin(), digits->end(), line.begin() + band_offset(box));
    }
  }
  // The tail goes back in with each encoding, so a write returns the bytes last read, or 0xFF
  // before any read.
  std::copy(tail_.begin(), tail_.end(), line.begin() + kBandTail);
}

void FmForm::Row_To_Image(int r) {
  if (r < 1 || r > kChannels) return;
  Line& line = lines_[static_cast<std::size_t>(r - 1)];
  line = encode_record(rows[static_cast<std::size_t>(r)]);
  // The band boxes have no encoding event of their own, so they are staged along with whichever
  // row is encoded.
  encode_band();
  Label_chann = label_values(line.data(), line.size());
}

const Lines& FmForm::encode_all() {
  for (int r = 1; r <= kChannels; ++r) Row_To_Image(r);
  return lines_;
}

void FmForm::Show_Read_Blocks(const RxTable& rx) {
  // Fresh data: a text still pending in the cell editor must not overwrite it.
  Text_Edit.discard();
  bool placed = false;
  for (int k = kFirstBlock; k <= kLastBlock; ++k) {
    const auto& reply = rx[static_cast<std::size_t>(k)];
    // The row the echoed address names, rounded halves to even.
    const double g = round_half_even(16.0 * (reply[kReplyAddrHigh] - kAddrHiBase) +
                                     (reply[kReplyAddrLow] - kAddrLoBase) / 16.0 + 1);
    const int records = k < kLastBlock ? kReplyRecords : 1;  // the band block only at offset 0
    for (int j = 0; j < records; ++j) {
      const double row = g + j;
      // Tested while still a double, before the cast to an index: a reply that echoes an address
      // below the base gives a negative row.
      if (row < 1 || row > kChannels) continue;
      rows[static_cast<std::size_t>(row)] = decode_record(reply_record(reply, j));
      placed = true;
    }
  }
  const auto band = reply_record(rx[kLastBlock], 0);
  // The boxes follow the read only if at least one reply named a preset row.
  if (placed) {
    for (const BandBox box : kBandBoxes) {
      const auto bytes = band.subspan(band_offset(box)).first<3>();
      // An erased block (0xFF bytes) leaves the box as it was.
      if (auto text = band_box_text(bytes)) band_box(box) = std::move(*text);
    }
  }
  for (std::size_t i = 0; i < tail_.size(); ++i) {
    const int16_t v = band[kBandTail + i];
    // A value that does not fit a byte leaves the earlier tail byte in place.
    if (v >= 0 && v <= 255) tail_[i] = static_cast<uint8_t>(v);
  }
}

NumberFile FmForm::file_content() {
  encode_all();
  NumberFile file;
  file.count = kChannels;
  for (int r = 1; r <= kChannels; ++r) {
    const Line& line = lines_[static_cast<std::size_t>(r - 1)];
    FM_Channel_Record record;
    // Copies the whole line, so a Line must not be longer than the 16-byte record.
    std::copy(line.begin(), line.end(), record.begin());
    file.records.push_back(file_line(record, rows[static_cast<std::size_t>(r)]));
  }
  return file;
}

void FmForm::show_file(const FileRows& file) {
  Text_Edit.discard();
  // Index 0 goes to row 1, past the header. The band boxes stay as they are, since the file
  // carries no band block.
  for (std::size_t i = 0; i < file.size(); ++i) rows[i + 1] = file[i];
}

}  // namespace torven::fm
