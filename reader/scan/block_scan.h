// The block scans, written once for every kernel: each kernel_*.cpp builds
// them for its own vectors, which classify 64 bytes at a time into bit masks
// and sift them for the places where a word may begin. A kernel `K` gives:
//
//   K::Lanes         a vector's bytes: kWidth of them compared with a byte
//                    into one bit each (equal)
//   K::Bytes<unix>   a block's classes and what each byte makes of the bytes
//                    around it (BlockBytes), for blocks met in turn
//   K::sift          the places of a block where a word may begin, by their
//                    first bytes (every place, for a kernel that cannot tell)
//   K::mayBeginAt    a closer look at one place: WordSift::mayBeginAt
//   K::kLooks        how many places of a block are looked at closer without
//                    a branch on each
//
// Only the kernels' files include this.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "reader/scan/line_ends.h"
#include "reader/scan/line_notes.h"
#include "reader/scan/word_sift.h"

// x86-64 adds and subtracts with a carry in one instruction (GAMREC_SCALAR_SCAN
// builds the scans as for any other processor).
#if defined(__x86_64__) && !defined(GAMREC_SCALAR_SCAN)
#include <immintrin.h>
#define GAMREC_HAVE_ADDCARRY 1
#else
#define GAMREC_HAVE_ADDCARRY 0
#endif

namespace gamrec::block_scan {

// One bit for each of 64 bytes (the first byte's the lowest) in each class
// that the field and line scans look at.
struct ByteClasses {
  uint64_t comma = 0, carriageReturn = 0, lineFeed = 0, quote = 0, zero = 0;
  uint64_t blank = 0, tab = 0;
};

// The bytes of the 64 at `bytes` that equal `byte`, `Lanes::kWidth` at a time.
template <class Lanes>
inline uint64_t bitsOf(const char* bytes, char byte) {
  uint64_t bits = 0;
  for (int k = 0; k < 64 / Lanes::kWidth; ++k)
    bits |= Lanes::equal(bytes + k * Lanes::kWidth, byte) << (k * Lanes::kWidth);
  return bits;
}

// The classes of the 64 bytes at `bytes`. The classing loads the same bytes
// for each byte it compares with; built together, they are loaded once.
template <class Lanes>
inline ByteClasses byteClassesOf(const char* bytes) {
  ByteClasses c;
  c.comma = bitsOf<Lanes>(bytes, ',');
  c.carriageReturn = bitsOf<Lanes>(bytes, '\r');
  c.lineFeed = bitsOf<Lanes>(bytes, '\n');
  c.blank = bitsOf<Lanes>(bytes, ' ');
  c.tab = bitsOf<Lanes>(bytes, '\t');
  c.quote = bitsOf<Lanes>(bytes, '"');
  c.zero = bitsOf<Lanes>(bytes, '\0');
  return c;
}

// Adds with a carry in, and gives the carry out: one instruction where the
// processor has one for it.
inline uint64_t addWithCarry(uint64_t a, uint64_t b, bool& carry) {
#if GAMREC_HAVE_ADDCARRY
  unsigned long long sum;
  carry = _addcarry_u64(carry, a, b, &sum) != 0;
  return sum;
#else
  uint64_t sum;
  const bool first = __builtin_add_overflow(a, b, &sum);
  const bool second = __builtin_add_overflow(sum, uint64_t{carry}, &sum);
  carry = first || second;
  return sum;
#endif
}

// Subtracts with a borrow in, and gives the borrow out.
inline uint64_t subtractWithBorrow(uint64_t a, uint64_t b, bool& borrow) {
#if GAMREC_HAVE_ADDCARRY
  unsigned long long difference;
  borrow = _subborrow_u64(borrow, a, b, &difference) != 0;
  return difference;
#else
  uint64_t difference;
  const bool first = __builtin_sub_overflow(a, b, &difference);
  const bool second = __builtin_sub_overflow(difference, uint64_t{borrow}, &difference);
  borrow = first || second;
  return difference;
#endif
}

inline int highestBit(uint64_t bits) { return 63 - std::countl_zero(bits); }
inline uint64_t lowestBit(uint64_t bits) { return bits & (~bits + 1); }

// The line starts that the carriage returns `cr` and line feeds `lf` of a block
// make, and those they make in the next block; `lineFeedNext` marks the bytes
// that a line feed follows.
struct LineStarts {
  uint64_t starts, carry;
};
inline LineStarts lineStartsOf(uint64_t cr, uint64_t lf, uint64_t lineFeedNext, bool unixLineEnds) {
  if (unixLineEnds) return {lf << 1, lf >> 63};
  const uint64_t alone = cr & ~lineFeedNext;
  const uint64_t paired = cr & lineFeedNext;
  return {line_ends::lineStarts(lf, cr << 1, paired << 2), (alone >> 63) | (paired >> 62)};
}

// Where the quoted fields of a block lie, from each opening quote to its
// closing one, both in, without a branch. A double quote first after the blanks
// of a field start (`openers`) opens one, and the next double quote closes it.
// Taking every such quote for an opening one, each borrow of the subtraction
// runs from an opening quote to the next other quote, its closing one. That
// holds unless a quote among `openers` closes a field instead (after a comma
// inside it, say): the borrow before it then runs into it, and it is left out
// of the span. Those are given in `unsure`; the spans hold below the first.
// `inQuotes` says whether the block begins inside a quoted field, and then
// whether the next does.
struct QuotedSpans {
  uint64_t inside, closing, unsure;
};
inline QuotedSpans quotedSpans(uint64_t quotes, uint64_t openers, bool& inQuotes) {
  const uint64_t others = quotes & ~openers;
  const uint64_t inside = subtractWithBorrow(others, openers, inQuotes) ^ others;
  return {inside, others & inside, openers & ~inside};
}

// A block of 64 bytes as the scan sees it: the classes of its bytes, and what
// each byte makes of the one or two before it and the one after it. Bytes
// before the first block of a scan count as none.
struct BlockBytes {
  ByteClasses c;
  uint64_t lineStarts;  // the first bytes of lines, as the line ends before them make them
  uint64_t delimited;   // the bytes after a comma or a line end
  // The bytes the masks cannot read for the field reader wherever they stand:
  // a line feed that ends no line, which the field reader drops and which may
  // take the carriage return after it, and a carriage return before code 0,
  // which may hide its line feed (with Unix line ends, a carriage return).
  uint64_t unsure;

