// The fallback kernel: eight bytes at a time in a 64-bit word, on any
// processor. It cannot sift a block's places for the words, so it looks at
// every text closer.
#include "reader/scan/kernel_fallback.h"

#include "reader/scan/block_scan.h"
#include "reader/scan/kernel.h"

namespace gamrec {

namespace {
bool runsEverywhere() { return true; }
}  // namespace

extern const ScanKernel kFallbackKernel{"fallback", runsEverywhere,
                                        block_scan::unsiftedFieldBlocks<fallback::Lanes>,
                                        block_scan::unsiftedPlainLines<fallback::Lanes>};

}  // namespace gamrec
