// Passing over, in bulk, what a reader would read one piece at a time and find
// of no use: the many lines of a press archive, the many fields that no test
// can apply to. Each skip moves the file just as the readers would have, and
// stops short of what it cannot tell from the buffer: a piece that may begin
// one of the words, and one that the buffer does not show whole. The summary
// reader (summary_file.h) offers these to the rules; they are declared here for
// it and for the tests.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "reader/input_file.h"
#include "reader/scan/word_sift.h"
#include "textio/words.h"

namespace gamrec {

// Moves past the lines ahead that hold none of `words` anywhere. Called where a
// line begins.
void skipLinesWithout(InputFile& file, const WordSift& words);

// Moves past the lines ahead that run past what the buffer can hold and that
// do not begin, after their blanks, with one of `words`, holding none of them.
// Called where a line begins.
void passLongLinesNotBeginning(InputFile& file, const WordSift& words);

// What one reading of a file learns for a later one that looks for the lines
// that begin, after their blanks, with one of some words: stretches of lines
// among which no line may begin with one.
class PlainLines {
 public:
  explicit PlainLines(Words words) : words_(std::move(words)), sift_(words_) {}
  const WordSift& sift() const { return sift_; }

  // Notes that every line from the line start `begin` to the line start `end`
  // of `file` cannot begin with a word. The notes hold only for a file of the
  // same size read with the same line ends.
  void add(InputFile& file, uint64_t begin, uint64_t end);
  // The line start that a reader at the line start `offset` of `file` can go on
  // from without passing over a line that may begin a word: `offset` itself
  // when nothing is known, or when the file is not the one the notes are of.
  uint64_t readOnFrom(InputFile& file, uint64_t offset) const;
  // Whether the last stretch noted ends at `offset` of `file`, a line start.
  bool endsAt(InputFile& file, std::optional<uint64_t> offset) const;
  // Whether the notes reach past `offset` of `file`.
  bool knowsLinesAfter(InputFile& file, uint64_t offset) const;
  // The notes' words and `fieldWords` together, for a field skip that takes
  // notes, which looks for both.
  WordSift withWordsOf(const Words& fieldWords) const;

 private:
  // Whether the notes are of `file` as it is read.
  bool holdFor(InputFile& file) const;

  static constexpr size_t kMostStretches = size_t{1} << 16;  // 1 MiB of notes at most
  Words words_;
  WordSift sift_;
  uint64_t fileSize_ = 0;
  bool unixLineEnds_ = false;
  std::vector<std::pair<uint64_t, uint64_t>> stretches_;  // in file order
};

// Moves past the fields ahead that cannot begin with one of `words`, as the
// field reader would clean them. Called where a field begins.
void skipFieldsNotBeginning(InputFile& file, const WordSift& words);
// The same, noting in `lines` the stretches of lines passed over that cannot
// begin with its words; `wordsWithLines` holds those and `words` together
// (lines.withWordsOf).
void skipFieldsNotBeginning(InputFile& file, const WordSift& words, PlainLines& lines,
                            const WordSift& wordsWithLines);

// Moves past the lines ahead that `lines` knows not to matter, jumping over
// them unread. Called where a line begins. Gives whether the notes reach
// further: the few lines before the next stretch are best read one by one.
bool skipKnownPlainLines(InputFile& file, const PlainLines& lines);

}  // namespace gamrec
