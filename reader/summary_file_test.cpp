#include "reader/summary_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <streambuf>
#include <string>
#include <vector>

#include "platform/fakes.h"
#include "reader/scan/skip_test_support.h"
#include "record/run_end.h"
#include "textio/text.h"

namespace gamrec {
namespace {

using Texts = std::vector<std::string>;

const Words kFieldWords{"Draw:"};
// Every byte read one by one and every field read: the definition.
const ReadOptions kDefinition{InputFile::kBufferSize, false};
const Words kLineWords{"Historical", "Press:"};

std::string archive(int count, const std::string& press) {
  std::string t;
  for (int i = 0; i < count; ++i) t += "Rohan: we hold " + std::to_string(1000 + i) + "\r\n";
  return t + press;
}

// The first reading as the first pass reads: every field that may begin one
// of `words`, the others passed over; then `between`, and the file reopened.
void readFirstThenReopen(SummaryFile& summary, MemoryFiles& files, const Words& words,
                         const std::function<void()>& between, const ReadOptions& options = {}) {
  const SummaryFile::WordSet set = summary.wordSet(words);
  do {
    summary.field();
    summary.passFieldsNotBeginning(set);
  } while (!summary.atEnd());
  between();
  summary.reopen(openInputFile(files, "game.sum", options));
}

// The summary read as the passes read it, as `options` say: every field that
// may begin a field word, then, after reopening, every line that may begin a
// line word. Between the readings `between` may change the file, and `during`
// once the second reading has read `linesBefore` lines (0: after reopening,
// before it begins).
Texts linesOfSecondReading(
    MemoryFiles& files, const std::function<void()>& between, size_t linesBefore = 0,
    const std::function<void()>& during = [] {}, const ReadOptions& options = {}) {
  SummaryFile summary(openInputFile(files, "game.sum", options), files, "game.sum", kLineWords);
  readFirstThenReopen(summary, files, kFieldWords, between, options);
  Texts lines;
  const SummaryFile::WordSet lineWords = summary.wordSet(kLineWords);
  for (;;) {
    if (lines.size() == linesBefore) during();
    summary.passLinesNotBeginning(lineWords);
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
  const std::string longText(500, 'a');
  files.files["game.sum"] = "x\r\nRohan: " + longText + "\n" + longText +
                            "\r\n  Press: " + longText + "\r\nGondor: " + longText +
                            "\r\nHistorical\r\n";
  EXPECT_EQ(linesOfSecondReading(
                files, [] {}, 0, [] {}, {64}),
            (Texts{"  Press: " + longText, "Historical"}));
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

// A text read as it stands at each read, as a file rewritten in place is read
// through a descriptor opened before.
class LiveText : public std::streambuf {
 public:
  explicit LiveText(const std::string& text) : text_(text) {}

 protected:
  int_type underflow() override {
    if (at_ >= text_.size()) return traits_type::eof();
    const size_t n = text_.copy(piece_, sizeof piece_, at_);
    at_ += n;
    setg(piece_, piece_, piece_ + n);
    return traits_type::to_int_type(piece_[0]);
  }
  pos_type seekoff(off_type off, std::ios::seekdir dir, std::ios::openmode) override {
    const off_type from = dir == std::ios::beg   ? 0
                          : dir == std::ios::end ? static_cast<off_type>(text_.size())
                                                 : static_cast<off_type>(at_ - (egptr() - gptr()));
    return seekpos(from + off, std::ios::in);
  }
  pos_type seekpos(pos_type to, std::ios::openmode) override {
    at_ = static_cast<size_t>(to);
    setg(piece_, piece_, piece_);
    return to;
  }

 private:
  const std::string& text_;
  size_t at_ = 0;
  char piece_[4096];
};

// A folder whose files are read through LiveText.
class LiveFiles : public MemoryFiles {
 public:
  std::optional<ByteStream> open(const std::string& name) override {
    std::optional<std::string> found = lookup(name);
    if (!found) return std::nullopt;
    const std::string& content = files[*found];
    auto text = std::make_unique<LiveText>(content);
    return ByteStream{std::make_unique<LiveStream>(std::move(text)), content.size()};
  }

 private:
  struct LiveStream : std::istream {
    explicit LiveStream(std::unique_ptr<LiveText> text)
        : std::istream(text.get()), text_(std::move(text)) {}
    std::unique_ptr<LiveText> text_;
  };
};

// The lines that the second pass acts on.
bool mattersAfterReopen(const std::string& line) {
  return startsWith(line, "Historical") || startsWith(trimLeft(line), "Press:");
}

// The summary rewritten in place, `after` for `before`, once the second reading
// has read `linesBefore` lines: the lines that it then reads are those of
// `after` that matter, given that `after` begins with what it had read.
void expectReadAsRewritten(const std::string& before, const std::string& after, size_t linesBefore,
                           const std::string& what) {
  Texts all;
  {
    MemoryFiles files;
    files.files["game.sum"] = after;
    all = linesOfSecondReading(
        files, [] {}, 0, [] {}, kDefinition);
  }
  LiveFiles files;
  files.files["game.sum"] = before;
  const auto rewrite = [&] { files.files["game.sum"] = after; };
  const Texts read = linesOfSecondReading(
      files, [] {}, linesBefore, rewrite);
  EXPECT_TRUE(keepsWhatMatters(all, read, mattersAfterReopen)) << what;
  EXPECT_EQ(read.back(), "Historical") << what;
}

TEST(SummaryFile, FileRewrittenInPlaceAfterReopeningIsReadAsItNowIs) {
  const std::string before =
      "x\r\n" + archive(3000, "  Press: y\r\n") + archive(3000, "") + "Historical\r\n";
  std::string sameSize = before;
  sameSize.replace(sameSize.find("Rohan: we hold 2000"), 19, "  Press: rewritten ");
  std::string unixLines = before;
  std::erase(unixLines, '\r');
  const struct {
    const char* what;
    std::string after;
    size_t linesBefore;
  } cases[] = {
      {"shorter", "x\r\n" + archive(100, "  Press: z\r\n") + "Historical\r\n", 0},
      {"the same size", sameSize, 0},
      {"longer", "x\r\n" + archive(100, "  Press: z\r\n") + archive(9000, "") + "Historical\r\n",
       0},
      // Read by the line ends the first reading found, it would be one line.
      {"Unix line ends", unixLines, 0},
      // Cut short once the reading has begun (and found the notes holding):
      // the jump to the end of the second stretch finds no bytes there.
      {"cut short while read",
       "x\r\n" + archive(3000, "  Press: y\r\n") + archive(10, "") + "Historical\r\n", 1},
  };
  for (const auto& c : cases) expectReadAsRewritten(before, c.after, c.linesBefore, c.what);
}

const Words kHeading{"Summary of game"};

// How the second reading finds the roster's heading after a first reading
// whose skips left the fields that begin with `firstWords` to be read: the
// fields it reads on its way, the heading last, or "past end" when the file
// holds none. `between` may change the file between the readings.
Texts fieldsToHeading(
    MemoryFiles& files, const Words& firstWords, const std::function<void()>& between = [] {},
    const ReadOptions& options = {}) {
  SummaryFile summary(openInputFile(files, "game.sum", options), files, "game.sum", kLineWords,
                      kHeading);
  readFirstThenReopen(summary, files, firstWords, between, options);
  Texts fields;
  const SummaryFile::WordSet heading = summary.wordSet(kHeading);
  try {
    do {
      summary.passFieldsNotBeginning(heading);
      fields.push_back(summary.field());
    } while (!startsWith(fields.back(), "Summary of game"));
  } catch (const RunEnd&) {
    fields.push_back("past end");
  }
  return fields;
}

// A folder whose files show the same stamp whatever they hold, as a file
// rewritten within a tick of its clock does: the second reading then goes by
// the notes, which shows whether it did.
class BlindStamps : public MemoryFiles {
 public:
  std::string stamp(const std::string&) override { return "same"; }
};

// The second reading jumps straight to the field where the first found the
// heading, or to the end where it found none, as long as the first reading
// read every field that may begin it. A field's start stands before the
// blanks that the test for the end counts, and a byte put back after a quoted
// field leaves the reading unsure where the next field begins.
TEST(SummaryFile, SecondReadingJumpsToTheHeadingTheFirstFound) {
  const Words both{"Draw:", "Summary of game"};
  const std::string press = archive(3000, "");
  struct Case {
    const char* what;
    std::string content;
    Words firstWords;
    bool jumps;
  };
  const std::vector<Case> cases{
      {"heading after press", press + "Draw: x, Summary of game 'g'\r\n" + press, both, true},
      {"heading after blanks", press + "Draw: x,   Summary of game 'g'\r\n", both, true},
      {"no heading", press + "Draw: x\r\n" + press, both, true},
      {"first reading passed over fields that may begin it", press + "Summary of game 'g'\r\n",
       kFieldWords, false},
      {"a quoted field passed over", press + "\"q\"r, Summary of game 'g'\r\n", both, true},
      {"a byte put back after a quoted field read", press + "\"Draw: q\"r, Summary of game 'g'\r\n",
       both, false},
  };
  for (const Case& c : cases) {
    Texts defined;
    {
      MemoryFiles files;
      files.files["game.sum"] = c.content;
      const Texts fast = fieldsToHeading(files, c.firstWords);
      defined = fieldsToHeading(
          files, c.firstWords, [] {}, kDefinition);
      EXPECT_EQ(fast.back(), defined.back()) << c.what;
    }
    // A heading written early between the readings, unseen by the stamp, is
    // found only where the second reading reads from the start.
    BlindStamps files;
    files.files["game.sum"] = c.content;
    std::string early = c.content;
    early.replace(0, 19, "Summary of game 'b'");
    const Texts fields =
        fieldsToHeading(files, c.firstWords, [&] { files.files["game.sum"] = early; });
    EXPECT_EQ(fields, c.jumps ? Texts{defined.back()} : Texts{"Summary of game 'b'"}) << c.what;
  }
}

// The line ends that the first reading found serve the second while the file
// shows the same stamp, sparing the look through it for a carriage return;
// a file whose stamp changed is looked through again. (Both are rewritten here
// to end in a carriage return, which would make its lines one.)
TEST(SummaryFile, SecondReadingTakesTheLineEndsOfTheFirstWhileTheStampHolds) {
  const std::string unix = "x\nRohan: a\nHistorical\n";
  std::string mail = unix;
  mail.back() = '\r';
  BlindStamps same;
  same.files["game.sum"] = unix;
  EXPECT_EQ(linesOfSecondReading(same, [&] { same.files["game.sum"] = mail; }),
            (Texts{"Historical"}));
  MemoryFiles changed;
  changed.files["game.sum"] = unix;
  EXPECT_EQ(linesOfSecondReading(changed, [&] { changed.files["game.sum"] = mail; }),
            (Texts{"x\nRohan: a\nHistorical"}));
}

// A file changed between the readings is looked through from its start.
TEST(SummaryFile, ChangedFileIsSearchedForTheHeadingFromItsStart) {
  MemoryFiles files;
  const Words both{"Draw:", "Summary of game"};
  files.files["game.sum"] = archive(100, "") + "Summary of game 'late'\r\n";
  const std::string earlier = "Summary of game 'soon'\r\n" + archive(99, "") + "x\r\n";
  EXPECT_EQ(fieldsToHeading(files, both, [&] { files.files["game.sum"] = earlier; }),
            Texts{"Summary of game 'soon'"});
}

// With every fast path off nothing is passed over: each line is read.
TEST(SummaryFile, WithoutTheFastPathsEveryLineIsRead) {
  MemoryFiles files;
  files.files["game.sum"] = "x\r\n" + archive(50, "") + "Historical\r\n";
  EXPECT_EQ(linesOfSecondReading(
                files, [] {}, 0, [] {}, kDefinition)
                .size(),
            52u);
}

}  // namespace
}  // namespace gamrec
