#include "shared/text_file.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#define TORVEN_POSIX_FILES 1
#include <fcntl.h>
#include <unistd.h>
#endif
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#endif

namespace torven {

namespace {

namespace fs = std::filesystem;

std::string pick(int lang_chn, const char* chn, const char* rus) {
  return lang_chn != 0 ? chn : rus;
}

// ---- The platform's part: how a path names a file, how a stream is opened, and how
// written data reaches the disk. Everything else goes through std::filesystem and stdio.

struct CloseFile {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

// Our file names are UTF-8; Windows takes its paths in UTF-16, and a name that is no UTF-8
// names no file there.
std::optional<fs::path> native_path(const std::string& name) {
#ifdef _WIN32
  try {
    return fs::path(std::u8string(name.begin(), name.end()));
  } catch (const std::exception&) {
    return std::nullopt;
  }
#else
  return fs::path(name);
#endif
}

std::optional<std::string> utf8_name(const fs::path& path) {
#ifdef _WIN32
  try {
    const std::u8string name = path.u8string();
    return std::string(name.begin(), name.end());
  } catch (const std::exception&) {
    return std::nullopt;
  }
#else
  return path.string();
#endif
}

#ifdef TORVEN_POSIX_FILES
File open_descriptor(const fs::path& path, int flags, const char* mode) {
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
  if (fd < 0) return nullptr;
  File file(::fdopen(fd, mode));
  if (!file) {
    const int saved = errno;
    ::close(fd);
    errno = saved;
  }
  return file;
}
#endif

File open_for_reading(const fs::path& path) {
#if defined(_WIN32)
  return File(::_wfopen(path.c_str(), L"rb"));
#elif defined(TORVEN_POSIX_FILES)
  // Non-blocking, so a pipe put in the file's place after the check cannot hang the read.
  return open_descriptor(path, O_RDONLY | O_NONBLOCK, "rb");
#else
  return File(std::fopen(path.c_str(), "rb"));
#endif
}

// Creates the file; fails with EEXIST when something of that name is already there.
File create_new(const fs::path& path) {
#if defined(_WIN32)
  // The msvcrt.dll mingw-w64 links against predates fopen's "x"; Wine's ignores it and
  // opens over a file already there.
  const int fd = ::_wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                          _S_IREAD | _S_IWRITE);
  if (fd < 0) return nullptr;
  File file(::_fdopen(fd, "wb"));
  if (!file) {
    const int saved = errno;
    ::_close(fd);
    errno = saved;
  }
  return file;
#elif defined(TORVEN_POSIX_FILES)
  return open_descriptor(path, O_WRONLY | O_CREAT | O_EXCL, "wb");
#else
  return File(std::fopen(path.c_str(), "wbx"));
#endif
}

// Empties the stream's buffer and, where the platform offers it, the system's cache too.
bool flush_to_disk(std::FILE* file) {
  if (std::fflush(file) != 0) return false;
#ifdef TORVEN_POSIX_FILES
  return ::fsync(::fileno(file)) == 0;
#else
  return true;
#endif
}

// Makes a rename durable where the folder itself can be flushed; a failure here no longer
// risks the data.
void flush_folder(const fs::path& folder) {
#ifdef TORVEN_POSIX_FILES
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
#else
  (void)folder;
#endif
}

// ---- end of the platform's part

bool is_permission_error(int err) {
  const std::error_code code(err, std::generic_category());
  return code == std::errc::permission_denied || code == std::errc::read_only_file_system ||
         code == std::errc::operation_not_permitted;
}

// A fresh name beside the target, so the rename stays within one file system. Its creation
// is exclusive, so a name someone else holds is simply passed over.
fs::path temp_name(const fs::path& target, int attempt) {
  const auto tick = std::chrono::steady_clock::now().time_since_epoch().count();
  fs::path temp = target;
  temp += ".tmp" + std::to_string(tick % 1000000000) + "_" + std::to_string(attempt);
  return temp;
}

}  // namespace

std::optional<std::string> read_text_file(const std::string& path, std::string& error,
                                          int lang_chn) {
  const std::string read_failed = pick(lang_chn, "读取文件出错", "ошибка чтения файла");
  const std::string not_found = pick(lang_chn, "文件不存在", "файл не найден");
  const std::string too_big = pick(lang_chn, "文件大于 1 MiB", "файл больше 1 МиБ");
  const auto native = native_path(path);
  if (!native) {
    error = not_found;
    return std::nullopt;
  }
  const fs::path& name = *native;
  std::error_code ec;
  const fs::file_status status = fs::status(name, ec);
  if (status.type() == fs::file_type::not_found) {
    error = not_found;
    return std::nullopt;
  }
  if (ec) {
    error = read_failed;
    return std::nullopt;
  }
  if (fs::is_directory(status)) {
    error = pick(lang_chn, "这是文件夹，不是文件", "это папка, а не файл");
    return std::nullopt;
  }
  if (!fs::is_regular_file(status)) {
    error = pick(lang_chn, "不是普通文件", "это не обычный файл");
    return std::nullopt;
  }
  errno = 0;
  const File file = open_for_reading(name);
  if (!file) {
    error = errno == ENOENT ? not_found : read_failed;
    return std::nullopt;
  }
  std::string text;
  char buf[65536];
  for (;;) {
    const std::size_t n = std::fread(buf, 1, sizeof buf, file.get());
    text.append(buf, n);
    if (text.size() > kMaxTextFileSize) {  // read no further than one byte past the limit
      error = too_big;
      return std::nullopt;
    }
    if (n < sizeof buf) break;
  }
  if (std::ferror(file.get())) {
    error = read_failed;
    return std::nullopt;
  }
  return text;
}

bool write_text_file_atomic(const std::string& path, std::string_view content, std::string& error,
                            int lang_chn) {
  const std::string write_failed = pick(lang_chn, "写入文件出错", "ошибка записи файла");
  const auto native = native_path(path);
  if (!native) {
    error = write_failed;
    return false;
  }
  const fs::path& target = *native;
  std::error_code ec;
  if (fs::is_directory(fs::status(target, ec))) {
    error = pick(lang_chn, "这是文件夹，不是文件", "это папка, а не файл");
    return false;
  }
  fs::path temp;
  File file;
  int err = 0;
  for (int attempt = 0; attempt < 100 && !file; ++attempt) {
    temp = temp_name(target, attempt);
    errno = 0;
    file = create_new(temp);
    err = errno;
    if (!file && err != EEXIST) break;
  }
  if (!file) {
    if (is_permission_error(err)) {
      error = pick(lang_chn, "没有写入该文件夹的权限", "нет права записи в папку");
    } else if (std::error_code(err, std::generic_category()) ==
               std::errc::no_such_file_or_directory) {
      error = pick(lang_chn, "文件夹不存在", "папка не найдена");
    } else {
      error = write_failed;
    }
    return false;
  }
  bool ok = std::fwrite(content.data(), 1, content.size(), file.get()) == content.size() &&
            flush_to_disk(file.get());
  ok = std::fclose(file.release()) == 0 && ok;  // closed before the rename or the removal
  if (ok) fs::rename(temp, target, ec);
  if (!ok || ec) {
    fs::remove(temp, ec);
    error = write_failed;
    return false;
  }
  const fs::path folder = target.parent_path();
  flush_folder(folder.empty() ? fs::path(".") : folder);
  return true;
}

bool path_missing(const std::string& name) {
  const auto native = native_path(name);
  if (!native) return false;
  std::error_code ec;
  return fs::status(*native, ec).type() == fs::file_type::not_found;
}

std::string resolved_name(const std::string& name) {
  const auto native = native_path(name);
  if (!native) return name;
  std::error_code ec;
  const fs::path real = fs::canonical(*native, ec);
  if (ec) return name;
  return utf8_name(real).value_or(name);
}

}  // namespace torven
