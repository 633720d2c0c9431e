/*
 * Tests reading, atomic writing and name lookup against real files. Each test gets a fresh
 * temporary folder from the fixture and removes it afterwards; the calls report success by their
 * result and the reason through an error string, Russian unless -1 asks for Chinese. Counting the
 * folder's entries after a write shows whether a temporary file was left over.
 */
#include "shared/text_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/stat.h>
#include <unistd.h>
// Marks systems with mkfifo and geteuid; elsewhere the tests that need them skip themselves.
#define TORVEN_POSIX_TESTS 1
#endif

namespace torven {
namespace {

namespace fs = std::filesystem;

class TextFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The random number and the test's name keep tests that run at the same time out of each
    // other's folders.
    dir = fs::temp_directory_path() /
          ("torven_text_file_" + std::to_string(std::random_device{}()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    std::error_code ec;
    // A test that stops early may leave the folder read-only, and its files could not be deleted
    // then. The error_code forms keep a failed cleanup from throwing.
    fs::permissions(dir, fs::perms::owner_all, ec);
    fs::remove_all(dir, ec);
  }
  // Counts direct entries, without looking into subfolders.
  std::size_t entries() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), {}));
  }
  fs::path dir;
};

TEST_F(TextFile, RoundTripAndReplace) {
  const std::string path = (dir / "a.menu").string();
  std::string error;
  ASSERT_TRUE(write_text_file_atomic(path, " 0  37  255 \r\n", error)) << error;
  EXPECT_EQ(read_text_file(path, error), " 0  37  255 \r\n");
  ASSERT_TRUE(write_text_file_atomic(path, "x", error)) << error;
  EXPECT_EQ(read_text_file(path, error), "x");
  EXPECT_EQ(entries(), 1u);  // no temporary file left behind
}

TEST_F(TextFile, RefusesMissingFolderAndOversizedFiles) {
  std::string error;
  EXPECT_FALSE(read_text_file((dir / "none.sig").string(), error));
  EXPECT_EQ(error, "файл не найден");
  EXPECT_FALSE(read_text_file((dir / "none.sig").string(), error, -1));
  EXPECT_EQ(error, "文件不存在");
  EXPECT_FALSE(read_text_file(dir.string(), error));
  EXPECT_EQ(error, "это папка, а не файл");

  const std::string big = (dir / "big.adj").string();
  // One byte over the limit is refused, while a file of exactly the limit is read below. The
  // unnamed stream closes at the end of the statement, so the file is complete before it is read.
  std::ofstream(big) << std::string(kMaxTextFileSize + 1, '1');
  EXPECT_FALSE(read_text_file(big, error));
  EXPECT_EQ(error, "файл больше 1 МиБ");
  const std::string edge = (dir / "edge.adj").string();
  std::ofstream(edge) << std::string(kMaxTextFileSize, '1');
  EXPECT_TRUE(read_text_file(edge, error));
}

// Opening a pipe for reading normally waits for a writer, and there is none here, so a reader that
// opened it plainly would hang the test instead of failing it.
TEST_F(TextFile, AFifoIsRefusedWithoutBlocking) {
#ifndef TORVEN_POSIX_TESTS
  GTEST_SKIP() << "no named pipes in the file system here";
#else
  const std::string fifo = (dir / "pipe.chann").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string error;
  EXPECT_FALSE(read_text_file(fifo, error));
  EXPECT_EQ(error, "это не обычный файл");
#endif
}