  // The field starts, and the line starts among them, that the bytes before
  // `w` (two of them, and `w[0]`, can be read) make at its first two bytes,
  // outside quoted fields.
  struct Heads {
    uint64_t starts, lineStarts;
  };
  static Heads headsAfter(const char* w, bool unixLineEnds) {
    uint64_t lines = 0;
    if (unixLineEnds) {
      lines = uint64_t{w[-1] == '\n'};
    } else {
      const uint64_t afterPair =
          uint64_t{w[-2] == '\r' && w[-1] == '\n'} | (uint64_t{w[-1] == '\r' && w[0] == '\n'} << 1);
      lines = line_ends::lineStarts(uint64_t{w[0] == '\n'}, uint64_t{w[-1] == '\r'}, afterPair);
    }
    return {lines | uint64_t{w[-1] == ','}, lines};
  }
};

// Classes the blocks of a scan in turn, with any kernel's lanes: what a byte
// makes of those around it is shifted across, and carried from one block into
// the next.
template <class Lanes, bool unixLineEnds>
class ShiftedBytes {
 public:
  // The block at `w`, of which 65 bytes can be read; the blocks before it in the
  // scan were classed before it, in turn.
  template <bool first>
  BlockBytes at(const char* w) {
    BlockBytes b;
    b.c = byteClassesOf<Lanes>(w);
    const ByteClasses& c = b.c;
    const char after = w[64];
    if constexpr (unixLineEnds) {
      b.unsure = c.carriageReturn;
    } else {
      b.unsure = line_ends::loneLineFeeds(
                     c.lineFeed, (c.carriageReturn << 1) | uint64_t{afterCarriageReturn_}) |
                 (c.carriageReturn & ((c.zero >> 1) | (uint64_t{after == '\0'} << 63)));
    }
    const uint64_t lineFeedNext = (c.lineFeed >> 1) | (uint64_t{after == '\n'} << 63);
    const LineStarts ends = lineStartsOf(c.carriageReturn, c.lineFeed, lineFeedNext, unixLineEnds);
    b.lineStarts = ends.starts | lineCarry_;
    b.delimited = b.lineStarts | (c.comma << 1) | commaCarry_;
    lineCarry_ = ends.carry;
    commaCarry_ = c.comma >> 63;
    afterCarriageReturn_ = (c.carriageReturn >> 63) != 0;
    return b;
  }

