// What the POSIX half of the disk's files keeps of a replaced record: its mode,
// owner and group, and the folder's rights.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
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
using namespace std::string_literals;

// Whatever stands at a temporary file's name (a link to another file, a link
// that leads nowhere, a folder) is stepped over, never written through, and
// stays as it was; the record comes out a plain file.
TEST(DiskFiles, ReplaceStepsOverWhateverHoldsATemporaryName) {
  TempFolder folder;
  folder.write("demo1.gam", "old\r\n");
  folder.write("other", "not to be touched");
  fs::create_symlink("other", folder.path() / ".demo1.gam.0000000000000007.tmp");
  fs::create_symlink("nowhere", folder.path() / ".demo1.gam.0000000000000008.tmp");
  fs::create_directory(folder.path() / ".demo1.gam.0000000000000009.tmp");
  SystemFileOperations seeded(7);
  DiskFiles files(folder.name(), seeded);
  files.replace("demo1.gam", "new\r\n", "");
  EXPECT_EQ(folder.read("demo1.gam"), "new\r\n");
  EXPECT_FALSE(fs::is_symlink(folder.path() / "demo1.gam"));
  EXPECT_EQ(folder.read("other"), "not to be touched");
  EXPECT_FALSE(fs::exists(folder.path() / "nowhere"));
  EXPECT_EQ(folder.names(),
            (Names{".demo1.gam.0000000000000007.tmp", ".demo1.gam.0000000000000008.tmp",
                   ".demo1.gam.0000000000000009.tmp", "demo1.gam", "other"}));
}

// As an editor's save does: a replaced record keeps the mode of the file it
// replaces (and, where this user may set them, its owner and group); a new one
// gets the mode the umask leaves.
TEST(DiskFiles, ReplaceKeepsTheModeOwnerAndGroupOfTheReplacedFile) {
  TempFolder folder;
  DiskFiles files(folder.name());
  const mode_t oldMask = ::umask(022);
  files.replace("new.gam", "x\r\n", "");
  ::umask(oldMask);
  struct stat st {};
  ASSERT_EQ(::stat((folder.path() / "new.gam").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0644u);

  for (mode_t mode : {0640u, 0600u, 0664u, 0444u}) {
    folder.write("demo1.gam", "old\r\n");
    ASSERT_EQ(::chmod((folder.path() / "demo1.gam").c_str(), mode), 0);
    files.replace("demo1.gam", "new\r\n", "");
    ASSERT_EQ(::stat((folder.path() / "demo1.gam").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, mode) << std::oct << mode;
    EXPECT_EQ(folder.read("demo1.gam"), "new\r\n");
  }
  EXPECT_EQ(folder.names(), (Names{"demo1.gam", "new.gam"}));

  if (::geteuid() != 0) GTEST_SKIP() << "only a privileged user can give a file away";
  const fs::path path = folder.path() / "demo1.gam";
  ASSERT_EQ(::chown(path.c_str(), 12345, 23456), 0);
  files.replace("demo1.gam", "again\r\n", "");
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 12345u);
  EXPECT_EQ(st.st_gid, 23456u);
}

// A user who may not keep the old file's group must not widen who can read
// the record: the group it now has gets no more than everyone else.
TEST(DiskFiles, ReplaceByAUserWhoCannotKeepTheGroupGrantsItNoMore) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs a privileged user to set the scene";
  constexpr uid_t kUser = 65534;
  constexpr gid_t kOtherGroup = 23456;
  const struct {
    mode_t before, after;
  } cases[] = {{0640, 0600}, {0664, 0644}, {0604, 0644}, {02660, 0600}};
  for (const auto& c : cases) {
    TempFolder folder;
    fs::permissions(folder.path(), fs::perms::all);
    const fs::path path = folder.path() / "demo1.gam";
    folder.write("demo1.gam", "old\r\n");
    ASSERT_EQ(::chown(path.c_str(), kUser, kOtherGroup), 0);
    ASSERT_EQ(::chmod(path.c_str(), c.before), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The owner of the file, without its group.
      if (::setgroups(0, nullptr) != 0 || ::setgid(kUser) != 0 || ::setuid(kUser) != 0) ::_exit(3);
      try {
        DiskFiles(folder.name()).replace("demo1.gam", "new\r\n", "");
      } catch (const RunEnd&) {
        ::_exit(2);
      }
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << std::oct << c.before;
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, kUser);
    EXPECT_EQ(st.st_gid, kUser);
    EXPECT_EQ(st.st_mode & 07777, c.after) << std::oct << c.before;
    EXPECT_EQ(folder.read("demo1.gam"), "new\r\n");
  }
}

