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

// As an editor's save does: a replaced record keeps the mode of the file it
// replaces (and, where this user may set them, its owner and group); a new one
// gets the mode the umask leaves.
TEST(DiskFiles, ReplaceKeepsTheModeOwnerAndGroupOfTheReplacedFile) {
  TempFolder folder;
  DiskFiles files(folder.name());
  const mode_t oldMask = ::umask(022);
  files.replace("new.gam", "x\r\n");
  ::umask(oldMask);
  struct stat st {};
  ASSERT_EQ(::stat((folder.path() / "new.gam").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0644u);

  for (mode_t mode : {0640u, 0600u, 0664u, 0444u}) {
    folder.write("demo1.gam", "old\r\n");
    ASSERT_EQ(::chmod((folder.path() / "demo1.gam").c_str(), mode), 0);
    files.replace("demo1.gam", "new\r\n");
    ASSERT_EQ(::stat((folder.path() / "demo1.gam").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, mode) << std::oct << mode;
    EXPECT_EQ(folder.read("demo1.gam"), "new\r\n");
  }
  EXPECT_EQ(folder.names(), (Names{"demo1.gam", "new.gam"}));

  if (::geteuid() != 0) GTEST_SKIP() << "only a privileged user can give a file away";
  const fs::path path = folder.path() / "demo1.gam";
  ASSERT_EQ(::chown(path.c_str(), 12345, 23456), 0);
  files.replace("demo1.gam", "again\r\n");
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
        DiskFiles(folder.name()).replace("demo1.gam", "new\r\n");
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
  auto end = runEndOf([&] { files.replace("demo1.gam", "new\r\n"); });
  ASSERT_TRUE(end.has_value());
  EXPECT_EQ(end->status(), ExitStatus::kError);
  EXPECT_TRUE(end->lines().at(0).starts_with("Cannot write demo1.gam: ")) << end->lines().at(0);
  EXPECT_EQ(folder.read("demo1.gam"), "old\r\n");
  EXPECT_EQ(folder.names(), Names{"demo1.gam"});
}

}  // namespace
}  // namespace gamrec
