#include "reader/scan/skip.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <string>
#include <type_traits>

#include "reader/readers.h"
#include "reader/scan/byte_scan.h"
#include "reader/scan/input_file_scan.h"
#include "reader/scan/line_ends.h"
#include "reader/scan/word_sift.h"

namespace gamrec {

namespace {

// Whether the lines at `at` cannot be passed over unread: a byte of code 0 or a
// line feed that ends no line is read differently, and a word may begin there.
bool stopsPlainLines(std::string_view bytes, size_t at, bool unixLineEnds, const WordSift& words) {
  const char c = bytes[at];
  if (c == '\0') return true;
  if (c == '\n' && !unixLineEnds && (at == 0 || line_ends::lineFeedIsLone(bytes[at - 1])))
    return true;
  return words.mayStartWith(static_cast<unsigned char>(c)) &&
         words.mayBegin(bytes.substr(at), false);
}

// The length of the start of `bytes`, which begin a line, that holds plain lines
// only (every carriage return ends a line, every line feed belongs to one) and
// none of `words` anywhere.
size_t plainLinesWithout(std::string_view bytes, bool unixLineEnds, const WordSift& words) {
  if (bytes.empty()) return 0;
  size_t n = 0;
#if GAMREC_HAVE_SIMD
  const std::vector<std::string_view> list = words.words().list();
  if (list.size() <= 2 &&
      std::all_of(list.begin(), list.end(), [](auto w) { return w.size() >= 2; })) {
    // A vector at a time, each byte with the one before and the one after it;
    // the few places where a line may stop are looked at one by one.
    using Bytes = stdx::native_simd<unsigned char>;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto splat = [](char c) { return Bytes(static_cast<unsigned char>(c)); };
    const Bytes zero = splat('\0'), lineFeed = splat('\n'), carriageReturn = splat('\r');
    // Each word's first two bytes, and the case bit of those that are letters
    // of a word matched in any case: a byte with that bit set is compared.
    struct Pair {
      Bytes value[2], fold[2];
    };
    const auto pairOf = [&](size_t index) {
      Pair pair;
      for (size_t j = 0; j < 2; ++j) {
        const char c = index < list.size() ? list[index][j] : '\0';
        const auto fold =
            static_cast<char>(caseBitOf(c, index < list.size() && words.words().inAnyCase(index)));
        pair.value[j] = splat(static_cast<char>(c | fold));
        pair.fold[j] = splat(fold);
      }
      return pair;
    };
    const Pair first = pairOf(0), second = list.size() < 2 ? first : pairOf(1);
    const auto maybeAt = [&](size_t at) {
      const Bytes v(data + at, stdx::element_aligned);
      const Bytes next(data + at + 1, stdx::element_aligned);
      const auto begins = [&](const Pair& p) {
        return (v | p.fold[0]) == p.value[0] && (next | p.fold[1]) == p.value[1];
      };
      auto maybe = v == zero || begins(first) || begins(second);
      if (!unixLineEnds) {
        const Bytes before(data + at - 1, stdx::element_aligned);
        maybe = maybe || (v == lineFeed && before != carriageReturn);
      }
      return maybe;
    };
    if (stopsPlainLines(bytes, 0, unixLineEnds, words)) return 0;
    // Four vectors at a time: most stretches of 64 bytes hold nothing to look at.
    constexpr size_t kStep = 4 * Bytes::size();
    for (n = 1; n + kStep + 1 <= bytes.size(); n += kStep) {
      const auto maybe = maybeAt(n) || maybeAt(n + Bytes::size()) ||
                         maybeAt(n + 2 * Bytes::size()) || maybeAt(n + 3 * Bytes::size());
      if (!stdx::any_of(maybe)) continue;
      for (size_t k = n; k < n + kStep; ++k)
        if (stopsPlainLines(bytes, k, unixLineEnds, words)) return k;
    }
  }
#endif
  for (; n < bytes.size(); ++n)
    if (stopsPlainLines(bytes, n, unixLineEnds, words)) return n;
  return n;
}

// Notes, for a PlainLines, the lines that unwantedFields passes over, by their
// offsets in the file.
class LineNotes {
 public:
  LineNotes(PlainLines* lines, InputFile& file)
      : lines_(lines), words_(lines ? &lines->sift() : nullptr), file_(file) {}
  // A line, as the line reader reads it, begins at `at` with the bytes `rest`
  // (to the end of the buffer).
  void lineStart(uint64_t at, std::string_view rest) {
    if (!lines_) return;
    size_t blanks = 0;
    while (blanks < rest.size() && rest[blanks] == ' ') ++blanks;
    lineStart(at, words_->mayBegin(rest.substr(blanks), false));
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
  PlainLines* lines_;
  const WordSift* words_;  // the notes' words
  InputFile& file_;
  bool open_ = false;
  uint64_t begin_ = 0;
  uint64_t lineStart_ = 0;
};

// How far unwantedFields got, and whether it stopped only for want of bytes.
struct FieldScan {
  size_t passed;
  bool outOfBytes;
};

// What a quoted field's text bytes[from, to) holds that matters to the scans.
struct QuotedText {
  size_t to = 0;          // where its closing quote stands; the size when unseen
  bool odd = false;       // it holds a byte of code 0, or a line feed that ends no line
  bool lineEnds = false;  // it holds a line end
};
QuotedText quotedText(std::string_view bytes, size_t from, bool unixLineEnds) {
  QuotedText text;
  size_t i = from;
  for (;;) {
    i += runLength<'"', '\r', '\n', '\0'>(bytes.substr(i));
    if (i == bytes.size() || bytes[i] == '"') break;
    if (bytes[i] == '\0') {
      text.odd = true;
    } else if (bytes[i] == '\n' && !unixLineEnds) {
      if (i == from || line_ends::lineFeedIsLone(bytes[i - 1])) text.odd = true;
    } else {
      text.lineEnds = true;
    }
    ++i;
  }
  text.to = i;
  return text;
}

// The lines that begin inside the quoted text bytes[from, to), as the line
// reader sees them, for the notes. Text with a byte of code 0 or a lone line
// feed in it is not vouched for.
void notesWithinQuotes(std::string_view bytes, size_t from, const QuotedText& text, uint64_t base,
                       bool unixLineEnds, LineNotes& notes) {
  if (!text.lineEnds) return;
  if (text.odd) {
    notes.unsure();
    return;
  }
  const char lineEnd = unixLineEnds ? '\n' : '\r';
  const std::string_view inside = bytes.substr(from, text.to - from);
  for (size_t at = inside.find(lineEnd); at != std::string_view::npos;
       at = inside.find(lineEnd, at + 1)) {
    size_t next = from + at + 1;
    if (!unixLineEnds && next < text.to && bytes[next] == '\n') ++next;
    notes.lineStart(base + next, bytes.substr(next));
  }
}

// Where a plain field that the bit scan cannot settle (it holds a byte of code
// 0 or a line feed that ends no line) ends, read as the field reader reads it,
// and the start of its text as cleaned, up to the longest word and a byte.
struct PlainField {
  size_t next = 0;  // where the next field begins
  bool lineEnded = false;
  bool outOfBytes = false;
  std::string start;   // the cleaned text's first bytes
  bool whole = false;  // `start` is the whole text
};
PlainField readPlainInPlace(std::string_view bytes, size_t at, bool unixLineEnds, size_t keep) {
  PlainField field;
  line_ends::MailFieldBytes kinds;
  bool textBegun = false;
  for (;;) {
    // Once the start is kept, only the field's end is sought: ordinary bytes
    // are passed over in bulk.
    if (field.start.size() > keep) {
      const size_t run = runLength<',', '\r', '\n', '\0'>(bytes.substr(at));
      if (run != 0) {
        at += run;
        kinds.textTaken();
      }
    }
    if (at == bytes.size()) {
      field.outOfBytes = true;
      return field;
    }
    const char c = bytes[at++];
    if (c == '\0') continue;
    if (c == ',' || (c == '\n' && unixLineEnds)) {
      field.lineEnded = c == '\n';
      break;
    }
    const auto kind = kinds.next(c);
    if (kind == line_ends::MailFieldBytes::kDropped) continue;
    if (kind == line_ends::MailFieldBytes::kLineEnd) {
      size_t after = at;
      while (after < bytes.size() && bytes[after] == '\0') ++after;
      if (after == bytes.size()) {
        field.outOfBytes = true;
        return field;
      }
      at = after - 1 + line_ends::carriageReturnLength(bytes[after]);
      field.lineEnded = true;
      break;
    }
    // Cleaning drops what leads the field, and a double quote after it.
    if (!textBegun) {
      if (leadsField(c)) continue;
      textBegun = true;
      if (c == '"') continue;
    }
    if (field.start.size() <= keep) field.start += c;
  }
  field.next = at;
  field.whole = field.start.size() <= keep;
  return field;
}

// What a step over fields found: where the next field begins, and whether the
// skip stops there (a field that may begin a word, or one the bytes in hand do
// not show whole).
struct FieldStep {
  size_t next;
  bool stop = false;
  bool outOfBytes = false;
};

// The ways to look at the text at `text`, of which at least 16 bytes can be
// read, for whether it may begin one of `words` as far as its first 16 bytes
// tell: WordSift::mayBeginAt, and the same with vectors. The words that begin
// with the text's first byte are compared at once.
inline bool mayBeginAtPlain(const WordSift& words, const char* text) {
  return words.mayBeginAt(text);
}
#if GAMREC_HAVE_SSE2
// With AVX2; only code built for AVX2 may call it.
__attribute__((target("avx2"))) inline bool mayBeginAtAvx2(const WordSift& words,
                                                           const char* text) {
  const WordSift::PrefixGroup& group = words.groupOf(static_cast<unsigned char>(text[0]));
  if (group.crowded) return words.mayBeginByEach(text);
  const __m256i t =
      _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(text)));
  const auto halves = [&](size_t k) __attribute__((target("avx2"))) {
    const auto at = [&](const uint64_t(*rows)[2]) __attribute__((target("avx2"))) {
      return _mm256_load_si256(reinterpret_cast<const __m256i*>(rows + k));
    };
    const __m256i differ = _mm256_and_si256(
        _mm256_xor_si256(_mm256_or_si256(t, at(group.fold)), at(group.value)), at(group.mask));
    const auto same = static_cast<uint32_t>(
        _mm256_movemask_epi8(_mm256_cmpeq_epi8(differ, _mm256_setzero_si256())));
    return ((same & 0xffff) == 0xffff ? 1u : 0u) | ((same >> 16) == 0xffff ? 1u : 0u);
  };
  return (halves(0) | halves(2)) != 0;
}
// With AVX-512: all four words of the group at once.
GAMREC_AVX512 inline bool mayBeginAtAvx512(const WordSift& words, const char* text) {
  const WordSift::PrefixGroup& group = words.groupOf(static_cast<unsigned char>(text[0]));
  if (group.crowded) return words.mayBeginByEach(text);
  // The text's 16 bytes, once for each of the four words, in one load.
  const __m512i t =
      _mm512_maskz_broadcast_i32x4(0xffff, _mm_loadu_si128(reinterpret_cast<const __m128i*>(text)));
  const __m512i differ =
      _mm512_and_si512(_mm512_xor_si512(_mm512_or_si512(t, _mm512_load_si512(group.fold)),
                                        _mm512_load_si512(group.value)),
                       _mm512_load_si512(group.mask));
  // A word's slot is two 64-bit halves, both the same as the text's.
  const unsigned same = ~static_cast<unsigned>(_mm512_test_epi64_mask(differ, differ)) & 0xff;
  return (same & (same >> 1) & 0x55) != 0;
}

// One bit for each of the 64 bytes at `bytes` that is in `set`, with AVX2.
__attribute__((target("avx2"))) inline uint64_t bitsInSetAvx2(const char* bytes,
                                                              const NibbleSet& set) {
  const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes));
  const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + 32));
  const __m256i lowTable =
      _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(set.low)));
  const __m256i highTable =
      _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(set.high)));
  const auto startsOf = [&](__m256i v) __attribute__((target("avx2"))) {
    const __m256i nibble = _mm256_set1_epi8(0x0f);
    const __m256i lows = _mm256_shuffle_epi8(lowTable, _mm256_and_si256(v, nibble));
    // Bytes of 0x80 and more look up 0 in the high table (their top bit set).
    const __m256i highs = _mm256_shuffle_epi8(
        highTable, _mm256_or_si256(_mm256_and_si256(_mm256_srli_epi16(v, 4), nibble),
                                   _mm256_and_si256(v, _mm256_set1_epi8(static_cast<char>(0x80)))));
    const __m256i none = _mm256_cmpeq_epi8(_mm256_and_si256(lows, highs), _mm256_setzero_si256());
    return ~static_cast<uint64_t>(static_cast<uint32_t>(_mm256_movemask_epi8(none))) &
           0xffffffffULL;
  };
  return startsOf(low) | (startsOf(high) << 32);
}

