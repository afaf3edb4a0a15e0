// Scanning a run of bytes for a few stop bytes, a vector of bytes at a time
// where the processor or the standard library offers vectors, otherwise a
// 64-bit word at a time.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "reader/scan/line_ends.h"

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
// compares 16 bytes at a time with SSE2, otherwise a vector of bytes at a time
// where the standard library offers one, otherwise eight bytes at a time in a
// 64-bit word.
template <char... Stops>
inline size_t runLength(std::string_view bytes) {
  size_t n = 0;
#if GAMREC_HAVE_SSE2
  // 32 bytes at a time as one mask, then 16; most runs end within a few.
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
#elif GAMREC_HAVE_SIMD
  // Two vectors at a time where they fit, as one mask of 32 bits.
  using Block =
      stdx::fixed_size_simd<unsigned char, stdx::simd_abi::max_fixed_size<unsigned char> >;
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

// The bytes of a processor's vector, as the classing reads them: `kWidth`
// bytes at a time, compared with a byte into one bit each. The classing loads
// the same bytes for each byte it compares with; built together, they are
// loaded once.
struct ScalarLanes {
  static constexpr int kWidth = 1;
  static uint64_t equal(const char* bytes, char byte) { return uint64_t{*bytes == byte}; }
};

#if GAMREC_HAVE_SSE2
struct Sse2Lanes {
  static constexpr int kWidth = 16;
  static uint64_t equal(const char* bytes, char byte) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
    return static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(byte))));
  }
};

// Only code built for AVX2 may use these (see hasAvx2()).
struct Avx2Lanes {
  static constexpr int kWidth = 32;
  __attribute__((target("avx2"))) static uint64_t equal(const char* bytes, char byte) {
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes));
    return static_cast<uint32_t>(
        _mm256_movemask_epi8(_mm256_cmpeq_epi8(v, _mm256_set1_epi8(byte))));
  }
};

#define GAMREC_AVX512 __attribute__((target("avx2,avx512f,avx512bw,avx512vbmi")))

// Only code built for AVX-512 may use these (see hasAvx512()).
struct Avx512Lanes {
  static constexpr int kWidth = 64;
  GAMREC_AVX512 static uint64_t equal(const char* bytes, char byte) {
    return _mm512_cmpeq_epi8_mask(_mm512_loadu_si512(bytes), _mm512_set1_epi8(byte));
  }
};
#endif

// The classes of the 64 bytes at `bytes`, `Lanes::kWidth` bytes at a time.
// Code that classes with vectors wider than the processor's baseline is built
// for them and takes this in whole (flatten).
template <class Lanes>
inline ByteClasses byteClassesOf(const char* bytes) {
  constexpr int kVectors = 64 / Lanes::kWidth;
  const auto bitsOf = [bytes](char byte) {
    uint64_t bits = 0;
    for (int k = 0; k < kVectors; ++k)
      bits |= Lanes::equal(bytes + k * Lanes::kWidth, byte) << (k * Lanes::kWidth);
    return bits;
  };
  ByteClasses c;
  c.comma = bitsOf(',');
  c.carriageReturn = bitsOf('\r');
  c.lineFeed = bitsOf('\n');
  c.blank = bitsOf(' ');
  c.tab = bitsOf('\t');
  // Double quotes and code 0 are rare: where a block takes more than one
  // vector, they are looked for together first.
  uint64_t rare = 0;
  for (int k = 0; k < kVectors && kVectors > 1; ++k) {
    const char* v = bytes + k * Lanes::kWidth;
    rare |= Lanes::equal(v, '"') | Lanes::equal(v, '\0');
  }
  if (kVectors == 1 || rare != 0) {
    c.quote = bitsOf('"');
    c.zero = bitsOf('\0');
  }
  return c;
}

#if GAMREC_HAVE_SSE2
// The classes with the processor's baseline vectors.
inline ByteClasses byteClasses(const char* bytes) { return byteClassesOf<Sse2Lanes>(bytes); }

// Whether the processor runs AVX2, and the environment does not hold
// GAMREC_NO_AVX2, which tests the SSE2 scans on a processor that has it.
inline bool hasAvx2() {
  static const bool has =
      __builtin_cpu_supports("avx2") && std::getenv("GAMREC_NO_AVX2") == nullptr;
  return has;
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
#else
inline ByteClasses byteClasses(const char* bytes) { return byteClassesOf<ScalarLanes>(bytes); }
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
