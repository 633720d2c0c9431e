// Whole-file reading and writing for the data files, and every other file-system call of
// the program. Our names are UTF-8 wherever they come from; only here do they become the
// system's own (UTF-16 on Windows). A write never leaves a half-written target: it goes to a
// temporary file in the same folder that is renamed over the target.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace torven {

inline constexpr std::size_t kMaxTextFileSize = 1024 * 1024;

// The whole file, or nullopt with a short reason (Russian when lang_chn is 0, else
// Chinese) for a missing file, a folder, a pipe or device, a file over 1 MiB or a read
// error. Names are UTF-8.
std::optional<std::string> read_text_file(const std::string& path, std::string& error,
                                          int lang_chn = 0);

// Writes `content` to a temporary file beside `path`, flushes it (through to the disk where
// the system offers that) and renames it over `path`. On any failure the temporary file is
// removed, the target is left as it was, and false comes back with a reason.
bool write_text_file_atomic(const std::string& path, std::string_view content, std::string& error,
                            int lang_chn = 0);

// True only when the system says nothing is at `name`: a name it cannot look at (no
// permission, no UTF-8) is not taken for missing.
bool path_missing(const std::string& name);

// `name` with its links, "." and ".." resolved, or `name` itself when that fails.
std::string resolved_name(const std::string& name);

}  // namespace torven
