// The fallback kernel's pieces, for any processor: eight bytes at a time in a
// 64-bit word.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace gamrec::fallback {

// The eight bytes at `bytes` in a word, the first byte's the lowest.
inline uint64_t wordAt(const char* bytes) {
  uint64_t word;
  std::memcpy(&word, bytes, 8);
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  return word;
}

constexpr uint64_t kOnes = 0x0101010101010101ULL;
constexpr uint64_t kLow7 = 0x7f7f7f7f7f7f7f7fULL;

// The bytes of a word that equal `byte`, as the high bit of each.
inline uint64_t equalHighBits(uint64_t word, unsigned char byte) {
  const uint64_t x = word ^ (kOnes * byte);
  // A byte's high bit is set where it is not 0: by its own high bit, or by a
  // carry out of its low seven.
  return ~(((x & kLow7) + kLow7) | x | kLow7);
}

// Eight bytes at a time, compared with a byte into one bit each.
struct Lanes {
  static constexpr int kWidth = 8;
  static uint64_t equal(const char* bytes, char byte) {
    // The high bits gathered into the low byte by one multiplication: each
    // lands on its own bit, so that no two add.
    const uint64_t bits = equalHighBits(wordAt(bytes), static_cast<unsigned char>(byte)) >> 7;
    return (bits * 0x0102040810204080ULL) >> 56;
  }
};

// The number of bytes at the start of `bytes` before the first of the stop
// bytes `Stops`, eight bytes at a time.
template <char... Stops>
inline size_t runLength(std::string_view bytes) {
  size_t n = 0;
  for (; n + 8 <= bytes.size(); n += 8) {
    const uint64_t word = wordAt(bytes.data() + n);
    const uint64_t hits = (equalHighBits(word, static_cast<unsigned char>(Stops)) | ...);
    if (hits != 0) return n + static_cast<size_t>(std::countr_zero(hits)) / 8;
  }
  while (n < bytes.size() && ((bytes[n] != Stops) && ...)) ++n;
  return n;
}

// The bytes among the 8 at `bytes` that are blanks or code 0, and those that
// are blanks or tabs, one bit each.
struct LeadBits {
  uint32_t blanksAndZeros, blanksAndTabs;
};
inline LeadBits leadBits(const char* bytes) {
  const uint64_t word = wordAt(bytes);
  const uint64_t blanks = equalHighBits(word, ' ');
  const auto bits = [](uint64_t high) {
    return static_cast<uint32_t>(((high >> 7) * 0x0102040810204080ULL) >> 56);
  };
  return {bits(blanks | equalHighBits(word, 0)), bits(blanks | equalHighBits(word, '\t'))};
}
inline constexpr size_t kLeadWidth = 8;

}  // namespace gamrec::fallback
