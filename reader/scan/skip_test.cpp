#include "reader/scan/skip.h"

#include <gtest/gtest.h>

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "platform/fakes.h"
#include "reader/readers.h"
#include "reader/scan/input_file_scan.h"
#include "reader/scan/kernel.h"
#include "reader/scan/skip_test_support.h"
#include "reader/test_support.h"
#include "textio/text.h"

namespace gamrec {
namespace {

using Texts = std::vector<std::string>;
using namespace std::string_literals;

// Buffer sizes that put the buffer's end everywhere, for the byte-by-byte paths and for
// the 64-byte blocks, and the real one.
constexpr size_t kBufferSizes[] = {3, 7, 9, 64, 77, 100, 200, InputFile::kBufferSize};

const Words kLineWords{"Historical", "Press:"};
const WordSift kLineSift(kLineWords);

// The lines read on the way to the chart: those known not to matter jumped
// over, those without either word passed over.
Texts linesSkipping(const std::string& content, size_t bufferSize, const PlainLines* notes) {
  auto file = memoryFile(content, "test.sum", {bufferSize});
  Texts lines;
  while (!file->atEnd()) {
    if (!notes || !skipKnownPlainLines(*file, *notes)) skipLinesWithout(*file, kLineSift);
    if (file->atEnd()) break;
    lines.push_back(readLine(*file));
  }
  return lines;
}

// A last line that no line end ends is looked at as it stands wherever the
// buffer's end falls, though the bytes kept when the buffer is filled again
// move to its start even where nothing more comes: one that begins with a word
// is read; one that begins with none is passed over, or read as it stands
// where the buffer shows too little of it to tell.
TEST(LongLineSkipper, LooksAtALastLineWithoutALineEndAsItStands) {
  for (const std::string& last :
       {"  Press: the last line of all"s, "  Rohan: the last line of all"s}) {
    for (size_t bufferSize = 8; bufferSize <= 80; ++bufferSize) {
      auto file = memoryFile("x\r\nRohan: we hold\r\n" + last, "test.sum", {bufferSize});
      readLine(*file);
      readLine(*file);
      passLongLinesNotBeginning(*file, kLineSift);
      const bool wanted = last.find("Press:") != std::string::npos;
      if (wanted || !file->atEnd()) {
        EXPECT_EQ(readLine(*file), last) << bufferSize;
      }
      if (!wanted && bufferSize > 32) {
        EXPECT_TRUE(file->atEnd()) << bufferSize;
      }
    }
  }
}

Texts fieldsOf(const std::string& content, size_t bufferSize) {
  auto file = memoryFile(content, "test.sum", {bufferSize});
  Texts fields;
  if (file->atEnd()) return fields;
  do fields.push_back(readField(*file));
  while (!file->atEnd());
  return fields;
}

// The words fields are wanted by; one is matched in any case.
const Words kWanted = [] {
  Words words{"Win:", "Draw:", "Pr"};
  words.add("game won:", true);
  return words;
}();
const WordSift kWantedSift(kWanted);
bool wanted(const std::string& field) {
  return startsWith(field, "Win:") || startsWith(field, "Draw:") || startsWith(field, "Pr") ||
         startsWithAnyCase(field, "GAME WON:");
}

// The fields read the way the first pass reads them, the others passed over.
Texts fieldsSkipping(const std::string& content, size_t bufferSize, PlainLines* notes) {
  auto file = memoryFile(content, "test.sum", {bufferSize});
  Texts fields;
  if (file->atEnd()) return fields;
  const std::optional<WordSift> withLines =
      notes ? std::optional<WordSift>(notes->withWordsOf(kWanted)) : std::nullopt;
  do {
    fields.push_back(readField(*file));
    if (notes)
      skipFieldsNotBeginning(*file, kWantedSift, *notes, *withLines);
    else
      skipFieldsNotBeginning(*file, kWantedSift);
  } while (!file->atEnd());
  return fields;
}

bool holdsEither(const std::string& line) {
  return line.find("Historical") != std::string::npos || line.find("Press:") != std::string::npos;
}
PlainLines linesBeforeChart() { return PlainLines(kLineWords); }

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

// Press whose lines, and fields, begin like a word without being one: the
// scan meets many places to look at closer.
std::string winters(int count, const std::string& lineEnd = "\r\n") {
  std::string t;
  for (int i = 0; i < count; ++i) t += "Winter comes, Wind " + std::to_string(i) + lineEnd;
  return t;
}

const std::string kFiller(200, 'f');

// `piece` after lines of every length up to 63, so that each of its bytes meets
// the end of a block of 64 somewhere.
std::string atEveryPlace(const std::string& piece, const std::string& lineEnd = "\r\n") {
  std::string t;
  for (size_t i = 0; i < 64; ++i) t += std::string(i, 'f') + lineEnd + piece;
  return t;
}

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
    // Near misses of the words, whole words behind tabs, blanks and quotes.
    archive(3) + "Press from x, Historians, Drawing, Winter\r\n\t Win: a, \t\"Draw\"\r\n",
    archive(3) + "Pressing\r\n  Historical\r\n Press:\r\nGame won: Mon\r\n" + archive(2),
    archive(3) + "x said \"we hold, Draw\" and then, later, \"no\"\r\n" + archive(2),
    archive(3) + "\"a, b\"  ,\"Win: x\"\"y\" c,\" Win:\"\r\n" + archive(2),
    archive(3) + "\"x\r\n  Press: in quotes\r\n\" Win: after\r\n" + archive(2),
    // A line end right after a closing quote begins a line, in either kind of file.
    archive(3) + "\"q\"\rWin: cr\r\n\"r\"\r\nWin: crlf\r\n" + archive(2),
    archive(3, "\n") + "\"q\"\nWin: lf\n\"r, s\nt\"\nDraw: lf\n" + archive(2, "\n"),
    archive(3) + "\"x\n\rHistorical\r\n\"\r\n\0\"Win: z\"\r\n"s + archive(2),
    archive(3) + "x\n,\n\r\nWin: joined\r\n\n\nDraw\r\n" + archive(2),
    archive(3) + "Wi\0n: a, D\0\0raw\r\nPr\0ess: q\r\n"s + archive(2),
    // Bytes of 0x80 and more that share a table entry with a word's bytes.
    archive(3) + "W\xe9n: x, \xd7in: y, \xc4raw: z\r\nWin: \xe9\r\n" + archive(2),
    archive(3, "\n") + "\"q\nHistorical\n\"\nPress: u\n\tWin: v\n" + archive(2, "\n"),
    std::string(70, ' ') + "Win: far\r\n" + std::string(150, '\t') + "Draw\r\n",
    archive(2) + std::string(3000, 'x') + ", Win: long\r\n" + archive(2),
    archive(2) + "\r\n\r\na\r\n\r\n,\r\nb,,\r\n\r\nDraw\r\n\r\n" + archive(2),
    // A carriage return owns the line feed after bytes of code 0.
    archive(3) + "y\r" + std::string(70, '\0') + "\nHistorical\r\n" + archive(2),
    // So does a quoted field's end, after bytes of code 0, in either kind of file.
    archive(3) + "a,\"b\"" + std::string(20, '\0') + "\r\nWin: x\r\n" + archive(2),
    "a,\"b\"" + std::string(20, '\0') + "\nWin: x," + std::string(80, 'y') + "\nWin: z\n",
    "x,\"Youngstown\"" + std::string(80, '\0') + "\nzz,judge\nWin: a\n",
    // A quote that seems to open a field, after a comma inside a quoted one,
    // closes it; one right after a closing quote opens the next.
    archive(3) + "\"he said, \"Win: not quoted, \"x\" \"Draw: q\"\r\n" + archive(2),
    // Quoted fields over many blocks, with commas and line ends inside, and
    // blanks after the closing quote over a block's end.
    archive(3) + "\"" + archive(6) + "Win: in\", Win: out\r\n" + archive(2),
    archive(3) + "\"q\"" + std::string(90, ' ') + ",Win: x\r\n\"r\"" + std::string(70, ' ') +
        "Win: y\r\n" + archive(2),
    // Many near misses: a word among them, in a block of its own or the
    // next, quoted, behind a lone line feed, and none at all to the end.
    winters(60) + "Win: in\r\n" + winters(60) + "x,Draw: d\r\n" + winters(2),
    winters(60) + "\"Win: q\"\r\n" + winters(60) + "a\nb\r\n" + winters(60) + "Dr\0aw: e\r\n"s +
        winters(9),
    winters(80),
    winters(60, "\n") + "Win: u\n" + winters(61, "\n"),
    // A field right after a closing quote that begins a word; a quoted field
    // opened there that holds a comma; commas and line ends inside a quoted
    // field, each of them at a block's end too.
    atEveryPlace("\"q\"Win: x, y\r\n"),
    atEveryPlace("\"q\" \"a, Win: b\", c\r\n"),
    atEveryPlace("\"a,Win: in\r\nWin: in\", b\r\n"),
    atEveryPlace("\"a,Win: in\nWin: in\", b\n", "\n"),
    // Code 0 far into a field changes nothing the scans look at; behind a
    // line feed that ends no line it may hide the carriage return that goes
    // with it, and near the start of a field or a line it hides a word.
    atEveryPlace("Rohan: the army moves on and on and on\n\0\rWin: joined\r\n"s),
    atEveryPlace("\0Win: behind code 0, Rohan: the army moves on\0\r\n  \0 Press: q\r\n"s),
    atEveryPlace("\"a quoted remark, long enough\r\n\0Press: in quotes\", Rohan: x\r\n"s),
};

// Contents made of pieces of all those kinds, laid next to each other at many
// places, so that every piece meets the ends of the scans' blocks of 64 bytes.
const std::vector<std::string> kMixed = [] {
  const std::vector<std::string> pieces = {"Haradrim: the fleet holds\r\n",
                                           "Press from a\r\n",
                                           "Historians\r\n",
                                           "\r\n",
                                           "a\r\n",
                                           "\tthe east\r\n",
                                           " \"Draw, x\", said b\r\n",
                                           "\"x\r\nPress: y\r\n\"\r\n",
                                           "c said \"Win: a, b\" then\r\n",
                                           "Win: yes\r\n",
                                           "  Press: p\r\n",
                                           "Historical\r\n",
                                           "GAME WON: Sat\r\n",
                                           "x\ny\r\n",
                                           "\0"s,
                                           ",",
                                           "   ",
                                           "Dr",
                                           "aw\r\n",
                                           "\r",
                                           "\n",
                                           std::string(61, 'z') + "\r\n",
                                           "\"q\" , w\r\n",
                                           "\t\"Pr\"\r\n",
                                           "\x1a"};
  std::vector<std::string> contents;
  uint32_t seed = 12345;
  const auto next = [&seed] {
    seed = seed * 1103515245 + 12345;
    return (seed >> 16) & 0x7fff;
  };
  for (int c = 0; c < 60; ++c) {
    std::string content;
    const size_t count = 10 + next() % 60;
    for (size_t i = 0; i < count; ++i) {
      const std::string& piece = pieces[next() % pieces.size()];
      if (piece == "\x1a" && next() % 4 != 0) continue;  // a rare end of the file
      content += piece;
    }
    // Unix line ends for a few: no carriage return anywhere.
    if (c % 5 == 0) std::erase(content, '\r');
    contents.push_back(content);
  }
  return contents;
}();

// Runs `check` on every content, read through every buffer size.
template <typename Check>
void forEveryCase(Check check) {
  for (size_t size : kBufferSizes) {
    for (size_t i = 0; i < kContents.size(); ++i)
      EXPECT_TRUE(check(kContents[i], size)) << "buffer " << size << ", content " << i;
    for (const std::string& content : kMixed)
      EXPECT_TRUE(check(content, size)) << size << ": " << content;
  }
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
  const std::string nearMisses = archive(200) + "History tells\r\nPressing on\r\n" + archive(200);
  EXPECT_LE(linesSkipping(nearMisses + "Historical\r\n", InputFile::kBufferSize, nullptr).size(),
            2u);
}

TEST(LineSkipper, LooksForWordsInAnyCaseInBulkToo) {
  Words words{"Press:"};
  words.add("game won:", true);
  const WordSift sift(words);
  const std::string content = archive(1600) + "x GAME WON: a\r\n" + archive(1600) +
                              "gAmE wOn: b\r\n" + archive(1600) + "Press: c\r\n";
  for (size_t size : kBufferSizes) {
    auto file = memoryFile(content, "test.sum", {size});
    Texts lines;
    while (!file->atEnd()) {
      skipLinesWithout(*file, sift);
      if (file->atEnd()) break;
      lines.push_back(readLine(*file));
    }
    const auto holdsOne = [](const std::string& line) {
      return line.find("Press:") != std::string::npos ||
             upper(line).find("GAME WON:") != std::string::npos;
    };
    EXPECT_TRUE(keepsWhatMatters(linesOf(content, size), lines, holdsOne)) << size;
    if (size == InputFile::kBufferSize) {
      EXPECT_LE(lines.size(), 9u);  // passed over in bulk
    }
  }
}

TEST(FieldSkipper, PassesOverOnlyFieldsNotWanted) {
  forEveryCase([](const std::string& content, size_t size) {
    return keepsWhatMatters(fieldsOf(content, size), fieldsSkipping(content, size, nullptr),
                            wanted);
  });
  // Fields not wanted are passed over in bulk, across the buffer's ends too.
  EXPECT_EQ(fieldsSkipping("x\r\n" + archive(5000) + "Win: d\r\n", InputFile::kBufferSize, nullptr),
            (Texts{"x", "Win: d"}));
  EXPECT_EQ(fieldsSkipping("x\r\n" + archive(50) + "Win: d\r\n", 7, nullptr).back(), "Win: d");
  // Whole words are compared, behind blanks, tabs and quotes: near misses and
  // quoted remarks are passed over too.
  const std::string nearMisses = "x\r\n" + archive(20) + "Press from a, Drawing\r\n" +
                                 "\t\"said\", \"we hold, firm\" \r\nWinter\r\n" + archive(20) +
                                 "\tDraw: e\r\n";
  EXPECT_EQ(fieldsSkipping(nearMisses, InputFile::kBufferSize, nullptr),
            (Texts{"x", "Press from a", "Draw: e"}));
  // Quoted remarks, over line ends too, are passed over in bulk.
  std::string quoted;
  for (int i = 0; i < 400; ++i)
    quoted += "\"we hold, firm\", said b, \"Drawing\r\nnear\" and \"no\"\r\n  \"x\" y\r\n";
  EXPECT_EQ(
      fieldsSkipping("x\r\n" + quoted + "\"Win: q\"\r\n" + quoted, InputFile::kBufferSize, nullptr),
      (Texts{"x", "Win: q"}));
  // A field longer than the buffer is passed over unheld when its start shows
  // that it begins no word; one that begins a word is read whole.
  const std::string longText(500, 'a');
  EXPECT_EQ(fieldsSkipping("x\r\nRohan: " + longText + "\nb\r\nWin: " + longText + "\r\nc\r\n\"" +
                               longText + "\"\r\nWin: d\r\n",
                           64, nullptr),
            (Texts{"x", "Win: " + longText, "Win: d"}));
  // Many short fields that share a word's first byte, or its first two, are
  // passed over in bulk; the wanted ones among them, in any case where the word
  // allows it, are not.
  std::string shortOnes;
  for (int i = 0; i < 20; ++i) shortOnes += "W\r\nWi\r\n\r\nP\r\nPz,D,g\r\nGx,gA\r\n";
  EXPECT_EQ(fieldsSkipping("x\r\n" + shortOnes + "gAME wON: c\r\n" + shortOnes + "Pr\r\n" +
                               shortOnes + "Draw: f\r\n" + shortOnes,
                           InputFile::kBufferSize, nullptr),
            (Texts{"x", "gAME wON: c", "Pr", "Draw: f"}));
}

TEST(PlainLines, LetALaterReadingJumpOverLinesThatDoNotMatter) {
  forEveryCase([](const std::string& content, size_t size) {
    PlainLines notes = linesBeforeChart();
    fieldsSkipping(content, size, &notes);
    return keepsWhatMatters(linesOf(content, size), linesSkipping(content, size, &notes),
                            mattersBeforeTheChart);
  });
  // A long archive is jumped over whole, near misses, quotes and tabs with it.
  const std::string content = "x\r\n" + archive(2500) + "History tells\r\n\"a\r\nb\"\r\n" +
                              "\tPress: no\r\nc said \"d, e\"\r\n" + archive(2500) +
                              "Historical\r\n";
  PlainLines notes = linesBeforeChart();
  fieldsSkipping(content, InputFile::kBufferSize, &notes);
  // (A field the first reading stops at, "\tPress: no", leaves its line and
  // the next to be read one by one.)
  EXPECT_LE(linesSkipping(content, InputFile::kBufferSize, &notes).size(), 5u);
  // Notes taken with Unix line ends say nothing of the same bytes read with
  // those of mail (a file rewritten to the same size, a line feed for the
  // last carriage return).
  const std::string unix = "x\nWin\n" + archive(2000, "\n") + "Historical\n";
  PlainLines unixNotes = linesBeforeChart();
  fieldsSkipping(unix, InputFile::kBufferSize, &unixNotes);
  EXPECT_LE(linesSkipping(unix, InputFile::kBufferSize, &unixNotes).size(), 3u);
  std::string mail = unix;
  mail[mail.size() - 1] = '\r';
  const Texts mailLines = linesSkipping(mail, InputFile::kBufferSize, &unixNotes);
  ASSERT_EQ(mailLines.size(), 1u);
  EXPECT_EQ(mailLines.back(), mail.substr(0, mail.size() - 1));
  // Notes of one file say nothing of another.
  const std::string another =
      "x\r\n" + archive(10) + "  Press: q\r\n" + archive(4990) + "Historical\r\n";
  EXPECT_TRUE(keepsWhatMatters(linesOf(another, InputFile::kBufferSize),
                               linesSkipping(another, InputFile::kBufferSize, &notes),
                               mattersBeforeTheChart));
}

// Where each skip leaves the reading, and what is read between the skips,
// read as the passes read, through `kernel`: the fields with the field skip
// taking notes, the lines with the notes, and the lines with the line skip.
Texts traceOf(const std::string& content, size_t bufferSize, const ScanKernel& kernel) {
  Texts trace;
  const auto open = [&] { return memoryFile(content, "test.sum", {bufferSize, true, &kernel}); };
  const auto offset = [&](const InputFile& file) {
    const std::optional<uint64_t> at = InputFileScan::offset(file);
    return at ? std::to_string(*at) : "unknown";
  };
  PlainLines notes = linesBeforeChart();
  const WordSift withLines = notes.withWordsOf(kWanted);
  auto fields = open();
  while (!fields->atEnd()) {
    trace.push_back(readField(*fields));
    skipFieldsNotBeginning(*fields, kWantedSift, notes, withLines);
    trace.push_back(offset(*fields));
  }
  for (const PlainLines* lines : std::initializer_list<const PlainLines*>{&notes, nullptr}) {
    auto file = open();
    while (!file->atEnd()) {
      if (!lines || !skipKnownPlainLines(*file, *lines)) skipLinesWithout(*file, kLineSift);
      trace.push_back(offset(*file));
      if (file->atEnd()) break;
      trace.push_back(readLine(*file));
    }
  }
  return trace;
}

// Every kernel the processor runs passes over what the fallback passes over,
// stops where it stops and notes what it notes.
TEST(ScanKernels, EveryKernelSkipsAsTheFallbackDoes) {
  const ScanKernel& fallback = *scanKernels().back();
  ASSERT_EQ(std::string_view(fallback.name), "fallback");
  for (const ScanKernel* kernel : scanKernels()) {
    if (kernel == &fallback) continue;
    if (!kernel->runs()) {
      std::cout << "[ SKIPPED  ] " << kernel->name << ": this processor does not run it\n";
      continue;
    }
    forEveryCase([&](const std::string& content, size_t size) {
      const Texts trace = traceOf(content, size, *kernel);
      const Texts expected = traceOf(content, size, fallback);
      EXPECT_EQ(trace, expected) << kernel->name;
      return trace == expected;
    });
  }
}

}  // namespace
}  // namespace gamrec
