// The fallback kernel: eight bytes at a time in a 64-bit word, on any
// processor. It cannot sift a block's places for the words, so it looks at
// every text closer.
#include "reader/scan/kernel_fallback.h"

#include "reader/scan/block_scan.h"
#include "reader/scan/kernel.h"

namespace gamrec {
namespace fallback {
namespace {

struct Kernel {
  using Lanes = fallback::Lanes;
  template <bool unixLineEnds>
  using Bytes = block_scan::ShiftedBytes<Lanes, unixLineEnds>;
  static constexpr bool kSifted = false;
  static uint64_t sift(const char*, const WordSift&) { return ~uint64_t{0}; }
  static bool mayBeginAt(const WordSift& words, const char* text) { return words.mayBeginAt(text); }
  static constexpr int kLooks = 2;
};

bool runs() { return true; }

size_t fieldBlocks(std::string_view bytes, size_t at, uint64_t base, bool unixLineEnds,
                   const WordSift& lookFor, LineNotes& notes, bool& lineStart) {
  return block_scan::fieldBlocks<Kernel>(bytes, at, base, unixLineEnds, lookFor, notes, lineStart);
}

size_t plainLines(std::string_view bytes, bool unixLineEnds, const WordSift& words) {
  return block_scan::plainLines<Kernel>(bytes, unixLineEnds, words);
}

}  // namespace
}  // namespace fallback

extern const ScanKernel kFallbackKernel{"fallback", fallback::runs, fallback::fieldBlocks,
                                        fallback::plainLines};

}  // namespace gamrec
