// The readers' way into an InputFile's buffer, to scan ahead of get() in bulk:
// only the readers and skips of textio/ include this, so the rules never see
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
  static void guessLineEnds(InputFile& file) { file.guessLineEnds(); }
  static bool lineEndsHeld(InputFile& file) { return file.lineEndsHeld(); }
  static bool lineEndsShownWrong(const InputFile& file) { return file.lineEndsShownWrong(); }
};

// Whether the readers may take their fast paths: scans ahead in the buffer,
// bulk skips, jumps over noted lines, and the first pass's choice of the tests
// a field can set off. Off, every byte is read one by one through get() and
// every field meets every test: the definition the fast paths must agree with.
inline bool fastPathsOn = true;  // set only by DefinitionMode
inline bool fastPaths() { return fastPathsOn; }

// Turns the fast paths off while it lives, for checking them against the
// definition. Not for use across threads.
class DefinitionMode {
 public:
  DefinitionMode();
  ~DefinitionMode();
  DefinitionMode(const DefinitionMode&) = delete;
  DefinitionMode& operator=(const DefinitionMode&) = delete;

 private:
  bool before_;
};

}  // namespace gamrec
