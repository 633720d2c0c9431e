// Our texts are UTF-8 std::string; Qt's are QString.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace torven {

inline QString q(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace torven
