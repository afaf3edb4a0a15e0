// Scanning a run of bytes for a few stop bytes, a vector of bytes at a time
// where the standard library offers vectors, otherwise a 64-bit word at a time.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "textio/scan/line_ends.h"

// GAMREC_SCALAR_SCAN (a build option) forces the scalar scans, to build and
// test them where vectors are at hand.
#if __has_include(<experimental/simd>) && !defined(GAMREC_SCALAR_SCAN)
#include <experimental/simd>
#define GAMREC_HAVE_SIMD 1
#else
#define GAMREC_HAVE_SIMD 0
#endif
#if defined(__SSE2__) && !defined(GAMREC_SCALAR_SCAN)
#include <immintrin.h>
#define GAMREC_HAVE_SSE2 1
#else
#define GAMREC_HAVE_SSE2 0
#endif

namespace gamrec {

#if GAMREC_HAVE_SIMD
namespace stdx = std::experimental;
#endif

// The number of bytes at the start of `bytes` before the first of the stop
// bytes `Stops`: a run of ordinary characters, copied in one piece. The scan
// compares a vector of bytes at a time where the standard library offers one,
// otherwise eight bytes at a time in a 64-bit word.
template <char... Stops>
inline size_t runLength(std::string_view bytes) {
  size_t n = 0;
#if GAMREC_HAVE_SIMD
  // Two vectors at a time where they fit, as one mask of 32 bits.
  using Block = stdx::fixed_size_simd<unsigned char, stdx::simd_abi::max_fixed_size<unsigned char>>;
  for (; n + Block::size() <= bytes.size(); n += Block::size()) {
    const Block v(reinterpret_cast<const unsigned char*>(bytes.data() + n), stdx::element_aligned);
    const auto hits = ((v == Block(static_cast<unsigned char>(Stops))) || ...);
    if (stdx::any_of(hits)) return n + static_cast<size_t>(stdx::find_first_set(hits));
  }
  using Bytes = stdx::native_simd<unsigned char>;
  for (; n + Bytes::size() <= bytes.size(); n += Bytes::size()) {
    const Bytes v(reinterpret_cast<const unsigned char*>(bytes.data() + n), stdx::element_aligned);
    const auto hits = ((v == Bytes(static_cast<unsigned char>(Stops))) || ...);
    if (stdx::any_of(hits)) return n + static_cast<size_t>(stdx::find_first_set(hits));
  }
#else
  if constexpr (std::endian::native == std::endian::little) {
    constexpr uint64_t kOnes = 0x0101010101010101ULL;
    constexpr uint64_t kHighBits = 0x8080808080808080ULL;
    for (; n + 8 <= bytes.size(); n += 8) {
      uint64_t word;
      std::memcpy(&word, bytes.data() + n, 8);
      // The high bit of each byte that equals a stop byte; the lowest one marked
      // is always a true stop byte.
      const auto marks = [word](unsigned char stop) {
        const uint64_t x = word ^ (kOnes * stop);
        return (x - kOnes) & ~x & kHighBits;
      };
      const uint64_t hits = (marks(static_cast<unsigned char>(Stops)) | ...);
      if (hits != 0) return n + static_cast<size_t>(std::countr_zero(hits)) / 8;
    }
  }
#endif
  while (n < bytes.size() && ((bytes[n] != Stops) && ...)) ++n;
  return n;
}

// One bit for each of 64 bytes (the first byte's the lowest) in each class
// that the field and line scans look at.
struct ByteClasses {
  uint64_t comma = 0, carriageReturn = 0, lineFeed = 0, quote = 0, zero = 0;
  uint64_t blank = 0, tab = 0;
};

// The classes of the 64 bytes at `bytes`: 16 bytes at a time with SSE2 where
// the processor has it, otherwise one byte at a time.
inline ByteClasses byteClasses(const char* bytes) {
  ByteClasses c;
#if GAMREC_HAVE_SSE2
  const auto bitsOf = [](__m128i v, char byte) {
    return static_cast<uint64_t>(
        static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(byte)))));
  };
  __m128i v[4];
  uint64_t rare = 0;
  for (int k = 0; k < 4; ++k) {
    v[k] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16 * k));
    const int shift = 16 * k;
    c.comma |= bitsOf(v[k], ',') << shift;
    c.carriageReturn |= bitsOf(v[k], '\r') << shift;
    c.lineFeed |= bitsOf(v[k], '\n') << shift;
    c.blank |= bitsOf(v[k], ' ') << shift;
    c.tab |= bitsOf(v[k], '\t') << shift;
    // Double quotes and code 0 are rare: looked for together first.
    const __m128i any = _mm_or_si128(_mm_cmpeq_epi8(v[k], _mm_set1_epi8('"')),
                                     _mm_cmpeq_epi8(v[k], _mm_setzero_si128()));
    rare |= static_cast<uint64_t>(static_cast<uint32_t>(_mm_movemask_epi8(any))) << shift;
  }
  if (rare != 0) {
    for (int k = 0; k < 4; ++k) {
      const int shift = 16 * k;
      c.quote |= bitsOf(v[k], '"') << shift;
      c.zero |= bitsOf(v[k], '\0') << shift;
    }
  }