 private:
  uint64_t lineCarry_ = 0;   // line starts that the block before makes in this one
  uint64_t commaCarry_ = 0;  // a comma last in the block before
  bool afterCarriageReturn_ = false;
};

// What runs on from one block of 64 bytes into the next.
struct BlockCarries {
  uint64_t firstLine = 0;   // the scan begins at a line start
  bool textCarry = false;   // blanks and tabs after a field start or a closing quote
  bool blankCarry = false;  // blanks after a comma or a line end
  bool inQuotes = false;
  bool nearText = false;  // a text began in the last 16 bytes of the block before
};

// What a block shows to the field scan: its field starts, those that begin a
// line, every line start (inside quoted fields too), the bytes the masks cannot
// read for the field reader, and the places where the sift leaves a text that
// may begin a word; a text after an opening quote (`quoted`) begins a byte on.
struct BlockMasks {
  uint64_t starts, lineStarts, anyLineStarts, unsure, texts, quoted;
};

// The masks of the block at `w` (of which 80 bytes can be read) that `bytesOf`
// classes, carried on from the block before it (none for the `first` block of a
// scan, which begins at a field start); `carry` is left for the next. The
// kernel's sift gives the places where a word may begin; with `noting` the
// texts of lines past their blanks are sifted too.
template <class K, bool noting, bool first, class Bytes>
inline BlockMasks blockMasks(const char* w, Bytes& bytesOf, const WordSift& lookFor,
                             BlockCarries& carry) {
  const BlockBytes b = bytesOf.template at<first>(w);
  const ByteClasses& c = b.c;
  uint64_t anyLineStarts = b.lineStarts;
  uint64_t delimited = b.delimited;
  if constexpr (first) {
    anyLineStarts |= carry.firstLine;
    delimited |= 1;
  }
  // The first byte past the blanks after each comma and line end. Those inside
  // quoted fields are taken too: a quote there seems to open a field but closes
  // the one it stands in, and is unsure; a text there, looked at needlessly, is
  // read again.
  const uint64_t pastBlanks = addWithCarry(c.blank, delimited, carry.blankCarry) & ~c.blank;
  // The rest, from the field starts, the line starts among them, the quotes,
  // the closing quotes and the quotes that open fields; built apart for blocks
  // without quotes, where the last three are none.
  const auto withStarts = [&](uint64_t starts, uint64_t lineStarts, uint64_t quotes,
                              uint64_t closing, uint64_t openers, uint64_t unsure) {
    // Carries through runs of blanks and tabs find each field's first byte
    // that is neither, in this block or a later one. A double quote there
    // opens a quoted field (after blanks) or the text of a plain one: the text
    // begins after it. After a closing quote blanks go, and a field that no
    // comma or line end ends there begins; its text is found the same way. That
    // field is left out of `starts`: a stop in it begins at a start before it.
    const uint64_t blankOrTab = c.blank | c.tab;
    const uint64_t textStarts =
        addWithCarry(blankOrTab, starts | (closing << 1), carry.textCarry) & ~blankOrTab;
    carry.textCarry = carry.textCarry || (closing >> 63) != 0;
    // Code 0, which the readers never read, among the first 17 bytes of a
    // text, or of a line's past its blanks, would change the bytes the sift
    // and the words look at (16 of them, after a quote that opens a quoted
    // field), so that field is left to the field reader; further on it
    // changes nothing the scan looks at.
    const uint64_t heads = textStarts | pastBlanks;
    if (c.zero != 0) {  // seldom: most text holds none
      uint64_t nearTexts = heads;
      for (int span = 1; span < 16; span *= 2) nearTexts |= nearTexts << span;
      nearTexts |= (nearTexts << 1) | (carry.nearText ? uint64_t{0xffff} : 0);
      unsure |= c.zero & nearTexts;
    }
    carry.nearText = (heads >> 48) != 0;
    const uint64_t quoted = textStarts & quotes;
    // A quote first in a text that opens no quoted field (after a closing
    // quote, or after tabs) is left to the field reader.
    unsure |= quoted & ~openers;
    // The texts are sifted by their first bytes at once where the kernel can.
    const uint64_t firsts = K::sift(w, lookFor);
    uint64_t texts =
        (textStarts & ~quotes & firsts) | (quoted & ((firsts >> 1) | (uint64_t{1} << 63)));
    // A line's text past its blanks, for the notes; fields after commas are
    // taken with the lines, and a quote first on a line begins no word.
    if constexpr (noting) texts |= pastBlanks & firsts;
    return BlockMasks{starts, lineStarts, anyLineStarts, unsure, texts, quoted};
  };
  // Most blocks of most text hold no quote and begin after none.
  if ((c.quote | uint64_t{carry.inQuotes}) == 0)
    return withStarts(delimited, anyLineStarts, 0, 0, 0, b.unsure);
  // Commas and line ends inside quoted fields end nothing.
  const bool beganInside = carry.inQuotes;
  const uint64_t openers = pastBlanks & c.quote;
  const QuotedSpans spans = quotedSpans(c.quote, openers, carry.inQuotes);
  // A byte after one inside a quoted field begins nothing: a line end lies
  // inside one or outside whole.
  const uint64_t afterInside = (spans.inside << 1) | uint64_t{beganInside};
  return withStarts(delimited & ~afterInside, anyLineStarts & ~afterInside, c.quote, spans.closing,
                    openers, b.unsure | spans.unsure);
}

// The last block with field starts, and those starts; the first and the last
// line starts met, the last by its block.
struct BlocksSeen {
  size_t startsBlock;
  uint64_t lastStarts, lastLineStarts;
  size_t firstLine;
  size_t linesBlock;
  uint64_t lastLines;

