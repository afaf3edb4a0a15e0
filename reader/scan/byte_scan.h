// Runs of ordinary bytes, for the readers and the scans: found 16 bytes at a
// time with SSE2 where the build holds it, otherwise eight at a time in a
// 64-bit word.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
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

// What leads a field at the start of `bytes`: the blanks and bytes of code 0,
// which the field reader passes over first, and then the blanks and tabs,
// which cleaning drops; `first` is where the first run ends, `text` where the
// second does. Told for a short run without a branch on each byte, which
// would be guessed wrong as often as the runs' lengths change.
struct FieldLead {
  size_t first, text;
};
inline FieldLead fieldLead(std::string_view bytes) {
#if GAMREC_HAVE_SSE2
  namespace kernel = sse2;
#else
  namespace kernel = fallback;
#endif
  // Most fields begin with their text, and the bytes looked for all lie below
  // a letter's.
  if (!bytes.empty() && static_cast<unsigned char>(bytes[0]) > ' ') return {0, 0};
  if (bytes.size() >= kernel::kLeadWidth) {
    const kernel::LeadBits bits = kernel::leadBits(bytes.data());
    constexpr uint32_t kEnd = uint32_t{1} << kernel::kLeadWidth;
    const auto first = static_cast<size_t>(std::countr_zero(~bits.blanksAndZeros | kEnd));
    const auto text =
        first + static_cast<size_t>(std::countr_zero((~bits.blanksAndTabs | kEnd) >> first));
    if (text < kernel::kLeadWidth) return {first, text};
  }
  size_t first = 0;
  while (first < bytes.size() && (bytes[first] == ' ' || bytes[first] == '\0')) ++first;
  size_t text = first;
  while (text < bytes.size() && (bytes[text] == ' ' || bytes[text] == '\t')) ++text;
  return {first, text};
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
