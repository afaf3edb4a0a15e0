// What the Windows half of the disk's files keeps of a replaced record (its
// read-only, hidden and system bits), and what it never does: write through a
// name that is already there, or lose the old record when the move fails.
#include <gtest/gtest.h>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"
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
    if ((bitsOf(path) & ~DWORD{FILE_ATTRIBUTE_ARCHIVE}) != (before & kBits)) {
      ADD_FAILURE() << "this folder does not keep the attributes " << before;
      continue;
    }
    files.replace("demo1.gam", "new\r\n");
    EXPECT_EQ(folder.read("demo1.gam"), "new\r\n") << before;
    EXPECT_EQ(bitsOf(path), (before & kBits) | FILE_ATTRIBUTE_ARCHIVE) << before;
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  }
  EXPECT_EQ(folder.names(), Names{"demo1.gam"});
}

// A file that stands where the temporary file would go is someone else's: it
// is neither written through nor removed, and the old record stays.
TEST(DiskFiles, ReplaceNeverWritesThroughAnExistingTemporaryName) {
  TempFolder folder;
  const std::string temporary = ".demo1.gam." + std::to_string(GetCurrentProcessId()) + ".tmp";
  folder.write(temporary, "not ours");
  folder.write("demo1.gam", "old\r\n");
  DiskFiles files(folder.name());
  auto end = runEndOf([&] { files.replace("demo1.gam", "new\r\n"); });
  ASSERT_TRUE(end.has_value());
  EXPECT_EQ(end->status(), ExitStatus::kError);
  EXPECT_TRUE(end->lines().at(0).starts_with("Cannot write demo1.gam: ")) << end->lines().at(0);
  EXPECT_EQ(folder.read(temporary), "not ours");
  EXPECT_EQ(folder.read("demo1.gam"), "old\r\n");
}

// A record that another program holds open cannot be replaced: the run fails
// with the system's reason, and the old record stays as it was, bits and all.
TEST(DiskFiles, ReplaceOfARecordHeldOpenLeavesItAsItWas) {
  TempFolder folder;
  folder.write("demo1.gam", "old\r\n");
  const fs::path path = folder.pathTo("demo1.gam");
  ASSERT_NE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY), 0);
  const HANDLE held = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  DiskFiles files(folder.name());
  auto end = runEndOf([&] { files.replace("demo1.gam", "new\r\n"); });
  CloseHandle(held);
  ASSERT_TRUE(end.has_value());
  EXPECT_EQ(end->status(), ExitStatus::kError);
  EXPECT_TRUE(end->lines().at(0).starts_with("Cannot write demo1.gam: ")) << end->lines().at(0);
  EXPECT_EQ(bitsOf(path) & ~DWORD{FILE_ATTRIBUTE_ARCHIVE}, DWORD{FILE_ATTRIBUTE_READONLY});
  EXPECT_EQ(folder.read("demo1.gam"), "old\r\n");
  EXPECT_EQ(folder.names(), Names{"demo1.gam"});
  SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
}

}  // namespace
}  // namespace gamrec
