// The SSE2 kernel's pieces, for every x86-64 processor: 16 bytes at a time.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "reader/scan/kernel.h"

#if GAMREC_HAVE_SSE2
#include <immintrin.h>

namespace gamrec::sse2 {

// Sixteen bytes at a time, compared with a byte into one bit each.
struct Lanes {
  static constexpr int kWidth = 16;
  static uint64_t equal(const char* bytes, char byte) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
    return static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(byte))));
  }
};

// The number of bytes at the start of `bytes` before the first of the stop
// bytes `Stops`: 32 bytes at a time as one mask, then 16; most runs end within
// a few.
template <char... Stops>
inline size_t runLength(std::string_view bytes) {
  size_t n = 0;
  const auto hitsIn = [](const char* at) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    __m128i hits = _mm_setzero_si128();
    ((hits = _mm_or_si128(hits, _mm_cmpeq_epi8(v, _mm_set1_epi8(Stops)))), ...);
    return static_cast<uint32_t>(_mm_movemask_epi8(hits));
  };
  for (; n + 32 <= bytes.size(); n += 32) {
    const uint32_t hits = hitsIn(bytes.data() + n) | (hitsIn(bytes.data() + n + 16) << 16);
    if (hits != 0) return n + static_cast<size_t>(std::countr_zero(hits));
  }
  if (n + 16 <= bytes.size()) {
    if (const uint32_t hits = hitsIn(bytes.data() + n); hits != 0)
      return n + static_cast<size_t>(std::countr_zero(hits));
    n += 16;
  }
  while (n < bytes.size() && ((bytes[n] != Stops) && ...)) ++n;
  return n;
}

// The bytes among the 16 at `bytes` that are blanks or code 0, and those that
// are blanks or tabs, one bit each.
struct LeadBits {
  uint32_t blanksAndZeros, blanksAndTabs;
};
inline constexpr size_t kLeadWidth = 16;
inline LeadBits leadBits(const char* bytes) {
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
  const __m128i blanks = _mm_cmpeq_epi8(v, _mm_set1_epi8(' '));
  const auto bits = [](__m128i x) { return static_cast<uint32_t>(_mm_movemask_epi8(x)); };
  return {bits(_mm_or_si128(blanks, _mm_cmpeq_epi8(v, _mm_setzero_si128()))),
          bits(_mm_or_si128(blanks, _mm_cmpeq_epi8(v, _mm_set1_epi8('\t'))))};
}

}  // namespace gamrec::sse2

#endif
