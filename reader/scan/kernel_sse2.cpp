// The SSE2 kernel: 16 bytes at a time, on every x86-64 processor. It cannot
// sift a block's places for the words (that takes byte shuffles), so it looks
// at every text closer.
#include "reader/scan/kernel_sse2.h"

#include "reader/scan/block_scan.h"
#include "reader/scan/kernel.h"

#if GAMREC_HAVE_SSE2

namespace gamrec {

namespace {
bool runsOnEveryX86_64() { return true; }
}  // namespace

extern const ScanKernel kSse2Kernel{"sse2", runsOnEveryX86_64,
                                    block_scan::unsiftedFieldBlocks<sse2::Lanes>,
                                    block_scan::unsiftedPlainLines<sse2::Lanes>};

}  // namespace gamrec

#endif
