/*
 * Converts between the six flag bytes of one decode entry and the check boxes that edit them.
 * show() and flags() walk the same nine columns by three groups through columns() and the two
 * column helpers, so a change to the bit layout there reaches both directions. A click calls
 * Changed unless show() has raised Opt_Guard.
 */
#include "editors/signalling/dec_option_panel.h"

#include <string>

namespace torven {

namespace {

// Must stay in the order of columns(), since the constructor and box() pair the two by index.
constexpr std::array<const char*, 9> kNames{"Check_Disp", "Check_Led", "Check_Kz",
                                            "Check_Ts",   "Check_Zh0", "Check_Zh1",
                                            "Check_Zh2",  "Check_Zh3", "Check_Zh4"};

// Column k of the panel: its byte within a group's pair and its bit.
constexpr int byte_of_column(int k) {
  return k < 4 ? 0 : 1;
}
constexpr int bit_of_column(int k) {
  return k < 4 ? k : k - 4;
}

}  // namespace

DecOptionPanel::DecOptionPanel() {
  auto cols = columns();
  for (std::size_t k = 0; k < cols.size(); ++k) {
    for (auto& box : *cols[k]) {
      box.name = kNames[k];
      // Captures this, which stays valid because the panel can be neither copied nor moved.
      box.Click = [this] {
        if (!Opt_Guard && Changed) Changed();
      };
    }
  }
}

std::array<std::array<CheckBox, 3>*, 9> DecOptionPanel::columns() {
  return {&Check_Disp, &Check_Led, &Check_Kz,  &Check_Ts, &Check_Zh0,
          &Check_Zh1,  &Check_Zh2, &Check_Zh3, &Check_Zh4};
}

std::array<const std::array<CheckBox, 3>*, 9> DecOptionPanel::columns() const {
  return {&Check_Disp, &Check_Led, &Check_Kz,  &Check_Ts, &Check_Zh0,
          &Check_Zh1,  &Check_Zh2, &Check_Zh3, &Check_Zh4};
}

void DecOptionPanel::show(const RowFlags& flags) {
  Opt_Guard = true;
  auto cols = columns();
  for (int k = 0; k < 9; ++k)
    for (int g = 0; g < 3; ++g) {
      // Check_Zh2 of group 1 is column 6, so byte 3, bit 2.
      const uint8_t byte = flags[2 * g + byte_of_column(k)];
      (*cols[k])[g].set((byte >> bit_of_column(k)) & 1 ? 1 : 0);
    }
  Opt_Guard = false;
}

RowFlags DecOptionPanel::flags() const {
  // Starts from zero, so bits without a box, such as 4..7 of an even byte, come back clear.
  RowFlags out{};
  const auto cols = columns();
  for (int k = 0; k < 9; ++k)
    for (int g = 0; g < 3; ++g)
      if ((*cols[k])[g].Value != 0) out[2 * g + byte_of_column(k)] |= 1 << bit_of_column(k);
  return out;
}

CheckBox* DecOptionPanel::box(std::string_view name, int index) {
  if (index < 0 || index > 2) return nullptr;
  auto cols = columns();
  for (int k = 0; k < 9; ++k)
    if (name == kNames[k]) return &(*cols[k])[index];
  return nullptr;
}

}  // namespace torven
