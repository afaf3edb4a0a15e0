/*
 * Lists the built kernels in order of preference and picks the first that the environment allows
 * and the processor runs.
 */
#include "reader/scan/kernel.h"

#include <array>
#include <cstdlib>

namespace gamrec {

extern const ScanKernel kFallbackKernel;
#if GAMREC_HAVE_SSE2
extern const ScanKernel kSse2Kernel;
#endif
#if GAMREC_HAVE_AVX
extern const ScanKernel kAvx2Kernel, kAvx512Kernel;
#endif

std::span<const ScanKernel* const> scanKernels() {
  static constexpr std::array kKernels {
#if GAMREC_HAVE_AVX
    &kAvx512Kernel, &kAvx2Kernel,
#endif
#if GAMREC_HAVE_SSE2
        &kSse2Kernel,
#endif
        &kFallbackKernel
  };
  return kKernels;
}

const ScanKernel& bestScanKernel() {
  // Chosen on the first call and kept, so later changes to the environment have no effect.
  static const ScanKernel& best = []() -> const ScanKernel& {
    // Only the variable's presence counts: set to 0 or to nothing, it still rules the kernel out.
    const bool noAvx2 = std::getenv("GAMREC_NO_AVX2") != nullptr;
    const bool noAvx512 = noAvx2 || std::getenv("GAMREC_NO_AVX512") != nullptr;
    for (const ScanKernel* kernel : scanKernels()) {
      const std::string_view name = kernel->name;
      if ((name == "avx512" && noAvx512) || (name == "avx2" && noAvx2)) continue;
      if (kernel->runs()) return *kernel;
    }
    return kFallbackKernel;
  }();
  return best;
}

}  // namespace gamrec
