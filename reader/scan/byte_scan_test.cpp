#include "reader/scan/byte_scan.h"

#include <gtest/gtest.h>

#include <string>

#include "reader/scan/kernel_fallback.h"
#include "reader/scan/kernel_sse2.h"

namespace gamrec {
namespace {

// The run before the first stop byte, a byte at a time: what runLength speeds up.
size_t runBeforeStops(std::string_view bytes) {
  size_t n = 0;
  while (n < bytes.size() && bytes[n] != ',' && bytes[n] != '\r' && bytes[n] != '\n' &&
         bytes[n] != '\0')
    ++n;
  return n;
}

// The runs of every kernel that the build holds (SSE2's runs on every x86-64
// processor).
constexpr auto kFallbackRun = fallback::runLength<',', '\r', '\n', '\0'>;
#if GAMREC_HAVE_SSE2
constexpr auto kSse2Run = sse2::runLength<',', '\r', '\n', '\0'>;
#endif

// Every length of text up to a few vectors, each stop byte at every place in
// it or none, with bytes either side of a stop's value that are not stops.
TEST(RunLength, AgreesWithTheByteByByteRunEverywhere) {
  for (size_t size = 0; size <= 100; ++size) {
    const std::string plain(size, 'a');
    EXPECT_EQ(kFallbackRun(plain), size);
    for (size_t at = 0; at < size; ++at) {
      for (const char stop : {',', '\r', '\n', '\0', '+', '\x0c', '\x8c', '\xac'}) {
        std::string text = plain;
        text[at] = stop;
        if (at + 1 < size) text[at + 1] = ',';  // a later stop never counts
        const size_t expected = runBeforeStops(text);
        EXPECT_EQ(kFallbackRun(text), expected)
            << "fallback, size " << size << ", byte " << int(stop) << " at " << at;
#if GAMREC_HAVE_SSE2
        EXPECT_EQ(kSse2Run(text), expected)
            << "sse2, size " << size << ", byte " << int(stop) << " at " << at;
#endif
        EXPECT_EQ((runLength<',', '\r', '\n', '\0'>(text)), expected);
      }
    }
  }
}

// The fallback's eight bytes in a word tell each byte equal to another or not,
// whatever the bytes around it.
TEST(FallbackLanes, TellEachByteOfAWord) {
  for (unsigned byte = 0; byte < 256; byte += 17) {
    for (unsigned at = 0; at < 8; ++at) {
      for (const char other : {'\0', '\x01', '\x7f', '\x80', '\xff'}) {
        std::string word(8, other);
        word[at] = static_cast<char>(byte);
        uint64_t expected = 0;
        for (unsigned i = 0; i < 8; ++i) expected |= uint64_t{word[i] == char(byte)} << i;
        EXPECT_EQ(fallback::Lanes::equal(word.data(), char(byte)), expected)
            << byte << " at " << at << " among " << int(other);
      }
    }
  }
}

}  // namespace
}  // namespace gamrec
