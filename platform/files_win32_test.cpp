// The Windows steps of replacing a file, and what a replaced record keeps of
// the file it replaces there: its read-only, hidden and system bits.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/files.h"
#include "platform/files_os.h"
#include "platform/files_test_support.h"
#include "record/run_end.h"
#include "record/test_support.h"

namespace gamrec {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

constexpr DWORD kBits = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                        FILE_ATTRIBUTE_ARCHIVE;

DWORD bitsOf(const fs::path& path) { return GetFileAttributesW(path.c_str()) & kBits; }

// The record has changed, so it is always marked for the next backup.
TEST(DiskFiles, ReplaceKeepsTheReadOnlyHiddenAndSystemBits) {
  TempFolder folder;
  DiskFiles files(folder.name());
  const fs::path path = folder.pathTo("demo1.gam");
  const DWORD cases[] = {
      FILE_ATTRIBUTE_NORMAL,
      FILE_ATTRIBUTE_READONLY,
      FILE_ATTRIBUTE_HIDDEN,
      FILE_ATTRIBUTE_SYSTEM,
      FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM,
  };
  for (const DWORD before : cases) {
    folder.write("demo1.gam", "old\r\n");
    ASSERT_NE(SetFileAttributesW(path.c_str(), before), 0) << before;
    ASSERT_EQ(bitsOf(path) & ~DWORD{FILE_ATTRIBUTE_ARCHIVE}, before & kBits) << before;
    files.replace("demo1.gam", "new\r\n", "");
    EXPECT_EQ(folder.read("demo1.gam"), "new\r\n") << before;
    EXPECT_EQ(bitsOf(path), (before & kBits) | FILE_ATTRIBUTE_ARCHIVE) << before;
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  }
  EXPECT_EQ(folder.names(), Names{"demo1.gam"});
}

// A record that another program holds open cannot be replaced: the run fails
// with the reason worded as on every system, and the old record stays as it
// was, bits and all.
TEST(DiskFiles, ReplaceOfARecordHeldOpenLeavesItAsItWas) {
  TempFolder folder;
  folder.write("demo1.gam", "old\r\n");
  const fs::path path = folder.pathTo("demo1.gam");
  ASSERT_NE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY), 0);
  const HANDLE held = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  DiskFiles files(folder.name());
  auto end = runEndOf([&] { files.replace("demo1.gam", "new\r\n", ""); });
  CloseHandle(held);
  ASSERT_TRUE(end.has_value());
  EXPECT_EQ(end->status(), ExitStatus::kError);
  EXPECT_EQ(end->lines(), Names{"Cannot write demo1.gam: Permission denied"});
  EXPECT_EQ(bitsOf(path) & ~DWORD{FILE_ATTRIBUTE_ARCHIVE}, DWORD{FILE_ATTRIBUTE_READONLY});
  EXPECT_EQ(folder.read("demo1.gam"), "old\r\n");
  EXPECT_EQ(folder.names(), Names{"demo1.gam"});
  SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// Whatever stands at the name, a file or a folder, is someone else's: it is
// neither opened nor touched.
TEST(FilesOs, CreateNewFileNeverOpensANameThatStands) {
  TempFolder folder;
  folder.write("taken", "not ours");
  fs::create_directory(folder.pathTo("folder"));
  for (const char* name : {"taken", "folder"}) {
    os::NewFile file;
    EXPECT_EQ(os::createNewFile(folder.pathTo(name), nullptr, file), std::errc::file_exists)
        << name;
  }
  EXPECT_EQ(folder.read("taken"), "not ours");
  os::NewFile file;
  const std::error_code error = os::createNewFile(folder.pathTo("missing/new"), nullptr, file);
  EXPECT_EQ(error, std::errc::no_such_file_or_directory);
  EXPECT_EQ(error.message(), "No such file or directory");
}

TEST(FilesOs, NewFileWritesAndCommits) {
  TempFolder folder;
  {
    os::NewFile file;
    ASSERT_FALSE(os::createNewFile(folder.pathTo("new"), nullptr, file));
    EXPECT_FALSE(file.write("line 1\r\n"));
    EXPECT_FALSE(file.write(std::string("\0\x1a\xff", 3)));
    EXPECT_FALSE(file.commit());
  }
  EXPECT_EQ(folder.read("new"), std::string("line 1\r\n\0\x1a\xff", 11));
  // A file that is not committed is closed, and can be taken away, as it goes.
  os::NewFile file;
  ASSERT_FALSE(os::createNewFile(folder.pathTo("dropped"), nullptr, file));
  EXPECT_FALSE(file.write("x"));
  EXPECT_TRUE(fs::remove(folder.pathTo("dropped")));
}

TEST(FilesOs, RenameOverReplacesAReadOnlyFileWithAReadOnlyOne) {
  TempFolder folder;
  folder.write("old", "old");
  folder.write("new", "new");
  ASSERT_NE(SetFileAttributesW(folder.pathTo("old").c_str(), FILE_ATTRIBUTE_READONLY), 0);
  EXPECT_FALSE(os::renameOver(folder.pathTo("new"), folder.pathTo("old")));
  EXPECT_EQ(folder.read("old"), "new");
  EXPECT_NE(bitsOf(folder.pathTo("old")) & FILE_ATTRIBUTE_READONLY, 0u);
  EXPECT_EQ(folder.names(), Names{"old"});
  SetFileAttributesW(folder.pathTo("old").c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_TRUE(os::renameOver(folder.pathTo("gone"), folder.pathTo("old")));
  EXPECT_EQ(folder.read("old"), "new");
}

TEST(FilesOs, LinkNewNameGivesASecondNameOnlyWhereNoneStands) {
  TempFolder folder;
  folder.write("record", "bytes");
  folder.write("taken", "other");
  EXPECT_FALSE(os::linkNewName(folder.pathTo("record"), folder.pathTo("second")));
  EXPECT_EQ(folder.read("second"), "bytes");
  EXPECT_EQ(os::linkNewName(folder.pathTo("record"), folder.pathTo("taken")),
            std::errc::file_exists);
  EXPECT_EQ(folder.read("taken"), "other");
}

TEST(FilesOs, RandomNumbersDiffer) {
  EXPECT_NE(os::randomNumber(), os::randomNumber());
  EXPECT_FALSE(os::syncFolder(fs::temp_directory_path()));
}

}  // namespace
}  // namespace gamrec