TEST_F(TextFile, AFailedWriteLeavesNothingBehind) {
  std::string error;
  // The target is an existing folder, which a file cannot replace. The single entry counted
  // afterwards is that folder, so no temporary file remains beside it.
  const fs::path target = dir / "sub";
  fs::create_directory(target);
  EXPECT_FALSE(write_text_file_atomic(target.string(), "x", error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(entries(), 1u);

  // Here the parent folder is missing, which has its own message in each language.
  EXPECT_FALSE(write_text_file_atomic((dir / "no" / "such.menu").string(), "x", error));
  EXPECT_EQ(error, "папка не найдена");
  EXPECT_FALSE(write_text_file_atomic((dir / "no" / "such.menu").string(), "x", error, -1));
  EXPECT_EQ(error, "文件夹不存在");
}

TEST_F(TextFile, AReadOnlyFolderKeepsTheOldFile) {
#ifndef TORVEN_POSIX_TESTS
  GTEST_SKIP() << "folder permissions do not bar writing here";
#else
  // Permission bits do not stop root, so the expected refusal would not happen.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes anywhere";
  const std::string path = (dir / "a.sig").string();
  std::string error;
  ASSERT_TRUE(write_text_file_atomic(path, "old", error));
  // Read and execute rights still allow listing and opening, but no new name can be created, which
  // an atomic write needs for its temporary file.
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_FALSE(write_text_file_atomic(path, "new", error));
  EXPECT_EQ(error, "нет права записи в папку");
  fs::permissions(dir, fs::perms::owner_all);
  EXPECT_EQ(read_text_file(path, error), "old");
  EXPECT_EQ(entries(), 1u);
#endif
}

TEST_F(TextFile, NamesInChineseAndCyrillicRoundTrip) {
  for (const std::u8string name : {u8"信道.chann", u8"Параметры.menu"}) {
    // string() would convert to the local code page on Windows and could lose these characters;
    // u8string() gives UTF-8 on each platform.
    const std::u8string utf8 = (dir / name).u8string();  // as the program passes names
    const std::string path(utf8.begin(), utf8.end());
    SCOPED_TRACE(path);
    std::string error;
    ASSERT_TRUE(write_text_file_atomic(path, " 1 \r\n", error)) << error;
    EXPECT_EQ(read_text_file(path, error), " 1 \r\n");
  }
  EXPECT_EQ(entries(), 2u);
}

// Files and folders both count as present, and a file below a folder that does not exist counts as
// missing.
TEST_F(TextFile, LookupsTakeUtf8NamesToo) {
  const auto utf8 = [](const fs::path& p) {
    const std::u8string s = p.u8string();
    return std::string(s.begin(), s.end());
  };
  const fs::path folder = dir / u8"Сигналы";
  fs::create_directory(folder);
  std::ofstream(folder / u8"связь.sig") << "1";
  EXPECT_FALSE(path_missing(utf8(folder / u8"связь.sig")));
  EXPECT_FALSE(path_missing(utf8(folder)));
  EXPECT_TRUE(path_missing(utf8(folder / u8"нет.sig")));
  EXPECT_TRUE(path_missing(utf8(dir / u8"нет" / u8"связь.sig")));

  // The detour through ".." must disappear from the resolved name. The expected value is made
  // canonical too, because the temporary folder may itself be reached through a link.
  const std::string roundabout = utf8(folder / u8".." / u8"Сигналы" / u8"связь.sig");
  EXPECT_EQ(resolved_name(roundabout), utf8(fs::canonical(folder / u8"связь.sig")));
  const std::string missing = utf8(folder / u8"нет.sig");
  EXPECT_EQ(resolved_name(missing), missing);  // unresolved: the name as it stands
}

TEST_F(TextFile, ANameThatIsNoUtf8) {
  const std::u8string folder = dir.u8string();
  // The byte 0xFF never occurs in valid UTF-8.
  const std::string name = std::string(folder.begin(), folder.end()) + "/a\xff.menu";
  std::string error;
#ifdef _WIN32
  // Windows names are UTF-16: this one names no file, so nothing is read or written.
  EXPECT_FALSE(read_text_file(name, error));
  EXPECT_EQ(error, "файл не найден");
  EXPECT_FALSE(write_text_file_atomic(name, "x", error));
  EXPECT_EQ(error, "ошибка записи файла");
  EXPECT_FALSE(path_missing(name));  // not looked at, so not known to be missing
  EXPECT_EQ(resolved_name(name), name);
  EXPECT_EQ(entries(), 0u);
#else
  // POSIX names are bytes: this one is a file like any other.
  ASSERT_TRUE(write_text_file_atomic(name, "x", error)) << error;
  EXPECT_EQ(read_text_file(name, error), "x");
  EXPECT_FALSE(path_missing(name));
#endif
}

}  // namespace
}  // namespace torven