#endif

// The ways to sift the 64 places of a block for those where a word may begin:
// where no vector can, every place may.
inline uint64_t anyBits(const char*, const WordSift&) { return ~uint64_t{0}; }
#if GAMREC_HAVE_SSE2
// By the first byte, with AVX2.
__attribute__((target("avx2"))) inline uint64_t firstBytesAvx2(const char* w,
                                                               const WordSift& words) {
  return bitsInSetAvx2(w, words.firstBytes());
}
// By a few of the first bytes (WordSift::kLookedAt), with AVX-512, for the 64
// places at `w` (of which 70 can be read). Each of those bytes is looked up in
// a table of the groups of words that may have it there.
GAMREC_AVX512 inline uint64_t firstBytesAvx512(const char* w, const WordSift& words) {
  __m512i groups = _mm512_set1_epi8(-1);
  for (size_t k = 0; k < WordSift::kLooked; ++k) {
    const __m512i v = _mm512_loadu_si512(w + WordSift::kLookedAt[k]);
    // By the byte's low 7 bits: a byte of 0x80 or more is looked up as the
    // byte below 0x80 that it shares its table entry with.
    const uint8_t* table = words.lookedTable(k);
    groups = _mm512_and_si512(groups, _mm512_permutex2var_epi8(_mm512_loadu_si512(table), v,
                                                               _mm512_loadu_si512(table + 64)));
  }
  return _mm512_test_epi8_mask(groups, groups);
}
#endif

