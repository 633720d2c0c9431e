/*
 * Plans the frames of a channel read or write, encodes each outgoing frame from the grid and
 * places the replies back in it. Records and names lie in separate address areas and travel
 * alternately. Replies are placed by the address they echo, not by their order. The channel count
 * is captured at the start and used for both plan and decoding, so a change of the total meanwhile
 * does not alter the exchange. Encoding also stages the bytes and updates the label.
 */
#include "editors/channels/channel_profile.h"

#include <algorithm>
#include <cmath>

#include "editors/channels/channel_codec.h"
#include "editors/channels/channel_descriptor.h"
#include "link/protocol.h"
#include "shared/numbers.h"

namespace torven::channels {

int chann_block_pairs(int channels) {
  // Four channels fit a block; for whole counts this rounds up and adds one block. 4 channels give
  // 2 blocks, 5 give 3 and 200 give 51.
  return static_cast<int>(std::floor(channels / 4.0 + 0.9)) + 1;
}

namespace {

// The grid row of an echoed address's first line: 16 * high + low / 16 + 1, rounded
// half to even as the integer assignment it stands for.
long first_row(int high, int low) {
  // High 0, low 64 gives row 5, and high 1, low 0 gives row 17. A low byte off the 16-byte grid is
  // rounded: 8 gives 1.5 and so row 2, 24 gives 2.5 and also row 2.
  return std::lrint(16.0 * high + low / 16.0 + 1.0);
}

// Row 0 is the header, and the grid may have fewer rows than the captured count, so both limits
// are tested.
bool placeable(const ChannelTable& rows, long row, int channels) {
  return row >= 1 && row <= channels && row < rows.Rows();
}

constexpr uint16_t kNameArea = 0x1000;  // the names' lines follow the records' 4 KiB

}  // namespace

Plan chann_pairs_plan(const LinkProfile& profile, Direction direction, int last,
                      ExchangeBase base) {
  Plan plan;
  auto address = [&](uint16_t a) {
    const uint16_t based = based_address(a, base.hi, base.lo);
    // The plan is still empty while the first address is computed, so the first frame is never
    // overridden; from the first name frame on, the profile's override applies if it is set.
    return !plan.empty() && profile.address_override ? profile.address_override(based, direction)
                                                     : based;
  };
  if (direction == Direction::Read) {
    // A read block covers four 16-byte lines, hence steps of 64. With 51 blocks the last record
    // address is 0x0C80, still below the name area.
    for (int k = 0; k < last; ++k) {
      plan.push_back(
          {address(static_cast<uint16_t>(64 * k)), k + 1, RxSlot::Rx, 0, k > 0 ? k + 1 : -1});
      // Names land one table row later than their records, which is why their decoder starts at
      // row 2.
      plan.push_back(
          {address(static_cast<uint16_t>(kNameArea + 64 * k)), k + 2, RxSlot::Rx2, 0, k + 2});
    }
    return plan;
  }
  // A write sends one line per frame, in steps of 16: row 18 has its record at 0x0110 and its name
  // at 0x1110, before the base is applied.
  for (int r = 1; r <= last; ++r) {
    plan.push_back(
        {address(static_cast<uint16_t>(16 * (r - 1))), r, RxSlot::Rx, 0, r > 1 ? r : -1});
    plan.push_back(
        {address(static_cast<uint16_t>(kNameArea + 16 * (r - 1))), r, RxSlot::Rx, 1, -1});
  }
  return plan;
}

void Show_Read_Blocks(ChannelTable& rows, const RxTable& rx, int blocks, int channels,
                      uint8_t hi_base, uint8_t lo_base, const ToneLabels& tones) {
  for (int k = 1; k <= blocks && k < static_cast<int>(rx.size()); ++k) {
    const auto& reply = rx[static_cast<std::size_t>(k)];
    // The bases come off first, so rows count from the start of the exchanged area. An echo below
    // the base gives a row under 1, which is skipped.
    const long c = first_row(reply[kReplyAddrHigh] - hi_base, reply[kReplyAddrLow] - lo_base);
    for (int j = 0; j < kReplyRecords; ++j) {
      if (!placeable(rows, c + j, channels)) continue;
      Chann_Rec rec;
      std::ranges::transform(reply_record(reply, j), rec.begin(), masked_byte);
      // Starts from the present row, so cells the record does not set are kept.
      ChannRow row = rows.row(static_cast<int>(c + j));
      Show_Chann_Rec(row, rec, tones);
      rows.set_row(static_cast<int>(c + j), row);
    }
  }
}

void Show_Read_Name(ChannelTable& rows, const RxTable& rx2, int blocks, int channels) {
  for (int i = 2; i <= blocks + 1 && i < static_cast<int>(rx2.size()); ++i) {
    const auto& reply = rx2[static_cast<std::size_t>(i)];
    const int a = reply[kReplyAddrHigh] - high_byte(kNameArea);
    // Ends the whole walk, not just this block: later names are not shown either. Echo 0x1040
    // passes with 0 and starts at row 5.
    if (a < 0 || a > 31) return;
    const long c = first_row(a, reply[kReplyAddrLow]);
    for (int j = 0; j < kReplyRecords; ++j) {
      if (!placeable(rows, c + j, channels)) continue;
      uint8_t name[6];
      // Only the first six of the 16 bytes carry the name.
      std::ranges::transform(reply_record(reply, j).first<6>(), name, masked_byte);
      ChannRow row = rows.row(static_cast<int>(c + j));
      row[col::kName] = Show_Chann_Name(name);
      rows.set_row(static_cast<int>(c + j), row);
    }
  }
}

ChannelExchange::ChannelExchange(ProgramState& state, ChannelTable& rows)
    : state_(state), rows_(rows), count_(state.Chann_Total), mem_(201) {
  for (auto& line : mem_) line.fill(0);
}

void ChannelExchange::set_label(std::string text) {
  label_ = std::move(text);
  if (on_label) on_label(label_);
}

Line ChannelExchange::encode_record(int row) {
  ChannLine line;
  line.fill(255);
  if (rows_.has_row(row)) line = Row_To_Image(rows_.row(row), ToneLabels(state_.Tone_Name));
  // Replaces all 22 staged values, so a row's record has to be encoded before its name. The frame
  // takes only the first 16.
  if (row >= 0 && row < static_cast<int>(mem_.size())) mem_[static_cast<std::size_t>(row)] = line;
  Line out;
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = line[i];
  set_label(label_values(out.data()));
  return out;
}

void ChannelExchange::MSF_Chann_LostFocus(int row) {
  // Without this test a missing row would be staged as 255 throughout.
  if (rows_.has_row(row)) encode_record(row);
}

Line ChannelExchange::encode_name(int row) {
  Line out;
  out.fill(255);
  if (rows_.has_row(row)) out = Get_Chann_Name(rows_.row(row)[col::kName]);
  if (row >= 0 && row < static_cast<int>(mem_.size())) {
    auto& line = mem_[static_cast<std::size_t>(row)];
    // The name overwrites the record in the first 16 staged values; the file's name codes behind
    // them stay.
    for (std::size_t i = 0; i < out.size(); ++i) line[i] = out[i];
  }
  set_label(label_values(out.data()));
  return out;
}

void ChannelExchange::decode(const RxTable& rx, const RxTable& rx2, ExchangeBase base) {
  const int blocks = chann_block_pairs(count_);
  Show_Read_Blocks(rows_, rx, blocks, count_, base.hi, base.lo, ToneLabels(state_.Tone_Name));
  Show_Read_Name(rows_, rx2, blocks, count_);
}

LinkProfile ChannelExchange::profile(std::function<const RxTable&()> rx,
                                     std::function<const RxTable&()> rx2) {
  LinkProfile p;
  p.pace = Pace::Frame_Pace;
  p.retry_pause_ms = 3000;
  p.read_base = 0;
  p.write_base = 0;
  // The callbacks read the count when they are called, so it must be captured before the exchange
  // starts. They hold a pointer to this object, which must outlive the profile.
  p.read_blocks = [this] { return chann_block_pairs(count_); };
  p.write_last = [this] { return count_; };
  p.write_end = WriteEnd::LastIndex;
  p.plan = chann_pairs_plan;
  p.encode_frame = [this](int row, int part) {
    // Part 0 is the record and part 1 the name, matching the parts in the write plan.
    return part == 0 ? encode_record(row) : encode_name(row);
  };
  p.decode = [this, rx = std::move(rx), rx2 = std::move(rx2)](ExchangeBase base) {
    // The receive tables are fetched only now, so the decoder sees them as they are after the
    // read.
    decode(rx(), rx2(), base);
  };
  p.texts = channel_descriptor().link;
  return p;
}

}  // namespace torven::channels
