// Every fault the simulator injects, in one table: those RadioSim makes (radio-sim's
// --fault NAME[:k]) and the hang-ups of the line around it, which radio-sim makes on its
// terminal (an option each). RadioSim's fault names, all_faults() and radio-sim's --help
// come from here.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "radio_sim.h"

namespace torven {

// The line's hang-ups: the radio is unplugged for good and its terminal goes away.
enum class LineFault {
  VanishAfterBytes,
  VanishAfterSentBytes,
  Count  // not a fault: how many there are
};

struct FaultRow {
  enum class Site {
    Radio,  // RadioSim makes it: --fault NAME or --fault NAME:ARG (ARG is set_fault's fault_line)
    Line,   // radio-sim's terminal makes it: --NAME ARG
  };
  Site site;
  RadioSim::Fault fault;  // Site::Radio
  LineFault line;         // Site::Line
  std::string_view name;
  std::string_view arg;   // what the number stands for; empty: takes none
  std::string_view help;  // lines separated by '\n'
};

namespace fault_rows {

using Fault = RadioSim::Fault;

constexpr FaultRow radio(Fault fault, std::string_view name, std::string_view arg,
                         std::string_view help) {
  return {FaultRow::Site::Radio, fault, LineFault::Count, name, arg, help};
}

constexpr FaultRow line(LineFault fault, std::string_view name, std::string_view arg,
                        std::string_view help) {
  return {FaultRow::Site::Line, Fault::Count, fault, name, arg, help};
}

// Radio rows in the order of RadioSim::Fault, then line rows in the order of LineFault.
// A new fault: its value in the enum, its row here, and what makes it (RadioSim, or the
// terminal in tools/radio-sim).
inline constexpr std::array kRows{
    radio(Fault::None, "none", "", "no fault (the default)"),
    radio(Fault::Silence, "silence", "", "answer nothing"),
    radio(Fault::WrongMakerCode, "wrong-maker-code", "",
          "identification with a different maker code"),
    radio(Fault::WrongEndByte, "wrong-end-byte", "", "identification whose last byte is not 0x55"),
    radio(Fault::ShortReply, "short-reply", "", "identification and read replies one byte short"),
    radio(Fault::GarbageReply, "garbage-reply", "",
          "replies filled with noise; write acks are not 0x06"),
    radio(Fault::SurplusBytes, "surplus-bytes", "", "three extra bytes after every reply"),
    radio(Fault::EarlyAck, "early-ack", "", "0x06 as soon as a write frame starts, none after it"),
    radio(Fault::NoAckAfterLine, "no-ack-after-line", "k",
          "write lines k.. of an attempt neither stored nor acknowledged"),
    radio(Fault::WrongEchoAddress, "wrong-echo-address", "",
          "read replies echo the next block's address"),
    radio(Fault::Disconnect, "disconnect", "k",
          "hang up after k frames of an attempt (the handshake counts);\n"
          "the terminal comes back 1 s later on a new /dev/pts"),
    radio(Fault::DroppedByte, "dropped-byte", "k",
          "byte k of what the radio sends in an attempt is lost on the\n"
          "line (0: the identification's first byte)"),
    radio(Fault::NoiseBeforeReply, "noise-before-reply", "k",
          "1..3 junk bytes of any value before reply k of an attempt\n"
          "(0: the identification; write acks count as replies)"),
    radio(Fault::LateAck, "late-ack", "ms", "write lines are stored, but each ack is sent ms late"),
    radio(Fault::DuplicateAck, "duplicate-ack", "ms",
          "each write ack is sent again ms after the first"),
    line(LineFault::VanishAfterBytes, "vanish-after-bytes", "N",
         "takes N bytes (N >= 1) from the host and sends what they\n"
         "complete (an ack, a reply), then ends, as when the radio is\n"
         "unplugged for good: it takes and sends nothing more, and once\n"
         "the host has read what it sent (at most 1 s later) the link\n"
         "and the terminal go away"),
    line(LineFault::VanishAfterSentBytes, "vanish-after-sent-bytes", "N",
         "likewise, once it has sent N bytes (N >= 1) of its own"),
};

constexpr bool in_order() {
  std::size_t radios = 0, lines = 0;
  for (const FaultRow& row : kRows) {
    if (row.site == FaultRow::Site::Radio) {
      if (lines != 0 || row.fault != static_cast<Fault>(radios++)) return false;
    } else if (row.line != static_cast<LineFault>(lines++)) {
      return false;
    }
  }
  return radios == static_cast<std::size_t>(Fault::Count) &&
         lines == static_cast<std::size_t>(LineFault::Count);
}

constexpr bool names_unique() {
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    if (kRows[i].name.empty()) return false;
    for (std::size_t j = i + 1; j < kRows.size(); ++j)
      if (kRows[i].name == kRows[j].name) return false;
  }
  return true;
}

}  // namespace fault_rows

static_assert(fault_rows::in_order(), "one row per fault, in the order of its enum");
static_assert(fault_rows::names_unique(), "every fault has a name of its own");

inline constexpr const auto& kFaultTable = fault_rows::kRows;

// The row of a fault.
constexpr const FaultRow& fault_row(RadioSim::Fault fault) {
  return kFaultTable[static_cast<std::size_t>(fault)];
}
constexpr const FaultRow& fault_row(LineFault fault) {
  return kFaultTable[static_cast<std::size_t>(RadioSim::Fault::Count) +
                     static_cast<std::size_t>(fault)];
}

}  // namespace torven
