#include "textio/summary_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/fakes.h"
#include "textio/input_file_scan.h"
#include "textio/text.h"

namespace gamrec {
namespace {

using Texts = std::vector<std::string>;

const Words kFieldWords{"Draw:"};
const Words kLineWords{"Historical", "Press:"};

std::string archive(int count, const std::string& press) {
  std::string t;
  for (int i = 0; i < count; ++i) t += "Rohan: we hold " + std::to_string(1000 + i) + "\r\n";
  return t + press;
}

// The summary read as the passes read it: every field that may begin a field
// word, then, after reopening, every line that may begin a line word. Between
// the readings `between` may change the file.
template <typename Between>
Texts linesOfSecondReading(MemoryFiles& files, Between between) {
  SummaryFile summary(files.open("game.sum"), files, "game.sum", kLineWords);
  do {
    summary.field();
    summary.passFieldsNotBeginning(kFieldWords);
  } while (!summary.atEnd());
  between();
  summary.reopen(files.open("game.sum"));
  Texts lines;
  for (;;) {
    summary.passLinesNotBeginning(kLineWords);
    if (summary.atEnd()) break;
    lines.push_back(summary.line());
  }
  return lines;
}

TEST(SummaryFile, SecondReadingJumpsOverLinesTheFirstFoundPlain) {
  MemoryFiles files;
  files.files["game.sum"] =
      "x\r\n" + archive(3000, "  Press: y\r\n") + archive(3000, "") + "Historical\r\n";
  const Texts lines = linesOfSecondReading(files, [] {});
  EXPECT_LE(lines.size(), 5u);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "  Press: y"), lines.end());
  EXPECT_EQ(lines.back(), "Historical");
}

// A press whose every line may begin a field word stops the first reading at
// each, and its notes still run on over them: the second reading jumps over
// the press whole.
TEST(SummaryFile, NotesRunOnOverTheFieldsTheFirstReadingStopsAt) {
  MemoryFiles files;
  std::string press;
  for (int i = 0; i < 3000; ++i) press += "Draw: we hold " + std::to_string(1000 + i) + "\r\n";
  files.files["game.sum"] = "x\r\n" + press + archive(100, "") + press + "Historical\r\n";
  const Texts lines = linesOfSecondReading(files, [] {});
  EXPECT_LE(lines.size(), 3u);
  EXPECT_EQ(lines.back(), "Historical");
}

// A line longer than the buffer that begins with no line word is passed over
// without being read, lone line feeds in it or not; one that begins with one
// is read.
TEST(SummaryFile, LongLinesThatBeginNoWordArePassedOver) {
  MemoryFiles files;
  files.bufferSize = 64;
  const std::string longText(500, 'a');
  files.files["game.sum"] = "x\r\nRohan: " + longText + "\n" + longText +
                            "\r\n  Press: " + longText + "\r\nGondor: " + longText +
                            "\r\nHistorical\r\n";
  EXPECT_EQ(linesOfSecondReading(files, [] {}), (Texts{"  Press: " + longText, "Historical"}));
}

// The notes hold only for the file they were taken of: a summary rewritten
// between the passes, to the same size, is read through again.
TEST(SummaryFile, ChangedFileIsReadAgainWithoutTheNotes) {
  MemoryFiles files;
  const std::string before = "x\r\n" + archive(3000, "") + "Historical\r\n";
  files.files["game.sum"] = before;
  std::string after = before;
  after.replace(after.find("Rohan: we hold 2000"), 19, "  Press: rewritten ");
  ASSERT_EQ(after.size(), before.size());
  const Texts lines = linesOfSecondReading(files, [&] { files.files["game.sum"] = after; });
  EXPECT_NE(std::find(lines.begin(), lines.end(), "  Press: rewritten "), lines.end());
  EXPECT_EQ(lines.back(), "Historical");
}

// With every fast path off nothing is passed over: each line is read.
TEST(SummaryFile, DefinitionModeReadsEveryLine) {
  MemoryFiles files;
  files.files["game.sum"] = "x\r\n" + archive(50, "") + "Historical\r\n";
  const DefinitionMode definition;
  EXPECT_EQ(linesOfSecondReading(files, [] {}).size(), 52u);
}

}  // namespace
}  // namespace gamrec
