#include "textio/skip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fakes.h"
#include "textio/readers.h"
#include "textio/skip_test_support.h"
#include "textio/test_support.h"
#include "textio/text.h"

namespace gamrec {
namespace {

using Texts = std::vector<std::string>;
using namespace std::string_literals;

// Buffer sizes that put the buffer's end everywhere, and the real one.
constexpr size_t kBufferSizes[] = {3, 7, 9, 64, InputFile::kBufferSize};

// The lines read on the way to the chart: those known not to matter jumped
// over, those without either word passed over.
Texts linesSkipping(const std::string& content, size_t bufferSize, const PlainLines* notes) {
  auto file = memoryFile(content, "test.sum", bufferSize);
  if (notes) notes->lendLineEnds(*file);
  Texts lines;
  while (!file->atEnd()) {
    if (!notes || !skipKnownPlainLines(*file, *notes))
      skipLinesWithout(*file, "Historical", "Press:");
    if (file->atEnd()) break;
    lines.push_back(readLine(*file));
  }
  return lines;
}

Texts fieldsOf(const std::string& content, size_t bufferSize) {
  auto file = memoryFile(content, "test.sum", bufferSize);
  Texts fields;
  do fields.push_back(readField(*file));
  while (!file->atEnd());
  return fields;
}

// Fields are wanted when they begin with "Wi" or "Dr".
const FieldStartSets kFirst = [] {
  FieldStartSets sets{};
  sets['W'] = 1;
  sets['D'] = 2;
  return sets;
}();
const FieldStartSets kSecond = [] {
  FieldStartSets sets{};
  sets['i'] = 1;
  sets['r'] = 2;
  return sets;
}();
bool wanted(const std::string& field) { return startsWith(field, "Wi") || startsWith(field, "Dr"); }

// The fields read the way the first pass reads them, the others passed over.
Texts fieldsSkipping(const std::string& content, size_t bufferSize, PlainLines* notes) {
  auto file = memoryFile(content, "test.sum", bufferSize);
  Texts fields;
  do {
    fields.push_back(readField(*file));
    skipFieldsUnwanted(*file, kFirst, kSecond, notes);
  } while (!file->atEnd());
  return fields;
}

bool holdsEither(const std::string& line) {
  return line.find("Historical") != std::string::npos || line.find("Press:") != std::string::npos;
}
PlainLines linesBeforeChart() { return PlainLines("Historical", "Press:"); }

// What the way to the chart looks for.
bool mattersBeforeTheChart(const std::string& line) {
  return startsWith(line, "Historical") || startsWith(trimLeft(line), "Press:");
}

// A press archive of plain lines, `count` of them.
std::string archive(int count, const std::string& lineEnd = "\r\n") {
  std::string t;
  for (int i = 0; i < count; ++i)
    t += "Haradrim: the army moves Pre Hi north, Wr Dw " + std::to_string(i) + lineEnd;
  return t;
}

const std::string kFiller(200, 'f');

// Contents with every kind of line end, field and stop, at many places.
const std::vector<std::string> kContents = {
    "a\r\nb\r\nHistorical\r\nc\r\n",
    "a\r\n  Press: White\r\nx Press: y\r\nHistorical City\r\n",
    "a\rb\rHistorical\rc\r",               // carriage returns alone
    "a\nb\nHistorical\nc\nWin: x\n",       // Unix line ends
    "a\r\nb\nHistorical\r\nc\r\n",         // a lone line feed joins two lines
    "a\r\nb\n\rHistorical\r\nc\r\n",       // and keeps the carriage return after it
    "\na\r\nHistorical\r\n",               // a lone line feed first
    "a\r\nHisto\0rical\r\nc,Dr\0aw\r\n"s,  // code 0 is never delivered
    "a\r\nH\0istorical\r\nc,D\0raw,\0Wi\r\n"s,
    "Ma: the army,D E\r\0\0\0\0\0\0\0\0\0a: moves,D E\r\0\0\0\0\0\0\0\0\0\0\0\n"s,
    "a\r\n\r\n\r\nHistorical\r\n",
    "x, Win,  Draw ,\"Dr\",\tDraw, D, W\r\n W\r\nWi  \r\nHi,Press: a\r\n",
    "\"Press: a\r\nHistorical\r\n\", Draw\r\n  \"Wi\"\r\n",  // quoted fields run over lines
    "a, b\r\n   \r\n,,\r\nWi\r",
    kFiller + "\r\nHistorical\r\n" + kFiller + ",Win\r\n  Press: x\r\n",
    archive(40) + "Historical\r\n" + archive(40) + "  Press: z\r\nWind\r\n" + archive(40),
    archive(40) + "\"quoted\r\nHistorical\r\n\"\r\n" + archive(3) + "\tPress: t\r\n",
};

// Runs `check` on every content, read through every buffer size.
template <typename Check>
void forEveryCase(Check check) {
  for (size_t size : kBufferSizes)
    for (const std::string& content : kContents)
      EXPECT_TRUE(check(content, size)) << size << ": " << content.substr(0, 60);
}

TEST(LineSkipper, PassesOverOnlyLinesWithoutTheWords) {
  forEveryCase([](const std::string& content, size_t size) {
    return keepsWhatMatters(linesOf(content, size), linesSkipping(content, size, nullptr),
                            holdsEither);
  });
  // Plain lines are passed over in bulk: only a line that runs past the end of
  // the buffer is read on the way.
  EXPECT_LE(linesSkipping(archive(1600) + "Historical\r\n", InputFile::kBufferSize, nullptr).size(),
            2u);
}

TEST(FieldSkipper, PassesOverOnlyFieldsNotWanted) {
  forEveryCase([](const std::string& content, size_t size) {
    return keepsWhatMatters(fieldsOf(content, size), fieldsSkipping(content, size, nullptr),
                            wanted);
  });
  // Fields not wanted are passed over in bulk, across the buffer's ends too.
  EXPECT_EQ(fieldsSkipping("x\r\n" + archive(5000) + "Wind\r\n", InputFile::kBufferSize, nullptr),
            (Texts{"x", "Wind"}));
  EXPECT_EQ(fieldsSkipping("x\r\n" + archive(50) + "Wind\r\n", 7, nullptr).back(), "Wind");
}

TEST(PlainLines, LetALaterReadingJumpOverLinesThatDoNotMatter) {
  forEveryCase([](const std::string& content, size_t size) {
    PlainLines notes = linesBeforeChart();
    fieldsSkipping(content, size, &notes);
    return keepsWhatMatters(linesOf(content, size), linesSkipping(content, size, &notes),
                            mattersBeforeTheChart);
  });
  // A long archive is jumped over whole.
  const std::string content = "x\r\n" + archive(5000) + "Historical\r\n";
  PlainLines notes = linesBeforeChart();
  fieldsSkipping(content, InputFile::kBufferSize, &notes);
  EXPECT_LE(linesSkipping(content, InputFile::kBufferSize, &notes).size(), 3u);
  // The line ends found once serve the later reading of the same file.
  const std::string unix = "x\nWin\n" + archive(20, "\n") + "Historical\n";
  PlainLines unixNotes = linesBeforeChart();
  fieldsSkipping(unix, InputFile::kBufferSize, &unixNotes);
  auto later = memoryFile(unix);
  unixNotes.lendLineEnds(*later);
  EXPECT_TRUE(later->unixLineEnds());
  auto other = memoryFile(unix + "\r\n");  // another file: it finds its own
  unixNotes.lendLineEnds(*other);
  EXPECT_FALSE(other->unixLineEnds());
  // Notes of one file say nothing of another.
  const std::string another =
      "x\r\n" + archive(10) + "  Press: q\r\n" + archive(4990) + "Historical\r\n";
  EXPECT_TRUE(keepsWhatMatters(linesOf(another, InputFile::kBufferSize),
                               linesSkipping(another, InputFile::kBufferSize, &notes),
                               mattersBeforeTheChart));
}

}  // namespace
}  // namespace gamrec
