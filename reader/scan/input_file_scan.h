// The readers' way into an InputFile's buffer, to scan ahead of get() in bulk:
// only the readers and skips of reader/ include this, so the rules never see
// buffers, offsets or jumps.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "reader/input_file.h"

namespace gamrec {

class InputFileScan {
 public:
  // What InputFile::buffered() and its neighbours say; see there.
  static std::string_view buffered(InputFile& file) { return file.buffered(); }
  static std::string_view bufferedBefore(const InputFile& file) { return file.bufferedBefore(); }
  static void skip(InputFile& file, size_t n) { file.skip(n); }
  static bool fillMore(InputFile& file) { return file.fillMore(); }
  static std::optional<uint64_t> offset(const InputFile& file) { return file.offset(); }
  static void seek(InputFile& file, uint64_t offset) { file.seek(offset); }
  static void takeLineEnds(InputFile& file, bool unix) { file.takeLineEnds(unix); }
  static bool fastPaths(const InputFile& file) { return file.fastPaths(); }
  static const ScanKernel& kernel(const InputFile& file) { return file.kernel(); }
};

}  // namespace gamrec
