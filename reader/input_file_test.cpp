#include "reader/input_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fakes.h"
#include "platform/files_test_support.h"
#include "reader/readers.h"

namespace gamrec {
namespace {

using Names = std::vector<std::string>;
using namespace std::string_literals;

// Every byte the file delivers, up to its end.
std::string bytesOf(InputFile& file) {
  std::string bytes;
  for (int c = file.get(); c >= 0; c = file.get()) bytes += static_cast<char>(c);
  return bytes;
}

TEST(InputFile, OpenedByNameAsAskedFor) {
  MemoryFiles files;
  files.files["Demo1.SUM"] = "A,B\r\n";
  auto file = openInputFile(files, "DEMO1.sum");
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->name(), "DEMO1.sum");  // messages name the file as asked for
  EXPECT_EQ(file->size(), 5u);
  EXPECT_EQ(readField(*file), "A");
  EXPECT_EQ(openInputFile(files, "judge.h"), nullptr);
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
  EXPECT_EQ(bytesOf(*openInputFile(files, "unix.sum")), "A\r\nB\r\n");
  EXPECT_EQ(bytesOf(*openInputFile(files, "dos.sum")), "A\nB\r\n");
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