// Adds with a carry in, and gives the carry out: one instruction where the
// processor has one for it.
inline uint64_t addWithCarry(uint64_t a, uint64_t b, bool& carry) {
#if GAMREC_HAVE_SSE2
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

inline int highestBit(uint64_t bits) { return 63 - std::countl_zero(bits); }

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

// Subtracts with a borrow in, and gives the borrow out.
inline uint64_t subtractWithBorrow(uint64_t a, uint64_t b, bool& borrow) {
#if GAMREC_HAVE_SSE2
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

inline uint64_t lowestBit(uint64_t bits) { return bits & (~bits + 1); }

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
  // The bytes the masks cannot read for the field reader: code 0, a carriage
  // return before code 0 or right after a line feed that ends no line (a
  // carriage return anywhere, with Unix line ends).
  uint64_t unsure;
  // The line feeds that end no line (with the line ends of mail): the field
  // reader drops them, so they matter only near the start of a field's text.
  uint64_t loneLineFeeds = 0;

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

// Classes the blocks of a scan in turn, on any processor: what a byte makes of
// those around it is shifted across, and carried from one block into the next.
template <ByteClasses (*classesOf)(const char*), bool unixLineEnds>
class ShiftedBytes {
 public:
  // The block at `w`, of which 65 bytes can be read; the blocks before it in the
  // scan were classed before it, in turn.
  template <bool first>
  BlockBytes at(const char* w) {
    BlockBytes b;
    b.c = classesOf(w);
    const ByteClasses& c = b.c;
    const char after = w[64];
    b.unsure = c.zero;
    if constexpr (unixLineEnds) {
      b.unsure |= c.carriageReturn;
    } else {
      // A carriage return that ends no line, and one before code 0, which may
      // yet own a line feed after it, are unsure.
      b.loneLineFeeds = line_ends::loneLineFeeds(
          c.lineFeed, (c.carriageReturn << 1) | uint64_t{afterCarriageReturn_});
      b.unsure |= line_ends::breakCarriageReturns(
                      c.carriageReturn, (b.loneLineFeeds << 1) | uint64_t{afterLoneLineFeed_}) |
                  (c.carriageReturn & ((c.zero >> 1) | (uint64_t{after == '\0'} << 63)));
      afterLoneLineFeed_ = (b.loneLineFeeds >> 63) != 0;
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
  bool afterLoneLineFeed_ = false;
};

template <bool unixLineEnds>
using ShiftedBytesPlain = ShiftedBytes<byteClasses, unixLineEnds>;
#if GAMREC_HAVE_SSE2
template <bool unixLineEnds>
using ShiftedBytesAvx2 = ShiftedBytes<byteClassesOf<Avx2Lanes>, unixLineEnds>;

// The same with AVX-512: each block is read again a byte and two bytes before
// it and a byte after it, and each byte compared with those around it all at
// once, with no carries. Before the first block of a scan, where there may be
// no bytes, none are read.
template <bool unixLineEnds>
struct OffsetBytesAvx512 {
  // The block at `w`, of which 65 bytes can be read, and for any block but
  // the first of a scan the two before it.
  template <bool first>
  GAMREC_AVX512 BlockBytes at(const char* w) const {
    const __m512i before =
        first ? _mm512_maskz_loadu_epi8(~uint64_t{1}, w - 1) : _mm512_loadu_si512(w - 1);
    const __m512i after = _mm512_loadu_si512(w + 1);
    const auto is = [](__m512i x, char byte) GAMREC_AVX512 {
      return static_cast<uint64_t>(_mm512_cmpeq_epi8_mask(x, _mm512_set1_epi8(byte)));
    };
    BlockBytes b;
    b.c = byteClassesOf<Avx512Lanes>(w);
    const ByteClasses& c = b.c;
    const uint64_t afterLineFeed = is(before, '\n');
    b.unsure = c.zero;
    if constexpr (unixLineEnds) {
      b.unsure |= c.carriageReturn;
      b.lineStarts = afterLineFeed;
    } else {
      const __m512i twoBefore =
          first ? _mm512_maskz_loadu_epi8(~uint64_t{3}, w - 2) : _mm512_loadu_si512(w - 2);
      const uint64_t afterCarriageReturn = is(before, '\r');
      // A carriage return that ends no line, and one before code 0, which may
      // yet own a line feed after it, are unsure.
      b.loneLineFeeds = line_ends::loneLineFeeds(c.lineFeed, afterCarriageReturn);
      const uint64_t afterLoneLineFeed =
          _mm512_mask_cmpneq_epi8_mask(afterLineFeed, twoBefore, _mm512_set1_epi8('\r'));
      b.unsure |= line_ends::breakCarriageReturns(c.carriageReturn, afterLoneLineFeed) |
                  _mm512_mask_cmpeq_epi8_mask(c.carriageReturn, after, _mm512_setzero_si512());
      const uint64_t afterPair =
          _mm512_mask_cmpeq_epi8_mask(afterLineFeed, twoBefore, _mm512_set1_epi8('\r'));
      b.lineStarts = line_ends::lineStarts(c.lineFeed, afterCarriageReturn, afterPair);
    }
    b.delimited = b.lineStarts | is(before, ',');
    return b;
  }
};
#endif

// What runs on from one block of 64 bytes into the next.
struct BlockCarries {
  uint64_t firstLine = 0;   // the scan begins at a line start
  bool textCarry = false;   // blanks and tabs after a field start or a closing quote
  bool blankCarry = false;  // blanks after a comma or a line end
  bool inQuotes = false;
  bool nearText = false;  // a text began in the last 31 bytes of the block before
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
// scan, which begins at a field start); `carry` is left for the next. `sift`
// gives the places where a word may begin; with `noting` the texts of lines
// past their blanks are sifted too.
template <uint64_t (*sift)(const char*, const WordSift&), bool noting, bool first, class Bytes>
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
    // A line feed that the field reader drops within 32 bytes of a text's
    // start would change the bytes the sift and the words look at, so that
    // field is left to it; further on it changes nothing the scan looks at.
    if (b.loneLineFeeds != 0) {  // seldom: most text is not broken so
      uint64_t nearTexts = textStarts;
      for (int span = 1; span < 32; span *= 2) nearTexts |= nearTexts << span;
      nearTexts |= carry.nearText ? uint64_t{0xffffffff} : 0;
      unsure |= b.loneLineFeeds & nearTexts;
    }
    carry.nearText = (textStarts >> 33) != 0;
    const uint64_t quoted = textStarts & quotes;
    // A quote first in a text that opens no quoted field (after a closing
    // quote, or after tabs) is left to the field reader.
    unsure |= quoted & ~openers;
    // The texts are sifted by their first bytes at once where vectors can.
    const uint64_t firsts = sift(w, lookFor);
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
// masks, as long as every field holds no byte of code 0 and no lone line feed,
// and surely begins no word by its first 16 bytes; quoted fields, over line ends
// too, are followed through the masks. Gives where the first field it could
// not settle begins (`at` itself when that is the first), with `lineStart` for
// it; stops too where fewer than 80 bytes are left.
//
// `BytesOf` classes the blocks, `sift` gives the places where a word may
// begin, and `mayBeginAt` looks at one closer. The first `looks`
// places the sift leaves in a block are looked at without a branch on each,
// any more one by one. Where the first blocks show many such places, a block's
// places are looked at while the next block is classed, at least one without a
// branch: the sift's answer comes late in a block's work, and a branch on it
// there would keep the processor waiting each time it guessed wrong.
template <template <bool unixLineEnds> class BytesOf,
          uint64_t (*sift)(const char*, const WordSift&),
          bool (*mayBeginAt)(const WordSift&, const char*), int looks>
size_t plainBlocks(std::string_view bytes, size_t at, uint64_t base, bool unixLineEnds,
                   const WordSift& lookFor, LineNotes& notes, bool& lineStart) {
  // A line that may begin one of the notes' words is taken care over as a
  // field that may begin one: its text, past blanks, is looked at too.
  // `lookFor` holds both kinds of words.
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
      const bool may = mayBeginAt(lookFor, w + i + ((m.quoted >> i) & 1));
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
    BytesOf<decltype(unixLineEndsC)::value> bytesOf;
    const auto masksAt = [&](size_t block, auto firstC) {
      return blockMasks<sift, decltype(notingC)::value, decltype(firstC)::value>(
          bytes.data() + block, bytesOf, lookFor, carry);
    };
    // The first blocks are looked at one by one, each as soon as it is classed,
    // and the places the sift leaves in them counted.
    constexpr size_t kFirstBlocks = 16;
    size_t places = 0;
    const auto looksAt = [&](auto firstC) {
      const BlockMasks m = masksAt(block, firstC);
      places += static_cast<size_t>(std::popcount(m.texts));
      return stopsIn(block, m, looks);
    };
    if (block + 80 > bytes.size() || looksAt(std::true_type{})) return;
    block += 64;
    for (size_t k = 1; k < kFirstBlocks && block + 80 <= bytes.size(); ++k, block += 64)
      if (looksAt(std::false_type{})) return;
    // Without a sift every text is a place to look at, and reading a block
    // behind gains nothing.
    constexpr bool kSifted = sift != anyBits;
    if (!kSifted || places * 4 <= kFirstBlocks) {
      // Few: the branch on them is seldom guessed wrong.
      for (; block + 80 <= bytes.size(); block += 64)
        if (stopsIn(block, masksAt(block, std::false_type{}), looks)) return;
      return;
    }
    // Many, as in text whose lines begin like words: a block's places are
    // looked at while the next block is classed, when the sift's answer for
    // them is in hand, and the first of them without a branch. At first the
    // block before holds nothing.
    const int behindLooks = std::max(looks, 1);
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

#if GAMREC_HAVE_SSE2
// The same built for AVX2, with all it calls.
__attribute__((target("avx2"), flatten)) size_t plainBlocksAvx2(std::string_view bytes, size_t at,
                                                                uint64_t base, bool unixLineEnds,
                                                                const WordSift& lookFor,
                                                                LineNotes& notes, bool& lineStart) {
  return plainBlocks<ShiftedBytesAvx2, firstBytesAvx2, mayBeginAtAvx2, 2>(
      bytes, at, base, unixLineEnds, lookFor, notes, lineStart);
}
// And for AVX-512.
GAMREC_AVX512 __attribute__((flatten)) size_t plainBlocksAvx512(std::string_view bytes, size_t at,
                                                                uint64_t base, bool unixLineEnds,
                                                                const WordSift& lookFor,
                                                                LineNotes& notes, bool& lineStart) {
  return plainBlocks<OffsetBytesAvx512, firstBytesAvx512, mayBeginAtAvx512, 0>(
      bytes, at, base, unixLineEnds, lookFor, notes, lineStart);
}
#endif

// Passes over the field at `start` of `bytes` (at `base` in the file) the way
// the field reader reads it, unless it may begin a word.
FieldStep oneField(std::string_view bytes, size_t start, uint64_t base, bool unixLineEnds,
                   const WordSift& words, LineNotes& notes, bool& lineStart) {
  const size_t size = bytes.size();
  // The field reader skips blanks first (and bytes of code 0, never read); a
  // double quote then opens a quoted field.
  size_t first = start;
  while (first < size && (bytes[first] == ' ' || bytes[first] == '\0')) ++first;
  if (first == size) return {start, true, true};
  if (lineStart) notes.lineStart(base + start, bytes.substr(start));
  if (bytes[first] == '"') {
    const QuotedText text = quotedText(bytes, first + 1, unixLineEnds);
    if (text.to == size) return {start, true, true};
    const size_t close = text.to;
    if (words.mayBegin(bytes.substr(first + 1, close - first - 1), true)) return {start, true};
    if (notes.taking()) notesWithinQuotes(bytes, first + 1, text, base, unixLineEnds, notes);
    // After the closing quote blanks go; then a comma or a line end is
    // consumed, and anything else begins the next field.
    size_t next = close + 1;
    while (next < size && (bytes[next] == ' ' || bytes[next] == '\0')) ++next;
    if (next == size) return {start, true, true};
    const char c = bytes[next];
    if (c == ',' || (c == '\n' && unixLineEnds)) {
      ++next;
    } else if (c == '\r') {
      size_t after = next + 1;
      while (after < size && bytes[after] == '\0') ++after;
      if (after == size) return {start, true, true};
      next = after - 1 + line_ends::carriageReturnLength(bytes[after]);
    }
    // Only now, the field passed over, does a line begin after it.
    lineStart = c == '\r' || (c == '\n' && unixLineEnds);
    return {next};
  }
  const size_t end = start + runLength<',', '\r', '\n', '\0'>(bytes.substr(start));
  if (end == size) return {start, true, true};
  const char stop = bytes[end];
  const size_t length = stopLength(bytes, end, unixLineEnds);
  // A carriage return last in the buffer waits for what follows it.
  if (length == 0 && stop == '\r' && end + 1 == size) return {start, true, true};
  if (length == 0) {
    // A byte of code 0 or a line feed that ends no line: read in place.
    const PlainField field = readPlainInPlace(bytes, start, unixLineEnds, words.longest());
    if (field.outOfBytes) return {start, true, true};
    if (words.mayBegin(field.start, field.whole)) return {start, true};
    lineStart = field.lineEnded;
    return {field.next};
  }
  // The field as the reader cleans it; trailing blanks do not matter here.
  const size_t text = first + cleanedStart(bytes.substr(first, end - first)).at;
  if (words.mayBegin(bytes.substr(text, end - text), true)) return {start, true};
  lineStart = stop != ',';
  return {end + length};
}

// Whether the text of the field at `start` may begin one of `words` by its
// first 16 bytes, as far as a quick look tells: its blanks and tabs, and a
// double quote after them, are passed over first (a guess: oneField decides).
bool mayBeginFirst(std::string_view bytes, size_t start, const WordSift& words) {
  size_t text = start;
  while (text < bytes.size() && (bytes[text] == ' ' || bytes[text] == '\t')) ++text;
  if (text < bytes.size() && bytes[text] == '"') ++text;
  return text + 16 <= bytes.size() && words.mayStartWith(static_cast<unsigned char>(bytes[text])) &&
         words.mayBeginAt(bytes.data() + text);
}

// The fields looked at one by one as a skip begins, before any block is classed.
constexpr size_t kFieldsOneByOne = 2;

// How much of the start of `bytes`, which begin a field, holds whole fields
// that cannot begin one of `words`, each ending as the field reader ends it.
// `bytes` stand at `base` in the file; `lineStart` says whether a line begins
// with them, and then whether one begins where the scan stopped.
FieldScan unwantedFields(std::string_view bytes, uint64_t base, bool unixLineEnds,
                         const WordSift& words, const WordSift& lookFor, LineNotes& notes,
                         bool& lineStart) {
  size_t start = 0;
  for (size_t taken = 0;; ++taken) {
    // Most fields are passed over 64 bytes at a time; the rest one by one.
    // Where fields that may begin a word come one after another (press whose
    // lines begin like the words), the field in hand is looked at first, and
    // no block is classed for it; so are the first few fields of a skip, since
    // one that begins where the last stopped often stops again soon.
    if (taken < kFieldsOneByOne || mayBeginFirst(bytes, start, lookFor)) {
      const FieldStep step = oneField(bytes, start, base, unixLineEnds, words, notes, lineStart);
      if (step.stop) return {start, step.outOfBytes};
      start = step.next;
      continue;
    }
#if GAMREC_HAVE_SSE2
    if (hasAvx512())
      start = plainBlocksAvx512(bytes, start, base, unixLineEnds, lookFor, notes, lineStart);
    else if (hasAvx2())
      start = plainBlocksAvx2(bytes, start, base, unixLineEnds, lookFor, notes, lineStart);
    else
#endif
      start = plainBlocks<ShiftedBytesPlain, anyBits, mayBeginAtPlain, 2>(
          bytes, start, base, unixLineEnds, lookFor, notes, lineStart);
    const FieldStep step = oneField(bytes, start, base, unixLineEnds, words, notes, lineStart);
    if (step.stop) return {start, step.outOfBytes};
    start = step.next;
  }
}

// Whether the line reader begins a line at the first byte of `after`, which
// the bytes `before` come just before: false when it cannot be told from the
// last three of them.
bool afterLineEnd(std::string_view before, std::string_view after, bool unixLineEnds) {
  if (after.empty() || before.size() < 3) return false;
  const std::string_view last = before.substr(before.size() - 3);
  if (unixLineEnds) return last[2] == '\n';
  // After a carriage return, alone or with its line feed, that follows no
  // line feed or code 0 (a line feed before it may make it end nothing).
  const auto plain = [](char c) { return c != '\n' && c != '\0'; };
  if (last[2] == '\r') return after[0] != '\n' && plain(after[0]) && plain(last[1]);
  return last[2] == '\n' && last[1] == '\r' && plain(last[0]);
}

// Passes over the field ahead, unheld, when it runs past the buffer and the
// start of its text, which the buffer shows, begins none of `words`; gives
// whether it did. The lines within it are not vouched for in the notes.
bool passLongField(InputFile& file, const WordSift& words, LineNotes& notes, bool& lineStart) {
  const std::string_view bytes = InputFileScan::buffered(file);
  const std::optional<uint64_t> base = InputFileScan::offset(file);
  if (bytes.empty() || !base) return false;
  const size_t keep = words.longest();
  size_t first = 0;
  while (first < bytes.size() && (bytes[first] == ' ' || bytes[first] == '\0')) ++first;
  if (first == bytes.size()) return false;
  std::string start;  // the text's first bytes, as the field reader reads them
  if (bytes[first] == '"') {
    for (size_t i = first + 1; i < bytes.size() && start.size() <= keep; ++i) {
      if (bytes[i] == '"') return false;  // a quoted field that ends here
      if (bytes[i] != '\0') start += bytes[i];
    }
  } else {
    const PlainField field = readPlainInPlace(bytes, 0, file.unixLineEnds(), keep);
    if (!field.outOfBytes) return false;
    start = field.start;
  }
  if (start.size() <= keep || words.mayBegin(start, false)) return false;
  if (lineStart) notes.lineStart(*base, bytes);
  notes.unsure();
  lineStart = passField(file);
  return true;
}

}  // namespace

void passLongLinesNotBeginning(InputFile& file, const Words& words) {
  if (!InputFileScan::fastPaths(file)) return;
  for (;;) {
    std::string_view bytes = InputFileScan::buffered(file);
    if (bytes.empty()) return;
    // A line that may end in the buffer is left to the readers. With Unix
    // line ends the first line end is near; a carriage return, which a Unix
    // file seldom holds, is not looked for through the whole buffer first.
    const auto mayEndIn = [&](std::string_view b) {
      if (file.unixLineEnds()) return runLength<'\r', '\n'>(b) < b.size();
      return b.find('\r') != std::string_view::npos;
    };
    if (mayEndIn(bytes)) return;
    // The bytes may move to the buffer's start even where nothing more comes
    // after them, so they are looked at anew.
    const bool more = InputFileScan::fillMore(file);
    bytes = InputFileScan::buffered(file);
    if (more && mayEndIn(bytes)) return;
    // The line runs past what the buffer can hold.
    const size_t blanks = std::min(bytes.find_first_not_of(' '), bytes.size());
    const std::string_view text = bytes.substr(blanks);
    if (text.size() <= words.longest() || WordSift::of(words).mayBegin(text, false)) return;
    passLine(file);
    skipLinesWithout(file, words);
  }
}

void skipLinesWithout(InputFile& file, const Words& words) {
  if (!InputFileScan::fastPaths(file)) return;
  const std::string_view bytes = InputFileScan::buffered(file);
  const size_t plain = plainLinesWithout(bytes, file.unixLineEnds(), WordSift::of(words));
  // The line that runs on past the plain bytes, or past the buffer, is left to
  // be read; a line feed ends each line before it.
  const size_t lastLineFeed = bytes.substr(0, plain).rfind('\n');
  if (lastLineFeed != std::string_view::npos) InputFileScan::skip(file, lastLineFeed + 1);
}

void skipFieldsNotBeginning(InputFile& file, const Words& words, PlainLines* lines) {
  if (!InputFileScan::fastPaths(file)) return;
  LineNotes notes(lines, file);
  const WordSift& sift = WordSift::of(words);
  const WordSift& lookFor = lines ? lines->withFieldWords(words) : sift;
  // A skip that begins where the notes end begins a line, and so does one
  // after a line end that the buffer still shows.
  bool lineStart = lines && (lines->endsAt(file, InputFileScan::offset(file)) ||
                             afterLineEnd(InputFileScan::bufferedBefore(file),
                                          InputFileScan::buffered(file), file.unixLineEnds()));
  // A scan that runs out of bytes goes on with more of the file after them.
  for (;;) {
    const std::string_view bytes = InputFileScan::buffered(file);
    if (bytes.empty()) break;
    const FieldScan scan = unwantedFields(bytes, *InputFileScan::offset(file), file.unixLineEnds(),
                                          sift, lookFor, notes, lineStart);
    InputFileScan::skip(file, scan.passed);
    if (!scan.outOfBytes) break;
    if (InputFileScan::fillMore(file)) continue;
    // The field ahead runs past what the buffer can hold: when its start
    // already shows that it begins no word, it is passed over unheld.
    if (!passLongField(file, sift, notes, lineStart)) break;
  }
  // The skip stopped at a line that the notes would take in (a field there may
  // begin a word, but the line begins with none of the notes' words): when the
  // buffer shows where the line reader ends it, the notes reach past it, so
  // that the next skip, which begins there most often, goes on with them.
  if (const std::optional<uint64_t> line = notes.openLine();
      line && line == InputFileScan::offset(file)) {
    const std::string_view bytes = InputFileScan::buffered(file);
    const size_t end = runLength<'\r', '\n', '\0'>(bytes);
    if (end < bytes.size()) {
      const size_t stop = stopLength(bytes, end, file.unixLineEnds());
      if (stop != 0) notes.lineEndsBefore(*line + end + stop);
    }
  }
  notes.close();
}

bool PlainLines::endsAt(const InputFile& file, std::optional<uint64_t> offset) const {
  return offset && !stretches_.empty() && file.size() == fileSize_ &&
         stretches_.back().second == *offset;
}

const WordSift& PlainLines::withFieldWords(const Words& fieldWords) {
  if (!withFieldWords_ || fieldWords.id() != fieldWordsId_) {
    Words both = words_;
    both.addAll(fieldWords);
    withFieldWords_.emplace(both);
    fieldWordsId_ = fieldWords.id();
  }
  return *withFieldWords_;
}

void PlainLines::add(InputFile& file, uint64_t begin, uint64_t end) {
  if (stretches_.empty()) {
    fileSize_ = file.size();
    unixLineEnds_ = file.unixLineEnds();
  }
  if (stretches_.size() == kMostStretches || file.size() != fileSize_) return;
  if (!stretches_.empty() && begin < stretches_.back().second) return;  // never met in file order
  if (!stretches_.empty() && begin == stretches_.back().second) {
    stretches_.back().second = end;
    return;
  }
  stretches_.emplace_back(begin, end);
}

uint64_t PlainLines::readOnFrom(const InputFile& file, uint64_t offset) const {
  if (stretches_.empty() || file.size() != fileSize_) return offset;
  // The last stretch that begins at or before the offset.
  auto after =
      std::upper_bound(stretches_.begin(), stretches_.end(), offset,
                       [](uint64_t at, const auto& stretch) { return at < stretch.first; });
  if (after == stretches_.begin()) return offset;
  const auto& stretch = *std::prev(after);
  return offset < stretch.second ? stretch.second : offset;
}

void PlainLines::lendLineEnds(InputFile& file) const {
  if (!stretches_.empty() && file.size() == fileSize_)
    InputFileScan::takeLineEnds(file, unixLineEnds_);
}

bool PlainLines::knowsLinesAfter(const InputFile& file, uint64_t offset) const {
  return !stretches_.empty() && file.size() == fileSize_ && stretches_.back().second > offset;
}

bool skipKnownPlainLines(InputFile& file, const PlainLines& lines) {
  if (!InputFileScan::fastPaths(file)) return false;
  const std::optional<uint64_t> at = InputFileScan::offset(file);
  if (!at) return false;
  const uint64_t next = lines.readOnFrom(file, *at);
  if (next > *at) InputFileScan::seek(file, next);
  return lines.knowsLinesAfter(file, next);
}

}  // namespace gamrec
