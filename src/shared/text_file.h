// Reading a text file whole, and writing one through a temporary file and a rename.
#pragma once

#include <optional>
#include <string>

namespace torven {

std::optional<std::string> read_text_file(const std::string& path, std::string& error);
bool write_text_file_atomic(const std::string& path, const std::string& content,
                            std::string& error);

}  // namespace torven
