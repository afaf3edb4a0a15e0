#include "reader/readers.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/fakes.h"
#include "reader/test_support.h"
#include "record/run_end.h"
#include "record/test_support.h"

namespace gamrec {
namespace {

using Texts = std::vector<std::string>;

// Every field of the file, read the way the first pass reads a summary.
Texts fieldsOf(const std::string& content) {
  auto file = memoryFile(content);
  Texts fields;
  while (!file->atEnd()) fields.push_back(readField(*file));
  return fields;
}

// The string literal "\0" would end a C string, so contents are std::string.
using namespace std::string_literals;

TEST(FieldReader, SplitsLines) {
  const struct {
    std::string content;
    Texts fields;
  } cases[] = {
      {"Press: White, No Partial.\r\nNext\r\n", {"Press: White", "No Partial.", "Next"}},
      {"   Draw: AEF  \r\n", {"Draw: AEF"}},
      {"\"A, B\" , C\r\n", {"A, B", "C"}},
      // A last line without a line end is still read whole.
      {"A\r\nB", {"A", "B"}},
      // An empty line and a line of blanks each give one empty field.
      {"\r\nX\r\n", {"", "X"}},
      {"     \r\nX\r\n", {"", "X"}},
      // A line ending with a comma gives one more, empty, field.
      {"A,\r\nB\r\n", {"A", "", "B"}},
      {",,\r\n", {"", "", ""}},
      // A leading tab goes, a trailing tab stays; blanks around go.
      {"\tA\t,  B  \t \r\n", {"A\t", "B  \t"}},
      {" \t \tA\r\n", {"A"}},
      // A carriage return alone ends a field; what follows begins the next.
      {"A\rB\r\n", {"A", "B"}},
      // A plain field whose cleaned text opens with a double quote keeps what
      // stands up to the next one; the rest of the field is dropped.
      {"\t\"AB\"CD,E\r\n", {"AB", "E"}},
      {"\t\"AB\r\n", {"AB"}},
      // Double quotes later in a plain field are ordinary characters.
      {"X\"Y\"Z\r\n", {"X\"Y\"Z"}},
      // Code 0 is dropped everywhere.
      {"A\0B,\0\0C\r\n\0"s, {"AB", "C"}},
      {"A\r\0\0\n"s, {"A"}},  // between a carriage return and its line feed too
      // Control-Z ends the file: nothing after it is read.
      {"A,B\x1a,C\r\nD\r\n", {"A", "B"}},
      {"\x1a"
       "A\r\n",
       {}},
  };
  for (const auto& c : cases) EXPECT_EQ(fieldsOf(c.content), c.fields) << visible(c.content);
}

TEST(FieldReader, QuotedFields) {
  const struct {
    std::string content;
    Texts fields;
  } cases[] = {
      // A quoted field runs over line ends, which stay in it.
      {"\"Fullname: Big\r\nBen\r\nSmith\"\r\nX\r\n", {"Fullname: Big\r\nBen\r\nSmith", "X"}},
      // Its blanks stay; after the closing quote blanks are skipped, then a
      // comma or CR LF is consumed.
      {"\"  A  \"   ,B\r\n", {"  A  ", "B"}},
      {"\"A\"   \r\nB\r\n", {"A", "B"}},
      // Any other character is put back and begins the next field.
      {"\"AB\"  x,y\r\n", {"AB", "x", "y"}},
      {"\"AB\"\"CD\"\r\n", {"AB", "CD"}},
      {"\"AB\"\rC\r\n", {"AB", "C"}},
      // The end of the file closes an open quote.
      {"\"AB\r\n", {"AB\r\n"}},
      {"\"\"\r\nX", {"", "X"}},
      // Code 0 is dropped inside quotes too.
      {"\"C\0D\"\r\n"s, {"CD"}},
      // Control-Z ends an open quoted field with the file.
      {"\"AB\x1a"
       "CD\"\r\n",
       {"AB"}},
  };
  for (const auto& c : cases) EXPECT_EQ(fieldsOf(c.content), c.fields) << visible(c.content);
}

// In a file that holds carriage returns, a lone line feed does not end a field:
// the field reader drops it, and a carriage return right after it as well.
TEST(FieldReader, JoinsLinesAtLoneLineFeeds) {
  const struct {
    std::string content;
    Texts fields;
  } cases[] = {
      {"A\nB\r\nC\r\n", {"AB", "C"}},
      {"A\n\rB\r\nC\r\n", {"AB", "C"}},
      {"A\n\n\rB,C\r\n", {"AB", "C"}},
      {"A\n\r\rB\r\n", {"A", "B"}},  // only the first carriage return is dropped
      {"\nA,B\r\n", {"A", "B"}},
      // Inside quotes a lone line feed is kept like any character.
      {"\"A\nB\"\r\n", {"A\nB"}},
  };
  for (const auto& c : cases) EXPECT_EQ(fieldsOf(c.content), c.fields) << visible(c.content);
}

// A file with no carriage return at all is read as if each line feed were CR LF.
TEST(FieldReader, UnixLineEnds) {
  const struct {
    std::string content;
    Texts fields;
  } cases[] = {
      {"Press: White, No Partial.\nNext\n", {"Press: White", "No Partial.", "Next"}},
      {"A\n\nB", {"A", "", "B"}},
      {"\"A\nB\"\nC\n", {"A\r\nB", "C"}},
      // A carriage return after the control-Z does not count.
      {"A\nB\n\x1a\r\n", {"A", "B"}},
  };
  for (const auto& c : cases) EXPECT_EQ(fieldsOf(c.content), c.fields) << visible(c.content);
}

TEST(LineReader, ReadsLinesUnchanged) {
  const struct {
    std::string content;
    Texts lines;
  } cases[] = {
      {"A, \"B\"\tC \r\nD", {"A, \"B\"\tC ", "D"}},
      {"\r\n\r\nX\r\n", {"", "", "X"}},
      {"A\rB\r\n", {"A", "B"}},
      {"A\0B\r\n"s, {"AB"}},
      // Bytes of code 0 between a carriage return and its line feed are dropped.
      {"A\r\0\0\nB\r\n"s, {"A", "B"}},
      {"A\r\nB\x1a"
       "C\r\n",
       {"A", "B"}},
      // A lone line feed stays in the line, and so does a carriage return
      // right after it.
      {"A\nB\r\nC\r\n", {"A\nB", "C"}},
      {"A\n\rB\r\nC\r\n", {"A\n\rB", "C"}},
      // With no carriage return in the file, line feeds end lines.
      {"A\nB\n", {"A", "B"}},
      {"A\n\nB", {"A", "", "B"}},
  };
  for (const auto& c : cases) EXPECT_EQ(linesOf(c.content), c.lines) << visible(c.content);
}

TEST(LineReader, ThenFieldReaderGoesOnFromThere) {
  auto file = memoryFile("Master: X, Y\r\nA,B\r\n");
  EXPECT_EQ(readLine(*file), "Master: X, Y");
  EXPECT_EQ(readField(*file), "A");
  EXPECT_EQ(readField(*file), "B");
  EXPECT_TRUE(file->atEnd());
}

TEST(EndOfFile, TrueWhenOnlyBlanksAreLeft) {
  const struct {
    std::string content;
    bool atEnd;
  } cases[] = {
      {"", true},
      {"     ", true},  // a complete file followed by blanks is complete
      {" \0 \0"s, true},
      {"\x1a", true},
      {"  \x1a"
       "ABC",
       true},
      {"  x", false},
      {"\t", false},
      {"\r\n", false},
      {"\n", false},  // a Unix line end is still a line to read
      {"\0x"s, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(memoryFile(c.content)->atEnd(), c.atEnd) << visible(c.content);
}

// The test changes nothing: the blanks it looked at are still read.
TEST(EndOfFile, KeepsTheBlanksItLookedAt) {
  auto file = memoryFile("   X\r\n");
  EXPECT_FALSE(file->atEnd());
  EXPECT_EQ(readLine(*file), "   X");
  EXPECT_TRUE(file->atEnd());
}

TEST(EndOfFile, FalseWhileAPutBackCharacterWaits) {
  // The field reader puts back the character after a closing quote.
  auto file = memoryFile("\"A\"B");
  EXPECT_EQ(readField(*file), "A");
  EXPECT_FALSE(file->atEnd());
  EXPECT_EQ(readField(*file), "B");
  EXPECT_TRUE(file->atEnd());

  auto direct = memoryFile("x");
  int c = direct->get();
  direct->unget(c);
  EXPECT_FALSE(direct->atEnd());
  EXPECT_EQ(direct->get(), 'x');
  EXPECT_TRUE(direct->atEnd());
}

TEST(EndOfFile, TrueAfterALastLineWithoutLineEnd) {
  auto file = memoryFile("A\r\nlast");
  EXPECT_EQ(readField(*file), "A");
  EXPECT_FALSE(file->atEnd());
  EXPECT_EQ(readField(*file), "last");
  EXPECT_TRUE(file->atEnd());
}

TEST(ReadPastEnd, EndsTheRunNamingTheFile) {
  const struct {
    std::string content;
    bool line;
  } cases[] = {
      {"", false},
      {"", true},
      {"    ", false},
      {" \x1a"
       "A",
       false},
      {"\x1a"
       "A",
       true},
  };
  for (const auto& c : cases) {
    auto file = memoryFile(c.content, "DEMO1.sum");
    RunEnd end = endOf([&] { c.line ? readLine(*file) : readField(*file); });
    EXPECT_EQ(end.status(), ExitStatus::kError) << visible(c.content);
    EXPECT_EQ(end.lines(), Texts{"Input past end of file: DEMO1.sum"}) << visible(c.content);
  }
  // Reading on after the last field.
  auto file = memoryFile("A,B\r\n");
  readField(*file);
  readField(*file);
  EXPECT_EQ(endOf([&] { readField(*file); }).status(), ExitStatus::kError);
  // A line of blanks is a line: the line reader gives it.
  EXPECT_EQ(readLine(*memoryFile("   ")), "   ");
}

}  // namespace
}  // namespace gamrec
