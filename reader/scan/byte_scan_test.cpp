#include "reader/scan/byte_scan.h"

#include <gtest/gtest.h>

#include <string>

namespace gamrec {
namespace {

// The run before the first stop byte, a byte at a time: what runLength speeds up.
constexpr auto kRun = runLength<',', '\r', '\n', '\0'>;

size_t runBeforeStops(std::string_view bytes) {
  size_t n = 0;
  while (n < bytes.size() && bytes[n] != ',' && bytes[n] != '\r' && bytes[n] != '\n' &&
         bytes[n] != '\0')
    ++n;
  return n;
}

// Every length of text up to a few vectors, each stop byte at every place in
// it or none, with bytes either side of a stop's value that are not stops.
TEST(RunLength, AgreesWithTheByteByByteRunEverywhere) {
  for (size_t size = 0; size <= 100; ++size) {
    const std::string plain(size, 'a');
    EXPECT_EQ(kRun(plain), size);
    for (size_t at = 0; at < size; ++at) {
      for (const char stop : {',', '\r', '\n', '\0', '+', '\x0c', '\x8c'}) {
        std::string text = plain;
        text[at] = stop;
        if (at + 1 < size) text[at + 1] = ',';  // a later stop never counts
        EXPECT_EQ(kRun(text), runBeforeStops(text))
            << "size " << size << ", byte " << int(stop) << " at " << at;
      }
    }
  }
}

}  // namespace
}  // namespace gamrec