// The backup is the file replaced, bytes and mode, whether it is a second
// name for it or a copy; a backup of that name before is replaced.
TEST(DiskFiles, ReplaceKeepsTheOldFileUnderTheBackupName) {
  for (bool copy : {false, true}) {
    TempFolder folder;
    folder.write("demo1.gam", "old\r\n");
    ASSERT_EQ(::chmod((folder.path() / "demo1.gam").c_str(), 0640), 0);
    folder.write("DEMO1.GAM~", "older\r\n");
    TestFileOperations operations;
    operations.noSecondNames = copy;
    DiskFiles files(folder.name(), operations);
    files.replace("demo1.gam", "new\r\n", "DEMO1.GAM~");
    EXPECT_EQ(folder.read("demo1.gam"), "new\r\n") << copy;
    EXPECT_EQ(folder.read("DEMO1.GAM~"), "old\r\n") << copy;
    struct stat st {};
    ASSERT_EQ(::stat((folder.path() / "DEMO1.GAM~").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u) << copy;
    EXPECT_EQ(st.st_nlink, 1u) << copy;
    ASSERT_EQ(::stat((folder.path() / "demo1.gam").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u) << copy;
    EXPECT_EQ(folder.names(), (Names{"DEMO1.GAM~", "demo1.gam"})) << copy;
  }
}

// The process ended after each step of a replacement in turn: at every moment
// the record's name holds the old record or the new one, and a backup that
// stands under its name is whole (the old record, or the backup before it).
TEST(DiskFiles, ReplaceStoppedAtAnyStepLeavesTheOldOrTheNewRecord) {
  const struct {
    const char* backup;
    bool copy;
    int steps;  // of the whole replacement
  } cases[] = {{"", false, 5},
               {"demo1.gam.~2~", false, 8},
               {"demo1.gam~", false, 8},
               {"demo1.gam~", true, 11}};
  for (const auto& c : cases) {
    bool completed = false;
    for (int step = 1; !completed && step < 50; ++step) {
      TempFolder folder;
      folder.write("demo1.gam", "old\r\n");
      folder.write("demo1.gam~", "older\r\n");
      folder.write("demo1.gam.~1~", "oldest\r\n");
      const pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        TestFileOperations operations;
        operations.stopAfter = step;
        operations.noSecondNames = c.copy;
        DiskFiles files(folder.name(), operations);
        try {
          files.replace("demo1.gam", "new\r\n", c.backup);
        } catch (const RunEnd&) {
          std::_Exit(2);
        }
        std::_Exit(0);
      }
      int status = 0;
      ASSERT_EQ(::waitpid(child, &status, 0), child);
      ASSERT_TRUE(WIFEXITED(status));
      const int exit = WEXITSTATUS(status);
      ASSERT_TRUE(exit == 0 || exit == TestFileOperations::kStoppedStatus) << step << " " << exit;
      completed = exit == 0;
      const std::string where =
          std::string(c.backup) + (c.copy ? " copied" : "") + ", step " + std::to_string(step);
      const std::string record = folder.read("demo1.gam");
      EXPECT_TRUE(record == "old\r\n" || record == "new\r\n") << where << ": " << record;
      const std::string simple = folder.read("demo1.gam~");
      EXPECT_TRUE(simple == "older\r\n" || (simple == "old\r\n" && c.backup == "demo1.gam~"s))
          << where << ": " << simple;
      EXPECT_EQ(folder.read("demo1.gam.~1~"), "oldest\r\n") << where;
      if (fs::exists(folder.path() / "demo1.gam.~2~")) {
        EXPECT_EQ(folder.read("demo1.gam.~2~"), "old\r\n") << where;
      }
      // Once the record is the new one, its backup stands.
      if (record == "new\r\n" && *c.backup) {
        EXPECT_EQ(folder.read(c.backup), "old\r\n") << where;
      }
      if (completed) {
        Names left{"demo1.gam", "demo1.gam.~1~", "demo1.gam~"};
        if (c.backup == "demo1.gam.~2~"s) left.insert(left.begin() + 2, "demo1.gam.~2~");
        EXPECT_EQ(folder.names(), left) << where;
        EXPECT_EQ(record, "new\r\n") << where;
        EXPECT_EQ(step, c.steps + 1) << where;  // each step was reached in turn
      }
    }
    EXPECT_TRUE(completed) << c.backup;
  }
}

TEST(DiskFiles, ReplaceFailsInAReadOnlyFolderLeavingTheOldFile) {
  TempFolder folder;
  folder.write("demo1.gam", "old\r\n");
  fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
  // Whoever may write to a read-only folder anyway (root) cannot see the failure.
  bool writable = static_cast<bool>(std::ofstream(folder.path() / "probe"));
  if (writable) {
    fs::remove(folder.path() / "probe");
    GTEST_SKIP() << "this user can write to a read-only folder";
  }
  DiskFiles files(folder.name());
  auto end = runEndOf([&] { files.replace("demo1.gam", "new\r\n", ""); });
  ASSERT_TRUE(end.has_value());
  EXPECT_EQ(end->status(), ExitStatus::kError);
  EXPECT_TRUE(end->lines().at(0).starts_with("Cannot write demo1.gam: ")) << end->lines().at(0);
  EXPECT_EQ(folder.read("demo1.gam"), "old\r\n");
  EXPECT_EQ(folder.names(), Names{"demo1.gam"});
}

}  // namespace
}  // namespace gamrec
