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
#include "textio/readers.h"

namespace gamrec {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;
using namespace std::string_literals;

// Every byte the file delivers, up to its end.
std::string bytesOf(InputFile& file) {
  std::string bytes;
  for (int c = file.get(); c >= 0; c = file.get()) bytes += static_cast<char>(c);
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
  EXPECT_EQ(files.open("variant.h"), nullptr);
  EXPECT_EQ(files.open("demo2.sum"), nullptr);

  auto file = files.open("DEMO1.sum");
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->name(), "DEMO1.sum");  // messages name the file as asked for
  EXPECT_EQ(readField(*file), "From: judge");
  EXPECT_TRUE(file->atEnd());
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
  EXPECT_EQ(bytesOf(*files.open("demo1.sum")), "lower");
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
  auto file = files.open("CAF\xc3\xa9.sum");
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(readField(*file), "From: judge");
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
    DiskFiles files(folder.name());
    if (copy) files.copyBackups();
    auto end = runEndOf([&] { files.replace("demo1.gam", "new\r\n", "demo1.gam~"); });
    ASSERT_TRUE(end.has_value());
    EXPECT_TRUE(end->lines().at(0).starts_with("Cannot write demo1.gam~: ")) << end->lines().at(0);
    EXPECT_EQ(folder.read("demo1.gam"), "old\r\n");
    EXPECT_EQ(folder.names(), (Names{"demo1.gam", "demo1.gam~"}));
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
  auto file = files.open("DEMO1.sum");
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->name(), "DEMO1.sum");
  EXPECT_EQ(readField(*file), "A");
  EXPECT_EQ(files.open("judge.h"), nullptr);
  files.replace("demo1.gam", "x\r\n", "");
  EXPECT_EQ(files.files["demo1.gam"], "x\r\n");
  files.files["DEMO1.SUM"] = "";
  files.lookup("demo1.sum");
  const std::vector<CaseClash> clashes{{"demo1.sum", {"DEMO1.SUM", "Demo1.SUM"}, "DEMO1.SUM"}};
  EXPECT_EQ(files.caseClashes(), clashes);
}

// A file that holds no carriage return before its end (its first control-Z, or
// its last byte) is read as if each line feed were CR LF; any other file is read
// byte for byte. Code 0 is never delivered.
TEST(InputFile, LineEndsAndDroppedBytes) {
  const std::string longRun(70000, 'a');
  const struct {
    std::string content;
    bool unix;
    std::string delivered;
  } cases[] = {
      {"", true, ""},
      {"A\nB\n", true, "A\r\nB\r\n"},
      {"A\n\nB", true, "A\r\n\r\nB"},
      {"A\nB\x1a\r\n", true, "A\r\nB"},  // a CR after the control-Z does not count
      {"A\nB\r\n", false, "A\nB\r\n"},
      {"A\nB\r", false, "A\nB\r"},
      {"\rA\n", false, "\rA\n"},
      {"A\0\n\0B"s, true, "A\r\nB"},
      {"A\0\r\0B"s, false, "A\rB"},
      // The carriage return is found however far into the file it stands.
      {"A\n" + longRun + "\r", false, "A\n" + longRun + "\r"},
      {"A\n" + longRun + "\x1a\r", true, "A\r\n" + longRun},
  };
  for (const auto& c : cases) {
    auto file = memoryFile(c.content);
    EXPECT_EQ(file->unixLineEnds(), c.unix) << c.content.substr(0, 20);
    EXPECT_EQ(bytesOf(*file), c.delivered) << c.content.substr(0, 20);
    EXPECT_EQ(file->get(), -1);  // and the end stays the end
  }
}

TEST(InputFile, ReadingFromDiskDetectsLineEnds) {
  TempFolder folder;
  folder.write("unix.sum", "A\nB\n");
  folder.write("dos.sum", "A\nB\r\n");
  DiskFiles files(folder.name());
  EXPECT_EQ(bytesOf(*files.open("unix.sum")), "A\r\nB\r\n");
  EXPECT_EQ(bytesOf(*files.open("dos.sum")), "A\nB\r\n");
}

