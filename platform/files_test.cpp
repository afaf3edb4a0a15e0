#include "platform/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/fakes.h"
#include "platform/files_os.h"
#include "platform/files_test_support.h"
#include "record/run_end.h"
#include "record/test_support.h"

namespace gamrec {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;
using namespace std::string_literals;

// Every byte of a file opened, or "(none)" when none was.
std::string bytesOf(std::optional<ByteStream> file) {
  if (!file) return "(none)";
  std::string bytes(std::istreambuf_iterator<char>(*file->bytes), {});
  EXPECT_EQ(bytes.size(), file->size);
  return bytes;
}

TEST(MatchName, ExactMatchWinsElseFirstInByteOrder) {
  const struct {
    std::string name;
    Names candidates;
    std::optional<std::string> found;
  } cases[] = {
      {"DEMO1.sum", {"demo1.sum"}, "demo1.sum"},
      {"demo1.sum", {"DEMO1.SUM", "demo1.sum", "Demo1.sum"}, "demo1.sum"},  // exact, not first
      {"Demo1.Sum", {"demo1.sum", "Demo1.SUM", "DEMO1.sum"}, "DEMO1.sum"},  // byte order
      {"Demo1.Sum", {"demo1.sum", "DEMO1.sum", "Demo1.SUM"}, "DEMO1.sum"},  // whatever the order
      {"demo1.sum", {"demo1.su", "demo1.summ", "demo2.sum"}, std::nullopt},
      {"variant.h", {}, std::nullopt},
      // Only a-z and A-Z are matched without regard to case.
      {"caf\xe9.h", {"CAF\xc9.h"}, std::nullopt},
      {"a[b", {"A{B"}, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(matchName(c.name, c.candidates), c.found) << c.name;
}

TEST(DiskFiles, OpensByNameWithoutRegardToCase) {
  TempFolder folder;
  folder.write("Demo1.SUM", "From: judge\r\n");
  folder.write("judge.h", "x");
  fs::create_directory(folder.path() / "variant.h");  // a folder is not a file
  DiskFiles files(folder.name());

  EXPECT_EQ(files.lookup("DEMO1.sum"), "Demo1.SUM");
  EXPECT_EQ(files.lookup("JUDGE.H"), "judge.h");
  EXPECT_EQ(files.lookup("variant.h"), std::nullopt);
  EXPECT_EQ(files.lookup("demo2.sum"), std::nullopt);
  EXPECT_EQ(bytesOf(files.open("variant.h")), "(none)");
  EXPECT_EQ(bytesOf(files.open("demo2.sum")), "(none)");
  EXPECT_EQ(bytesOf(files.open("DEMO1.sum")), "From: judge\r\n");
}

TEST(DiskFiles, ExactNameWinsOnDisk) {
  TempFolder folder;
  if (!folder.caseSensitive()) GTEST_SKIP() << "this folder's names are not case-sensitive";
  folder.write("DEMO1.SUM", "upper");
  folder.write("demo1.sum", "lower");
  folder.write("Demo1.sum", "mixed");
  DiskFiles files(folder.name());
  EXPECT_EQ(files.lookup("Demo1.sum"), "Demo1.sum");
  EXPECT_EQ(files.lookup("DEMO1.sum"), "DEMO1.SUM");  // no exact match: byte order
  EXPECT_EQ(bytesOf(files.open("demo1.sum")), "lower");
}

// A folder or a file whose name is not ASCII is found, read, written and shown
// by the bytes of its name.
TEST(DiskFiles, NamesBeyondAscii) {
  TempFolder folder("gamrec-files-test-\xc3\xbc\xe2\x82\xac");  // "-ü€"
  folder.write("Caf\xc3\xa9.SUM", "From: judge\r\n");
  DiskFiles files(folder.name());
  EXPECT_EQ(files.folderPath(), folder.name());
  EXPECT_NE(files.folderPath().find("-\xc3\xbc\xe2\x82\xac-"), std::string::npos);
  EXPECT_EQ(files.lookup("CAF\xc3\xa9.sum"), "Caf\xc3\xa9.SUM");
  EXPECT_EQ(bytesOf(files.open("CAF\xc3\xa9.sum")), "From: judge\r\n");
  files.replace("Caf\xc3\xa9.gam", "x\r\n", "");
  EXPECT_EQ(folder.read("Caf\xc3\xa9.gam"), "x\r\n");
  EXPECT_EQ(folder.names(), (Names{"Caf\xc3\xa9.SUM", "Caf\xc3\xa9.gam"}));
}

TEST(DiskFiles, NotesWhichOfSeveralCaseVariantsWasTaken) {
  TempFolder folder;
  if (!folder.caseSensitive()) GTEST_SKIP() << "this folder's names are not case-sensitive";
  folder.write("DEMO1.SUM", "upper");
  folder.write("demo1.sum", "lower");
  folder.write("judge.h", "");
  DiskFiles files(folder.name());
  files.open("judge.h");
  EXPECT_EQ(files.caseClashes(), std::vector<CaseClash>{});
  files.open("Demo1.sum");
  files.stamp("Demo1.sum");   // the same lookup again is noted once
  files.lookup("demo1.sum");  // the exact name wins, but the other is still there
  EXPECT_EQ(files.caseClashes(),
            (std::vector<CaseClash>{{"Demo1.sum", {"DEMO1.SUM", "demo1.sum"}, "DEMO1.SUM"},
                                    {"demo1.sum", {"DEMO1.SUM", "demo1.sum"}, "demo1.sum"}}));
  EXPECT_EQ(files.folderPath(), folder.name());
}

// A stamp stays while the file stays, and changes with its size, its time of
// writing or, where the system keeps it, its time of last change, which no
// one can set back; a missing file has none, and neither has one written or
// changed just now, which a change within the same tick of the clock could
// leave with the same stamp.
TEST(DiskFiles, StampTellsAChangedFile) {
  TempFolder folder;
  folder.write("demo1.sum", "abc");
  DiskFiles files(folder.name());
  EXPECT_EQ(files.stamp("demo1.sum"), "");
  const fs::path path = folder.pathTo("demo1.sum");
  const auto anHourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
  // Setting a time is a change, of which the stamp waits out the tick.
  const auto setWritten = [&](fs::file_time_type time) {
    fs::last_write_time(path, time);
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
  };
  setWritten(anHourAgo);
  const std::string first = files.stamp("DEMO1.sum");
  EXPECT_NE(first, "");
  EXPECT_EQ(files.stamp("demo1.sum"), first);
  setWritten(anHourAgo + std::chrono::seconds(1));
  EXPECT_NE(files.stamp("demo1.sum"), first);
  const std::string touched = files.stamp("demo1.sum");
  folder.write("demo1.sum", "abcd");
  setWritten(anHourAgo + std::chrono::seconds(1));
  EXPECT_NE(files.stamp("demo1.sum"), touched);
  EXPECT_EQ(files.stamp("demo2.sum"), "");

  // Rewritten in place to the same size, its time of writing set back as it
  // was: only the time of the last change tells.
  const std::string kept = files.stamp("demo1.sum");
  const auto written = fs::last_write_time(path);
  folder.write("demo1.sum", "abce");
  setWritten(written);
  if (os::changeTime(path)) {
    EXPECT_NE(files.stamp("demo1.sum"), kept);
  }

  // How lately is too lately goes by the time's grain: a time with a fraction
  // of a second is trusted a moment after, a whole second only two seconds on.
  // The whole second is half a second to a second and a half ago, so that
  // the wait after setting it leaves it well inside two seconds.
  const auto aMomentAgo = fs::file_time_type::clock::now() - std::chrono::milliseconds(500);
  const fs::file_time_type wholeSecond{
      std::chrono::floor<std::chrono::seconds>(aMomentAgo.time_since_epoch())};
  setWritten(wholeSecond);
  if (fs::last_write_time(path) == wholeSecond) {
    EXPECT_EQ(files.stamp("demo1.sum"), "");
  }
  const fs::file_time_type fine{wholeSecond.time_since_epoch() + std::chrono::milliseconds(1)};
  setWritten(fine);
  if (fs::last_write_time(path) == fine) {
    EXPECT_NE(files.stamp("demo1.sum"), "");
  }

  MemoryFiles memory;
  memory.files["a.sum"] = "abc";
  const std::string inMemory = memory.stamp("A.SUM");
  EXPECT_EQ(memory.stamp("a.sum"), inMemory);
  memory.files["a.sum"] = "abd";
  EXPECT_NE(memory.stamp("a.sum"), inMemory);
  EXPECT_EQ(memory.stamp("b.sum"), "");
}

TEST(DiskFiles, ReplaceWritesTheBytesAndLeavesNoTemporaryFile) {
  TempFolder folder;
  DiskFiles files(folder.name());
  const std::string content = "line 1\r\n\0\x1a\xff\r\n"s;
  files.replace("demo1.gam", content, "");
  EXPECT_EQ(folder.read("demo1.gam"), content);
  files.replace("demo1.gam", "new\r\n", "");
  EXPECT_EQ(folder.read("demo1.gam"), "new\r\n");
  files.replace("demo1.gam", "", "");
  EXPECT_EQ(folder.read("demo1.gam"), "");
  EXPECT_EQ(folder.names(), Names{"demo1.gam"});
}

/// A backup that cannot take its name (a folder holds it) stops the run before
// the record is touched, and leaves no temporary file.
TEST(DiskFiles, ReplaceFailsWhenTheBackupCannotBeMade) {
  for (bool copy : {false, true}) {
    TempFolder folder;
    folder.write("demo1.gam", "old\r\n");
    fs::create_directory(folder.path() / "demo1.gam~");
    TestFileOperations operations;
    operations.noSecondNames = copy;
    DiskFiles files(folder.name(), operations);
    auto end = runEndOf([&] { files.replace("demo1.gam", "new\r\n", "demo1.gam~"); });
    ASSERT_TRUE(end.has_value());
    EXPECT_TRUE(end->lines().at(0).starts_with("Cannot write demo1.gam~: ")) << end->lines().at(0);
    EXPECT_EQ(folder.read("demo1.gam"), "old\r\n");
    EXPECT_EQ(folder.names(), (Names{"demo1.gam", "demo1.gam~"}));
  }
}

// A step of a replacement that fails leaves the record as it was and no
// temporary file, and the message names the file that could not be written;
// the backup holds the old record or the one before it. Only a failure to
// bring the folder to the disk once the record has taken its name, or to give
// the record a second name (it is copied instead), leaves the new record.
TEST(DiskFiles, ReplaceFailingAtAnyStepLeavesTheOldRecord) {
  for (bool copy : {false, true}) {
    TestFileOperations whole;
    whole.noSecondNames = copy;
    {
      TempFolder folder;
      folder.write("demo1.gam", "old\r\n");
      DiskFiles(folder.name(), whole).replace("demo1.gam", "new\r\n", "demo1.gam~");
    }
    for (int step = 1; step <= whole.steps; ++step) {
      const std::string where = (copy ? "copied, step " : "step ") + std::to_string(step);
      TempFolder folder;
      folder.write("demo1.gam", "old\r\n");
      folder.write("demo1.gam~", "older\r\n");
      TestFileOperations operations;
      operations.noSecondNames = copy;
      operations.failAt = step;
      DiskFiles files(folder.name(), operations);
      auto end = runEndOf([&] { files.replace("demo1.gam", "new\r\n", "demo1.gam~"); });
      EXPECT_EQ(folder.names(), (Names{"demo1.gam", "demo1.gam~"})) << where;
      if (!end) {
        EXPECT_EQ(folder.read("demo1.gam"), "new\r\n") << where;
        EXPECT_EQ(folder.read("demo1.gam~"), "old\r\n") << where;
        continue;
      }
      EXPECT_EQ(end->status(), ExitStatus::kError) << where;
      const std::string line = end->lines().at(0);
      EXPECT_TRUE(line.starts_with("Cannot write demo1.gam: ") ||
                  line.starts_with("Cannot write demo1.gam~: "))
          << where << ": " << line;
      EXPECT_TRUE(line.ends_with(": " + operations.failure.message())) << where << ": " << line;
      EXPECT_EQ(folder.read("demo1.gam"), "old\r\n") << where;
      const std::string backup = folder.read("demo1.gam~");
      EXPECT_TRUE(backup == "older\r\n" || backup == "old\r\n") << where << ": " << backup;
    }
  }
}

TEST(DiskFiles, ReplaceFailsInAMissingFolder) {
  TempFolder folder;
  DiskFiles files(folder.name() + "/missing");
  auto end = runEndOf([&] { files.replace("demo1.gam", "x\r\n", ""); });
  ASSERT_TRUE(end.has_value());
  EXPECT_EQ(end->status(), ExitStatus::kError);
  ASSERT_EQ(end->lines().size(), 1u);
  EXPECT_TRUE(end->lines()[0].starts_with("Cannot write demo1.gam: ")) << end->lines()[0];
  EXPECT_EQ(folder.names(), Names{});
}

// A rename that fails (the target is a folder) must leave the target as it was
// and take the temporary file away again.
TEST(DiskFiles, ReplaceFailureLeavesNoTemporaryFile) {
  TempFolder folder;
  fs::create_directory(folder.path() / "demo1.gam");
  folder.write("demo1.gam/keep", "kept");
  DiskFiles files(folder.name());
  auto end = runEndOf([&] { files.replace("demo1.gam", "x\r\n", ""); });
  ASSERT_TRUE(end.has_value());
  EXPECT_EQ(end->status(), ExitStatus::kError);
  EXPECT_TRUE(end->lines().at(0).starts_with("Cannot write demo1.gam: ")) << end->lines().at(0);
  EXPECT_EQ(folder.names(), Names{"demo1.gam"});
  EXPECT_EQ(folder.read("demo1.gam/keep"), "kept");
}

TEST(MemoryFiles, FindsAndReplacesLikeTheDisk) {
  MemoryFiles files;
  files.files["Demo1.SUM"] = "A,B\r\n";
  EXPECT_EQ(files.lookup("DEMO1.sum"), "Demo1.SUM");
  EXPECT_EQ(bytesOf(files.open("DEMO1.sum")), "A,B\r\n");
  EXPECT_EQ(bytesOf(files.open("judge.h")), "(none)");
  files.replace("demo1.gam", "x\r\n", "");
  EXPECT_EQ(files.files["demo1.gam"], "x\r\n");
  files.files["DEMO1.SUM"] = "";
  files.lookup("demo1.sum");
  const std::vector<CaseClash> clashes{{"demo1.sum", {"DEMO1.SUM", "Demo1.SUM"}, "DEMO1.SUM"}};
  EXPECT_EQ(files.caseClashes(), clashes);
}

}  // namespace
}  // namespace gamrec
