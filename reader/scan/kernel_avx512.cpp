// The AVX-512 kernel: 64 bytes at a time, for the processors that run AVX-512
// with byte operations and byte tables. Each block is read again a byte and
// two bytes before it and a byte after it, so that what a byte makes of those
// around it comes from comparing neighbours, with no carries; a block's places
// are sifted by five of their first bytes at once.
#include "reader/scan/block_scan.h"
#include "reader/scan/kernel.h"

#if GAMREC_HAVE_AVX
#include <immintrin.h>

// Code built for AVX-512, which only a processor that runs it may call.
#define GAMREC_AVX512 __attribute__((target("avx2,avx512f,avx512bw,avx512vbmi")))

namespace gamrec {
namespace avx512 {
namespace {

using block_scan::BlockBytes;
using block_scan::ByteClasses;

// Sixty-four bytes at a time, compared with a byte into one bit each.
struct Lanes {
  static constexpr int kWidth = 64;
  GAMREC_AVX512 static uint64_t equal(const char* bytes, char byte) {
    return _mm512_cmpeq_epi8_mask(_mm512_loadu_si512(bytes), _mm512_set1_epi8(byte));
  }
};

// The blocks of a scan, each compared with the bytes around it. Before the
// first block of a scan, where there may be no bytes, none are read.
template <bool unixLineEnds>
struct OffsetBytes {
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
    b.c = block_scan::byteClassesOf<Lanes>(w);
    const ByteClasses& c = b.c;
    const uint64_t afterLineFeed = is(before, '\n');
    if constexpr (unixLineEnds) {
      b.unsure = c.carriageReturn;
      b.lineStarts = afterLineFeed;
    } else {
      const __m512i twoBefore =
          first ? _mm512_maskz_loadu_epi8(~uint64_t{3}, w - 2) : _mm512_loadu_si512(w - 2);
      const uint64_t afterCarriageReturn = is(before, '\r');
      b.unsure = line_ends::loneLineFeeds(c.lineFeed, afterCarriageReturn) |
                 _mm512_mask_cmpeq_epi8_mask(c.carriageReturn, after, _mm512_setzero_si512());
      const uint64_t afterPair =
          _mm512_mask_cmpeq_epi8_mask(afterLineFeed, twoBefore, _mm512_set1_epi8('\r'));
      b.lineStarts = line_ends::lineStarts(c.lineFeed, afterCarriageReturn, afterPair);
    }
    b.delimited = b.lineStarts | is(before, ',');
    return b;
  }
};

struct Kernel {
  using Lanes = avx512::Lanes;
  template <bool unixLineEnds>
  using Bytes = OffsetBytes<unixLineEnds>;
  static constexpr bool kSifted = true;
  // By a few of the first bytes (WordSift::kLookedAt), for the 64 places at
  // `w` (of which 70 can be read). Each of those bytes is looked up in a table
  // of the groups of words that may have it there.
  GAMREC_AVX512 static uint64_t sift(const char* w, const WordSift& words) {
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
  // WordSift::mayBeginAt, all four words of the group at once.
  GAMREC_AVX512 static bool mayBeginAt(const WordSift& words, const char* text) {
    const WordSift::PrefixGroup& group = words.groupOf(static_cast<unsigned char>(text[0]));
    if (group.crowded) return words.mayBeginByEach(text);
    // The text's 16 bytes, once for each of the four words, in one load.
    const __m512i t = _mm512_maskz_broadcast_i32x4(
        0xffff, _mm_loadu_si128(reinterpret_cast<const __m128i*>(text)));
    const __m512i differ =
        _mm512_and_si512(_mm512_xor_si512(_mm512_or_si512(t, _mm512_load_si512(group.fold)),
                                          _mm512_load_si512(group.value)),
                         _mm512_load_si512(group.mask));
    // A word's slot is two 64-bit halves, both the same as the text's.
    const unsigned same = ~static_cast<unsigned>(_mm512_test_epi64_mask(differ, differ)) & 0xff;
    return (same & (same >> 1) & 0x55) != 0;
  }
  static constexpr int kLooks = 0;
};

bool runs() {
  return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("avx512bw") &&
         __builtin_cpu_supports("avx512vbmi");
}

// The algorithm built for AVX-512, with all it calls.
GAMREC_AVX512 __attribute__((flatten)) size_t fieldBlocks(std::string_view bytes, size_t at,
                                                          uint64_t base, bool unixLineEnds,
                                                          const WordSift& lookFor, LineNotes& notes,
                                                          bool& lineStart) {
  return block_scan::fieldBlocks<Kernel>(bytes, at, base, unixLineEnds, lookFor, notes, lineStart);
}

GAMREC_AVX512 __attribute__((flatten)) size_t plainLines(std::string_view bytes, bool unixLineEnds,
                                                         const WordSift& words) {
  return block_scan::plainLines<Kernel>(bytes, unixLineEnds, words);
}

}  // namespace
}  // namespace avx512

extern const ScanKernel kAvx512Kernel{"avx512", avx512::runs, avx512::fieldBlocks,
                                      avx512::plainLines};

}  // namespace gamrec

#endif
