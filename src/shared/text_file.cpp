/*
 * Loads a small regular file into a string and replaces a file's content in one step. Both
 * functions report failure through their return value and put a Chinese or Russian message into
 * error, which stays untouched on success. Saving goes through a new file in the same folder that
 * is renamed over the target once its data is on disk, so a failed save leaves the old content in
 * place.
 */
#include "shared/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

namespace torven {

namespace {

std::string pick(int lang_chn, const char* chn, const char* rus) {
  return lang_chn != 0 ? chn : rus;
}

// "a.txt" gives ".", "/a.txt" gives "/", and "/x/a.txt" gives "/x".
std::string folder_of(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// One write() may take only part of the data, so the loop drops what was taken and goes on with
// the rest; a call interrupted by a signal is repeated.
bool write_all(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t n = ::write(fd, content.data(), content.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    content.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

std::optional<std::string> read_text_file(const std::string& path, std::string& error,
                                          int lang_chn) {
  const char* read_failed = "读取文件出错";
  const char* read_failed_rus = "ошибка чтения файла";
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);  // a FIFO must not block
  if (fd < 0) {
    error = errno == ENOENT ? pick(lang_chn, "文件不存在", "файл не найден")
                            : pick(lang_chn, read_failed, read_failed_rus);
    return std::nullopt;
  }
  struct stat st {};
  std::optional<std::string> result;
  // Asks the open descriptor, not the path, so the type and size checked belong to the very file
  // that is read below.
  if (::fstat(fd, &st) != 0) {
    error = pick(lang_chn, read_failed, read_failed_rus);
  } else if (S_ISDIR(st.st_mode)) {
    error = pick(lang_chn, "这是文件夹，不是文件", "это папка, а не файл");
  } else if (!S_ISREG(st.st_mode)) {
    error = pick(lang_chn, "不是普通文件", "это не обычный файл");
  } else if (static_cast<unsigned long long>(st.st_size) > kMaxTextFileSize) {
    error = pick(lang_chn, "文件大于 1 MiB", "файл больше 1 МиБ");
  } else {
    std::string text;
    char buf[65536];
    for (;;) {
      const ssize_t n = ::read(fd, buf, sizeof buf);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        error = pick(lang_chn, read_failed, read_failed_rus);
        break;
      }
      if (n == 0) {
        // Set only at end of file, so an error halfway returns nullopt, not a partial text.
        result = std::move(text);
        break;
      }
      text.append(buf, static_cast<std::size_t>(n));
      if (text.size() > kMaxTextFileSize) {  // grew while we read it
        error = pick(lang_chn, "文件大于 1 MiB", "файл больше 1 МиБ");
        break;
      }
    }
  }
  ::close(fd);
  return result;
}

bool write_text_file_atomic(const std::string& path, std::string_view content, std::string& error,
                            int lang_chn) {
  const std::string write_failed = pick(lang_chn, "写入文件出错", "ошибка записи файла");
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
    error = pick(lang_chn, "这是文件夹，不是文件", "это папка, а не файл");
    return false;
  }
  // A fresh name beside the target, so the rename stays within one file system.
  static unsigned serial = 0;
  std::string temp;
  int fd = -1;
  // O_EXCL refuses a name that exists, and only then is the next serial tried; other errors end
  // the loop at once.
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = path + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(++serial);
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    error = errno == EACCES || errno == EROFS || errno == EPERM
                ? pick(lang_chn, "没有写入该文件夹的权限", "нет права записи в папку")
                : write_failed;
    return false;
  }
  // The data must reach the disk before the rename; otherwise a crash could leave the target's
  // name on an incomplete file.
  bool ok = write_all(fd, content) && ::fsync(fd) == 0;
  // close() stands first so that the descriptor is released even when writing failed.
  ok = (::close(fd) == 0) && ok;
  if (ok && ::rename(temp.c_str(), path.c_str()) != 0) ok = false;
  if (!ok) {
    ::unlink(temp.c_str());
    error = write_failed;
    return false;
  }
  // Make the rename itself durable; a failure here no longer risks the data.
  const int dir = ::open(folder_of(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

}  // namespace torven
