// The field and line readers on any bytes: every read ends, stays in range, and
// the end-of-file test agrees with what the readers find.
#include "driver/run_end.h"
#include "platform/fakes.h"
#include "textio/readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  // The first byte picks the pattern of reads, the rest is the file.
  const unsigned pattern = size > 0 ? static_cast<unsigned char>(bytes[0]) : 0;
  auto file = gamrec::memoryFile(size > 0 ? bytes.substr(1) : "", "fuzz.sum");
  for (unsigned i = 0; !file->atEnd(); ++i) {
    try {
      std::string text =
          (pattern >> (i % 8)) & 1 ? gamrec::readLine(*file) : gamrec::readField(*file);
      if (text.find('\0') != std::string::npos) __builtin_trap();  // code 0 is never delivered
    } catch (const gamrec::RunEnd&) {
      __builtin_trap();  // while something but blanks is left, a read always succeeds
    }
  }
  return 0;
}
