// Runs of ordinary bytes, for the readers and the scans: found 16 bytes at a
// time with SSE2 where the build holds it, otherwise eight at a time in a
// 64-bit word.
#pragma once

#include <cstddef>
#include <string_view>

#include "reader/scan/kernel.h"
#include "reader/scan/kernel_fallback.h"
#include "reader/scan/kernel_sse2.h"
#include "reader/scan/line_ends.h"

namespace gamrec {

// The number of bytes at the start of `bytes` before the first of the stop
// bytes `Stops`: a run of ordinary characters, copied in one piece.
template <char... Stops>
inline size_t runLength(std::string_view bytes) {
#if GAMREC_HAVE_SSE2
  return sse2::runLength<Stops...>(bytes);
#else
  return fallback::runLength<Stops...>(bytes);
#endif
}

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