#else
  for (int i = 0; i < 64; ++i) {
    const uint64_t bit = uint64_t{1} << i;
    switch (bytes[i]) {
      case ',':
        c.comma |= bit;
        break;
      case '\r':
        c.carriageReturn |= bit;
        break;
      case '\n':
        c.lineFeed |= bit;
        break;
      case '"':
        c.quote |= bit;
        break;
      case '\0':
        c.zero |= bit;
        break;
      case ' ':
        c.blank |= bit;
        break;
      case '\t':
        c.tab |= bit;
        break;
      default:
        break;
    }
  }
#endif
  return c;
}

#if GAMREC_HAVE_SSE2
// The same with AVX2, 32 bytes at a time, for processors that have it (see
// hasAvx2()); only code built for AVX2 may call it.
__attribute__((target("avx2"))) inline ByteClasses byteClassesAvx2(const char* bytes) {
  ByteClasses c;
  const auto bitsOf = [](__m256i v, char byte) __attribute__((target("avx2"))) {
    return static_cast<uint64_t>(
        static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(v, _mm256_set1_epi8(byte)))));
  };
  const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes));
  const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + 32));
  const auto both = [&](char byte) __attribute__((target("avx2"))) {
    return bitsOf(low, byte) | (bitsOf(high, byte) << 32);
  };
  c.comma = both(',');
  c.carriageReturn = both('\r');
  c.lineFeed = both('\n');
  c.blank = both(' ');
  c.tab = both('\t');
  const auto rareOf = [](__m256i v) __attribute__((target("avx2"))) {
    const __m256i any = _mm256_or_si256(_mm256_cmpeq_epi8(v, _mm256_set1_epi8('"')),
                                        _mm256_cmpeq_epi8(v, _mm256_setzero_si256()));
    return static_cast<uint64_t>(static_cast<uint32_t>(_mm256_movemask_epi8(any)));
  };
  if ((rareOf(low) | (rareOf(high) << 32)) != 0) {
    c.quote = both('"');
    c.zero = both('\0');
  }
  return c;
}

// Whether the processor runs AVX2, and the environment does not hold
// GAMREC_NO_AVX2, which tests the SSE2 scans on a processor that has it.
inline bool hasAvx2() {
  static const bool has =
      __builtin_cpu_supports("avx2") && std::getenv("GAMREC_NO_AVX2") == nullptr;
  return has;
}

#define GAMREC_AVX512 __attribute__((target("avx2,avx512f,avx512bw,avx512vbmi")))

// The classes of 64 bytes with AVX-512, a whole 64 at a time, for processors
// that have it (see hasAvx512()); only code built for it may call it.
GAMREC_AVX512 inline ByteClasses byteClassesAvx512(const char* bytes) {
  const __m512i v = _mm512_loadu_si512(bytes);
  const auto bitsOf = [v](char byte) GAMREC_AVX512 {
    return static_cast<uint64_t>(_mm512_cmpeq_epi8_mask(v, _mm512_set1_epi8(byte)));
  };
  ByteClasses c;
  c.comma = bitsOf(',');
  c.carriageReturn = bitsOf('\r');
  c.lineFeed = bitsOf('\n');
  c.quote = bitsOf('"');
  c.zero = bitsOf('\0');
  c.blank = bitsOf(' ');
  c.tab = bitsOf('\t');
  return c;
}

// Whether the processor runs AVX-512 with byte operations and byte tables, as
// well as AVX2, and the environment does not hold GAMREC_NO_AVX512, which tests
// the AVX2 scans on a processor that has it.
inline bool hasAvx512() {
  static const bool has = hasAvx2() && __builtin_cpu_supports("avx512bw") &&
                          __builtin_cpu_supports("avx512vbmi") &&
                          std::getenv("GAMREC_NO_AVX512") == nullptr;
  return has;
}
#endif

// How many bytes the stop byte at `at` (a comma, a carriage return, a line
// feed or code 0) ends a field or line with, as the readers see it: 1 for a
// comma, otherwise the length of the line end there (line_ends.h), 0 when the
// bytes alone do not say: code 0 and a lone line feed, which the byte-by-byte
// reader reads its own way, and a carriage return whose next byte is not seen
// or is code 0.
inline size_t stopLength(std::string_view bytes, size_t at, bool unixLineEnds) {
  return bytes[at] == ',' ? 1 : line_ends::lineEndLength(bytes, at, unixLineEnds);
}

}  // namespace gamrec