// The file is read through a 64 KiB buffer; nothing may change where a field,
// a line end or a put-back character meets the buffer's edge.
TEST(InputFile, FieldsAcrossTheBufferBoundary) {
  constexpr size_t kBuffer = 1 << 16;
  const std::string x(kBuffer - 1, 'x');  // fills the buffer but for its last byte
  const std::string q(kBuffer - 2, 'q');  // with its opening quote, the same
  const std::string big(100000, 'y');
  const struct {
    std::string content;
    Names fields;
  } cases[] = {
      {"A," + big + ",B\r\n", {"A", big, "B"}},
      {"\"" + big + "\r\n" + big + "\",C\r\n", {big + "\r\n" + big, "C"}},
      {x + "\r\nB\r\n", {x, "B"}},              // CR last in the buffer, LF first in the next
      {x + "\nB\n", {x, "B"}},                  // Unix LF last in the buffer
      {x + "\n\rB\r\n", {x + "B"}},             // a lone LF, its CR in the next buffer
      {"\"" + q + "\"Z,W\r\n", {q, "Z", "W"}},  // the put-back byte comes from the next buffer
      {"\"" + q + "\0\"  ,W\r\n"s, {q, "W"}},   // a dropped byte at the edge
      {x + "," + std::string(10, ' ') + "\x1a,C", {x}},  // blanks, then control-Z: the end
  };
  for (const auto& c : cases) {
    auto file = memoryFile(c.content);
    Names fields;
    while (!file->atEnd()) fields.push_back(readField(*file));
    EXPECT_EQ(fields, c.fields) << c.content.size();
  }
}

// The end-of-file test looks past blanks without keeping them in memory; the
// blanks it passed are still delivered, in place.
TEST(InputFile, AtEndLooksPastLongRunsOfBlanks) {
  const std::string blanks(200000, ' ');
  const struct {
    std::string content;
    bool atEnd;
    std::string line;  // what the line reader gives after the test, if anything
  } cases[] = {
      {"A\r\n" + blanks, true, ""},
      {"A\r\n" + blanks + "x", false, blanks + "x"},
      {"A\r\n" + blanks + "\0\0x\r\nB"s, false, blanks + "x"},
      {"A\r\n" + blanks + "\x1a" + "x", true, ""},
      {"A\n" + blanks + "x\n", false, blanks + "x"},
  };
  for (const auto& c : cases) {
    auto file = memoryFile(c.content);
    EXPECT_EQ(readLine(*file), "A");
    EXPECT_EQ(file->atEnd(), c.atEnd) << c.content.size();
    EXPECT_EQ(file->atEnd(), c.atEnd) << "asked twice";
    if (!c.atEnd) {
      EXPECT_EQ(readLine(*file), c.line) << c.content.size();
    }
  }
}

// A byte put back before the test comes first, then the blanks the test passed,
// then the rest: the order of the file is kept.
TEST(InputFile, AtEndKeepsOrderWithPutBack) {
  auto file = memoryFile("\"A\"   \r\n");  // the field reader consumes blanks and CR LF
  EXPECT_EQ(readField(*file), "A");
  EXPECT_TRUE(file->atEnd());

  auto other = memoryFile("ab   c");
  EXPECT_EQ(other->get(), 'a');
  EXPECT_EQ(other->get(), 'b');
  other->unget('b');
  EXPECT_FALSE(other->atEnd());
  EXPECT_EQ(bytesOf(*other), "b   c");

  auto blank = memoryFile("a    c");
  EXPECT_EQ(blank->get(), 'a');
  EXPECT_EQ(blank->get(), ' ');
  blank->unget(' ');
  EXPECT_FALSE(blank->atEnd());
  EXPECT_EQ(bytesOf(*blank), "    c");
}

}  // namespace
}  // namespace gamrec
