// Where the lines of a summary end: the one rule that the byte-by-byte readers
// (reader/readers.h) and every scan here follow, stated once, a byte at a time
// and 64 bytes at a time.
//
// A file that holds no carriage return has Unix line ends: each line feed ends
// a line. Otherwise it has the line ends of mail: a carriage return ends a line,
// with the line feed right after it (bytes of code 0 between them are never
// read, so they may hide that line feed); a line feed that no carriage return
// comes just before ends none (a break a mail program left where it wrapped a
// line), and a carriage return right after such a line feed belongs to that
// break (LF CR, a line end written the other way round) and ends none either.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace gamrec::line_ends {

// A byte at a time, with the line ends of mail.

// Whether a line feed that comes right after the byte `before` ends no line.
constexpr bool lineFeedIsLone(char before) { return before != '\r'; }
// Whether a carriage return ends a line, given whether a lone line feed came
// right before it.
constexpr bool carriageReturnEnds(bool afterLoneLineFeed) { return !afterLoneLineFeed; }
// How many bytes a line end takes that begins with a carriage return, which
// the byte `after` follows.
constexpr size_t carriageReturnLength(char after) { return after == '\n' ? 2 : 1; }

// What a plain field makes of its bytes, one after another, with the line ends
// of mail: it drops a lone line feed and a carriage return that belongs to
// one, and ends at any other carriage return.
class MailFieldBytes {
 public:
  enum Kind { kText, kDropped, kLineEnd };
  Kind next(char c) {
    if (c == '\n') {
      afterLoneLineFeed_ = true;
      return kDropped;
    }
    const bool lineFeedBefore = afterLoneLineFeed_;
    afterLoneLineFeed_ = false;
    if (c != '\r') return kText;
    return carriageReturnEnds(lineFeedBefore) ? kLineEnd : kDropped;
  }
  // Ordinary bytes (no line feed, no carriage return) were taken in bulk.
  void textTaken() { afterLoneLineFeed_ = false; }

 private:
  bool afterLoneLineFeed_ = false;
};

// How many bytes the line end at `at` of `bytes` takes, when the bytes alone
// say that one stands there: 1 for a line feed with Unix line ends, 2 for a
// carriage return with its line feed, 1 for one alone. 0 otherwise: for any
// other byte, for a line feed with the line ends of mail (it may be lone), and
// for a carriage return whose next byte is not seen or is code 0, which may
// hide a line feed (whether it ends a line at all is the caller's to know).
constexpr size_t lineEndLength(std::string_view bytes, size_t at, bool unixLineEnds) {
  if (bytes[at] == '\n') return unixLineEnds ? 1 : 0;
  if (bytes[at] != '\r' || at + 1 >= bytes.size() || bytes[at + 1] == '\0') return 0;
  return carriageReturnLength(bytes[at + 1]);
}

// 64 bytes at a time, with the line ends of mail: one bit a byte, the first
// byte's the lowest. `after...` masks mark the bytes that come right after
// the bytes named, the block before included.

// The lone line feeds among `lineFeeds`.
constexpr uint64_t loneLineFeeds(uint64_t lineFeeds, uint64_t afterCarriageReturn) {
  return lineFeeds & ~afterCarriageReturn;
}
// The bytes that begin a line: after a carriage return that no line feed
// follows, and after a carriage return and its line feed (`afterPair`).
// Carriage returns that end no line are not told apart here.
constexpr uint64_t lineStarts(uint64_t lineFeeds, uint64_t afterCarriageReturn,
                              uint64_t afterPair) {
  return (afterCarriageReturn & ~lineFeeds) | afterPair;
}

}  // namespace gamrec::line_ends