  BlocksSeen(size_t at, bool lineStart)
      : startsBlock(at),
        lastStarts(1),
        lastLineStarts(lineStart ? 1 : 0),
        firstLine(lineStart ? at : SIZE_MAX),
        linesBlock(at),
        lastLines(lineStart ? 1 : 0) {}
  // The block at `block`, passed over whole. Kept without a branch: blocks
  // with and without starts alternate freely.
  void add(size_t block, const BlockMasks& m) {
    const bool anyStarts = m.starts != 0;
    startsBlock = anyStarts ? block : startsBlock;
    lastStarts = anyStarts ? m.starts : lastStarts;
    lastLineStarts = anyStarts ? m.lineStarts : lastLineStarts;
    addLines(block, m.anyLineStarts);
  }
  void addLines(size_t block, uint64_t lineStarts) {
    const bool anyLines = lineStarts != 0;
    if (firstLine == SIZE_MAX && anyLines)
      firstLine = block + static_cast<size_t>(std::countr_zero(lineStarts));
    linesBlock = anyLines ? block : linesBlock;
    lastLines = anyLines ? lineStarts : lastLines;
  }
  size_t lastStart() const { return startsBlock + static_cast<size_t>(highestBit(lastStarts)); }
  bool lastStartIsLine() const { return ((lastLineStarts >> highestBit(lastStarts)) & 1) != 0; }
  size_t lastLine() const {
    return lastLines != 0 ? linesBlock + static_cast<size_t>(highestBit(lastLines)) : SIZE_MAX;
  }
};

// Passes over fields from `at` (a field start) 64 bytes at a time, from bit
// masks, as long as every field holds no byte that the field reader reads its
// own way near its text's start, and surely begins no word by its first 16
// bytes; quoted fields, over line ends too, are followed through the masks.
// Gives where the first field it could not settle begins (`at` itself when
// that is the first), with `lineStart` for it; stops too where fewer than 80
// bytes are left. `bytes` stand at `base` in the file; `lineStart` says
// whether a line begins with them. `lookFor` holds the words of the fields,
// and those of the notes' lines while notes are taken.
//
// The first `K::kLooks` places the sift leaves in a block are looked at
// without a branch on each, any more one by one. Where the first blocks show
// many such places, a block's places are looked at while the next block is
// classed, at least one without a branch: the sift's answer comes late in a
// block's work, and a branch on it there would keep the processor waiting each
// time it guessed wrong.
template <class K>
size_t fieldBlocks(std::string_view bytes, size_t at, uint64_t base, bool unixLineEnds,
                   const WordSift& lookFor, LineNotes& notes, bool& lineStart) {
  // A line that may begin one of the notes' words is taken care over as a
  // field that may begin one: its text, past blanks, is looked at too.
  const bool noting = notes.taking();
  BlockCarries carry;
  carry.firstLine = lineStart ? 1 : 0;
  BlocksSeen seen(at, lineStart);
  size_t stop = SIZE_MAX;
  // Whether the scan stops in the block `m` of `block`, all before it passed
  // over; then sets `stop` and `lineStart`, else adds the block to `seen`.
  // The first `unbranched` places are looked at without a branch on each.
  const auto stopsIn = [&](size_t block, const BlockMasks& m, int unbranched) {
    const char* w = bytes.data() + block;
    uint64_t texts = m.texts & (lowestBit(m.unsure) - 1);
    const auto mayBegin = [&](uint64_t bits) {
      const int i = std::countr_zero(bits | (uint64_t{1} << 63));  // bytes that are there
      const bool may = K::mayBeginAt(lookFor, w + i + ((m.quoted >> i) & 1));
      return (uint64_t{0} - uint64_t{may}) & lowestBit(bits);
    };
    uint64_t found = 0;
    for (int k = 0; k < unbranched; ++k, texts &= texts - 1) found |= mayBegin(texts);
    for (; texts != 0 && found == 0; texts &= texts - 1) found = mayBegin(texts);
    const uint64_t careful = m.unsure | found;
    if (careful == 0) {
      seen.add(block, m);
      return false;
    }
    // The field with the first byte to take care over begins here, and the
    // lines before it are passed over.
    const uint64_t before = m.starts & ((uint64_t{2} << std::countr_zero(careful)) - 1);
    if (before != 0) {
      const int i = highestBit(before);
      stop = block + static_cast<size_t>(i);
      lineStart = (m.lineStarts >> i) & 1;
      seen.addLines(block, m.anyLineStarts & ((uint64_t{1} << i) - 1));
    } else {
      stop = seen.lastStart();
      lineStart = seen.lastStartIsLine();
    }
    return true;
  };
  size_t block = at;
  // The blocks in turn, built for the file's line ends and for whether notes
  // are taken.
  const auto scan = [&](auto unixLineEndsC, auto notingC) {
    typename K::template Bytes<decltype(unixLineEndsC)::value> bytesOf;
    const auto masksAt = [&](size_t block, auto firstC) {
      return blockMasks<K, decltype(notingC)::value, decltype(firstC)::value>(
          bytes.data() + block, bytesOf, lookFor, carry);
    };
    // The first blocks are looked at one by one, each as soon as it is classed,
    // and the places the sift leaves in them counted.
    constexpr size_t kFirstBlocks = 16;
    size_t places = 0;
    const auto looksAt = [&](auto firstC) {
      const BlockMasks m = masksAt(block, firstC);
      places += static_cast<size_t>(std::popcount(m.texts));
      return stopsIn(block, m, K::kLooks);
    };
    if (block + 80 > bytes.size() || looksAt(std::true_type{})) return;
    block += 64;
    for (size_t k = 1; k < kFirstBlocks && block + 80 <= bytes.size(); ++k, block += 64)
      if (looksAt(std::false_type{})) return;
    // Without a sift every text is a place to look at, and reading a block
    // behind gains nothing.
    if (!K::kSifted || places * 4 <= kFirstBlocks) {
      // Few: the branch on them is seldom guessed wrong.
      for (; block + 80 <= bytes.size(); block += 64)
        if (stopsIn(block, masksAt(block, std::false_type{}), K::kLooks)) return;
      return;
    }
    // Many, as in text whose lines begin like words: a block's places are
    // looked at while the next block is classed, when the sift's answer for
    // them is in hand, and the first of them without a branch. At first the
    // block before holds nothing.
    const int behindLooks = std::max(K::kLooks, 1);
    const size_t first = block;
    BlockMasks last{};
    size_t lastBlock = block;
    for (; block + 80 <= bytes.size(); block += 64) {
      const BlockMasks next = masksAt(block, std::false_type{});
      if (stopsIn(lastBlock, last, behindLooks)) return;
      last = next;
      lastBlock = block;
    }
    if (block != first) stopsIn(lastBlock, last, behindLooks);
  };
  if (unixLineEnds)
    noting ? scan(std::true_type{}, std::true_type{}) : scan(std::true_type{}, std::false_type{});
  else
    noting ? scan(std::false_type{}, std::true_type{}) : scan(std::false_type{}, std::false_type{});
  if (stop == SIZE_MAX) {
    // A field may begin in the block not looked at, at its first or second byte.
    if (block != at && !carry.inQuotes) {
      const BlockBytes::Heads heads = BlockBytes::headsAfter(bytes.data() + block, unixLineEnds);
      if (heads.starts != 0) {
        seen.startsBlock = block;
        seen.lastStarts = heads.starts;
        seen.lastLineStarts = heads.lineStarts;
      }
    }
    stop = seen.lastStart();
    lineStart = seen.lastStartIsLine();
  }
  // Every line that begins before the stop was looked at by its first field.
  if (noting && seen.firstLine < stop) {
    notes.lineStart(base + seen.firstLine, false);
    if (seen.lastLine() < stop) notes.lineStart(base + seen.lastLine(), false);
  }
  return stop;
}

// Whether the lines at `at` of `bytes` cannot be passed over unread: a byte of
// code 0 or a line feed that ends no line is read differently, and a word may
// begin there.
inline bool stopsPlainLines(std::string_view bytes, size_t at, bool unixLineEnds,
                            const WordSift& words) {
  const char c = bytes[at];
  if (c == '\0') return true;
  if (c == '\n' && !unixLineEnds && (at == 0 || line_ends::lineFeedIsLone(bytes[at - 1])))
    return true;
  return words.mayStartWith(static_cast<unsigned char>(c)) &&
         words.mayBegin(bytes.substr(at), false);
}

// The length of the start of `bytes`, which begin a line, that holds plain lines
// only (every carriage return ends a line, every line feed belongs to one) and
// none of `words` anywhere: 64 bytes at a time, where the words' first two
// bytes are few, looking closer only at those pairs, at code 0 and at line
// feeds that end no line. A word behind code 0 stops at the code 0.
template <class K>
size_t plainLines(std::string_view bytes, bool unixLineEnds, const WordSift& words) {
  using Lanes = typename K::Lanes;
  size_t n = 0;
  if (words.fewPairs()) {
    const std::vector<WordSift::BytePair>& pairs = words.pairs();
    bool afterCarriageReturn = false;
    for (; n + 65 <= bytes.size(); n += 64) {
      const char* w = bytes.data() + n;
      uint64_t maybe = bitsOf<Lanes>(w, '\0');
      if (!unixLineEnds) {
        const uint64_t cr = bitsOf<Lanes>(w, '\r');
        maybe |= line_ends::loneLineFeeds(bitsOf<Lanes>(w, '\n'),
                                          (cr << 1) | uint64_t{afterCarriageReturn});
        afterCarriageReturn = (cr >> 63) != 0;
      }
      for (const WordSift::BytePair& pair : pairs) {
        const uint64_t firsts = bitsOf<Lanes>(w, pair.first);
        maybe |= pair.anySecond ? firsts : firsts & bitsOf<Lanes>(w + 1, pair.second);
      }
      for (; maybe != 0; maybe &= maybe - 1) {
        const size_t at = n + static_cast<size_t>(std::countr_zero(maybe));
        if (stopsPlainLines(bytes, at, unixLineEnds, words)) return at;
      }
    }
  }
  for (; n < bytes.size(); ++n)
    if (stopsPlainLines(bytes, n, unixLineEnds, words)) return n;
  return n;
}

// The kernel of vectors `L` that cannot sift a block's places for the words
// (that takes byte shuffles): it looks at every text closer.
template <class L>
struct UnsiftedKernel {
  using Lanes = L;
  template <bool unixLineEnds>
  using Bytes = ShiftedBytes<L, unixLineEnds>;
  static constexpr bool kSifted = false;
  static uint64_t sift(const char*, const WordSift&) { return ~uint64_t{0}; }
  static bool mayBeginAt(const WordSift& words, const char* text) { return words.mayBeginAt(text); }
  static constexpr int kLooks = 2;
};

// The block scans of such a kernel, for its ScanKernel: the processors that
// have its vectors need no other code built for them.
template <class L>
size_t unsiftedFieldBlocks(std::string_view bytes, size_t at, uint64_t base, bool unixLineEnds,
                           const WordSift& lookFor, LineNotes& notes, bool& lineStart) {
  return fieldBlocks<UnsiftedKernel<L>>(bytes, at, base, unixLineEnds, lookFor, notes, lineStart);
}
template <class L>
size_t unsiftedPlainLines(std::string_view bytes, bool unixLineEnds, const WordSift& words) {
  return plainLines<UnsiftedKernel<L>>(bytes, unixLineEnds, words);
}

}  // namespace gamrec::block_scan
