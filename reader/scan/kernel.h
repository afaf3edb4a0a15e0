// The kernels of the block scans, one for each kind of vector a processor may
// have: each classes 64 bytes at a time into bit masks and sifts them for the
// places where a word may begin, in a file of its own (kernel_*.cpp), and all
// behind this one interface. The algorithm around them is written once
// (block_scan.h) and built into each.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// The kernels this build holds besides the fallback: SSE2, which every x86-64
// processor runs, and AVX2 and AVX-512, each built function by function for
// the processors that run it. GAMREC_SCALAR_SCAN (a build option) holds the
// fallback alone, as a build for a processor without vectors does.
#if defined(__x86_64__) && !defined(GAMREC_SCALAR_SCAN)
#define GAMREC_HAVE_SSE2 1
#define GAMREC_HAVE_AVX 1
#else
#define GAMREC_HAVE_SSE2 0
#define GAMREC_HAVE_AVX 0
#endif

namespace gamrec {

class LineNotes;
class WordSift;

struct ScanKernel {
  const char* name;
  // Whether the processor runs it.
  bool (*runs)();
  // Passes over whole fields that cannot begin a word, 64 bytes at a time: see
  // fieldBlocks in block_scan.h.
  size_t (*fieldBlocks)(std::string_view bytes, size_t at, uint64_t base, bool unixLineEnds,
                        const WordSift& lookFor, LineNotes& notes, bool& lineStart);
  // The length of the start of `bytes`, which begin a line, that holds plain
  // lines only and none of the words anywhere: see plainLines in block_scan.h.
  size_t (*plainLines)(std::string_view bytes, bool unixLineEnds, const WordSift& words);
};

// The kernels this build holds, the widest first; the last, the fallback, runs
// on any processor.
std::span<const ScanKernel* const> scanKernels();

// The widest kernel the processor runs, leaving out AVX-512 where the
// environment holds GAMREC_NO_AVX512, and AVX2 too where it holds
// GAMREC_NO_AVX2, which test the narrower kernels on a processor that has more.
const ScanKernel& bestScanKernel();

}  // namespace gamrec
