// The SSE2 kernel: 16 bytes at a time, on every x86-64 processor. It cannot
// sift a block's places for the words (that takes byte shuffles), so it looks
// at every text closer.
#include "reader/scan/kernel_sse2.h"

#include "reader/scan/block_scan.h"
#include "reader/scan/kernel.h"

#if GAMREC_HAVE_SSE2

namespace gamrec {
namespace sse2 {
namespace {

struct Kernel {
  using Lanes = sse2::Lanes;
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
}  // namespace sse2

extern const ScanKernel kSse2Kernel{"sse2", sse2::runs, sse2::fieldBlocks, sse2::plainLines};

}  // namespace gamrec

#endif
