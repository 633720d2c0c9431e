// The channel memory and its codings: the 16-byte channel record at 0x0000 + 16 (n - 1)
// and the 16-byte name record at 0x1000 + 16 (n - 1) for channel n, and the conversions
// between them, a staged file line and one row of the channel grid, held as plain texts.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace torven::channels {

inline constexpr int kChannCols = 17;  // column 0 the channel number, 1..16 the fields
using ChannRow = std::array<std::string, kChannCols>;

using Chann_Rec = std::array<uint8_t, 16>;
// A staged line: the record (0..15) and the six file name codes (16..21).
using ChannLine = std::array<uint8_t, 22>;

namespace col {
inline constexpr int kRx = 1, kTx = 2, kRxTone = 3, kTxTone = 4, kPower = 5, kWidth = 6, kPttId = 7,
                     kOptSig = 8, kSquelch = 9, kBusyLock = 10, kCompander = 11, kEmphasis = 12,
                     kScanAdd = 13, kScrambler = 14, kSigCode = 15, kName = 16;
}

// The Tone_Name labels, with their trimmed forms for the encoder's look-up.
class ToneLabels {
 public:
  explicit ToneLabels(const std::array<std::string, 261>& names);
  static constexpr int kRows = 261;
  const std::string& label(int row) const { return names_[static_cast<std::size_t>(row)]; }
  // The first row whose trimmed label equals `trimmed`, or -1.
  int find(std::string_view trimmed) const;

 private:
  const std::array<std::string, 261>& names_;
  std::vector<std::string_view> trimmed_;
};

// Frequency text of a Bcd_Freq (least significant byte first): DDD.DDDDD from 100 MHz,
// DD.DDDDD below (0D.DDDDD below 10 MHz), "00000000" for 0.
std::string Cov_Freq(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3);
// Bcd_Freq of a frequency text (DDD.DDDDD or DD.DDDDD), least significant byte first.
std::array<uint8_t, 4> Bcd_Freq(std::string_view text);

// The cell a CtDcs_Code shows; false when the code names no Tone_Name row (the cell is
// then left as it was).
bool CtDcs_Text(uint8_t first, uint8_t second, const ToneLabels& tones, std::string& cell);
// The CtDcs_Code of a tone cell's text.
std::array<uint8_t, 2> CtDcs_Code(std::string_view cell, const ToneLabels& tones);

// Columns 3..16 emptied.
void Clear_Row(ChannRow& row);
// Shows a record in a row; cell 16 (the name) is not touched.
void Show_Chann_Rec(ChannRow& row, const Chann_Rec& rec, const ToneLabels& tones);
// Encodes a row: the record and its six file name codes.
ChannLine Row_To_Image(const ChannRow& row, const ToneLabels& tones);

// The channel grid's rows as plain texts, row 0 the header, rows 1.. the channels: what the
// channel form holds and the grid shows.
class ChannelTable {
 public:
  explicit ChannelTable(int rows = 1) : rows_(static_cast<std::size_t>(rows)) {}
  int Rows() const { return static_cast<int>(rows_.size()); }
  bool has_row(int r) const { return r >= 1 && r < Rows(); }
  ChannRow row(int r) const { return rows_.at(static_cast<std::size_t>(r)); }
  void set_row(int r, const ChannRow& cells) { rows_.at(static_cast<std::size_t>(r)) = cells; }
  void set_rows(int rows) { rows_.resize(static_cast<std::size_t>(rows)); }
  std::string& cell(int r, int c) {
    return rows_.at(static_cast<std::size_t>(r)).at(static_cast<std::size_t>(c));
  }
  const std::string& cell(int r, int c) const {
    return rows_.at(static_cast<std::size_t>(r)).at(static_cast<std::size_t>(c));
  }

 private:
  std::vector<ChannRow> rows_;
};

// ---- the name record and the file line ----
using Chann_Name_Rec = std::array<uint8_t, 16>;

// The name record of a name cell; never more than six characters.
Chann_Name_Rec Get_Chann_Name(std::string_view name_cell);
// The name cell of a received name record's bytes 0..5.
std::string Show_Chann_Name(const uint8_t* bytes6);

// Shows a staged file line (record and name codes) in a row.
void Image_To_Row(ChannRow& row, const ChannLine& line, const ToneLabels& tones);

}  // namespace torven::channels
