// Radio bytes as display text: one character per byte through the Windows-1251 table,
// returned as UTF-8. Control bytes show as "?"; a zero byte never ends the text.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace torven {

std::string radio_text(std::span<const uint8_t> bytes);

}  // namespace torven
