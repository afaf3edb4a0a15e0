// What a field skip notes, as it goes, of the lines it passes over: the
// stretches of lines that cannot begin one of a PlainLines' words.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "reader/input_file.h"
#include "reader/scan/skip.h"
#include "reader/scan/word_sift.h"

namespace gamrec {

// Notes, for a PlainLines, the lines that a field skip passes over, by their
// offsets in the file; with no PlainLines, notes nothing.
class LineNotes {
 public:
  LineNotes(PlainLines* lines, InputFile& file)
      : lines_(lines), words_(lines ? &lines->sift() : nullptr), file_(file) {}
  // A line, as the line reader reads it, begins at `at` with the bytes `rest`
  // (to the end of the buffer).
  void lineStart(uint64_t at, std::string_view rest) {
    if (!lines_) return;
    // The line reader never reads code 0: it is passed over with the blanks,
    // and the text after them is looked at without it.
    size_t blanks = 0;
    while (blanks < rest.size() && (rest[blanks] == ' ' || rest[blanks] == '\0')) ++blanks;
    lineStartPastBlanks(at, rest.substr(blanks));
  }
  // The same, given the bytes `text` past the line's blanks and code 0.
  void lineStartPastBlanks(uint64_t at, std::string_view text) {
    if (!lines_) return;
    const size_t longest = words_->longest();
    // Most lines begin with a byte that begins no word, and so none, whatever
    // follows; code 0 after it may hide one, and is left out.
    const bool may = words_->mayBegin(text, false);
    if (!may || std::memchr(text.data(), '\0', std::min(text.size(), longest + 1)) == nullptr) {
      lineStart(at, may);
      return;
    }
    lineStart(at, mayBeginWithoutZero(text));
  }
  // The same for a line that may begin a word, or that the notes cannot vouch for.
  void lineStart(uint64_t at, bool mayMatter) {
    lineStart_ = at;
    if (!lines_) return;
    if (mayMatter) {
      close();
      open_ = false;
    } else if (!open_) {
      open_ = true;
      begin_ = at;
    }
  }
  // Where the line in hand begins, when the notes would take it in.
  std::optional<uint64_t> openLine() const {
    if (lines_ && open_) return lineStart_;
    return std::nullopt;
  }
  // The line in hand, which the notes would take in, ends before the line
  // start `next`: the notes reach there.
  void lineEndsBefore(uint64_t next) { lineStart_ = next; }
  // The line in hand cannot be vouched for: the notes end before it.
  void unsure() {
    close();
    open_ = false;
  }
  // The lines before the line in hand are all passed over.
  void close() {
    if (open_ && begin_ < lineStart_) lines_->add(file_, begin_, lineStart_);
  }
  bool taking() const { return lines_ != nullptr; }

 private:
  // Whether `text` may begin one of the words with its bytes of code 0 left
  // out, as the line reader leaves them out (skip.cpp).
  bool mayBeginWithoutZero(std::string_view text) const;

  PlainLines* lines_;
  const WordSift* words_;  // the notes' words
  InputFile& file_;
  bool open_ = false;
  uint64_t begin_ = 0;
  uint64_t lineStart_ = 0;
};

}  // namespace gamrec
