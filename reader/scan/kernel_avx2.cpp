// The AVX2 kernel: 32 bytes at a time, for the processors that run AVX2. It
// sifts a block's places by their first byte, looked up by its two halves in
// the words' tables of first bytes.
#include "reader/scan/block_scan.h"
#include "reader/scan/kernel.h"

#if GAMREC_HAVE_AVX
#include <immintrin.h>

// Code built for AVX2, which only a processor that runs it may call.
#define GAMREC_AVX2 __attribute__((target("avx2")))

namespace gamrec {
namespace avx2 {
namespace {

// Thirty-two bytes at a time, compared with a byte into one bit each.
struct Lanes {
  static constexpr int kWidth = 32;
  GAMREC_AVX2 static uint64_t equal(const char* bytes, char byte) {
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes));
    return static_cast<uint32_t>(
        _mm256_movemask_epi8(_mm256_cmpeq_epi8(v, _mm256_set1_epi8(byte))));
  }
};

// One bit for each of the 64 bytes at `bytes` that is in `set`.
GAMREC_AVX2 inline uint64_t bitsInSet(const char* bytes, const NibbleSet& set) {
  const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes));
  const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + 32));
  const __m256i lowTable =
      _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(set.low)));
  const __m256i highTable =
      _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(set.high)));
  const auto startsOf = [&](__m256i v) GAMREC_AVX2 {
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

struct Kernel {
  using Lanes = avx2::Lanes;
  template <bool unixLineEnds>
  using Bytes = block_scan::ShiftedBytes<Lanes, unixLineEnds>;
  static constexpr bool kSifted = true;
  // By the first byte.
  GAMREC_AVX2 static uint64_t sift(const char* w, const WordSift& words) {
    return bitsInSet(w, words.firstBytes());
  }
  // WordSift::mayBeginAt, two words of the group at a time.
  GAMREC_AVX2 static bool mayBeginAt(const WordSift& words, const char* text) {
    const WordSift::PrefixGroup& group = words.groupOf(static_cast<unsigned char>(text[0]));
    if (group.crowded) return words.mayBeginByEach(text);
    const __m256i t =
        _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(text)));
    const auto halves = [&](size_t k) GAMREC_AVX2 {
      const auto at = [&](const uint64_t(*rows)[2]) GAMREC_AVX2 {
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
  static constexpr int kLooks = 2;
};

bool runs() { return __builtin_cpu_supports("avx2"); }

// The algorithm built for AVX2, with all it calls.
GAMREC_AVX2 __attribute__((flatten)) size_t fieldBlocks(std::string_view bytes, size_t at,
                                                        uint64_t base, bool unixLineEnds,
                                                        const WordSift& lookFor, LineNotes& notes,
                                                        bool& lineStart) {
  return block_scan::fieldBlocks<Kernel>(bytes, at, base, unixLineEnds, lookFor, notes, lineStart);
}

GAMREC_AVX2 __attribute__((flatten)) size_t plainLines(std::string_view bytes, bool unixLineEnds,
                                                       const WordSift& words) {
  return block_scan::plainLines<Kernel>(bytes, unixLineEnds, words);
}

}  // namespace
}  // namespace avx2

extern const ScanKernel kAvx2Kernel{"avx2", avx2::runs, avx2::fieldBlocks, avx2::plainLines};

}  // namespace gamrec

#endif
